#pragma once

#include "apps/game/Scenes.h"

namespace dunmere {

/// The operator's scenes, which the game never opens: `bots`, `cleaner`, `cheaters`, `restore`, `promo`, `trailer`,
/// `trailer-build` and `save-test`. The first is the one that `dunmere-tools` is asked for.
SceneTable ToolScenes(std::string_view first);

}  // namespace dunmere
