#pragma once

#include "online/scene/SceneContext.h"
#include "online/scene/ending/EndingRules.h"
#include "ui/widgets/Box.h"

// What the end of a lost game and of a won one have in common.
namespace dunmere {

/// Writes the offline score file, and tells whether `score` is a new best.
bool KeepScore(SceneContext& scene, int score);

/// Opens the home scene anew, as a change that counts towards the next interstitial like every other trip home.
void GoHome(SceneContext& scene, bool lostMarket);

/// The days, kills and losses, one after another. The widgets' names begin with `prefix`.
ui::Box ResultLines(const GameResult& result, const std::string& prefix = "");
/// Comes in after those.
ui::Box ScoreLine(int score, bool isHighscore, const std::string& prefix = "");

}  // namespace dunmere
