#pragma once

#include <string>

#include "apps/game/Game.h"
#include "engine/draw/Screen.h"

namespace dunmere {

/// The language that the desktop speaks, such as "de_AT.UTF-8"; empty when it says none.
std::string SystemLanguage();

/// Plays at the game's pace until the window is closed. With `reportsStart`, logs each scene as it is first drawn
/// and how long the pictures took to draw, and on SIGUSR1 the widgets on screen and where they are.
void Play(Game& game, Screen& screen, bool reportsStart);

}  // namespace dunmere
