#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "data/records/Kinds.h"

namespace dunmere {

struct GunSpecs {
  static constexpr float kDistancePerUnit = 50;

  std::string gunName;  ///< Also its text code and its name in trade.
  GunType type = GunType::AK47;
  float firerate = 0;  ///< Seconds between two shots.
  float distance = 0;  ///< See Reach.
  int damage = 0;      ///< Of one bullet, pellet or blow.
  int clipsize = 0;
  std::string shot;    ///< A sound; a melee weapon's swing.
  std::string reload;  ///< A sound, whose length is the reload's; none for melee.
  std::string icon;
  std::string gunsprite;
  std::string clipsprite;  ///< Shotguns only.

  /// In scene units.
  float Reach() const { return distance / kDistancePerUnit; }

  DUNMERE_FIELDS(gunName, type, firerate, distance, damage, clipsize, shot, reload, icon, gunsprite, clipsprite)
};

struct GunsData {
  std::vector<GunSpecs> gunspecs;  ///< In the order of GunType.

  /// Throws for a number that is no GunType, which a checked record never holds.
  const GunSpecs& operator[](GunType type) const { return gunspecs.at(ToIndex(type)); }

  /// Null for a name that is not a weapon's, such as "Wood".
  const GunSpecs* Find(std::string_view gunName) const {
    const auto found = std::ranges::find(gunspecs, gunName, &GunSpecs::gunName);
    return found == gunspecs.end() ? nullptr : &*found;
  }

  DUNMERE_FIELDS(gunspecs)
};

}  // namespace dunmere
