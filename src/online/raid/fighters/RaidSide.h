#pragma once

#include "online/combat/Layers.h"

namespace dunmere {

/// The two sides of a raid's fight: the player's attackers, and whoever defends the house.
struct RaidSide {
  static constexpr RaidSide Of(bool isDefender) {
    return isDefender ? RaidSide{kEnemyLayer, kEnemyTag, kRaidLayer} : RaidSide{kRaidLayer, kSurvTag, kEnemyLayer};
  }

  Layers layer;
  std::string_view tag;
  Layers enemies;
};

}  // namespace dunmere
