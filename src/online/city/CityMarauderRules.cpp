/*
 * Builds one armed enemy from the day number: a one-person record with stocks, stats and a gun,
 * plus a find from the city's loot table one time in four.
 */
#include "online/city/CityMarauderRules.h"

#include <algorithm>

#include "core/Random.h"
#include "data/rules/OnlineHelpers.h"

namespace dunmere {
namespace {

constexpr int kMaxStat = 10;
constexpr int kMarauderGunLevels = 5;
constexpr int kLooks = 50;
constexpr float kLootChance = 0.25f;

// Day 10 draws 0 to 6, below the cap; day 50 draws 0 to 14 and turns anything above 10 into 10.
int Stat(Random& random, int day) { return std::min(random.Range(0, day / 5 + 5), kMaxStat); }

}  // namespace

CityMarauder DrawCityMarauder(Random& random, int day) {
  // A negative day could push the upper end of a range below its lower one.
  day = std::max(day, 0);
  CityMarauder marauder;
  KVMRJSON& record = marauder.record;
  record.day = day;
  record.blts = random.Range(10, day + 30);
  record.meds = random.Range(0, day / 5 + 5);
  record.fuel = random.Range(10, day + 30);

  OnlinePeople& person = record.ppl.emplace_back();
  person.id = OnlineHelpers::GenerateShortID(random);
  person.skin = random.Range(0, kLooks);
  person.st = Stat(random, day);
  person.hp = Stat(random, day);
  person.lv = Stat(random, day);
  person.exp = "0.00";

  const GunType guntype = OnlineHelpers::GetRandomGun(random);
  // Before day 20 the level is 0; day 40 draws 0 to 2.
  const int gunlvl = std::min(random.Range(0, day / 20 + 1), kMarauderGunLevels);
  record.guns.push_back({guntype, person.id, random.Range(60, 101), gunlvl});

  if (random.Chance(kLootChance)) marauder.loot = GenerateLoot(random, day);
  return marauder;
}

}  // namespace dunmere
