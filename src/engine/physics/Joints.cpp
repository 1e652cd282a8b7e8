/*
 * Joins pairs of bodies with Box2D joints and takes them apart again. `AddWheel` and `AddHinge`
 * describe a joint from where the owners stand now, and `Keep` wraps what Box2D makes of it in an
 * object held in `joints_`. `Physics::Step` calls `Apply` on each before it simulates and
 * `BreakOverloaded` after.
 */
#include "engine/physics/Joints.h"

#include <box2d/box2d.h>

#include "engine/physics/Physics.h"
#include "engine/world/Object.h"

namespace dunmere {
namespace {

b2Vec2 ToBox2D(Vec2 v) { return {v.x, v.y}; }

Object& OwnerOf(b2Body& body) { return *reinterpret_cast<Object*>(body.GetUserData().pointer); }

}  // namespace

// `Forget` destroys this object, so no member may be used after it. Box2D's `DestroyJoint` does
// not tell the destruction listener, so the wrapper has to be dropped here.
void Joint::Remove() {
  physics_.world_->DestroyJoint(&joint_);
  physics_.Forget(*this);
}

float WheelJoint::Speed() const { return Degrees(static_cast<const b2WheelJoint&>(joint_).GetJointAngularSpeed()); }

void WheelJoint::Apply() {
  auto& wheel = static_cast<b2WheelJoint&>(joint_);
  wheel.EnableMotor(isMotorOn);
  wheel.SetMotorSpeed(Radians(motor.speed));
  wheel.SetMaxMotorTorque(motor.maxTorque);
}

// Box2D turns the last step's impulse into a force by the inverse step, here 1 / 0.02 = 50: an
// impulse of 3 reads as 150 newtons. An infinite `breakForce` is never exceeded. A joint with a
// disabled body is not solved and would still show an old impulse.
bool HingeJoint::IsOverloaded() const {
  return joint_.IsEnabled() && joint_.GetReactionForce(1 / Physics::kStepSeconds).Length() > breakForce;
}

template <class T, class Def>
Handle<T> Physics::Keep(b2Joint* joint, const Def& def) {
  // Its constructor is for the physics alone.
  std::unique_ptr<T> kept(new T(*this, *joint, def));
  // Leads the destruction listener back to this object when Box2D removes the joint along with a
  // body.
  joint->GetUserData().pointer = reinterpret_cast<std::uintptr_t>(kept.get());
  // Taken before the move, which leaves `kept` empty.
  T& made = *kept;
  joints_.push_back(std::move(kept));
  return made;
}

Handle<WheelJoint> Physics::AddWheel(Body& chassis, Body& wheel, const WheelDef& def) {
  // From where the owners are now: Box2D has not placed bodies that were made since the last step.
  const b2Transform chassisPlace = chassis.Place();
  const b2Vec2 centre = ToBox2D(wheel.owner_.Position());
  b2WheelJointDef joint;
  joint.bodyA = chassis.body_;
  joint.bodyB = wheel.body_;
  // `b2MulT` goes from the world into the body's frame: for an unrotated chassis placed at (2, 1)
  // and a wheel at (3, 0), the anchor is (1, -1).
  joint.localAnchorA = b2MulT(chassisPlace, centre);
  joint.localAnchorB = b2MulT(wheel.Place(), centre);
  joint.localAxisA = b2MulT(chassisPlace.q, ToBox2D(def.axis.Normalized()));
  // Uses the masses that the bodies have at this moment. Two masses of 1 count as 0.5 together, so
  // 4 hertz gives a stiffness of about 316.
  b2LinearStiffness(joint.stiffness, joint.damping, def.frequency, def.dampingRatio, chassis.body_, wheel.body_);
  return Keep<WheelJoint>(world_->CreateJoint(&joint), def);
}

Handle<HingeJoint> Physics::AddHinge(Body& first, Body& second, const HingeDef& def) {
  const b2Transform firstPlace = first.Place();
  const b2Transform secondPlace = second.Place();
  b2RevoluteJointDef joint;
  joint.bodyA = first.body_;
  joint.bodyB = second.body_;
  joint.localAnchorA = b2MulT(firstPlace, ToBox2D(def.anchor));
  joint.localAnchorB = b2MulT(secondPlace, ToBox2D(def.anchor));
  // Makes the present pose the hinge's zero: bodies at 30 and 50 degrees give a reference of 20,
  // held in radians.
  joint.referenceAngle = secondPlace.q.GetAngle() - firstPlace.q.GetAngle();
  return Keep<HingeJoint>(world_->CreateJoint(&joint), def);
}

// Drops only the wrapper. Box2D's own joint is left to the caller, or to the removal of the body.
void Physics::Forget(Joint& joint) {
  joint.ReleaseHandles();
  std::erase_if(joints_, [&](const auto& kept) { return kept.get() == &joint; });
}

std::vector<Physics::Break> Physics::BreakOverloaded() {
  std::vector<Break> broken;
  std::erase_if(joints_, [&](const std::unique_ptr<Joint>& joint) {
    if (!joint->IsOverloaded()) return false;
    // The owners are reached through the joint, so they are noted before it is destroyed. `Forget`
    // cannot be used here, as it would erase from `joints_` in the middle of this walk.
    broken.push_back({&OwnerOf(*joint->joint_.GetBodyA()), &OwnerOf(*joint->joint_.GetBodyB())});
    joint->ReleaseHandles();
    world_->DestroyJoint(&joint->joint_);
    return true;
  });
  return broken;
}

}  // namespace dunmere
