/*
 * Works out what bullets, food and water would remain after a day, setting the wave's whole health
 * against the guns' average power per survivor.
 */
#include "online/home/cycle/Forecast.h"

#include "data/rules/OnlineHelpers.h"
#include "online/home/cycle/WavePlan.h"
#include "online/home/night/NightStep.h"

namespace dunmere {
namespace {

constexpr float kDamagePerLevel = 0.15f;
constexpr float kShotgunShare = 0.25f;

float Firepower(const KVMRJSON& base, const GunsData& gunsData) {
  float sum = 0;
  for (const OnlineGuns& gun : base.guns) {
    if (gun.InStorage()) continue;
    const int damage = gunsData[gun.gun].damage;
    // Damage 20 at level 2 gives 40 * 0.15 + 20 = 26; a shotgun counts for a quarter of that, 6.5.
    const float power = static_cast<float>(damage * gun.lvl) * kDamagePerLevel + static_cast<float>(damage);
    sum += OnlineHelpers::GunIsShotgun(gun.gun) ? power * kShotgunShare : power;
  }
  return sum;
}

int BulletsNeeded(const KVMRJSON& base, const GunsData& gunsData) {
  const float firepower = Firepower(base, gunsData);
  // With no survivors or no firepower the need is 0, so the balance is simply the stock and the
  // division below never meets a zero.
  if (base.ppl.empty() || firepower <= 0) return 0;
  const WavePlan wave{base.day};
  const auto waveHealth = static_cast<float>(std::int64_t{wave.Total()} * wave.NormalHealth());
  // On day 1 the wave has 3 * 55 = 165 health; firepower 23 over 2 survivors is 11.5, so 14
  // bullets.
  return RoundToInt(waveHealth / (firepower / static_cast<float>(base.ppl.size())));
}

}  // namespace

Forecast ForecastDay(const KVMRJSON& base, const GunsData& gunsData) {
  const int rations = kRation * Count(base.ppl);
  return {base.blts - BulletsNeeded(base, gunsData), base.food - rations, base.wtr - rations};
}

}  // namespace dunmere
