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
    : Object(world), house_(house), area_(area), figure_(world.engine.atlases, look, AnyGait(world.engine.decoration)) {
  Random& random = world.engine.decoration;
  const float nearness = random.Value();
  position = {random.Range(area.min.x, area.max.x), Lerp(area.max.y, area.min.y, nearness)};
  order_ = kPenFigureOrder + RoundToInt(nearness * (kRowCount - 1));
  figure_.Advance(random.Value());
  PlanWalk();
}

void ZagonZombie::PlanWalk() {
  Random& random = world.engine.decoration;
  timetomove_ = world.time.Now() + random.Range(kShortestRest, kLongestRest);
  destinationX_ = random.Range(area_.min.x, area_.max.x);
  scale = {destinationX_ > position.x ? -kSize : kSize, kSize};
}

void ZagonZombie::OnUpdate() {
  figure_.Advance(world.time.Delta());
  figure_.tint = Lerp(house_.Light().walls, kWhite, kOwnLight);
  if (world.time.Now() < timetomove_) return;

  if (!std::exchange(moving_, true)) figure_.Walk(kSpeed / (ZombieFigure::kPace * kSize));
  position.x = MoveTowards(position.x, destinationX_, kSpeed * world.time.Delta());
  if (position.x != destinationX_) return;
  moving_ = false;
  figure_.Stop();
  PlanWalk();
}

void ZagonZombie::OnDraw(DrawList& list) const {
  // Shrunk about its feet, so that they stay on the pen's floor.
  figure_.Draw(list, Transform::At({0, Figure::kFeet * (1 - kSize)}) * ToWorld(), order_);
}

}  // namespace dunmere
