/*
 * Ties a game object to a Box2D body and carries its place both ways. `FollowOwner` hands the
 * owner's position and rotation to Box2D before a step, and `MoveOwner` brings the outcome back
 * after it. `synced_`, `syncedRotation_` and `syncedAngle_` hold the place on which both last
 * agreed, so each direction acts only on what has changed since. The fixtures are built from
 * `shapes_` and `def_`, and are made anew when the shapes or contacts change.
 */
#include "engine/physics/Body.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/world/World.h"

namespace dunmere {
namespace {

b2BodyType TypeOf(Motion motion) {
  switch (motion) {
    case Motion::Static: return b2_staticBody;
    case Motion::Kinematic: return b2_kinematicBody;
    case Motion::Dynamic: return b2_dynamicBody;
  }
  return b2_staticBody;
}

b2Vec2 ToBox2D(Vec2 v) { return {v.x, v.y}; }

Shape ShapeOf(const BodyDef& def) {
  // A positive radius makes a circle, and the size is then ignored.
  Shape shape = def.radius > 0 ? Shape::Circle(def.radius, def.offset) : Shape::Box(def.size, def.offset);
  shape.density = def.density;
  shape.friction = def.friction;
  return shape;
}

Rect Union(const Rect& a, const Rect& b) {
  return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
          {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

/// What a rectangle covers once turned about the origin.
Rect Turned(const Rect& rect, float degrees) {
  const Vec2 corners[] = {rect.min, rect.max, {rect.min.x, rect.max.y}, {rect.max.x, rect.min.y}};
  // Starts from a real corner, as an empty rectangle at the origin would wrongly be counted in.
  Rect turned{corners[0].Rotated(degrees), corners[0].Rotated(degrees)};
  for (const Vec2 corner : corners) turned = Union(turned, {corner.Rotated(degrees), corner.Rotated(degrees)});
  return turned;
}

}  // namespace

Body::Body(Object& owner, const BodyDef& def) : Body(owner, def, {ShapeOf(def)}) {}

Body::Body(Object& owner, const BodyDef& def, std::vector<Shape> shapes)
    : owner_(owner), def_(def), shapes_(std::move(shapes)) {
  b2BodyDef bodyDef;
  bodyDef.type = TypeOf(def.motion);
  bodyDef.fixedRotation = !def.canRotate;
  bodyDef.gravityScale = def.gravityScale;
  bodyDef.enabled = false;  // until the first step, when the owner has been given its place
  // `ContactPoint` reads this back to tell whose body it has met.
  bodyDef.userData.pointer = reinterpret_cast<std::uintptr_t>(&owner);
  body_ = owner.world.physics.Add(*this).CreateBody(&bodyDef);
  MakeShapes();
}

Body::~Body() {
  body_->GetWorld()->DestroyBody(body_);
  owner_.world.physics.Remove(*this);
}

void Body::MakeShapes() {
  while (b2Fixture* old = body_->GetFixtureList()) body_->DestroyFixture(old);
  for (const Shape& shape : shapes_) {
    b2FixtureDef fixture;
    fixture.isSensor = def_.isSensor;
    fixture.density = shape.density;
    fixture.friction = shape.friction;
    fixture.filter.categoryBits = def_.layer;
    fixture.filter.maskBits = def_.touches;
    // An address inside `shapes_`, good only while that vector keeps its elements, so new shapes
    // need new fixtures.
    fixture.userData.pointer = reinterpret_cast<std::uintptr_t>(&shape);
    const b2Vec2 centre = ToBox2D(shape.offset_);
    switch (shape.kind_) {
      case Shape::Kind::Box: {
        b2PolygonShape box;
        // Box2D takes half sizes. The floor gives a box of no width or height a little thickness,
        // since a polygon needs area.
        box.SetAsBox(std::max(shape.size_.x / 2, b2_linearSlop), std::max(shape.size_.y / 2, b2_linearSlop), centre, 0);
        fixture.shape = &box;
        // Box2D copies the shape, so the local one may end with its block.
        body_->CreateFixture(&fixture);
        break;
      }
      case Shape::Kind::Circle: {
        b2CircleShape circle;
        circle.m_p = centre;
        circle.m_radius = shape.radius_;
        fixture.shape = &circle;
        body_->CreateFixture(&fixture);
        break;
      }
      case Shape::Kind::Polygon: {
        std::vector<b2Vec2> corners;
        std::ranges::transform(shape.points_, std::back_inserter(corners), ToBox2D);
        b2PolygonShape polygon;
        // Box2D wraps the corners in their convex hull, so a dent would be filled in, and it takes
        // at most `b2_maxPolygonVertices` of them.
        polygon.Set(corners.data(), static_cast<int32>(corners.size()));
        fixture.shape = &polygon;
        body_->CreateFixture(&fixture);
        break;
      }
      case Shape::Kind::Chain: {
        // Box2D's chain stops what comes from its right, so it is given the points backwards.
        std::vector<b2Vec2> points;
        std::transform(shape.points_.rbegin(), shape.points_.rend(), std::back_inserter(points), ToBox2D);
        // Ghost ends that carry on straight, so that nothing catches on the last edges.
        const b2Vec2 before = 2 * points.front() - points[1];
        // Mirrors the neighbour through the end: (2, 0) before a last point (3, 0) gives (4, 0).
        // The chain needs at least two points for this.
        const b2Vec2 after = 2 * points.back() - points[points.size() - 2];
        b2ChainShape chain;
        chain.CreateChain(points.data(), static_cast<int32>(points.size()), before, after);
        fixture.shape = &chain;
        body_->CreateFixture(&fixture);
        break;
      }
    }
  }
}

void Body::SetShapes(std::vector<Shape> shapes) {
  shapes_ = std::move(shapes);
  MakeShapes();
}

void Body::SetContacts(Layers touches, bool isSensor) {
  def_.touches = touches;
  def_.isSensor = isSensor;
  MakeShapes();
}

void Body::SetMotion(Motion motion) {
  def_.motion = motion;
  body_->SetType(TypeOf(motion));
  // A body turned kinematic would otherwise coast on at its old speed, as no force slows it.
  body_->SetLinearVelocity(b2Vec2_zero);
  body_->SetAngularVelocity(0);
}

Vec2 Body::Velocity() const { return {body_->GetLinearVelocity().x, body_->GetLinearVelocity().y}; }

void Body::SetVelocity(Vec2 velocity) { body_->SetLinearVelocity({velocity.x, velocity.y}); }

// `true` wakes a sleeping body, which would otherwise ignore the impulse.
void Body::ApplyImpulse(Vec2 impulse) { body_->ApplyLinearImpulseToCenter(ToBox2D(impulse), true); }

void Body::ApplyAngularImpulse(float impulse) { body_->ApplyAngularImpulse(impulse, true); }

bool Body::IsLive() const { return isEnabled && owner_.IsActive(); }

// A kinematic sensor made of a single box. `FollowOwner` keeps such a body disabled in Box2D, so
// it has no contacts there.
bool Body::IsProbe() const {
  return def_.isSensor && def_.motion == Motion::Kinematic && shapes_.size() == 1 &&
         shapes_.front().kind_ == Shape::Kind::Box;
}

// The turn that the owner inherits, without its own.
float Body::ParentsRotation() const {
  float rotation = 0;
  for (const Object* parent = owner_.Parent(); parent; parent = parent->Parent()) rotation += parent->rotation;
  return rotation;
}

// Worked out from the owner rather than from Box2D, so it also holds for a disabled body. With no
// shapes it is a point at the owner's position.
Rect Body::Bounds() const {
  const Vec2 position = owner_.Position();
  const float turn = def_.canRotate ? owner_.rotation + ParentsRotation() : 0;
  std::optional<Rect> bounds;
  for (const Shape& shape : shapes_) {
    Rect extent = shape.Extent(position);
    if (turn != 0 && shape.kind_ == Shape::Kind::Circle) {
      // A circle keeps its extent when turned, and only its centre swings round the owner.
      extent = Rect::FromCentre(position + shape.offset_.Rotated(turn), extent.Size());
    } else if (turn != 0) {
      // A polygon's or a chain's own bounds turned with it: a little larger than need be, never smaller.
      extent = Turned(shape.Extent({}), turn).Moved(position);
    }
    bounds = bounds ? Union(*bounds, extent) : extent;
  }
  return bounds.value_or(Rect{position, position});
}

b2Transform Body::Place() const {
  if (!def_.canRotate) return {ToBox2D(owner_.Position()), body_->GetTransform().q};
  return {ToBox2D(owner_.Position()), b2Rot(Radians(owner_.rotation + ParentsRotation()))};
}

std::optional<Vec2> Body::ContactPoint(const Object& other) const {
  for (const b2ContactEdge* edge = body_->GetContactList(); edge; edge = edge->next) {
    const b2Contact& contact = *edge->contact;
    // Box2D lists a contact as soon as the bounding boxes overlap, before the shapes touch.
    // Sensors do touch, but have no manifold points to report.
    if (!contact.IsTouching() || contact.GetManifold()->pointCount == 0) continue;
    if (reinterpret_cast<const Object*>(edge->other->GetUserData().pointer) != &other) continue;
    b2WorldManifold manifold;
    contact.GetWorldManifold(&manifold);
    return Vec2{manifold.points[0].x, manifold.points[0].y};
  }
  return std::nullopt;
}

void Body::FollowOwner() {
  const Vec2 position = owner_.Position();
  const float rotation = def_.canRotate ? owner_.rotation + ParentsRotation() : 0;
  // A position or rotation that is not finite takes the body out of the simulation instead of
  // reaching Box2D.
  const bool isLive =
      !IsProbe() && IsLive() && std::isfinite(position.x) && std::isfinite(position.y) && std::isfinite(rotation);
  // The synced place is left alone while the body is not live, so a move made meanwhile is caught
  // up here once it is.
  if (isLive && (position != synced_ || rotation != syncedRotation_)) {
    const float angle = def_.canRotate ? Radians(rotation) : body_->GetAngle();
    body_->SetTransform(ToBox2D(position), angle);
    synced_ = position;
    syncedRotation_ = rotation;
    syncedAngle_ = angle;
  }
  // Comes after the move, so that a body wakes up at its new place and not among contacts at the
  // old one.
  if (isLive != body_->IsEnabled()) body_->SetEnabled(isLive);
}

void Body::MoveOwner() {
  if (def_.motion == Motion::Static || !body_->IsEnabled()) return;
  // Puts the body back in its column and takes away its sideways speed, leaving the vertical
  // motion as it was.
  if (freezeX && body_->GetPosition().x != synced_.x) {
    body_->SetTransform({synced_.x, body_->GetPosition().y}, body_->GetAngle());
    body_->SetLinearVelocity({0, body_->GetLinearVelocity().y});
  }
  if (def_.canRotate && body_->GetAngle() != syncedAngle_) {
    const float parents = ParentsRotation();
    // Box2D's angle includes the parents' turn, the owner's does not: 90 degrees under parents
    // turned by 30 leaves 60.
    owner_.rotation = Degrees(body_->GetAngle()) - parents;
    // Added up just as `FollowOwner` does it, so that rounding does not look like a new turn
    // there.
    syncedRotation_ = owner_.rotation + parents;
    syncedAngle_ = body_->GetAngle();
  }

  // Box2D keeps the centre of mass, and its way back to the origin is off by a rounding error even at rest.
  constexpr float kNoise = 1e-5f;
  const Vec2 moved = Vec2{body_->GetPosition().x, body_->GetPosition().y} - synced_;
  // Each axis is judged alone: (0.5, 0.000004) becomes (0.5, 0). What is dropped stays out of
  // `synced_`, so a slow drift adds up until it counts.
  const Vec2 kept{std::abs(moved.x) > kNoise ? moved.x : 0, std::abs(moved.y) > kNoise ? moved.y : 0};
  if (kept == Vec2{}) return;
  owner_.SetPosition(synced_ + kept);
  // Read back instead of reusing the sum, because `FollowOwner` compares with exactly what
  // `Position` returns.
  synced_ = owner_.Position();
}

}  // namespace dunmere
