#pragma once

#include <cstdint>

#include "core/Geometry.h"

class b2Body;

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
  /// A box, in world units around the owner's position. It does not scale with the owner.
  Vec2 size{1, 1};
  Vec2 offset;
  /// Above 0: a circle in place of the box.
  float radius = 0;
  /// Reports contacts, but stops nothing.
  bool isSensor = false;
  bool canRotate = false;
  float gravityScale = 1;
  float density = 1;
  float friction = 0.4f;
};

/// An object's presence in the physics; keep it as a member. It follows its owner's position, and a dynamic one moves
/// its owner. It is out of every contact and cast while it is disabled or its owner is inactive.
class Body {
 public:
  Body(Object& owner, const BodyDef& def);
  ~Body();
  Body(const Body&) = delete;
  Body& operator=(const Body&) = delete;

  bool isEnabled = true;
  /// The physics may move it only up and down. Setting the owner's position still moves it.
  bool freezeX = false;

  void SetMotion(Motion motion);
  Vec2 Velocity() const;
  void SetVelocity(Vec2 velocity);

  /// In the world, around the owner's present position.
  Rect Bounds() const;

 private:
  friend class Physics;

  bool IsLive() const;
  /// A kinematic sensor box needs no simulation. It is kept out of Box2D's steps, where a horde of them costs most of
  /// a frame, and touches by its bounds alone.
  bool IsProbe() const { return def_.isSensor && def_.motion == Motion::Kinematic && def_.radius == 0; }
  void MakeShape();
  void FollowOwner();
  void MoveOwner();

  Object& owner_;
  BodyDef def_;
  b2Body* body_;
  Vec2 synced_;
};

}  // namespace dunmere
