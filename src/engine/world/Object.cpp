/*
 * Places an object under its parent, spreads destruction down the tree, and hands timed work to
 * the object's own routines.
 */
#include "engine/world/Object.h"

#include "engine/world/World.h"

namespace dunmere {

Object::Object(World& world) : world(world), id_(world.nextId_++), routines_(world.time) {}

Transform Object::ToWorld() const {
  const Transform local = Transform::At(position, rotation, scale);
  return parent_ ? parent_->ToWorld() * local : local;
}

void Object::SetParent(Object* parent) {
  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  if (!parent_) return;
  parent_->children_.push_back(this);
  // Destroy marks only the children of that moment, so one that joins later is marked here, or it
  // would outlive its parent.
  if (parent_->isDestroyed_) Destroy();
}

void Object::Destroy() {
  isDestroyed_ = true;
  for (Object* child : children_) child->Destroy();
}

void Object::DestroyAfter(float seconds) {
  RunAfter(seconds, [this] { Destroy(); });
}

RoutineHandle Object::RunAfter(float seconds, std::function<void()> action) {
  return routines_.RunAfter(seconds, std::move(action));
}

}  // namespace dunmere
