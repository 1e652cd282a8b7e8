/*
 * Sets the lab's numbers: how many guards come back, what building they stand in and what their
 * defeat leaves behind. OnlineLab passes the result of RegrowGuards to PlanLab before the fight,
 * then calls SettleGuards and, after a win, TakeLabLoot. Nothing is kept here between calls; the
 * guard count lives in `gl3` of the record.
 */
#include "online/raid/lab/LabRules.h"

#include <algorithm>

#include "core/Math.h"
#include "online/combat/house/HouseLayout.h"
#include "online/raid/houses/HouseArt.h"

namespace dunmere::LabRules {
namespace {

constexpr float kDetailChance = 0.25f;
constexpr float kPropChance = 0.8f;
/// The placard on the roof of the top room, and the guard post before the door.
constexpr Vec2 kSignPlace{6.1f, kFloorY[kFloorCount]};
constexpr Vec2 kPostPlace{-1.9f, kGroundY};

}  // namespace

// With 30 guards 3 come back, which makes 33; 48 would become 52 and is cut to 50. Below 10 the
// tenth is 0, so 9 stays 9, while 0 is raised to 1 by the lower bound.
int RegrowGuards(int gl3, Random& random) {
  if (gl3 > kMaxGuards - 1) return gl3;
  // The upper bound is never above the lower one, so the draw always gives the tenth.
  return std::clamp(gl3 + random.Range(gl3 / 10, gl3 / 25), 1, kMaxGuards);
}

HousePlan PlanLab(int guards, Random& random) {
  HousePlan plan{.kind = RaidHouseKind::Military, .rooms = kLabRooms};
  const std::vector<std::string> left = Numbered("house/lab/left", 3);
  const std::vector<std::string> right = Numbered("house/lab/right", 4);
  int lefts = 0;
  int rights = 0;
  for (int room = 0; room < plan.rooms; ++room) {
    // The seven rooms are three left and four right ones, as many as there are pictures, so
    // neither counter runs past its list.
    plan.roomPictures.push_back(IsRightRoom(room) ? right[rights++] : left[lefts++]);
  }
  const std::vector<std::string> props = {"house/props/desk",     "house/props/locker", "house/lab/bench",
                                          "house/lab/cabinet",    "house/props/crates", "house/lab/tank",
                                          "house/props/stretcher"};
  for (int slot = 0; slot < 2 * plan.rooms; ++slot) {
    if (random.Chance(kPropChance)) plan.props.push_back({slot, props[random.Range(0, Count(props))]});
  }
  plan.barricades = {{.picture = "house/lab/sign", .position = kSignPlace},
                     {.picture = "house/lab/post", .position = kPostPlace}};

  for (int i = 0; i < guards; ++i) {
    DefenderPlan& guard = plan.defenders.emplace_back();
    guard.floor = random.Range(1, kFloorCount + 1) - 1;
    // The floor has to be drawn first, since its span limits both the position and the range kept
    // with the guard.
    const FloorSpan span = SpanOfFloor(guard.floor, plan.rooms);
    guard.position = {random.Range(span.minX, span.maxX), random.Range(span.minY, span.maxY)};
    guard.depth = random.Range(2, 5);
    guard.zhealth = random.Range(180.f, 360.f);
    guard.damage = random.Range(120.f, 240.f);
    guard.minX = span.minX;
    guard.maxX = span.maxX;
    guard.isMilitary = true;
    guard.isLab = true;
  }
  return plan;
}

void SettleGuards(KVMRJSON& base, bool isWin, int standing) { base.gl3 = isWin ? 0 : standing; }

// The loot is measured by `totalEnemies` because `gl3` is already 0 when OnlineLab calls this
// after a win. With 10 enemies the bullets come from Range(100, 240) and the medkits from Range(5,
// 10); a draw of 0 adds no line.
Settlement TakeLabLoot(KVMRJSON& base, int totalEnemies, Random& random) {
  const int t = totalEnemies;
  const int bullets = random.Range(10 * t, 24 * t);
  const int medkits = random.Range(RoundToInt(static_cast<float>(t) / 2), t);
  const bool hasDetail = random.Chance(kDetailChance);

  Settlement found{{.kind = SettlementLine::Kind::Scientist}};
  if (hasDetail) {
    found.push_back(SettlementLine::Found(Item::Details, 1));
    base.dtl += 1;
  }
  if (bullets > 0) {
    found.push_back(SettlementLine::Found(Item::Bullets, bullets));
    base.blts += bullets;
  }
  if (medkits > 0) {
    found.push_back(SettlementLine::Found(Item::Medkits, medkits));
    base.meds += medkits;
  }
  return found;
}

}  // namespace dunmere::LabRules
