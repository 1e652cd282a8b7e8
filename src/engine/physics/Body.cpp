#include "engine/physics/Body.h"

#include <box2d/box2d.h>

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

}  // namespace

Body::Body(Object& owner, const BodyDef& def) : owner_(owner), def_(def) {
  b2BodyDef bodyDef;
  bodyDef.type = TypeOf(def.motion);
  bodyDef.fixedRotation = !def.canRotate;
  bodyDef.gravityScale = def.gravityScale;
  bodyDef.enabled = false;  // until the first step, when the owner has been given its place
  bodyDef.userData.pointer = reinterpret_cast<std::uintptr_t>(&owner);
  body_ = owner.world.physics.Add(*this).CreateBody(&bodyDef);
  MakeShape();
}

Body::~Body() {
  body_->GetWorld()->DestroyBody(body_);
  owner_.world.physics.Remove(*this);
}

void Body::MakeShape() {
  if (b2Fixture* old = body_->GetFixtureList()) body_->DestroyFixture(old);
  const b2Vec2 centre(def_.offset.x, def_.offset.y);
  b2CircleShape circle;
  circle.m_p = centre;
  circle.m_radius = def_.radius;
  b2PolygonShape box;
  box.SetAsBox(std::max(def_.size.x / 2, b2_linearSlop), std::max(def_.size.y / 2, b2_linearSlop), centre, 0);

  b2FixtureDef fixture;
  fixture.shape = def_.radius > 0 ? static_cast<b2Shape*>(&circle) : &box;
  fixture.isSensor = def_.isSensor;
  fixture.density = def_.density;
  fixture.friction = def_.friction;
  fixture.filter.categoryBits = def_.layer;
  fixture.filter.maskBits = def_.touches;
  body_->CreateFixture(&fixture);
}

void Body::SetMotion(Motion motion) {
  def_.motion = motion;
  body_->SetType(TypeOf(motion));
  body_->SetLinearVelocity(b2Vec2_zero);
}

Vec2 Body::Velocity() const { return {body_->GetLinearVelocity().x, body_->GetLinearVelocity().y}; }

void Body::SetVelocity(Vec2 velocity) { body_->SetLinearVelocity({velocity.x, velocity.y}); }

bool Body::IsLive() const { return isEnabled && owner_.IsActive(); }

Rect Body::Bounds() const {
  Vec2 size = def_.radius > 0 ? Vec2{def_.radius, def_.radius} * 2 : def_.size;
  if (!def_.canRotate) return Rect::FromCentre(owner_.Position() + def_.offset, size);
  size = {size.Length(), size.Length()};
  return Rect::FromCentre(owner_.Position() + def_.offset.Rotated(Degrees(body_->GetAngle())), size);
}

void Body::FollowOwner() {
  const Vec2 position = owner_.Position();
  const bool isLive = !IsProbe() && IsLive() && std::isfinite(position.x) && std::isfinite(position.y);
  if (isLive && position != synced_) {
    body_->SetTransform({position.x, position.y}, body_->GetAngle());
    synced_ = position;
  }
  if (isLive != body_->IsEnabled()) body_->SetEnabled(isLive);
}

void Body::MoveOwner() {
  if (def_.motion == Motion::Static || !body_->IsEnabled()) return;
  if (freezeX && body_->GetPosition().x != synced_.x) {
    body_->SetTransform({synced_.x, body_->GetPosition().y}, body_->GetAngle());
    body_->SetLinearVelocity({0, body_->GetLinearVelocity().y});
  }
  if (def_.canRotate) owner_.rotation = Degrees(body_->GetAngle());

  // Box2D keeps the centre of mass, and its way back to the origin is off by a rounding error even at rest.
  constexpr float kNoise = 1e-5f;
  const Vec2 moved = Vec2{body_->GetPosition().x, body_->GetPosition().y} - synced_;
  const Vec2 kept{std::abs(moved.x) > kNoise ? moved.x : 0, std::abs(moved.y) > kNoise ? moved.y : 0};
  if (kept == Vec2{}) return;
  owner_.SetPosition(synced_ + kept);
  synced_ = owner_.Position();
}

}  // namespace dunmere
