#pragma once

#include "engine/routine/Routine.h"

namespace dunmere {

enum class Ease {
  Linear,
  In,
  Out,
  InOut,
  OutBack,    ///< Overshoots and settles.
  OutBounce,  ///< Lands like a dropped thing.
  Punch,      ///< Swings to and fro, and ends where it began.
};

/// Shapes a progress of 0..1; one outside that range counts as the nearer end.
float Eased(Ease ease, float progress);

/// Calls `apply` once a frame with the eased progress, from 0 to exactly the end, over that many game seconds.
/// Run several for motions at the same time; await them in turn for a sequence.
Routine Tween(float seconds, Ease ease, std::function<void(float)> apply);

}  // namespace dunmere
