/*
 * Runs rigid bodies, joints and casts in a simulated world and compares the outcome with figures
 * worked out by hand. The tests spawn Things, whose callbacks append one character per event, so a
 * single string shows both how many contacts or breaks came and in what order. Car joins three
 * Things with two wheel joints, while Piece and Juggler alter bodies, shapes and joints from
 * inside callbacks. A test sets its scene up, lets time pass with RunSeconds or RunFrames, and
 * only then reads positions, logs and handles.
 */
#include <gmock/gmock.h>

#include "core/Result.h"
#include "engine/physics/Spline.h"
#include "support/WorldTest.h"

namespace dunmere {
namespace {

using testing::ElementsAre;

constexpr Layers kGround = 1;
constexpr Layers kCars = 2;

/// A body, and a log of what it heard: '[' and ']' for contacts, 'x' for a joint that broke.
struct Thing : Object {
  // The body is built before the position is set, so during its construction the object still has
  // its default position. As a member, the body is also destroyed before the Object base that it
  // refers to.
  Thing(World& world, Vec2 at, const BodyDef& def) : Object(world), body(*this, def) { position = at; }
  Thing(World& world, Vec2 at, const BodyDef& def, std::vector<Shape> shapes)
      : Object(world), body(*this, def, std::move(shapes)) {
    position = at;
  }

  void OnContactBegin(Object&) override { log += '['; }
  void OnContactEnd(Object&) override { log += ']'; }
  void OnJointBreak(Object&) override { log += 'x'; }

  Body body;
  std::string log;
};

// Touches the ground layer only. A car's chassis reaches 0.2 below its centre and its wheels start
// 0.15 below it, so they overlap and must not push each other apart.
constexpr BodyDef kCrate{.motion = Motion::Dynamic, .layer = kCars, .touches = kGround, .canRotate = true};
constexpr BodyDef kWheel{.motion = Motion::Dynamic,
                         .layer = kCars,
                         .touches = kGround,
                         .radius = 0.35f,
                         .canRotate = true,
                         .friction = 0.9f};
constexpr BodyDef kChain{.layer = kGround};

/// Flat from x -30 to 0 at height 0, up a curved hill to height 3 at x 20, then flat again to x 60.
std::vector<Vec2> Hill() {
  // False marks a corner that the curve does not round off, which keeps the flat stretches flat
  // right up to the hill.
  const SplinePoint points[] = {{{-30, 0}, false}, {{0, 0}, false},  {{7, 0.6f}},
                                {{13, 2.4f}},      {{20, 3}, false}, {{60, 3}, false}};
  // A quarter of a unit per piece makes some 360 edges over the 90 units.
  return SampleSpline(points, 0.25f);
}

/// A box on two sprung wheels, each half a unit below it.
struct Car {
  // Members are initialised in the order of their declaration, so the three bodies exist before
  // the axles join them. The world keeps what is spawned here: a Car that goes out of scope leaves
  // its things and joints behind.
  Car(World& world, Vec2 at)
      : chassis(world.Spawn<Thing>(
            at, kCrate,
            std::vector{Shape::Box({2.4f, 0.4f}), Shape::Polygon({{-0.6f, 0.2f}, {0.5f, 0.2f}, {0.2f, 0.7f}}),
                        Shape::Circle(0.1f, {1.2f, 0})})),
        rear(world.Spawn<Thing>(at + Vec2{-0.8f, -0.5f}, kWheel)),
        front(world.Spawn<Thing>(at + Vec2{0.8f, -0.5f}, kWheel)),
        rearAxle(world.physics.AddWheel(chassis.body, rear.body, {.frequency = 2, .motor = {.maxTorque = 20}})),
        frontAxle(world.physics.AddWheel(chassis.body, front.body, {.frequency = 2, .motor = {.maxTorque = 20}})) {}

  // With the motor on, a speed of 0 works as a brake, up to the motor's greatest torque. With it
  // off, the wheels turn freely and the speed does not matter.
  void Drive(float speed, bool isOn) {
    for (WheelJoint* axle : {rearAxle.Get(), frontAxle.Get()}) {
      axle->motor.speed = speed;
      axle->isMotorOn = isOn;
    }
  }
  /// How far the chassis sits above its wheels' centres.
  float Height() const { return chassis.position.y - (rear.position.y + front.position.y) / 2; }

