#pragma once

#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/draw/Camera.h"
#include "engine/input/InputEvent.h"
#include "engine/physics/Physics.h"
#include "engine/world/Object.h"

namespace dunmere {

/// The objects of one scene, with their physics and the camera that looks at them.
class World {
 public:
  /// The pointer, as far as the interface left it to the world.
  struct Pointer {
    bool isHeld = false;
    Vec2 pixel;
  };

  explicit World(Engine& engine);
  ~World();

  Engine& engine;
  const Time& time;
  Physics physics;
  Camera camera;
  Pointer pointer;

  /// Makes a `T(world, args...)`.
  template <class T = Object, class... Args>
  T& Spawn(Args&&... args) {
    auto object = std::make_unique<T>(*this, std::forward<Args>(args)...);
    T& spawned = *object;
    Add(std::move(object));
    return spawned;
  }

  /// Searches find active objects, in the order of their creation.
  std::vector<Object*> FindByTag(std::string_view tag) const;
  template <class T>
  std::vector<T*> FindAll() const {
    std::vector<T*> found;
    for (const auto& object : objects_) {
      if (auto* match = dynamic_cast<T*>(object.get()); match && object->IsActive()) found.push_back(match);
    }
    return found;
  }

  Vec2 PointerPosition() const { return camera.ToWorld(pointer.pixel); }
  void HandlePointer(const InputEvent& event);

  /// One frame: starts, physics steps with their contacts, updates, routines, late updates and removals.
  void Update();
  void StartNewObjects();
  void Draw(DrawList& list) const;

 private:
  friend class Object;

  void Add(std::unique_ptr<Object> object);
  void StepPhysics();
  void Deliver(const std::vector<Physics::Contact>& contacts);
  void RemoveDestroyed();
  template <class Action>
  void ForEachRunning(Action action);

  std::vector<std::unique_ptr<Object>> objects_;
  std::uint64_t nextId_ = 1;
  float unsteppedSeconds_ = 0;
  Handle<Object> pressed_;
};

}  // namespace dunmere
