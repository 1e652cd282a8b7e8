#pragma once

#include "Player.h"
#include "core/Json.h"

namespace dunmere {

enum class MonkeyMode {
  Anything,  ///< Everything but leaving the game.
  /// Nor what throws the base away or quits to the main menu, so that a long run stays on the base that it was given.
  /// It stops when a classic run ends, as only the way to the main menu is left.
  KeepsBase,
};

/// Taps, drags, types and waits at random. Fails when the record breaks or no control is left to press. Gives what
/// it covered: how many days the base lived through (and from which to which) and how often it entered each scene.
Json RunMonkey(Player& player, int steps, MonkeyMode mode);

}  // namespace dunmere