  Thing& chassis;
  Thing& rear;
  Thing& front;
  Handle<WheelJoint> rearAxle;
  Handle<WheelJoint> frontAxle;
};

using PhysicsTest = WorldTest;

TEST_F(PhysicsTest, ACarRestsOnItsSpringsAndDrivesUphillUnderItsMotor) {
  world.Spawn<Thing>(Vec2{}, kChain, std::vector{Shape::Chain(Hill())});
  Car car(world, {-20, 1.0f});
  // The wheels' centres start at 0.5 with a radius of 0.35, so the car first drops 0.15 and then
  // needs time to settle.
  RunSeconds(3);
  // Its weight has pressed the springs in, but not all the way, and it has stopped bouncing.
  EXPECT_LT(car.Height(), 0.49f);
  // Without load the height would be 0.5, the distance at which the wheels were spawned.
  EXPECT_GT(car.Height(), 0.3f);
  EXPECT_LT(car.chassis.body.Velocity().Length(), 0.01f);
  EXPECT_NEAR(car.chassis.rotation, 0, 3);
  // One contact that never ended: the wheel neither bounced off nor began a new contact on each
  // edge of the chain.
  EXPECT_EQ(car.rear.log, "[");

  // Negative turns clockwise, which rolls the car to the right. Three turns a second on a radius
  // of 0.35 make about 6.6 units a second, so 8 seconds lead from -20 to at most 33, past the hill
  // and short of the road's end at 60.
  car.Drive(-1080, true);
  RunSeconds(8);
  EXPECT_GT(car.chassis.position.x, 25);
  EXPECT_GT(car.chassis.position.y, 3.3f);
  EXPECT_NEAR(car.rearAxle->Speed(), -1080, 54);
}

TEST_F(PhysicsTest, AMotorAtRestHoldsACarOnAHillThatItRollsDownWithout) {
  // Nothing from the first round is destroyed, so the second builds its hill and car 100 units
  // higher, out of reach of the first.
  float lift = 0;
  for (const bool brakes : {true, false}) {
    world.Spawn<Thing>(Vec2{0, lift}, kChain, std::vector{Shape::Chain(Hill())});
    Car car(world, {10, 2.5f + lift});
    lift += 100;
    car.Drive(0, brakes);
    RunSeconds(3);
    // Taken after 3 seconds, so that settling on the springs does not count as rolling.
    const float parked = car.chassis.position.x;
    RunSeconds(2);
    if (brakes) {
      EXPECT_NEAR(car.chassis.position.x, parked, 0.05f);
    } else {
      EXPECT_LT(car.chassis.position.x, parked - 1);
    }
  }
}

TEST_F(PhysicsTest, AHingeBreaksOnceAboveItsForceAndBothOwnersHearIt) {
  struct Case {
    float breakForce;
    Vec2 yank;
    bool isRemoved;
    std::string log;
  };
  // The weight weighs 9.81 newtons.
  const Case cases[] = {{30, {}, false, ""}, {5, {}, false, "x"}, {30, {0, -20}, false, "x"}, {30, {}, true, ""}};
  // In turn: 30 newtons carry the weight; 5 do not; 30 give way to a downward impulse of 20; and a
  // destroyed weight takes its hinge along without anyone hearing of a break.
  for (const auto& [breakForce, yank, isRemoved, log] : cases) {
    Thing& hook = world.Spawn<Thing>(Vec2{0, 5}, BodyDef{.layer = kGround, .touches = 0, .size = {0.2f, 0.2f}});
    // 0.5 by 0.5 at a density of 4 is a mass of 1, hence the 9.81 newtons.
    const Handle<Thing> weight = world.Spawn<Thing>(Vec2{0, 4}, BodyDef{.motion = Motion::Dynamic,
                                                                        .layer = kCars,
                                                                        .touches = 0,
                                                                        .size = {0.5f, 0.5f},
                                                                        .canRotate = true,
                                                                        .density = 4});
    const Handle<HingeJoint> hinge =
        world.physics.AddHinge(hook.body, weight->body, {.anchor = {0, 4.5f}, .breakForce = breakForce});
    if (isRemoved) weight->Destroy();
    RunSeconds(0.5f);
    // The handle is empty by now if the weight was destroyed above, so each later use asks it
    // first.
    if (weight) weight->body.ApplyImpulse(yank);
    RunSeconds(1);
    EXPECT_EQ(hook.log, log);
    // The handle empties itself both when the joint breaks and when one of its bodies goes.
    EXPECT_EQ(!hinge, isRemoved || !log.empty());
    if (weight) {
      EXPECT_EQ(weight->log, log);
      // A second and a half of free fall covers about 11 units, so a weight let go at 4 ends far
      // below 0, while one still hinged stays near 4.
      EXPECT_EQ(weight->position.y < 0, !log.empty());
      weight->Destroy();
    }
    hook.Destroy();
    // Destroyed objects stay until the next frame, and the next case spawns at the same places.
    RunFrames(1);
  }
}

TEST_F(PhysicsTest, ABodyOfSeveralShapesOnAChainOfManyEdgesIsOnePairAndCastsSeeEveryShape) {
  const SplinePoint ground[] = {{{-10, 0}}, {{0, 0.5f}}, {{10, 0}}};
  Thing& road = world.Spawn<Thing>(Vec2{}, kChain, std::vector{Shape::Chain(SampleSpline(ground, 0.1f))});
  Thing& train = world.Spawn<Thing>(
      Vec2{0, 2}, kCrate,
      std::vector{Shape::Box({1, 0.5f}, {-2, 0}), Shape::Box({1, 0.5f}), Shape::Box({1, 0.5f}, {2, 0})});
  RunSeconds(2);
  // Three boxes over many edges still count as one contact between two bodies.
  EXPECT_EQ(train.log, "[");
  EXPECT_EQ(road.log, "[");
  const std::optional<Vec2> point = train.body.ContactPoint(road);
  ASSERT_TRUE(point);
  EXPECT_NEAR(point->y, 0.45f, 0.1f);
  // The outer boxes end 2.5 from the middle, so a contact cannot lie much further out.
  EXPECT_NEAR(point->x, 0, 2.6f);

  const CastHit third = world.physics.Raycast({2, 5}, {0, -1}, 10, kCars);
  EXPECT_EQ(third.object, &train);
  // The box is 0.5 high, so the ray stops 0.25 above the train's centre.
  EXPECT_NEAR(third.distance, 5 - train.position.y - 0.25f, 0.1f);
  // Between the boxes the ray meets the road, where the curve is.
  const CastHit gap = world.physics.Raycast({1, 5}, {0, -1}, 10, kAllLayers);
  EXPECT_EQ(gap.object, &road);
  EXPECT_NEAR(gap.distance, 5 - 0.5f, 0.05f);
  // ElementsAre checks the order too, which is that of spawning.
  EXPECT_THAT(world.physics.OverlapBox({{-2.2f, -1}, {-1.8f, 1}}, kAllLayers), ElementsAre(&road, &train));

  // Moving the object by hand has to carry the body along and end the contact for both sides.
  train.position.y = 10;
  RunFrames(1);
  EXPECT_EQ(train.log, "[]");
  EXPECT_EQ(road.log, "[]");
}

TEST_F(PhysicsTest, AChainHoldsUpWhatComesFromAboveAndLetsThroughWhatRisesFromBelow) {
  Thing& ground = world.Spawn<Thing>(Vec2{}, kChain, std::vector{Shape::Chain({{-5, 0}, {5, 0}})});
  Thing& falling = world.Spawn<Thing>(Vec2{-2, 2}, kCrate);
  Thing& rising =
      world.Spawn<Thing>(Vec2{2, -2}, BodyDef{.motion = Motion::Dynamic, .touches = kGround, .gravityScale = 0});
  // Without gravity, 2 seconds at 4 units a second lead from -2 to 6, so passing 4 means the chain
  // did not stop it.
  rising.body.SetVelocity({0, 4});
  RunSeconds(2);
  EXPECT_NEAR(falling.position.y, 0.5f, 0.02f);
  EXPECT_GT(rising.position.y, 4);
  // Casts meet it from either side, flat as it is.
  EXPECT_EQ(world.physics.Raycast({3, 1}, {0, -1}, 2, kGround).object, &ground);
  EXPECT_EQ(world.physics.Raycast({3, -1}, {0, 1}, 2, kGround).object, &ground);
}

/// Lets go of the tail that hangs from it once it lands.
struct Piece : Thing {
  Piece(World& world, Vec2 at) : Thing(world, at, kCrate) {}

