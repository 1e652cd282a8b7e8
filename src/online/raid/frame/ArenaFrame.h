#pragma once

#include "online/combat/Arena.h"
#include "online/scene/SceneSkeleton.h"
#include "scenery/OnlineSwipe.h"

namespace dunmere {

/// Gives a raid's or the lab's fighters the frame of their scene: its top bar, warnings, saves, slow motion and shake.
void ConnectArenaFrame(Arena& arena, SceneSkeleton& skeleton, OnlineSwipe& swipe);

}  // namespace dunmere
