/*
 * Runs a scene frame by frame, over one list of objects kept in order of id. Calls to objects may
 * spawn others, so the loops that start and update them go by index and reach the newcomers too.
 * Destroying only sets a flag: pointers passed around during a frame stay good until
 * RemoveDestroyed has ended the contacts and deletes the objects.
 */
#include "engine/world/World.h"

#include "engine/draw/DrawList.h"

namespace dunmere {

World::World(Engine& engine) : engine(engine), time(engine.time), camera(engine.screenSize) {}

World::~World() {
  // Every handle is emptied before the first destructor runs, so that none leads a destructor to
  // an object already gone. The objects then go newest first.
  for (const auto& object : objects_) object->ReleaseHandles();
  while (!objects_.empty()) objects_.pop_back();
}

void World::Add(std::unique_ptr<Object> object) {
  // An object whose constructor spawned others arrives after them, but is older.
  const auto place = std::ranges::upper_bound(objects_, object->id_, {}, &Object::id_);
  objects_.insert(place, std::move(object));
}

std::vector<Object*> World::FindByTag(std::string_view tag) const {
  std::vector<Object*> found;
  for (const auto& object : objects_) {
    if (object->tag == tag && object->IsActive()) found.push_back(object.get());
  }
  return found;
}

void World::HandlePointer(const InputEvent& event) {
  pointer.pixel = event.position;
  if (event.kind == InputEvent::Kind::PointerDown) {
    pointer.isHeld = true;
    const std::vector<Object*> under = physics.OverlapPoint(PointerPosition(), kAllLayers);
    const auto taker = std::find_if(under.rbegin(), under.rend(), [](Object* object) { return object->OnPress(); });
    pressed_ = taker == under.rend() ? nullptr : *taker;
  } else if (event.kind == InputEvent::Kind::PointerUp) {
    pointer.isHeld = false;
    // The handle reads as empty if the object has gone since the press, and is cleared before
    // OnRelease runs.
    if (const Handle<Object> pressed = std::exchange(pressed_, {})) pressed->OnRelease();
  }
}

// By index, since objects spawn others as they go.
template <class Action>
void World::ForEachRunning(Action action) {
  for (std::size_t i = 0; i < objects_.size(); ++i) {
    if (Object& object = *objects_[i]; object.isStarted_ && object.IsActive()) action(object);
  }
}

void World::Update() {
  StartNewObjects();
  StepPhysics();
  ForEachRunning([](Object& object) { object.OnUpdate(); });
  ForEachRunning([](Object& object) { object.routines_.Update(); });
  // What updates and routines have spawned starts here, in time for this frame's late update and
  // drawing.
  StartNewObjects();
  ForEachRunning([](Object& object) { object.OnLateUpdate(); });
  RemoveDestroyed();
}

void World::StartNewObjects() {
  for (std::size_t i = 0; i < objects_.size(); ++i) {
    if (Object& object = *objects_[i]; !object.isStarted_ && !object.isDestroyed_ && object.IsActive()) {
      object.isStarted_ = true;
      object.OnStart();
    }
  }
}

void World::StepPhysics() {
  // The remainder carries over: if a step were 0.02 s, 0.01 left over and a frame of 0.035 would
  // make two steps and leave 0.005.
  for (unsteppedSeconds_ += time.Delta(); unsteppedSeconds_ >= Physics::kStepSeconds;
       unsteppedSeconds_ -= Physics::kStepSeconds) {
    ForEachRunning([](Object& object) { object.OnFixedUpdate(); });
    const Physics::Events events = physics.Step();
    Deliver(events.contacts);
    for (const auto& [first, second] : events.breaks) {
      first->OnJointBreak(*second);
      if (second != first) second->OnJointBreak(*first);
    }
    if (!events.contacts.empty() || !events.breaks.empty()) StartNewObjects();
  }
}

void World::Deliver(const std::vector<Physics::Contact>& contacts) {
  for (const auto& [first, second, began] : contacts) {
    for (const auto& [self, other] : {std::pair(first, second), std::pair(second, first)}) {
      // An end reaches inactive objects too. For a begin, each side is checked just before its
      // call, as the first handler may have switched the other off.
      if (!began) {
        self->OnContactEnd(*other);
      } else if (self->IsActive()) {
        self->OnContactBegin(*other);
      }
    }
  }
}

void World::RemoveDestroyed() {
  std::vector<Object*> leaving;
  // Ending a contact may destroy more objects, whose contacts must end in turn.
  for (std::size_t known = 0;; known = leaving.size()) {
    leaving.clear();
    for (const auto& object : objects_) {
      if (object->isDestroyed_) leaving.push_back(object.get());
    }
    // One destroyed object gives 1 against 0; if ending its contacts destroys another, the next
    // pass finds 2, and the one after finds 2 again and stops.
    if (leaving.size() == known) break;
    for (Object* object : leaving) Deliver(physics.EndContacts(*object));
  }
  if (leaving.empty()) return;

  for (Object* object : leaving) {
    object->ReleaseHandles();
    // A surviving parent would otherwise keep a pointer to the deleted child.
    object->SetParent(nullptr);
  }
  // Holds the objects until the function returns, so their destructors run when the list has no
  // gaps left.
  std::vector<std::unique_ptr<Object>> removed;
  for (auto& object : objects_) {
    if (object->isDestroyed_) removed.push_back(std::move(object));
  }
  std::erase(objects_, nullptr);
}

void World::Draw(DrawList& list) const {
  list.view = camera.View();
  for (const auto& object : objects_) {
    if (object->isStarted_ && object->IsActive()) object->OnDraw(list);
  }
}

}  // namespace dunmere
