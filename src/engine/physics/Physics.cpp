/*
 * Runs the Box2D world and answers questions about what is in it. `Step` has the bodies follow
 * their owners, simulates, moves the owners, and then compares the touching pairs with those of
 * the step before to tell what began and what ended. Casts and overlaps do not ask Box2D's world:
 * they go through `ForEachNear`, which walks the lists in `bodies_` and places each shape where
 * its owner is now, so they hold between steps too. `touching_` lives on from step to step, and
 * `EndContacts` must take an object out of it before the object goes.
 */
#include "engine/physics/Physics.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <optional>

#include "engine/world/Object.h"

namespace dunmere {
namespace {

constexpr float kGravity = -9.81f;
constexpr int kVelocityIterations = 6;
constexpr int kPositionIterations = 3;

b2Vec2 ToBox2D(Vec2 v) { return {v.x, v.y}; }

b2Transform Identity() { return {b2Vec2_zero, b2Rot(0)}; }

bool IsFinite(const Rect& area) { return std::isfinite(area.Width()) && std::isfinite(area.Height()); }

/// Whether the two share a point, even when one of them is a line.
bool Meet(const Rect& a, const Rect& b) {
  return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

/// What the area covers in the frame of a body placed so.
Rect InFrame(const Rect& area, const b2Transform& place) {
  // All four corners are needed, as a turned body can see any of them as the outermost. A square 2
  // wide covers about 2.83 in the frame of a body turned by 45 degrees.
  const b2Vec2 corners[] = {ToBox2D(area.min), ToBox2D(area.max), {area.min.x, area.max.y}, {area.max.x, area.min.y}};
  // Starts inside out, so that the first corner sets every side.
  Rect covered{{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};
  for (const b2Vec2 corner : corners) {
    const b2Vec2 local = b2MulT(place, corner);
    covered.min = {std::min(covered.min.x, local.x), std::min(covered.min.y, local.y)};
    covered.max = {std::max(covered.max.x, local.x), std::max(covered.max.y, local.y)};
  }
  return covered;
}

b2CircleShape Circle(Vec2 centre, float radius) {
  b2CircleShape circle;
  circle.m_p = ToBox2D(centre);
  // A negative radius becomes 0, which `Sweep` treats as a ray.
  circle.m_radius = std::max(radius, 0.f);
  return circle;
}

/// Whether the circle overlaps the shape. Most of the shapes near a cast lie well apart from where it starts, and
/// their bounds say so for a fraction of what the exact test costs.
bool Overlaps(const b2CircleShape& circle, const b2Shape& shape, int child, const b2Transform& place) {
  // The exact test allows a little more than the skins' sum.
  constexpr float kTolerance = 1e-4f;
  b2AABB bounds;
  shape.ComputeAABB(&bounds, place, child);
  const float reach = circle.m_radius + kTolerance;
  const b2Vec2 centre = circle.m_p;
  if (centre.x < bounds.lowerBound.x - reach || centre.x > bounds.upperBound.x + reach ||
      centre.y < bounds.lowerBound.y - reach || centre.y > bounds.upperBound.y + reach) {
    return false;
  }
  // The circle is already in world coordinates, so its own transform is the identity.
  return b2TestOverlap(&circle, 0, &shape, child, Identity(), place);
}

/// The share of `travel` after which the circle first touches the shape.
std::optional<float> Sweep(const b2CircleShape& circle, Vec2 travel, const b2Shape& shape, int child,
                           const b2Transform& place) {
  // Has to come first: Box2D's ray cast does not report a circle or a polygon that the ray starts
  // inside.
  if (Overlaps(circle, shape, child, place)) return 0.f;
  // With next to no travel, the overlap test above has already given the answer.
  if (travel.Length() < b2_linearSlop) return std::nullopt;
  if (circle.m_radius == 0) {
    b2RayCastOutput ray;
    if (!shape.RayCast(&ray, {circle.m_p, circle.m_p + ToBox2D(travel), 1}, place, child)) return std::nullopt;
    return ray.fraction;
  }
  // The shape stands still as A and the circle moves as B, so `lambda` is a share of the circle's
  // travel: 0.25 of a travel of 8 is a hit after 2 units.
  b2ShapeCastInput input;
  input.proxyA.Set(&shape, child);
  input.proxyB.Set(&circle, 0);
  input.transformA = place;
  input.transformB = Identity();
  input.translationB = ToBox2D(travel);
  b2ShapeCastOutput output;
  if (!b2ShapeCast(&output, &input)) return std::nullopt;
  return output.lambda;
}

}  // namespace

/// Hears of the joints that Box2D removes with a body.
class Physics::Goodbyes : public b2DestructionListener {
 public:
  explicit Goodbyes(Physics& physics) : physics_(physics) {}

  // Box2D calls this for each joint of a body that is being destroyed, and deletes the joint
  // itself afterwards. Only the wrapper is dropped here.
  void SayGoodbye(b2Joint* joint) override { physics_.Forget(*reinterpret_cast<Joint*>(joint->GetUserData().pointer)); }
  void SayGoodbye(b2Fixture* /*fixture*/) override {}

 private:
  Physics& physics_;
};

// Orders by id, which does not vary between runs as addresses do. It reads through the pointers,
// so both objects must still exist whenever pairs are sorted or compared.
bool Physics::Pair::operator<(const Pair& other) const {
  return std::pair(first->Id(), second->Id()) < std::pair(other.first->Id(), other.second->Id());
}

Physics::Physics()
    : world_(std::make_unique<b2World>(b2Vec2(0, kGravity))), goodbyes_(std::make_unique<Goodbyes>(*this)) {
  // Bodies are moved by position, which would not wake what lies on them.
  world_->SetAllowSleeping(false);
  world_->SetDestructionListener(goodbyes_.get());
}

// Defined here because the header only declares `b2World` and `Goodbyes`, and their owners need
// the full types to delete them.
Physics::~Physics() = default;

b2World& Physics::Add(Body& body) {
  // The place of the layer's lowest bit is the index of its list: layer 1 goes to list 0, layer 8
  // to list 3. A layer of 0 gives 16, one past the last list, and `at` throws.
  bodies_.at(std::countr_zero(body.def_.layer)).push_back(&body);
  return *world_;
}

// Finds the list by the body's present layer, so it must run before that layer is changed.
void Physics::Remove(Body& body) { std::erase(bodies_[std::countr_zero(body.def_.layer)], &body); }

void Physics::SetLayer(Layers layer, const Object& root) {
  // Gathered first, because `Remove` and `Add` change the very lists that are being walked.
  std::vector<Body*> moved;
  for (const auto& bodies : bodies_) {
    std::ranges::copy_if(bodies, std::back_inserter(moved), [&](const Body* body) {
      const Object* object = &body->owner_;
      while (object && object != &root) object = object->Parent();
      // Null means that the climb passed the topmost parent without meeting `root`.
      return object != nullptr;
    });
  }
  for (Body* body : moved) {
    // The order matters: `Remove` needs the old layer, and `Add` the new one.
    Remove(*body);
    body->def_.layer = layer;
    body->MakeShapes();
    Add(*body);
  }
}

// Calls `action` for each shape near the area, and for a chain once for each edge in a stretch
// near it. One object can therefore come up many times, and the callers have to allow for that.
// Nearness is judged by bounds alone, so the exact test is left to `action`.
template <class Action>
void Physics::ForEachNear(const Rect& area, Layers layers, Action action) const {
  // A cast of infinite length ends here and meets nothing.
  if (!IsFinite(area)) return;
  // Boxes touch once their two skins do, and an overlap must find whatever a contact has.
  const Rect near = area.Grown(2 * b2_polygonRadius);
  // Each round clears the lowest bit. Layers 0b0110 visit list 1, leave 0b0100, visit list 2, and
  // then stop at 0.
  for (; layers != 0; layers &= layers - 1) {
    for (const Body* body : bodies_[std::countr_zero(layers)]) {
      if (!body->IsLive() || !Meet(body->Bounds(), near)) continue;
      const b2Transform place = body->Place();
      for (b2Fixture* fixture = body->body_->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        const b2Shape& shape = *fixture->GetShape();
        if (shape.GetType() != b2Shape::e_chain) {
          action(body->owner_, shape, 0, place);
          continue;
        }
        // A road has thousands of edges, of which a cast meets a few. Box2D has them backwards.
        const Shape& chain = *reinterpret_cast<const Shape*>(fixture->GetUserData().pointer);
        // The stretches are kept in the chain's own frame, so the area is brought there once
        // rather than every stretch out into the world.
        const Rect local = InFrame(near, place);
        const int edges = shape.GetChildCount();
        for (std::size_t stretch = 0; stretch < chain.stretches_.size(); ++stretch) {
          if (!Meet(chain.stretches_[stretch], local)) continue;
          const int first = static_cast<int>(stretch * Shape::kStretch);
          // The last stretch may be short, so its end is held to the number of edges.
          for (int edge = first; edge < std::min(first + static_cast<int>(Shape::kStretch), edges); ++edge) {
            // In a chain of 10 edges, edge 0 here is child 9 to Box2D.
            action(body->owner_, shape, edges - 1 - edge, place);
          }
        }
      }
    }
  }
}

CastHit Physics::Raycast(Vec2 from, Vec2 direction, float length, Layers layers) const {
  return CircleCast(from, 0, direction, length, layers);
}

CastHit Physics::CircleCast(Vec2 from, float radius, Vec2 direction, float length, Layers layers) const {
  const Vec2 travel = direction.Normalized() * length;
  // The box around the whole path. From (0, 0) towards (3, 4) with length 10, the travel is (6, 8)
  // and the box spans (0, 0) to (6, 8), before it grows by the radius.
  const Rect swept = Rect::FromCentre(from + travel / 2, {std::abs(travel.x), std::abs(travel.y)}).Grown(radius);
  const b2CircleShape circle = Circle(from, radius);
  CastHit first;
  ForEachNear(swept, layers, [&](Object& object, const b2Shape& shape, int child, const b2Transform& place) {
    const std::optional<float> share = Sweep(circle, travel, shape, child, place);
    // At equal distances the one found first stays: the lower layer, then the earlier in its list.
    if (share && (!first || *share * length < first.distance)) first = {&object, *share * length};
  });
  return first;
}

std::vector<Object*> Physics::Overlap(const b2Shape& shape, const Rect& area, Layers layers) const {
  std::vector<Object*> found;
  ForEachNear(area, layers, [&](Object& object, const b2Shape& other, int child, const b2Transform& place) {
    if (b2TestOverlap(&shape, 0, &other, child, Identity(), place)) found.push_back(&object);
  });
  // Sorting brings together the repeats of an object that was found by several shapes or edges,
  // which `unique` needs.
  std::ranges::sort(found, {}, &Object::Id);
  found.erase(std::unique(found.begin(), found.end()), found.end());
  return found;
}

std::vector<Object*> Physics::OverlapCircle(Vec2 centre, float radius, Layers layers) const {
  return Overlap(Circle(centre, radius), Rect{centre, centre}.Grown(radius), layers);
}

std::vector<Object*> Physics::OverlapBox(const Rect& box, Layers layers) const {
  b2PolygonShape shape;
  // `SetAsBox` takes half sizes: a box of 4 by 2 passes 2 and 1.
  shape.SetAsBox(box.Width() / 2, box.Height() / 2, ToBox2D(box.Centre()), 0);
  return Overlap(shape, box, layers);
}

std::vector<Object*> Physics::OverlapPoint(Vec2 point, Layers layers) const { return OverlapCircle(point, 0, layers); }

Physics::Events Physics::Step() {
  for (const auto& layer : bodies_) std::ranges::for_each(layer, &Body::FollowOwner);
  for (const auto& joint : joints_) joint->Apply();
  world_->Step(kStepSeconds, kVelocityIterations, kPositionIterations);
  for (const auto& layer : bodies_) std::ranges::for_each(layer, &Body::MoveOwner);

  // Comparing with the last step, in place of Box2D's callbacks, also catches bodies that were disabled or replaced.
  const std::vector<Pair> before = std::exchange(touching_, TouchingPairs());
  std::vector<Contact> changes;
  const auto report = [&](const std::vector<Pair>& these, const std::vector<Pair>& without, bool began) {
    std::vector<Pair> changed;
    // Both lists must be sorted by `Pair`'s order. If A-B and A-C touched before and A-C and B-C
    // touch now, the first report gives the end of A-B and the second the beginning of B-C.
    std::set_difference(these.begin(), these.end(), without.begin(), without.end(), std::back_inserter(changed));
    for (const Pair& pair : changed) changes.push_back({pair.first, pair.second, began});
  };
  report(before, touching_, false);
  report(touching_, before, true);
  return {std::move(changes), BreakOverloaded()};
}

std::vector<Physics::Pair> Physics::TouchingPairs() const {
  const auto ownerOf = [](b2Fixture* fixture) {
    return reinterpret_cast<Object*>(fixture->GetBody()->GetUserData().pointer);
  };
  std::vector<Pair> pairs;
  for (b2Contact* contact = world_->GetContactList(); contact; contact = contact->GetNext()) {
    // Box2D also lists contacts whose bounds meet while the shapes do not.
    if (!contact->IsTouching()) continue;
    Pair pair{ownerOf(contact->GetFixtureA()), ownerOf(contact->GetFixtureB())};
    // The lower id goes first, so that A-B and B-A count as the same pair.
    if (pair.first->Id() > pair.second->Id()) std::swap(pair.first, pair.second);
    if (pair.first != pair.second) pairs.push_back(pair);
  }
  AddProbePairs(pairs);
  std::sort(pairs.begin(), pairs.end());
  // Two objects with several shapes can have several contacts, but are reported once.
  pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
  return pairs;
}

// Finds what the probes touch by bounds alone, since Box2D's steps leave them out. Only dynamic
// bodies are tried. They are sorted by left edge, and each probe searches a short run of them.
// Repeated pairs may be added, which the caller removes.
void Physics::AddProbePairs(std::vector<Pair>& pairs) const {
  using Placed = std::pair<const Body*, Rect>;
  std::vector<Placed> probes;
  std::vector<Placed> dynamics;
  // Kept apart, as they cannot be sorted; each is tried against every probe.
  std::vector<Placed> unplaced;
  float widest = 0;
  for (const auto& layer : bodies_) {
    for (const Body* body : layer) {
      if (!body->IsLive()) continue;
      const Rect bounds = body->Bounds();
      if (body->IsProbe()) probes.emplace_back(body, bounds);
      if (body->def_.motion != Motion::Dynamic) continue;
      if (std::isfinite(bounds.min.x) && std::isfinite(bounds.max.x)) {
        dynamics.emplace_back(body, bounds);
        widest = std::max(widest, bounds.Width());
      } else {
        unplaced.emplace_back(body, bounds);
      }
    }
  }
  const auto pair = [&](const Placed& probe, const Placed& body) {
    if (!probe.second.Overlaps(body.second) || &probe.first->owner_ == &body.first->owner_) return;
    // Both must list the other's layer. A probe on layer 2 that touches layer 4 meets a body on
    // layer 4 only if that body's `touches` has bit 2 set.
    if ((probe.first->def_.touches & body.first->def_.layer) == 0) return;
    if ((body.first->def_.touches & probe.first->def_.layer) == 0) return;
    Object* one = &probe.first->owner_;
    Object* other = &body.first->owner_;
    pairs.push_back(one->Id() < other->Id() ? Pair{one, other} : Pair{other, one});
  };
  // By their left edges, so that a probe looks only at the few bodies that can reach it rather than at all of them.
  const auto left = [](const Placed& placed) { return placed.second.min.x; };
  std::ranges::sort(dynamics, {}, left);
  for (const Placed& probe : probes) {
    const Rect& area = probe.second;
    // Any body further left ends before the probe begins; the margin covers the rounding of its width.
    const float reach = area.min.x - widest - 2 * b2_linearSlop;
    for (auto body = std::ranges::lower_bound(dynamics, reach, {}, left);
         body != dynamics.end() && body->second.min.x < area.max.x; ++body) {
      pair(probe, *body);
    }
    for (const Placed& body : unplaced) pair(probe, body);
  }
}

// Takes the pairs out of `touching_` as well, so that the next step neither reports these ends
// again nor compares ids through a pointer to an object that is gone.
std::vector<Physics::Contact> Physics::EndContacts(const Object& object) {
  std::vector<Contact> ended;
  std::erase_if(touching_, [&](const Pair& pair) {
    if (pair.first != &object && pair.second != &object) return false;
    ended.push_back({pair.first, pair.second, false});
    return true;
  });
  return ended;
}

}  // namespace dunmere
