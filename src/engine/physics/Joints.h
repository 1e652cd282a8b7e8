#pragma once

#include <limits>

#include "core/Geometry.h"
#include "engine/world/Handle.h"

class b2Joint;

namespace dunmere {

class Physics;

/// Holds two bodies together. The physics owns it: it ends when it breaks, when it is removed, or with either body, and
/// a `Handle` to it then reads as empty.
class Joint : public Tracked {
 public:
  virtual ~Joint() = default;
  Joint(const Joint&) = delete;
  Joint& operator=(const Joint&) = delete;

  /// Ends it at once. It is gone when this returns.
  void Remove();

 protected:
  Joint(Physics& physics, b2Joint& joint) : joint_(joint), physics_(physics) {}

  b2Joint& joint_;

 private:
  friend class Physics;

  /// Gives Box2D what was changed since the last step.
  virtual void Apply() {}
  /// Whether it pulled harder in the last step than it can bear.
  virtual bool IsOverloaded() const { return false; }

  Physics& physics_;
};

struct Motor {
  /// In degrees a second, anticlockwise: a wheel that rolls to the right turns at a negative speed.
  float speed = 0;
  /// The most it may use to reach that speed, in newton metres. A motor at speed 0 brakes.
  float maxTorque = 0;
};

struct WheelDef {
  /// The way the wheel's axle gives, in the world as the chassis stands now; the wheel's spring pushes along it.
  Vec2 axis{0, 1};
  /// The spring's own frequency in hertz, and the share of its bounce that the damper takes (1: none is left).
  float frequency = 4;
  float dampingRatio = 0.7f;
  Motor motor;
  bool isMotorOn = false;
};

/// A wheel on a sprung axle. It turns about its own centre, freely or by its motor, and gives along the axle.
class WheelJoint : public Joint {
 public:
  /// Read before each step. With the motor off the wheel rolls freely.
  Motor motor;
  bool isMotorOn;

  /// How fast the wheel turns against the chassis, in degrees a second anticlockwise.
  float Speed() const;

 private:
  friend class Physics;

  WheelJoint(Physics& physics, b2Joint& joint, const WheelDef& def)
      : Joint(physics, joint), motor(def.motor), isMotorOn(def.isMotorOn) {}

  void Apply() override;
};

struct HingeDef {
  /// Where the two turn about each other, in the world as they stand now.
  Vec2 anchor;
  /// In newtons: a step that needs more than this to hold the two together breaks the hinge, and both owners hear of
  /// it after the step, in `OnJointBreak`.
  float breakForce = std::numeric_limits<float>::infinity();
};

class HingeJoint : public Joint {
 public:
  float breakForce;

 private:
  friend class Physics;

  HingeJoint(Physics& physics, b2Joint& joint, const HingeDef& def)
      : Joint(physics, joint), breakForce(def.breakForce) {}

  bool IsOverloaded() const override;
};

}  // namespace dunmere
