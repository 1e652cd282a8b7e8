#pragma once

#include <string_view>
#include <vector>

#include "core/Geometry.h"
#include "engine/routine/Routines.h"
#include "engine/world/Handle.h"

namespace dunmere {

class DrawList;
class World;

/// Something in the world. It is created by `World::Spawn`, given its fields, and started when it is first active.
class Object : public Tracked {
 public:
  explicit Object(World& world);
  virtual ~Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  World& world;
  /// Relative to the parent, in world units with y up, and degrees anticlockwise.
  Vec2 position;
  float rotation = 0;
  Vec2 scale{1, 1};
  /// A constant, such as "Enemy".
  std::string_view tag;

  Transform ToWorld() const;
  Vec2 Position() const { return parent_ ? parent_->ToWorld() * position : position; }
  void SetPosition(Vec2 inWorld) { position = parent_ ? parent_->ToWorld().Inverse() * inWorld : inWorld; }

  /// A child moves, hides and is removed with its parent. Its own fields stay as they are.
  void SetParent(Object* parent);
  Object* Parent() const { return parent_; }

  /// An inactive object is not updated, drawn, hit or found; it keeps its state, and its routines wait.
  void SetActive(bool active) { isActiveSelf_ = active; }
  bool IsActive() const { return isActiveSelf_ && (!parent_ || parent_->IsActive()); }

  /// Takes effect at the end of the frame.
  void Destroy();
  void DestroyAfter(float seconds);

  RoutineHandle Run(Routine routine) { return routines_.Run(std::move(routine)); }
  RoutineHandle RunAfter(float seconds, std::function<void()> action);

  /// Rises in the order of creation.
  std::uint64_t Id() const { return id_; }

 protected:
  virtual void OnStart() {}
  virtual void OnUpdate() {}
  /// After every object's update and routines.
  virtual void OnLateUpdate() {}
  /// Before each physics step.
  virtual void OnFixedUpdate() {}
  virtual void OnContactBegin(Object& /*other*/) {}
  /// Also when the other's body was disabled, or the other is about to be removed.
  virtual void OnContactEnd(Object& /*other*/) {}
  /// A joint between this object's body and the other's broke in the step just taken.
  virtual void OnJointBreak(Object& /*other*/) {}
  /// The pointer went down on this object's body. Return true to take it and hear of its release.
  virtual bool OnPress() { return false; }
  virtual void OnRelease() {}
  /// Not called on every frame, or at all when there is no window: change nothing here.
  virtual void OnDraw(DrawList& /*list*/) const {}

 private:
  friend class World;

  std::uint64_t id_;
  Routines routines_;
  Object* parent_ = nullptr;
  std::vector<Object*> children_;
  bool isActiveSelf_ = true;
  bool isStarted_ = false;
  bool isDestroyed_ = false;
};

}  // namespace dunmere
