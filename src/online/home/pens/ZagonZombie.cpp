/*
 * Draws one penned zombie that wanders sideways within its pen. The constructor picks gait, place
 * and depth at random from the decoration generator, and each update advances the animation,
 * relights the figure and moves the wander on.
 */
#include "online/home/pens/ZagonZombie.h"

#include "engine/world/World.h"
#include "online/combat/DrawOrder.h"
#include "online/combat/house/House.h"

namespace dunmere {
namespace {

constexpr float kShortestRest = 6.51f;
constexpr float kLongestRest = 31.51f;
constexpr float kSpeed = 0.4f;
constexpr float kSize = 0.8f;
constexpr int kRowCount = 7;
/// Keeps them in sight at night.
constexpr float kOwnLight = 0.45f;

Gait AnyGait(Random& random) { return static_cast<Gait>(random.Range(ToIndex(Gait::Shamble), ToIndex(Gait::Toxic))); }

}  // namespace

ZagonZombie::ZagonZombie(World& world, const House& house, const BodyParts& look, const Rect& area)
    : Object(world),
      house_(house),
      figure_(world.engine.atlases, look, AnyGait(world.engine.decoration)),
      wander_(*this, figure_,
              {.shortestRest = kShortestRest, .longestRest = kLongestRest, .speed = kSpeed, .size = kSize}, area.min.x,
              area.max.x) {
  Random& random = world.engine.decoration;
  // One number sets both height and draw order, so that lower figures cover those behind: 0 is the
  // top edge with offset 0, 0.5 the middle with 3, and 1 the bottom edge with 6.
  const float nearness = random.Value();
  position = {random.Range(area.min.x, area.max.x), Lerp(area.max.y, area.min.y, nearness)};
  order_ = kPenFigureOrder + RoundToInt(nearness * (kRowCount - 1));
  // A random start keeps the figures from moving in step.
  figure_.Advance(random.Value());
  wander_.PlanWalk();
}

void ZagonZombie::OnUpdate() {
  figure_.Advance(world.time.Delta());
  // Under black walls the tint would still be 45% white.
  figure_.tint = Lerp(house_.Light().walls, kWhite, kOwnLight);
  wander_.Update();
}

void ZagonZombie::OnDraw(DrawList& list) const {
  // Shrunk about its feet, so that they stay on the pen's floor.
  figure_.Draw(list, Transform::At({0, Figure::kFeet * (1 - kSize)}) * ToWorld(), order_);
}

}  // namespace dunmere
