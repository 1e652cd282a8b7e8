#include "online/raid/houses/HousePlan.h"

#include <algorithm>

#include "core/NumberText.h"
#include "data/rules/OnlineHelpers.h"
#include "online/combat/house/HouseLayout.h"

namespace dunmere {
namespace {

constexpr int kFirstWeek = 7;
constexpr float kPropChance = 0.7f;
constexpr float kGraffitiChance = 0.1f;
constexpr float kWordsChance = 0.9f;
constexpr float kGraffitiTilt = 6.01f;

/// How far above its floor's standing height a defender may be set down, by floor: it drops onto the floor.
constexpr float kDropHeights[kFloorCount] = {0.09f, 0.01f, 0.01f, 0.1f};
constexpr float kFarLeft = -8.5f;
constexpr float kLeftRoom = -0.1f;
constexpr float kMiddle = 3.8f;
constexpr float kRightRoom = 3.9f;
constexpr float kFarRight = 7.7f;

constexpr float kZombieBite = 50;
/// Special zombies come from the fourth week on, and grow more common every day.
constexpr int kSpecialsFrom = 21;
constexpr int kSpeedyFrom = 28;
constexpr int kSkeletonsFrom = 35;

/// Locked survivors wait on the roof, between two barricades.
constexpr float kLockedPlaces[] = {1.64f, 3.24f, 4.84f};
constexpr float kBarricadeX[] = {-0.29f, 7.14f};
constexpr float kLockedPersonY = 0.655f;
constexpr int kMaxLocked = 3;

/// Room, props and graffiti. Rooms 1, 3, 6 and 7 of the player's count are the right-hand ones.
void FurnishRooms(HousePlan& plan, const HouseDraw& draw, Random& random) {
  HouseArt art = draw.art;
  Shuffle(art.roomsLeft, random);
  Shuffle(art.roomsRight, random);
  int left = 0;
  int right = 0;
  for (int room = 0; room < plan.rooms; ++room) {
    std::vector<std::string>& set = IsRightRoom(room) ? art.roomsRight : art.roomsLeft;
    int& next = IsRightRoom(room) ? right : left;
    plan.roomPictures.push_back(set[next++ % Count(set)]);
  }

  Shuffle(art.props, random);
  for (int slot = 0; slot < 2 * plan.rooms; ++slot) {
    if (random.Value() >= 1 - kPropChance) plan.props.push_back({slot, art.props[slot % Count(art.props)]});
  }

  if (art.graffitiEN.empty()) return;
  Shuffle(art.graffitiEN, random);
  Shuffle(art.graffitiRU, random);
  Shuffle(art.graffitiWW, random);
  for (int room = 0; room < plan.rooms; ++room) {
    if (!random.Chance(kGraffitiChance)) continue;
    GraffitiPlan graffiti{.room = room};
    if (random.Value() >= 1 - kWordsChance) {
      const std::vector<std::string>& words = draw.isRussian ? art.graffitiRU : art.graffitiEN;
      graffiti.words = words[room % Count(words)];
    } else {
      graffiti.picture = art.graffitiWW[random.Range(0, Count(art.graffitiWW))];
    }
    graffiti.degrees = random.Range(-kGraffitiTilt, kGraffitiTilt);
    graffiti.tint = static_cast<GraffitiTint>(random.Range(0, 3));
    plan.graffiti.push_back(std::move(graffiti));
  }
}

/// A zombie waits somewhere on one of the floors that the rooms fill.
void PlaceDefender(DefenderPlan& defender, const HousePlan& plan, int floors, Random& random) {
  defender.floor = random.Range(1, floors + 1) - 1;
  const FloorSpan span = SpanOfFloor(defender.floor, plan.rooms);
  defender.position.y = random.Range(span.minY, span.maxY);
  defender.position.x = random.Range(span.minX, span.maxX);
  defender.depth = random.Range(2, 5);
  defender.minX = span.minX;
  defender.maxX = PatrolEnd(plan.kind, plan.rooms);
}

/// What sets one kind of house apart from the others.
struct KindRules {
  RaidHouseKind kind;
  /// The room count is one of `sizes` when it has any, else a whole number from `leastRooms` to `mostRooms`.
  int leastRooms = 0;
  int mostRooms = 0;
  std::array<int, 3> sizes{};
  /// Defenders a room, drawn once for the house. In the first week a ruin has at most `mostInFirstWeek`.
  int leastPerRoom = 0;
  int mostPerRoom = 0;
  int mostInFirstWeek = 0;
  /// One room fewer is counted: the one that the survivors are locked in.
  bool spareRoom = false;
  /// Soldiers, who are as strong on the first day as on the hundredth.
  bool isMilitary = false;
  bool locksSurvivors = false;
};

constexpr KindRules kKindRules[] = {
    {.kind = RaidHouseKind::Destroyed,
     .leastRooms = 1,
     .mostRooms = 8,
     .leastPerRoom = 1,
     .mostPerRoom = 4,
     .mostInFirstWeek = 3},
    {.kind = RaidHouseKind::Military,
     .leastRooms = 2,
     .mostRooms = 8,
     .leastPerRoom = 3,
     .mostPerRoom = 5,
     .isMilitary = true},
    {.kind = RaidHouseKind::People,
     .sizes = {4, 6, 8},
     .leastPerRoom = 3,
     .mostPerRoom = 5,
     .spareRoom = true,
     .locksSurvivors = true},
};

const KindRules& RulesOf(RaidHouseKind kind) { return *std::ranges::find(kKindRules, kind, &KindRules::kind); }

int DrawRooms(const KindRules& rules, Random& random) {
  if (rules.sizes[0] > 0) return rules.sizes[random.Range(0, Count(rules.sizes))];
  return random.Range(rules.leastRooms, rules.mostRooms + 1);
}

int DrawDefenderCount(const KindRules& rules, int rooms, int day, Random& random) {
  const int counted = rules.spareRoom ? rooms - 1 : rooms;
  int perRoom = random.Range(rules.leastPerRoom, rules.mostPerRoom + 1);
  if (rules.mostInFirstWeek > 0 && day <= kFirstWeek)
    perRoom = random.Range(rules.leastPerRoom, rules.mostInFirstWeek + 1);
  return counted * perRoom;
}

void SetSoldier(DefenderPlan& defender, Random& random) {
  defender.zhealth = random.Range(180.f, 360.f);
  defender.damage = random.Range(120.f, 240.f);
  defender.isMilitary = true;
}

/// A ruin's zombie grows with the day, and from the fourth week some are worse.
void SetRuinZombie(DefenderPlan& defender, int day, Random& random) {
  defender.zhealth = static_cast<float>(3 * day + 50);
  defender.damage = kZombieBite;
  if (day < kSpecialsFrom) return;
  const float specialChance = std::clamp(static_cast<float>(day - kSpecialsFrom) * 0.005f + 0.03f, 0.03f, 1.f);
  if (random.Value() > specialChance) return;
  const int kinds = day >= kSkeletonsFrom ? 4 : day >= kSpeedyFrom ? 3 : 2;
  defender.ztype = static_cast<ZombieType>(random.Range(1, kinds));
  switch (defender.ztype) {
    case ZombieType::Toxic: defender.zhealth = static_cast<float>(10 * day + 100); break;
    case ZombieType::Speedy: defender.zhealth = static_cast<float>(5 * day + 100); break;
    case ZombieType::Skeleton:
      defender.zhealth = static_cast<float>(20 * day + 400);
      defender.damage = static_cast<float>(5 * day + 50);
      break;
    case ZombieType::Normal: break;
  }
}

LockedPlan LockedSurvivor(const HouseDraw& draw, Random& random) {
  using namespace OnlineHelpers;
  OnlinePeople person;
  person.id = GenerateShortID(random);
  person.st = random.Range(0, 4);
  person.hp = random.Range(0, 4);
  person.lv = random.Range(0, 4);
  person.name = draw.names.GenerateName(random);
  person.skin = random.Range(0, 50);
  person.posx = FormatFixed(random.Range(5.01f, 6.51f), 3);
  person.posy = FormatFixed(-4, 3);
  const int points = person.st + person.hp + person.lv;
  person.lvl = points + 1;
  person.exp = FormatFixed(
      static_cast<float>(random.Range(static_cast<int>(GetExp(points)), static_cast<int>(GetExp(person.lvl)))), 2);
  person.spec = GenerateSpec(random);

  const bool isUpgraded = random.Chance(0.1f);
  OnlineGuns gun{.gun = GetRandomBadGun(random), .own = person.id, .hp = random.Range(25, 101)};
  gun.lvl = isUpgraded ? 1 : 0;
  return {.person = std::move(person), .gun = gun};
}

void LockSurvivors(HousePlan& plan, const HouseDraw& draw, Random& random) {
  const int count = random.Range(1, kMaxLocked + 1);
  for (int i = 0; i < count; ++i) plan.locked.push_back(LockedSurvivor(draw, random));

  std::vector<float> places(std::begin(kLockedPlaces), std::end(kLockedPlaces));
  Shuffle(places, random);
  const float roof = kFloorY[FloorCount(plan.rooms)];
  for (int i = 0; i < count; ++i) {
    plan.locked[i].position = {places[i], roof + kLockedPersonY};
    plan.locked[i].isMirrored = random.Chance(0.5f);
  }
  for (const float x : kBarricadeX) {
    const std::string& picture = draw.art.barricades[random.Range(0, Count(draw.art.barricades))];
    plan.barricades.push_back({.picture = picture, .position = {x, roof}, .isMirrored = random.Chance(0.5f)});
  }
}

}  // namespace

FloorSpan SpanOfFloor(int floor, int rooms) {
  const float standing = kFloorY[floor] + kStandingHeight;
  FloorSpan span{.minY = standing, .maxY = standing + kDropHeights[floor], .minX = kFarLeft, .maxX = kFarRight};
  switch (floor) {
    case 1: span.minX = rooms < 4 ? kRightRoom : kLeftRoom; break;
    case 2:
      span.minX = kLeftRoom;
      span.maxX = rooms < 6 ? kMiddle : kFarRight;
      break;
    case 3: span.minX = rooms < 8 ? kRightRoom : kLeftRoom; break;
    default: break;
  }
  return span;
}

float PatrolEnd(RaidHouseKind kind, int rooms) {
  // Where the top floor has only its left room, nobody walks into the empty right one.
  return rooms == (kind == RaidHouseKind::People ? 6 : 5) ? kMiddle : kFarRight;
}

HousePlan PlanHouse(RaidHouseKind kind, const HouseDraw& draw, Random& random) {
  const KindRules& rules = RulesOf(kind);
  HousePlan plan{.kind = kind, .rooms = DrawRooms(rules, random)};
  FurnishRooms(plan, draw, random);
  const int count = DrawDefenderCount(rules, plan.rooms, draw.day, random);
  for (int i = 0; i < count; ++i) {
    DefenderPlan& defender = plan.defenders.emplace_back();
    PlaceDefender(defender, plan, FloorCount(plan.rooms), random);
    rules.isMilitary ? SetSoldier(defender, random) : SetRuinZombie(defender, draw.day, random);
  }
  if (rules.locksSurvivors) LockSurvivors(plan, draw, random);
  return plan;
}

}  // namespace dunmere
