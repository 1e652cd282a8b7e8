#pragma once

#include "Player.h"

namespace dunmere {

/// Taps, drags, types and waits at random. Fails when the record breaks or no control is left to press.
void RunMonkey(Player& player, int steps);

}  // namespace dunmere