  void OnContactBegin(Object& other) override {
    Thing::OnContactBegin(other);
    // The handle is empty if there is no tail or it was let go before, so a further contact does
    // nothing.
    if (tail) tail->Remove();
  }

  Handle<HingeJoint> tail;
};

/// Falls onto the ground, and there changes its own shape and hangs a piece with a tail from itself. The piece soon
/// tears off, and at that the juggler gives up its body.
struct Juggler : Object {
  // The body is optional so that a callback can give it up while the juggler itself lives on.
  Juggler(World& world, Vec2 at) : Object(world) {
    position = at;
    body.emplace(*this, kCrate);
  }

  void OnContactBegin(Object&) override {
    log += '[';
    // One piece is enough: a later contact must not hang up another.
    if (piece) return;
    // Twice as wide but as high as before, so the juggler stays resting where it is.
    body->SetShapes({Shape::Box({2, 1})});
    piece = world.Spawn<Piece>(Position() + Vec2{1.5f, 1});
    // Touches nothing, so once released it falls through the ground.
    tail = world.Spawn<Thing>(Position() + Vec2{1.5f, 2}, BodyDef{.motion = Motion::Dynamic, .touches = 0});
    // The returned handle is dropped, yet the hinge stays, because a handle does not own its
    // joint.
    world.physics.AddHinge(*body, piece->body, {.anchor = piece->Position(), .breakForce = 1});
    piece->tail = world.physics.AddHinge(piece->body, tail->body, {.anchor = tail->Position()});
  }
  void OnContactEnd(Object&) override { log += ']'; }
  void OnJointBreak(Object&) override {
    log += 'x';
    // Giving up the body ends its contact with the ground, which is why the log closes with ']'
    // after the 'x'.
    body.reset();
  }

