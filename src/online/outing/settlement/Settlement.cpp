/*
 * Turns what an outing cost into lines for the result panel, and works out what a wounded pen
 * zombie keeps. The losses come from comparing the stock noted at the start with the record as it
 * is now, so the count belongs after the spending and the deaths have been written there. It also
 * changes the record's guns, so a second count would no longer find those of the dead.
 */
#include "online/outing/settlement/Settlement.h"

#include <algorithm>

#include "core/Math.h"
#include "core/NumberText.h"
#include "data/rules/OnlineHelpers.h"

namespace dunmere {
namespace {

constexpr float kHealedShare = 0.5f;
constexpr float kZombieHealthPerLevel = 25;
constexpr float kZombieBaseHealth = 50;

}  // namespace

bool SettlementLine::IsLoss() const {
  switch (kind) {
    case Kind::Spent:
    case Kind::Died:
    case Kind::Fell:
    case Kind::GunLost:
    case Kind::ZombieLost: return true;
    default: return false;
  }
}

Settlement CountLosses(KVMRJSON& base, const OutingLosses& losses, DeadGuns deadGuns) {
  Settlement lines;
  const struct {
    int start;
    int now;
    Item item;
  } kSpent[] = {{losses.startBullets, base.blts, Item::Bullets},
                {losses.startMedkits, base.meds, Item::Medkits},
                {losses.startFuel, base.fuel, Item::Fuel}};
  for (const auto& [start, now, item] : kSpent) {
    if (start != now) lines.push_back(SettlementLine::Spent(item, start - now));
  }
  for (const OnlinePeople& person : losses.lostPeople) {
    lines.push_back({.kind = SettlementLine::Kind::Died, .person = person});
  }
  // The dead have already left `ppl`, so an empty list means that the last survivor fell too.
  const bool isLost = deadGuns == DeadGuns::Lost || (deadGuns == DeadGuns::ToStorageWhileAnyLives && base.ppl.empty());
  for (const OnlinePeople& person : losses.lostPeople) {
    const auto gun = std::ranges::find(base.guns, person.id, &OnlineGuns::own);
    if (gun == base.guns.end()) continue;
    if (!isLost) {
      // A gun without an owner is one in storage.
      gun->own.clear();
    } else {
      // The line takes its copy first, since `erase` ends the iterator.
      lines.push_back({.kind = SettlementLine::Kind::GunLost, .gun = *gun});
      base.guns.erase(gun);
    }
  }
  for (const OnlineZZ& zombie : losses.lostZombies) {
    lines.push_back({.kind = SettlementLine::Kind::ZombieLost, .zombie = zombie});
  }
  return lines;
}

float HealWounds(OnlineZZ& zombie, float health) {
  const float stored = OnlineHelpers::MakeFloat(zombie.hp);
  // Stored 100 and back with 40 gives 70; its level is (70 - 50) / 25 + 1 = 1.8, rounded to 2.
  const float healed = health + (stored - health) * kHealedShare;
  zombie.hp = FormatFixed(healed, 1);
  zombie.lvl = std::clamp(RoundToInt((healed - kZombieBaseHealth) / kZombieHealthPerLevel + 1), 1, kMaxZombieLevel);
  return healed;
}

}  // namespace dunmere
