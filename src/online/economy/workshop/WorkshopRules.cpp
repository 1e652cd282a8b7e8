/*
 * Holds the arithmetic and the record changes behind gun repair, the gunsmith and the machine
 * tool. Previews and real changes share the same functions: Repaired feeds RepairGun, and Product
 * feeds CreateGun. Guns are erased from the list here, so callers must drop or adjust the indices
 * they hold.
 */
#include "online/economy/workshop/WorkshopRules.h"

#include "core/Locale.h"
#include "core/Math.h"
#include "data/records/Limits.h"
#include "data/rules/OnlineHelpers.h"

namespace dunmere {

bool IsUpgrade(const OnlineGuns& gun, const OnlineGuns& donor) {
  return gun.gun == donor.gun && gun.lvl == donor.lvl && gun.hp == kFullCondition && donor.hp == kFullCondition;
}

OnlineGuns Repaired(const OnlineGuns& gun, const OnlineGuns& donor) {
  // With a factor of 0.5, a donor at 60 adds 30, which takes a gun at 50 to 80. The clamp below
  // lifts a negative sum to 0.
  const float gain = OnlineHelpers::GunRepairKoeff(gun.gun, donor.gun) * static_cast<float>(donor.hp);
  OnlineGuns repaired = gun;
  repaired.hp = std::clamp(RoundToInt(gain + static_cast<float>(gun.hp)), 0, kFullCondition);
  if (IsUpgrade(gun, donor)) repaired.lvl = std::min(gun.lvl + 1, kTopUpgradeLevel);
  return repaired;
}

// The upgrade is counted before the gun is overwritten, and the donor goes last because erasing
// shifts what follows: gun 5 repaired with donor 2 ends up at index 4.
void RepairGun(KVMRJSON& base, int gun, int donor) {
  if (IsUpgrade(base.guns[gun], base.guns[donor])) ++base.t6p;
  base.guns[gun] = Repaired(base.guns[gun], base.guns[donor]);
  base.guns.erase(base.guns.begin() + donor);
}

int GunnerRepairCost(const OnlineGuns& gun, float target) {
  constexpr int kCheapest = 1;
  constexpr int kDearest = 1000;
  // If a quarter of the condition is missing and a full repair costs 40, the price is 10. A target
  // at or below the present condition still costs 1.
  const float share = (target - static_cast<float>(gun.hp)) / static_cast<float>(kFullCondition);
  const float price = share * static_cast<float>(OnlineHelpers::GunnerRepairCost(gun.gun));
  return std::clamp(RoundToInt(price), kCheapest, kDearest);
}

bool CanPayGunner(const KVMRJSON& base, int gun, float target) {
  return base.food >= GunnerRepairCost(base.guns[gun], target);
}

GunnerAnswer GunnerRepair(KVMRJSON& base, int gun, float target) {
  if (base.rdtm <= 0) return GunnerAnswer::NoTime;
  if (!CanPayGunner(base, gun, target)) return GunnerAnswer::NoFood;
  OnlineGuns& repaired = base.guns[gun];
  // Priced before `hp` changes; afterwards the missing share would be about 0 and the price would
  // fall to 1.
  const int price = GunnerRepairCost(repaired, target);
  repaired.hp = RoundToInt(target);
  base.food -= price;
  --base.rdtm;
  return GunnerAnswer::Repaired;
}

std::vector<int> StanokOrder::Candidates(const KVMRJSON& base) const {
  std::vector<int> candidates;
  for (int i = 0; i < Count(base.guns); ++i) {
    if (base.guns[i].InStorage() && std::ranges::count(donors, i) == 0) candidates.push_back(i);
  }
  return candidates;
}

int StanokOrder::TopLevel(const KVMRJSON& base) const {
  return scheme ? OnlineHelpers::GetSchemeCurrentLevelInt(base.schm[ToIndex(*scheme)]) : 0;
}

std::string StanokOrder::Refusal(const KVMRJSON& base) const {
  if (std::ranges::count(donors, kEmpty) > 0) return Tr("stnkerrguns");
  if (!scheme) return Tr("stnkerrschm");
  if (TopLevel(base) < level) return "CHEATER DETECTED!";
  return base.dtl < level ? Tr("stnkerrdtl") : "";
}

OnlineGuns StanokOrder::Product(const KVMRJSON& base) const {
  int condition = 0;
  for (const int donor : donors) condition += base.guns[donor].hp;
  // Whole-number average: 100, 100 and 99 sum to 299 and give 99.
  return {*scheme, "", condition / kDonors, level};
}

void StanokOrder::CreateGun(KVMRJSON& base) const {
  // The product is built while the donors still exist, and goes to the end, where it shifts none
  // of them. Erasing from the highest index down keeps the rest valid: donors 4, 1 and 2 go as 4,
  // 2, 1.
  base.guns.push_back(Product(base));
  auto lastFirst = donors;
  std::ranges::sort(lastFirst, std::greater{});
  for (const int donor : lastFirst) base.guns.erase(base.guns.begin() + donor);
  base.dtl -= level;
}

}  // namespace dunmere
