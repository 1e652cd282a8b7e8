/*
 * Turns a gun's table row into the numbers one survivor fights with, and settles by chance how the
 * gun wears and jams. Its condition links the functions: wear lowers it, and a low condition
 * weakens strikes, jams more often and takes more tries to clear.
 */
#include "online/combat/rules/GunRules.h"

#include "data/rules/OnlineHelpers.h"
#include "online/combat/rules/Vitals.h"

namespace dunmere {
namespace {

constexpr float kGainPerLevel = 0.15f;
constexpr float kHastePerLevel = 0.1f;
constexpr float kShortestPause = 0.02f;
constexpr float kLongestPause = 100;
constexpr float kSpecialistBonus = 0.2f;
constexpr float kAimCone = 50;

float WearChance(GunType gun) {
  if (gun == GunType::Flamethrower) return 0.8f;
  return OnlineHelpers::GunIsMelee(gun) ? 0.4f : 0.1f;
}

}  // namespace

WeaponStats WeaponStats::Of(const GunSpecs& row, int gunlvl, int strength, PeopleSpec spec) {
  const bool isMelee = OnlineHelpers::GunIsMelee(row.type);
  const auto level = static_cast<float>(gunlvl);
  WeaponStats gun{row.Reach(), row.firerate, static_cast<float>(row.damage), row.clipsize};
  if (!isMelee) gun.distance += gun.distance * level * kGainPerLevel;
  // Each level takes a tenth off the pause, so level 10 would bring it to zero. The clamp stops it
  // at 0.02 seconds.
  gun.fireRate = std::clamp(gun.fireRate - gun.fireRate * level * kHastePerLevel, kShortestPause, kLongestPause);
  gun.clipsize += RoundToInt(kGainPerLevel * level * static_cast<float>(gun.clipsize));
  gun.damage += gun.damage * level * kGainPerLevel;
  // Added after the level's gain and before the specialist's bonus, so only the bonus multiplies
  // it: 40 damage at level 2 with strength 5 becomes 52, then 67, then 80.4 for a Strong survivor.
  if (isMelee) gun.damage += static_cast<float>(strength) * kDamagePerStrength;

  const bool isSpecialist =
      (spec == PeopleSpec::Strong && isMelee) || (spec == PeopleSpec::Sniper && OnlineHelpers::GunIsRifle(row.type));
  if (isSpecialist) gun.damage += gun.damage * kSpecialistBonus;
  return gun;
}

// At condition 60, a damage of 40 becomes 20 + 12 = 32.
float StrikeDamage(float damage, int condition) {
  return damage * 0.5f + damage * 0.5f * static_cast<float>(condition) / 100;
}

void WearGun(OnlineGuns& gun, Random& random) {
  if (gun.hp == kBrokenGun || random.Value() > WearChance(gun.gun)) return;
  // A condition of 1 goes straight to -1, so 0 is not left behind here.
  if (--gun.hp <= 0) gun.hp = kBrokenGun;
}

// The chance is 6% at condition 40 and nothing at 100.
bool RollJam(const OnlineGuns& gun, Random& random) {
  return gun.hp != kBrokenGun && random.Value() < 0.1f - static_cast<float>(gun.hp) / 1000;
}

// Condition 70 takes 3 tries.
int JamAttempts(int condition) { return 10 - RoundToInt(static_cast<float>(condition) / 10); }

// Dropping the sign of x treats left and right alike: (-3, 3) and (3, 3) both give 45 degrees.
float Elevation(Vec2 offset) { return Vec2{std::abs(offset.x), offset.y}.Angle(); }

bool GoodAngle(float elevation) { return std::abs(elevation) <= kAimCone; }

}  // namespace dunmere
