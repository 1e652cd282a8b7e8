#pragma once

#include <string_view>

#include "engine/physics/Body.h"

// The classic scenes' layers and tags.

namespace dunmere::classic {

inline constexpr Layers kSurvLayer = 1 << 1;
inline constexpr Layers kEnemyLayer = 1 << 2;
inline constexpr Layers kBlockLayer = 1 << 3;
inline constexpr Layers kPinsLayer = 1 << 4;

inline constexpr std::string_view kSurvTag = "Surv";
inline constexpr std::string_view kEnemyTag = "Enemy";
inline constexpr std::string_view kBlockTag = "Block";
inline constexpr std::string_view kPinsTag = "Pins";

/// Something a classic fighter or zombie can hurt.
class Hittable {
 public:
  virtual ~Hittable() = default;
  virtual void TakeDamage(int damage) = 0;
};

}  // namespace dunmere::classic
