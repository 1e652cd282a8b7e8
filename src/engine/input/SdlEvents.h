#pragma once

#include <vector>

#include "engine/input/InputEvent.h"

namespace dunmere {

/// Everything that the player did since the last call. SDL reports the first finger as the mouse, in window points.
std::vector<InputEvent> PollSdlEvents(float pixelsPerPoint);

}  // namespace dunmere
