/*
 * Mends the record in place, step by step, so that later code finds owners that exist, counts
 * within their limits, a full set of roads and some cards.
 */
#include "online/home/cycle/StartUpRules.h"

#include <utility>

#include "data/cards/CardData.h"

namespace dunmere {
namespace {

constexpr int kLeastMendedCondition = 65;
constexpr int kTopGunLevel = 10;

void RepairGuns(KVMRJSON& base, Random& random) {
  for (OnlineGuns& gun : base.guns) {
    // A gun at 0 comes back with 65 up to full condition; the + 1 is there because the upper bound
    // itself is not drawn.
    if (gun.hp == 0) gun.hp = random.Range(kLeastMendedCondition, kFullCondition + 1);
    if (!base.FindSurvivor(gun.own)) gun.own.clear();
    gun.lvl = std::min(gun.lvl, kTopGunLevel);
  }
  for (OnlineGuns& gun : base.trdr.guns) {
    if (gun.hp == 0) gun.hp = random.Range(0, kFullCondition + 1);
  }
}

void ReturnFromBattle(KVMRJSON& base) {
  // The exchange empties the carried amount as it is added, so a second run adds nothing.
  if (base.bb > 0) base.blts += std::exchange(base.bb, 0);
  if (base.bm > 0) base.meds += std::exchange(base.bm, 0);
  for (OnlinePeople& survivor : base.ppl) survivor.btl = 0;
}

}  // namespace

void RepairBase(KVMRJSON& base, Random& random) {
  RepairGuns(base, random);
  ReturnFromBattle(base);
  // One missing road is enough to redraw all three and to set rd back to 0.
  if (Count(base.rds) < kRideCount) GenerateRide(base, random);
  if (base.cards.pack.empty() && base.cards.free.empty()) base.cards.pack = CardData::DefaultCardsPack(random);
  base.fltr = std::clamp(base.fltr, 0, kMaxTraps);
  base.trp = std::clamp(base.trp, 0, kMaxTraps);
}

void GenerateRide(KVMRJSON& base, Random& random) {
  base.rd = 0;
  base.rds = {random.Range(25, 50), random.Range(50, 100), random.Range(100, 150)};
}

}  // namespace dunmere
