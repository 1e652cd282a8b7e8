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

/// Special zombies come from the fourth week on, and grow more common every day.
constexpr int kSpecialsFrom = 21;
constexpr int kSpeedyFrom = 28;
constexpr int kSkeletonsFrom = 35;

/// Locked survivors wait on the roof, between two barricades.
constexpr float kLockedPlaces[] = {1.64f, 3.24f, 4.84f};
constexpr float kBarricadeX[] = {-0.29f, 7.14f};
constexpr float kLockedPersonY = 0.655f;
constexpr int kMaxLocked = 3;

bool Happens(Random& random, float chance) { return random.Value() <= chance; }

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
    if (!Happens(random, kGraffitiChance)) continue;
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

/// On which floors the zombies wait: as many as the rooms fill, or all four in a house of locked survivors.
void PlaceDefender(DefenderPlan& defender, const HousePlan& plan, int floors, Random& random) {
  defender.floor = random.Range(1, floors + 1) - 1;
  const FloorSpan span = SpanOfFloor(defender.floor, plan.rooms);
  defender.position.y = random.Range(span.minY, span.maxY);
  defender.position.x = random.Range(span.minX, span.maxX);
  defender.depth = random.Range(2, 5);
  defender.minX = span.minX;
  defender.maxX = PatrolEnd(plan.kind, plan.rooms);
}

/// A ruin's zombies: more of them after the first week, and from the fourth some that are worse.
void AddRuinDefenders(HousePlan& plan, int count, int floors, int day, Random& random) {
  const float specialChance = std::clamp(static_cast<float>(day - kSpecialsFrom) * 0.005f + 0.03f, 0.03f, 1.f);
  const int kinds = day >= kSkeletonsFrom ? 4 : day >= kSpeedyFrom ? 3 : 2;
  for (int i = 0; i < count; ++i) {
    DefenderPlan& defender = plan.defenders.emplace_back();
    PlaceDefender(defender, plan, floors, random);
    defender.zhealth = static_cast<float>(3 * day + 50);
    defender.damage = 50;
    if (day < kSpecialsFrom || random.Value() > specialChance) continue;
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

  const bool isUpgraded = random.Value() <= 0.1f;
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
    plan.locked[i].isMirrored = Happens(random, 0.5f);
  }
  for (const float x : kBarricadeX) {
    const std::string& picture = draw.art.barricades[random.Range(0, Count(draw.art.barricades))];
    plan.barricades.push_back({.picture = picture, .position = {x, roof}, .isMirrored = Happens(random, 0.5f)});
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

HousePlan PlanDestroyedHouse(const HouseDraw& draw, Random& random) {
  HousePlan plan{.kind = RaidHouseKind::Destroyed, .rooms = random.Range(1, 9)};
  FurnishRooms(plan, draw, random);
  int count = plan.rooms * random.Range(1, 5);
  if (draw.day <= kFirstWeek) count = plan.rooms * random.Range(1, 4);
  AddRuinDefenders(plan, count, (plan.rooms + 1) / 2, draw.day, random);
  return plan;
}

HousePlan PlanMilitaryHouse(const HouseDraw& draw, Random& random) {
  HousePlan plan{.kind = RaidHouseKind::Military, .rooms = random.Range(2, 9)};
  FurnishRooms(plan, draw, random);
  const int count = plan.rooms * random.Range(3, 6);
  for (int i = 0; i < count; ++i) {
    DefenderPlan& defender = plan.defenders.emplace_back();
    PlaceDefender(defender, plan, (plan.rooms + 1) / 2, random);
    defender.zhealth = static_cast<float>(random.Range(180, 360));
    defender.damage = static_cast<float>(random.Range(120, 240));
    defender.isMilitary = true;
  }
  return plan;
}

HousePlan PlanPeopleHouse(const HouseDraw& draw, Random& random) {
  constexpr int kSizes[] = {4, 6, 8};
  HousePlan plan{.kind = RaidHouseKind::People, .rooms = kSizes[random.Range(0, 3)]};
  FurnishRooms(plan, draw, random);
  AddRuinDefenders(plan, random.Range(3, 6) * (plan.rooms - 1), plan.rooms / 2, draw.day, random);
  LockSurvivors(plan, draw, random);
  return plan;
}

HousePlan PlanHouse(RaidHouseKind kind, const HouseDraw& draw, Random& random) {
  switch (kind) {
    case RaidHouseKind::Military: return PlanMilitaryHouse(draw, random);
    case RaidHouseKind::People: return PlanPeopleHouse(draw, random);
    case RaidHouseKind::Destroyed: break;
  }
  return PlanDestroyedHouse(draw, random);
}

}  // namespace dunmere
