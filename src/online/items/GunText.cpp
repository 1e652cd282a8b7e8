/*
 * Turns guns, schemes and weapon tables into text and numbers for display. `GunLine` and
 * `SchemeLine` build on `GunTitle`, while `GunStats::Of` works out the figures that the line
 * methods later format.
 */
#include "online/items/GunText.h"

#include <fmt/format.h>

#include "core/Locale.h"
#include "core/Math.h"
#include "core/NumberText.h"
#include "data/records/Limits.h"
#include "data/rules/OnlineHelpers.h"
#include "data/tables/GunsData.h"

namespace dunmere {
namespace {

constexpr float kGainPerLevel = 0.15f;
constexpr float kRateGainPerLevel = 0.1f;
constexpr float kDistancePerRange = 10;
constexpr float kRateSeconds = 4;

// Adds 15% of the base value per level, without compounding, then rounds: 20 at level 2 is 20 + 40
// * 0.15 = 26.
int Raised(int value, int level) {
  return RoundToInt(static_cast<float>(value) + static_cast<float>(level * value) * kGainPerLevel);
}

std::string StatLine(std::string_view code, const std::string& value) { return Tr(code) + ": " + value; }

}  // namespace

std::string GunTitle(GunType type, int level) {
  return Tr(OnlineHelpers::GunName(type)) + OnlineHelpers::GunLevel(level);
}

std::string ConditionText(int hp) {
  // The colour is chosen from the raw condition, but the number is clamped, so -5 reads 0%.
  return fmt::format("<color={}>{}%</color>", OnlineHelpers::GunHPColor(hp), std::clamp(hp, 0, kFullCondition));
}

std::string GunLine(const OnlineGuns& gun) { return GunTitle(gun.gun, gun.lvl) + " (" + ConditionText(gun.hp) + ")"; }

std::string SchemeLine(GunType type, int level) { return Tr("gunscheme") + " (" + GunTitle(type, level) + ")"; }

int NextSchemeLevel(char scheme) {
  // Steps the character to its next level first, then reads that as a number.
  return OnlineHelpers::GetSchemeCurrentLevelInt(OnlineHelpers::GetSchemeNextLevelString(scheme).front());
}

GunStats GunStats::Of(const GunSpecs& specs, int level) {
  const bool isMelee = OnlineHelpers::GunIsMelee(specs.type);
  const auto levels = static_cast<float>(level);
  const float range = specs.distance / kDistancePerRange;
  // The table value divides, so a smaller `firerate` shows a higher rate: 0.5 gives 4 / 0.5 = 8,
  // and 8.8 at level 1. It must not be zero.
  const float rate = kRateSeconds / specs.firerate;
  // Range grows with level for ranged weapons only: a distance of 65 shows 6.5, and 8.45 at level
  // 2. A melee weapon keeps 6.5 at any level.
  return {.isMelee = isMelee,
          .range = isMelee ? range : range + range * levels * kGainPerLevel,
          .rate = rate + rate * levels * kRateGainPerLevel,
          .clip = Raised(specs.clipsize, level),
          .damage = Raised(specs.damage, level)};
}

std::string GunStats::RangeLine() const { return StatLine(isMelee ? "meleerange" : "range", FormatFixed(range, 2)); }
std::string GunStats::RateLine() const { return StatLine(isMelee ? "meleerate" : "rate", FormatFixed(rate, 2)); }
std::string GunStats::ClipLine() const { return StatLine("clip", std::to_string(clip)); }
std::string GunStats::DamageLine() const { return StatLine("damage", std::to_string(damage)); }

}  // namespace dunmere
