/*
 * Computes a ride from its payment to its settlement, on the KVMRJSON record and a Random, without
 * touching the world. PayRoad makes the plan and GenerateRoad lays its points; zombies, boxes and
 * the house are then placed by index into such a list, where two extra points at each end shift
 * the generated ones. TakeWinnings and LoseDriver change the record directly and return a
 * Settlement. Integer draws leave out their upper bound, which the shuffle in ZombiePoints relies
 * on.
 */
#include "online/ride/RideRules.h"

#include <algorithm>

#include "core/Math.h"
#include "core/Random.h"
#include "data/records/Limits.h"
#include "data/rules/OnlineHelpers.h"

namespace dunmere {
namespace {

/// Each unit of fuel is this much road.
constexpr float kRoadPerFuel = 3;
constexpr float kPointGap = 2.7f;
/// How far the road goes on past each end wall, and how deep its ends reach.
constexpr float kOverhang = 5;
constexpr float kBottomY = -6;
constexpr int kFlatFirst = 4;
constexpr int kFlatLast = 5;
/// A hill that would rise or fall by more than this share of the band is drawn again, nearer the middle.
constexpr float kSteepShare = 0.8f;
constexpr float kTameLow = 0.8f;
constexpr float kTameHigh = 1.2f;
// A draw must exceed this to make a point smooth, so raising it gives more corners, not fewer.
constexpr float kSmoothChance = 0.1f;
constexpr int kRooms = 8;
constexpr int kLootPerRoom = 3;
constexpr float kLootHidden = 0.3f;
/// The points next to each end that zombies and boxes keep clear of: the flat start, the end walls and the house.
constexpr int kZombieMargin = 6;
constexpr int kBoxMargin = 6;
constexpr int kMostGuns = 3;

}  // namespace

std::optional<RidePlan> PayRoad(KVMRJSON& base, Random& random) {
  if (base.rd < 0 || base.rd >= std::min(Count(base.rds), kRideCount)) return std::nullopt;
  const int price = base.rds[base.rd];
  // The fill below sets every price to 0, so a second ride on the same record stops here.
  if (price <= 0) return std::nullopt;
  RidePlan plan{.lostFuel = price};
  base.fuel -= price;
  plan.finalXpos = kRoadPerFuel * static_cast<float>(price);
  // A price of 30 gives a finalXpos of 90 and a distance of 107; 107 / 2.7 is 39.6, so 40 points.
  plan.nPoints = RoundToInt((std::abs(plan.startXpos) + plan.finalXpos) / kPointGap);
  plan.boxesCount = random.Range(price / 5, price / 4);
  plan.zCount = random.Range(price / 5, price / 4);
  std::ranges::fill(base.rds, 0);
  return plan;
}

// The points between the walls leave one gap more than their number: 107 / 41 is about 2.61.
float StepX(const RidePlan& plan) { return plan.RaceDistance() / static_cast<float>(plan.nPoints + 1); }

std::vector<RoadPoint> GenerateRoad(const RidePlan& plan, Random& random) {
  const float sx = plan.startXpos;
  const float fx = plan.finalXpos;
  const int n = plan.nPoints;
  const float stepX = StepX(plan);
  // Two neighbours that drift towards each other by a third of the gap still keep a third between
  // them, so x keeps rising along the road.
  const float offsetX = stepX / 3;
  const float band = std::abs(kRideMinY - kRideMaxY);
  std::vector<RoadPoint> road{{{sx - kOverhang, kBottomY}}, {{sx - kOverhang, kRideFlatY}}};
  for (int i = 0; i < n; ++i) {
    float y = kRideFlatY;
    if (i >= kFlatFirst && i <= n - 1 - kFlatLast) {
      y = random.Range(kRideMinY, kRideMaxY);
      if (std::abs(y - road.back().position.y) >= band * kSteepShare) {
        // Both heights are negative, so 0.8 lifts the low end to -3.6 and 1.2 drops the high end
        // to -3.6. The new height is thus about -3.6, at most 0.9 from any height in the band.
        y = random.Range(kRideMinY * kTameLow, kRideMaxY * kTameHigh);
      }
    }
    const float x = sx + stepX * static_cast<float>(i + 1) + random.Range(-offsetX, offsetX);
    road.push_back({.position = {x, y}, .height = random.Range(0.51f, 1.51f)});
  }
  road.push_back({{fx + kOverhang, kRideFlatY}});
  road.push_back({{fx + kOverhang, kBottomY}});
  for (int i = 2; i < n + 2; ++i) road[i].isSmooth = random.Value() > kSmoothChance;
  return road;
}

std::vector<int> ZombiePoints(int pointCount, int zCount, Random& random) {
  std::vector<int> points;
  // Generated points begin at index 2 and four of them are flat, so index 6 is the first hill.
  // Twelve points or fewer leave the list empty.
  for (int i = kZombieMargin; i <= pointCount - 1 - kZombieMargin; ++i) points.push_back(i);
  // Each place takes a random one of the points still left, so none comes twice; the first zCount
  // are then kept, or all if there are fewer.
  for (int k = 0; k < Count(points); ++k) std::swap(points[k], points[random.Range(k, Count(points))]);
  points.resize(std::clamp(zCount, 0, Count(points)));
  return points;
}

std::vector<BoxPlace> BoxPlaces(int pointCount, int boxesCount, Random& random) {
  std::vector<BoxPlace> boxes;
  for (int i = 0; i < boxesCount; ++i) {
    // Each box is drawn on its own, so several can share a point.
    BoxPlace box{.point = random.Range(kBoxMargin, pointCount - kBoxMargin)};
    box.degrees = 90.f * static_cast<float>(random.Range(0, 4));
    box.isMirrored = random.Chance(0.5f);
    boxes.push_back(box);
  }
  return boxes;
}

// With 40 generated points the list holds 44 and the last generated one is 41, so this gives 40.
int HousePoint(int pointCount) { return pointCount - 4; }

RideHouseLook DrawRideHouse(Random& random) {
  // The flags cover all eight rooms, but only those of the lit rooms are drawn; the rest stay
  // false.
  RideHouseLook look{.rooms = random.Range(1, kRooms + 1), .loot = std::vector<bool>(kRooms * kLootPerRoom)};
  for (int spot = 0; spot < look.rooms * kLootPerRoom; ++spot) look.loot[spot] = random.Value() >= kLootHidden;
  return look;
}

Settlement TakeWinnings(KVMRJSON& base, float raceDistance, Random& random) {
  const int t = TruncateToInt(raceDistance);
  const int d = RoundToInt(static_cast<float>(t) / 10);
  const int m = RoundToInt(raceDistance / 10);
  const int food = random.Range(0, d);
  const int water = random.Range(0, d);
  const int wood = random.Range(1, d);
  const int stone = random.Range(1, d);
  const int metal = random.Range(1, d);
  const int bullets = random.Range(t, 2 * t);
  const int medkits = random.Range(0, m);
  const int details = random.Chance(0.25f) ? 1 : 0;
  const int rprkits = random.Chance(0.25f) ? 1 : 0;

  Settlement lines;
  int guns = std::min(RoundToInt(raceDistance / 150), kMostGuns);
  // A distance of 107 gives 1 gun, 300 gives 2, and 450 or more gives 3. A ride too short to round
  // up to one still finds one.
  if (guns < 2) guns = 1;
  for (int i = 0; i < guns; ++i) {
    OnlineGuns gun{.gun = OnlineHelpers::GetRandomGun(random), .hp = random.Range(75, 100)};
    gun.lvl = random.Chance(0.1f) ? 1 : 0;
    lines.push_back({.kind = SettlementLine::Kind::GunFound, .gun = gun});
    base.guns.push_back(gun);
  }
  if (random.Chance(0.14f)) {
    lines.push_back(SettlementLine::Found(Item::Tickets, 1));
    base.tic += 1;
  }
  const struct {
    int count;
    Item item;
    int KVMRJSON::* field;
  } kFinds[] = {{details, Item::Details, &KVMRJSON::dtl},  {rprkits, Item::Rprkits, &KVMRJSON::rpr},
                {bullets, Item::Bullets, &KVMRJSON::blts}, {food, Item::Food, &KVMRJSON::food},
                {water, Item::Water, &KVMRJSON::wtr},      {wood, Item::Wood, &KVMRJSON::wood},
                {stone, Item::Stone, &KVMRJSON::stn},      {metal, Item::Metal, &KVMRJSON::mtl},
                {medkits, Item::Medkits, &KVMRJSON::meds}};
  for (const auto& [count, item, field] : kFinds) {
    if (count <= 0) continue;
    lines.push_back(SettlementLine::Found(item, count));
    base.*field += count;
  }
  base.t9p += TruncateToInt(raceDistance / 30);
  return lines;
}

Settlement LoseDriver(KVMRJSON& base, int driverID) {
  if (driverID < 0 || driverID >= Count(base.ppl)) return {};
  OutingLosses losses = OutingLosses::Begin(base);
  // Read before the erase, after which driverID would mean the next person or nobody.
  losses.lostPeople.push_back(base.ppl[driverID]);
  base.ppl.erase(base.ppl.begin() + driverID);
  return CountLosses(base, losses, DeadGuns::Lost);
}

}  // namespace dunmere
