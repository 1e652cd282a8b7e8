#pragma once

#include <string>

#include "data/records/SubRecords.h"

// How a gun is described to the player: rich text in the current language.
namespace dunmere {

struct GunSpecs;

/// "Makarov +2".
std::string GunTitle(GunType type, int level = 0);
/// "75%", in the colour of that condition.
std::string ConditionText(int hp);
/// "Makarov +2 (75%)".
std::string GunLine(const OnlineGuns& gun);
/// "Blueprint (Makarov +2)".
std::string SchemeLine(GunType type, int level);

/// The level of the scheme that follows a character of `schm`. The first one is level 0.
int NextSchemeLevel(char scheme);

/// The numbers shown for a weapon at a level.
struct GunStats {
  static GunStats Of(const GunSpecs& specs, int level);

  /// "Range: 6.50" and the like.
  std::string RangeLine() const;
  std::string RateLine() const;
  std::string ClipLine() const;
  std::string DamageLine() const;

  bool isMelee = false;  ///< Then it has no clip to show.
  float range = 0;
  float rate = 0;
  int clip = 0;
  int damage = 0;
};

}  // namespace dunmere