  std::optional<Body> body;
  Handle<Piece> piece;
  Handle<Thing> tail;
  std::string log;
};

TEST_F(PhysicsTest, BodiesShapesAndJointsCanBeMadeAndRemovedFromCallbacks) {
  Thing& ground = world.Spawn<Thing>(Vec2{}, BodyDef{.layer = kGround, .size = {20, 1}});
  Juggler& juggler = world.Spawn<Juggler>(Vec2{0, 2});
  RunSeconds(1);
  EXPECT_EQ(juggler.log, "[x]");
  // The point lies inside the box of 2 by 1 but outside the first one of 1 by 1, so this shows
  // that the replaced shape went with the body.
  EXPECT_TRUE(world.physics.OverlapPoint({0.8f, 0.6f}, kCars).empty());
  ASSERT_TRUE(juggler.piece);

  RunSeconds(2);
  const Piece& piece = *juggler.piece;
  // One 'x' for the hinge that tore. Removing the tail's hinge on landing is not reported as a
  // break.
  EXPECT_EQ(piece.log, "x[");
  EXPECT_NEAR(piece.position.y, 1, 0.05f);
  EXPECT_THAT(world.physics.OverlapPoint(piece.position, kCars), ElementsAre(&piece));
  EXPECT_FALSE(piece.tail);
  EXPECT_LT(juggler.tail->position.y, -5);
  EXPECT_EQ(ground.log.front(), '[');
}

TEST_F(PhysicsTest, ABodySwitchesBetweenKinematicAndDynamicAsItIs) {
  // A kinematic sensor box is the one that Box2D never steps.
  for (const bool isSensor : {false, true}) {
    Thing& ground = world.Spawn<Thing>(Vec2{}, BodyDef{.layer = kGround, .size = {20, 1}});
    Thing& crate = world.Spawn<Thing>(
        Vec2{0, 3}, BodyDef{.motion = Motion::Kinematic, .layer = kCars, .touches = kGround, .isSensor = isSensor});
    RunSeconds(0.5f);
    crate.position.x = 1;
    RunSeconds(0.5f);
    // Compared exactly: neither gravity nor a step may move a kinematic body, not even by
    // rounding.
    EXPECT_EQ(crate.position, (Vec2{1, 3}));

    crate.body.SetMotion(Motion::Dynamic);
    RunSeconds(1.5f);
    // A sensor falls through the ground; a solid box lands on it.
    EXPECT_EQ(crate.log, isSensor ? "[]" : "[");
    // Falling for 1.5 seconds covers about 11 units, from 3 to -8. The solid box stops at 1, half
    // its height above the ground's top at 0.5.
    EXPECT_NEAR(crate.position.y, isSensor ? -8 : 1, isSensor ? 1 : 0.02f);

    crate.body.SetMotion(Motion::Kinematic);
    const Vec2 held = crate.position;
    RunSeconds(0.5f);
    EXPECT_EQ(crate.position, held);
    // The sensor was still falling at some 15 units a second, so the switch itself must clear the
    // velocity.
    EXPECT_EQ(crate.body.Velocity(), Vec2{});
    ground.Destroy();
    crate.Destroy();
    RunFrames(1);
  }
}

TEST_F(PhysicsTest, ImpulsesMoveAndTurnOnlyADynamicBody) {
  constexpr BodyDef kFloating{.motion = Motion::Dynamic, .canRotate = true, .gravityScale = 0, .density = 2};
  Thing& crate = world.Spawn<Thing>(Vec2{}, kFloating);
  Thing& held = world.Spawn<Thing>(Vec2{0, 5}, BodyDef{.motion = Motion::Kinematic, .canRotate = true});
  // A unit box of mass 2 turns about its centre with a moment of inertia of 1/3.
  for (Thing* thing : {&crate, &held}) {
    // An impulse of 4 on a mass of 2 gives 2 units a second.
    thing->body.ApplyImpulse({4, 0});
    // Divided by the inertia of 1/3, this gives 90 degrees a second.
    thing->body.ApplyAngularImpulse(Radians(90) / 3);
  }
  RunSeconds(1);
  EXPECT_NEAR(crate.position.x, 2, 0.05f);
  EXPECT_NEAR(crate.rotation, 90, 2);
  EXPECT_EQ(held.position, (Vec2{0, 5}));
  EXPECT_EQ(held.rotation, 0);

  // Turned by hand, it goes on turning from there.
  crate.rotation = -45;
  RunSeconds(0.5f);
  // Half a second at 90 degrees a second adds 45 to the -45 set by hand.
  EXPECT_NEAR(crate.rotation, 0, 2);
}

TEST(Shape, RefusesOutlinesThatBox2DCannotTake) {
  // Wrapped in functions so that each outline is built, and throws, inside EXPECT_THROW. They are
  // too few points, points in a line, a sliver, more than Box2D's eight corners, and chains with
  // fewer than two distinct points.
  const std::function<Shape()> outlines[] = {
      [] { return Shape::Polygon({{0, 0}, {1, 0}}); },
      [] { return Shape::Polygon({{0, 0}, {1, 0}, {2, 0}}); },
      [] { return Shape::Polygon({{0, 0}, {1, 0}, {1, 0.00005f}, {0, 0.00005f}}); },
      [] { return Shape::Polygon({{0, 0}, {1, 0}, {2, 1}, {2, 2}, {1, 3}, {0, 3}, {-1, 2}, {-1, 1}, {0, 0.5f}}); },
      [] { return Shape::Chain({{1, 1}}); },
      [] { return Shape::Chain({{1, 1}, {1, 1.001f}}); },
  };
  for (const auto& outline : outlines) EXPECT_THROW(outline(), FatalError);
  // The repeated point is welded away, and a proper triangle remains.
  EXPECT_NO_THROW(Shape::Polygon({{0, 0}, {1, 0}, {1, 0}, {0, 1}}));
}

}  // namespace
}  // namespace dunmere
