#include <gmock/gmock.h>

#include "core/Result.h"
#include "engine/physics/Spline.h"
#include "support/WorldTest.h"

namespace dunmere {
namespace {

using testing::ElementsAre;

constexpr Layers kGround = 1;
constexpr Layers kCars = 2;

/// A body, and a log of what it heard: '[' and ']' for contacts.
struct Thing : Object {
  Thing(World& world, Vec2 at, const BodyDef& def) : Object(world), body(*this, def) { position = at; }
  Thing(World& world, Vec2 at, const BodyDef& def, std::vector<Shape> shapes)
      : Object(world), body(*this, def, std::move(shapes)) {
    position = at;
  }

  void OnContactBegin(Object&) override { log += '['; }
  void OnContactEnd(Object&) override { log += ']'; }

  Body body;
  std::string log;
};

constexpr BodyDef kCrate{.motion = Motion::Dynamic, .layer = kCars, .touches = kGround, .canRotate = true};
constexpr BodyDef kChain{.layer = kGround};

using PhysicsTest = WorldTest;

TEST_F(PhysicsTest, ABodyOfSeveralShapesOnAChainOfManyEdgesIsOnePairAndCastsSeeEveryShape) {
  const SplinePoint ground[] = {{{-10, 0}}, {{0, 0.5f}}, {{10, 0}}};
  Thing& road = world.Spawn<Thing>(Vec2{}, kChain, std::vector{Shape::Chain(SampleSpline(ground, 0.1f))});
  Thing& train = world.Spawn<Thing>(
      Vec2{0, 2}, kCrate,
      std::vector{Shape::Box({1, 0.5f}, {-2, 0}), Shape::Box({1, 0.5f}), Shape::Box({1, 0.5f}, {2, 0})});
  RunSeconds(2);
  EXPECT_EQ(train.log, "[");
  EXPECT_EQ(road.log, "[");
  const std::optional<Vec2> point = train.body.ContactPoint(road);
  ASSERT_TRUE(point);
  EXPECT_NEAR(point->y, 0.45f, 0.1f);
  EXPECT_NEAR(point->x, 0, 2.6f);

  const CastHit third = world.physics.Raycast({2, 5}, {0, -1}, 10, kCars);
  EXPECT_EQ(third.object, &train);
  EXPECT_NEAR(third.distance, 5 - train.position.y - 0.25f, 0.1f);
  // Between the boxes the ray meets the road, where the curve is.
  const CastHit gap = world.physics.Raycast({1, 5}, {0, -1}, 10, kAllLayers);
  EXPECT_EQ(gap.object, &road);
  EXPECT_NEAR(gap.distance, 5 - 0.5f, 0.05f);
  EXPECT_THAT(world.physics.OverlapBox({{-2.2f, -1}, {-1.8f, 1}}, kAllLayers), ElementsAre(&road, &train));

  train.position.y = 10;
  RunFrames(1);
  EXPECT_EQ(train.log, "[]");
  EXPECT_EQ(road.log, "[]");
}

TEST_F(PhysicsTest, AChainHoldsUpWhatComesFromAboveAndLetsThroughWhatRisesFromBelow) {
  world.Spawn<Thing>(Vec2{}, kChain, std::vector{Shape::Chain({{-5, 0}, {5, 0}})});
  Thing& falling = world.Spawn<Thing>(Vec2{-2, 2}, kCrate);
  Thing& rising =
      world.Spawn<Thing>(Vec2{2, -2}, BodyDef{.motion = Motion::Dynamic, .touches = kGround, .gravityScale = 0});
  rising.body.SetVelocity({0, 4});
  RunSeconds(2);
  EXPECT_NEAR(falling.position.y, 0.5f, 0.02f);
  EXPECT_GT(rising.position.y, 4);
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
    EXPECT_EQ(crate.position, (Vec2{1, 3}));

    crate.body.SetMotion(Motion::Dynamic);
    RunSeconds(1.5f);
    // A sensor falls through the ground; a solid box lands on it.
    EXPECT_EQ(crate.log, isSensor ? "[]" : "[");
    EXPECT_NEAR(crate.position.y, isSensor ? -8 : 1, isSensor ? 1 : 0.02f);

    crate.body.SetMotion(Motion::Kinematic);
    const Vec2 held = crate.position;
    RunSeconds(0.5f);
    EXPECT_EQ(crate.position, held);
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
    thing->body.ApplyImpulse({4, 0});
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
  EXPECT_NEAR(crate.rotation, 0, 2);
}

TEST(Shape, RefusesOutlinesThatBox2DCannotTake) {
  const std::function<Shape()> outlines[] = {
      [] { return Shape::Polygon({{0, 0}, {1, 0}}); },
      [] { return Shape::Polygon({{0, 0}, {1, 0}, {2, 0}}); },
      [] { return Shape::Polygon({{0, 0}, {1, 0}, {1, 0.00005f}, {0, 0.00005f}}); },
      [] { return Shape::Polygon({{0, 0}, {1, 0}, {2, 1}, {2, 2}, {1, 3}, {0, 3}, {-1, 2}, {-1, 1}, {0, 0.5f}}); },
      [] { return Shape::Chain({{1, 1}}); },
      [] { return Shape::Chain({{1, 1}, {1, 1.001f}}); },
  };
  for (const auto& outline : outlines) EXPECT_THROW(outline(), FatalError);
  EXPECT_NO_THROW(Shape::Polygon({{0, 0}, {1, 0}, {1, 0}, {0, 1}}));
}

}  // namespace
}  // namespace dunmere
