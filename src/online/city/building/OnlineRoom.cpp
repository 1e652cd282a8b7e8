/*
 * Carries one room from dark and waiting to searched. On start it rolls its contents and spawns
 * its enemies inactive. When the squad comes in they are activated and the cover fades frame by
 * frame, and once the fade has ended and the count of living enemies is down to zero the room
 * counts as cleaned. Loot from piles and bodies is handed out as optionals, empty when there is
 * nothing to take.
 */
#include "online/city/building/OnlineRoom.h"

#include <cmath>

#include "core/Math.h"
#include "engine/world/World.h"
#include "online/city/building/CityLooks.h"
#include "online/combat/Arena.h"
#include "online/combat/DrawOrder.h"

namespace dunmere {
namespace {

// The two go together: 25 steps of 0.04 bring the cover from 1 down to 0.
constexpr int kFadeFrames = 25;
constexpr float kFadeStep = 0.04f;
/// The dark hides the room and all that lies or waits in it, but never the squad, who carry their light in with them:
/// a member climbing or walking into a room that nobody has seen stays in sight until it brightens round him.
constexpr int kCoverOrder = kSurvivorOrder - 1;
constexpr float kCoverOpacity = 0.9f;
/// Enemies stand a little in front of or behind one another, as their depth in the room says.
constexpr float kDepthSpread = 0.3f;
// A zombie planned at this depth stands exactly at StandY; one at -0.61 is 0.1 nearer and stands
// 0.03 lower, by the spread of 0.3.
constexpr float kZombieDepthMiddle = -0.51f;
constexpr float kMarauderDepthMiddle = -0.48f;
/// Every zombie, at whatever depth, lies under the cover.
constexpr int kZombieRows = kCoverOrder - kZombieOrder;

// Depth -0.41 gives row 0, -0.51 falls halfway and -0.61 gives the last row; the clamp holds
// depths beyond either end to those rows.
int ZombieRow(float depth) {
  // The nearer, the lower its feet and the further in front.
  return std::clamp(RoundToInt((-depth - 0.41f) / 0.2f * (kZombieRows - 1)), 0, kZombieRows - 1);
}

}  // namespace

// The entrance starts out cleaned, so its buttons show as soon as the squad is in it, without
// waiting for the fade.
OnlineRoom::OnlineRoom(World& world, CityRoomContext& context, CityCell cell, const CityRoomPlan& plan, bool isEntrance)
    : Object(world), cell(cell), plan(plan), isEntrance(isEntrance), context_(context), isCleaned_(isEntrance) {
  position = CityRoomPosition(cell);
}

float OnlineRoom::StandY() const { return Area().min.y + kCitySlab + kCityStandHeight; }

// The flight up and the well down take opposite sides: with UpRight the squad climbs on the right
// and goes down on the left, otherwise the reverse.
float OnlineRoom::UpStairsX() const {
  return Position().x + (plan.stairs == CityStairs::UpRight ? shape_.rightStairsX : shape_.leftStairsX);
}

float OnlineRoom::DownStairsX() const {
  return Position().x + (plan.stairs == CityStairs::UpRight ? shape_.leftStairsX : shape_.rightStairsX);
}

Rect OnlineRoom::Area() const {
  const Vec2 half{kCityRoomSize.x / 2, (cell.isBasement ? kCityBasementHeight : kCityRoomSize.y) / 2};
  return {Position() - half, Position() + half};
}

// The spot indexes the array directly, so it must be from 0 to kLootSpots - 1.
Vec2 OnlineRoom::LootAnchor(int spot) const {
  return {Position().x + kCityLootSpotX[spot], Area().min.y + kCitySlab + kCityLootPileHeight};
}

void OnlineRoom::OnStart() {
  // Fill, pile loot and marauders draw on one shared source in this order, so moving a draw
  // changes all that come after it.
  Random& random = context_.random;
  const int day = context_.arena.kvmrjson.day;
  fill_ = FillCityRoom(random, day, isEntrance, true, shape_);
  for (int spot = 0; spot < kLootSpots; ++spot) {
    hasPile_[spot] = lootsMatrix_[spot] = fill_.loot[spot];
    if (lootsMatrix_[spot]) lootList_[spot] = GenerateLoot(random, day);
  }
  SpawnEnemies(fill_);
}

void OnlineRoom::SpawnEnemies(const CityRoomFill& fill) {
  Arena& arena = context_.arena;
  const auto died = [this] {
    --enemiesCount_;
    context_.enemyDied();
  };
  for (const CityZombiePlan& planned : fill.zombies) {
    auto& zombie = world.Spawn<OnlineZombieCity>(arena, planned.ztype, ZombieRow(planned.depth));
    zombie.position = {Position().x + planned.x, StandY() + (planned.depth - kZombieDepthMiddle) * kDepthSpread};
    zombie.zhealth = planned.zhealth;
    if (planned.damage) zombie.damage = *planned.damage;
    zombie.died = died;
    zombie.SetActive(false);
    zombies_.emplace_back(&zombie);
  }
  for (const CityMarauderPlan& planned : fill.marauders) {
    // A deque keeps references to earlier records valid while more are added at its end. Record i
    // belongs to marauder i, which TakeMarauderLoot relies on.
    CityMarauder& own = marauderRecords_.emplace_back(DrawCityMarauder(context_.random, arena.kvmrjson.day));
    auto& marauder = world.Spawn<OnlineSurvCity>(arena, own.record, own.Person(),
                                                 SurvCitySpawn{.isMarauder = true, .hasLoot = own.loot.has_value()});
    marauder.position = {Position().x + planned.x, StandY() + (planned.depth - kMarauderDepthMiddle) * kDepthSpread};
    marauder.died = died;
    marauder.SetActive(false);
    marauders_.emplace_back(&marauder);
  }
  enemiesCount_ = static_cast<int>(fill.zombies.size() + fill.marauders.size());
}

void OnlineRoom::RoomOpened() {
  hasSquad_ = true;
  if (enemiesCount_ >= 1) {
    for (const Handle<OnlineZombieCity>& zombie : zombies_) {
      if (zombie && !zombie->IsDead()) zombie->SetActive(true);
    }
    for (const Handle<OnlineSurvCity>& marauder : marauders_) {
      if (marauder && !marauder->IsDead()) marauder->SetActive(true);
    }
  }
  // A room that has already brightened starts no new fade when the squad returns.
  if (!isOpened_) Run(BlockFade());
}

void OnlineRoom::FirstRoomOpened() {
  openDoors_[0] = true;
  RoomOpened();
}

void OnlineRoom::OpenDoor(bool isLeft) { openDoors_[isLeft ? 0 : 1] = true; }

Routine OnlineRoom::BlockFade() {
  for (int frame = 0; frame < kFadeFrames; ++frame) {
    cover_ = std::max(0.f, cover_ - kFadeStep);
    co_await Frames{1};
  }
  // Repeated subtraction of 0.04 may leave a tiny remainder, which would keep the cover being
  // drawn.
  cover_ = 0;
  isOpened_ = true;
}

void OnlineRoom::OnUpdate() {
  // A room without enemies also waits for the fade to end before it is cleaned.
  if (isOpened_ && !isCleaned_ && enemiesCount_ <= 0) isCleaned_ = true;
}

std::optional<CityLoot> OnlineRoom::TakeLoot(int spot) {
  if (spot < 0 || spot >= kLootSpots || !lootsMatrix_[spot]) return std::nullopt;
  lootsMatrix_[spot] = false;
  return lootList_[spot];
}

std::vector<OnlineSurvCity*> OnlineRoom::LootedBodies() const {
  std::vector<OnlineSurvCity*> bodies;
  for (const Handle<OnlineSurvCity>& marauder : marauders_) {
    if (marauder && marauder->IsDead() && marauder->HasLoot()) bodies.push_back(marauder.Get());
  }
  return bodies;
}

std::optional<CityLoot> OnlineRoom::TakeMarauderLoot(OnlineSurvCity& body) {
  if (!body.IsDead() || !body.HasLoot()) return std::nullopt;
  // Found by identity, since its index also leads to its record; a body from another room matches
  // nothing.
  for (std::size_t i = 0; i < marauders_.size(); ++i) {
    if (marauders_[i].Get() != &body) continue;
    body.GetLoot();
    return marauderRecords_[i].loot;
  }
  return std::nullopt;
}

void OnlineRoom::OnDraw(DrawList& list) const {
  DrawWalls(list);
  DrawFurniture(list);
  DrawStairs(list);
  DrawDoors(list);
  DrawLoot(list);
  // The dark leaves the shape of a room that nobody has seen, but nothing in it.
  if (cover_ > 0) list.AddRect(Area(), kCityDark.Faded(cover_ * kCoverOpacity), kCoverOrder);
}

}  // namespace dunmere
