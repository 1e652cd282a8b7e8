#pragma once

#include <string_view>

#include "engine/draw/DrawList.h"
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

/// Something that stands in the open, and is drawn in the light of the hour that the scene gives it.
class Lit {
 public:
  Color light = kWhite;

 protected:
  /// For as long as it lives, what is added to `list` is seen in `light`.
  class InLight {
   public:
    InLight(DrawList& list, Color light) : list_(list), before_(list.tint) { list.tint = before_ * light; }
    InLight(const InLight&) = delete;
    InLight& operator=(const InLight&) = delete;
    ~InLight() { list_.tint = before_; }

   private:
    DrawList& list_;
    Color before_;
  };
};

}  // namespace dunmere::classic
