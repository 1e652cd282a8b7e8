#pragma once

#include <string>
#include <string_view>

#include "core/Geometry.h"
#include "data/records/Kinds.h"
#include "online/combat/effects/EffectStyles.h"

namespace dunmere {

/// What one kind of defence looks and sounds like. Its numbers are in `OnlineHelpers`.
struct FenceKind {
  static const FenceKind& Of(FenceType type);

  std::string_view picture;
  /// Shown below half health; empty when there is none.
  std::string_view damagedPicture;
  /// Of its collider. Even the lowest reaches up to where zombies look.
  Vec2 size;
  /// What flies off when it is hit.
  Effect chips;
  /// When it is hit, and when it lands.
  std::string_view dropClip;
  std::string_view dieClip;
  std::string_view activateClip;
};

/// The sprite that shows the whole of it on a card.
inline std::string PictureOf(FenceType type) { return "defences/" + std::string(NameOf(type)); }

}  // namespace dunmere
