#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/physics/Body.h"
#include "engine/physics/Joints.h"

class b2Joint;
class b2Shape;
class b2World;

namespace dunmere {

/// What a cast met first.
struct CastHit {
  Object* object = nullptr;
  float distance = 0;

  explicit operator bool() const { return object != nullptr; }
};

/// The one door to Box2D. Casts and overlaps see sensors too, shapes that they start inside, and every object where it
/// is now. Their results are copies, in the order of creation, and stay valid until the end of the frame.
class Physics {
 public:
  static constexpr float kStepSeconds = 0.02f;

  struct Contact {
    Object* first;
    Object* second;
    bool began;
  };

  Physics();
  ~Physics();

  CastHit Raycast(Vec2 from, Vec2 direction, float length, Layers layers) const;
  CastHit CircleCast(Vec2 from, float radius, Vec2 direction, float length, Layers layers) const;
  std::vector<Object*> OverlapCircle(Vec2 centre, float radius, Layers layers) const;
  std::vector<Object*> OverlapBox(const Rect& box, Layers layers) const;
  std::vector<Object*> OverlapPoint(Vec2 point, Layers layers) const;

  /// Moves the bodies of an object, and of everything below it, onto one layer.
  void SetLayer(Layers layer, const Object& root);

  /// The wheel turns about its owner's position and gives along `def.axis`, which turns with the chassis. The two do
  /// not collide.
  Handle<WheelJoint> AddWheel(Body& chassis, Body& wheel, const WheelDef& def);
  /// The two do not collide.
  Handle<HingeJoint> AddHinge(Body& first, Body& second, const HingeDef& def);

 private:
  friend class Body;
  friend class Joint;
  friend class World;

  class Goodbyes;

  /// The owners of a joint that broke.
  struct Break {
    Object* first;
    Object* second;
  };
  struct Events {
    std::vector<Contact> contacts;
    std::vector<Break> breaks;
  };

  /// Two touching objects, the older first.
  struct Pair {
    Object* first;
    Object* second;
    bool operator==(const Pair&) const = default;
    bool operator<(const Pair& other) const;
  };

  /// Gives what changed, once for each pair of objects: ends, then beginnings; then the joints that broke, which are
  /// gone by then.
  Events Step();
  /// Ends the contacts of an object that is about to be removed.
  std::vector<Contact> EndContacts(const Object& object);
  std::vector<Pair> TouchingPairs() const;
  void AddProbePairs(std::vector<Pair>& pairs) const;

  b2World& Add(Body& body);
  void Remove(Body& body);
  template <class Action>
  void ForEachNear(const Rect& area, Layers layers, Action action) const;
  std::vector<Object*> Overlap(const b2Shape& shape, const Rect& area, Layers layers) const;
  template <class T, class Def>
  Handle<T> Keep(b2Joint* joint, const Def& def);
  void Forget(Joint& joint);
  std::vector<Break> BreakOverloaded();

  std::unique_ptr<b2World> world_;
  std::unique_ptr<Goodbyes> goodbyes_;
  std::vector<std::unique_ptr<Joint>> joints_;
  /// By layer, so that a zombie looking for survivors does not wade through the horde.
  std::array<std::vector<Body*>, 16> bodies_;
  std::vector<Pair> touching_;
};

}  // namespace dunmere
