#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/Geometry.h"
#include "engine/physics/Shape.h"

class b2Body;
struct b2Transform;

namespace dunmere {

class Object;

/// A set of layers, one bit each. The game names them.
using Layers = std::uint16_t;
inline constexpr Layers kAllLayers = 0xFFFF;

enum class Motion {
  Static,     ///< Never moves by itself: floors, doors.
  Kinematic,  ///< Moved only by setting its owner's position; touches dynamic bodies only.
  Dynamic,    ///< Falls, is stopped by what is solid, and touches every kind.
};

struct BodyDef {
  Motion motion = Motion::Static;
  /// The one layer that it is on.
  Layers layer = 1;
  /// Two bodies meet only when each lists the other's layer.
  Layers touches = kAllLayers;
  /// Its one shape, unless it is given shapes of its own: a box, in world units around the owner's position. It does
  /// not scale with the owner.
  Vec2 size{1, 1};
  Vec2 offset;
  /// Above 0: a circle in place of the box.
  float radius = 0;
  /// Reports contacts, but stops nothing.
  bool isSensor = false;
  /// Turns, and turns its owner, which can also turn it.
  bool canRotate = false;
  float gravityScale = 1;
  float density = 1;
  float friction = 0.4f;
};

/// An object's presence in the physics; keep it as a member. It follows its owner's position, and a dynamic one moves
/// its owner. It is out of every contact and cast while it is disabled or its owner is inactive. Making, changing and
/// removing one is safe in any of the world's calls, contact and joint callbacks included, since those all come
/// between steps.
class Body {
 public:
  Body(Object& owner, const BodyDef& def);
  /// Made of these shapes, in place of the box or circle of `def`.
  Body(Object& owner, const BodyDef& def, std::vector<Shape> shapes);
  ~Body();
  Body(const Body&) = delete;
  Body& operator=(const Body&) = delete;

  bool isEnabled = true;
  /// The physics may move it only up and down. Setting the owner's position still moves it.
  bool freezeX = false;

  /// Keeps its place; the velocity starts again from nothing.
  void SetMotion(Motion motion);
  void SetShapes(std::vector<Shape> shapes);
  /// From now on it meets `touches`, as a solid body or as a sensor.
  void SetContacts(Layers touches, bool isSensor);

  Vec2 Velocity() const;
  void SetVelocity(Vec2 velocity);
  /// At the centre of mass, in mass times units a second. Only a dynamic body feels it.
  void ApplyImpulse(Vec2 impulse);
  /// Turns it anticlockwise, by `impulse` over its moment of inertia in radians a second. Only a dynamic body that can
  /// rotate feels it.
  void ApplyAngularImpulse(float impulse);

  /// In the world, around the owner's present position.
  Rect Bounds() const;
  /// Where it touches `other` now, as far as their solid shapes do; sensors touch at no point.
  std::optional<Vec2> ContactPoint(const Object& other) const;

 private:
  friend class Physics;

  bool IsLive() const;
  /// A kinematic sensor box needs no simulation. It is kept out of Box2D's steps, where a horde of them costs most of
  /// a frame, and touches by its bounds alone.
  bool IsProbe() const;
  /// In degrees: what the owner's parents add to its own rotation.
  float ParentsRotation() const;
  /// Where the owner is now, which Box2D learns only at the next step.
  b2Transform Place() const;
  void MakeShapes();
  void FollowOwner();
  void MoveOwner();

  Object& owner_;
  BodyDef def_;
  std::vector<Shape> shapes_;
  b2Body* body_;
  Vec2 synced_;
  /// Of a body that can rotate: the owner's rotation in the world, and the body's angle, as they last agreed.
  float syncedRotation_ = 0;
  float syncedAngle_ = 0;
};

}  // namespace dunmere
