#pragma once

#include "data/records/Fields.h"

namespace dunmere {

struct OfflineScore {
  int score = 0;           ///< The best of the offline game.
  bool highscore = false;  ///< It has yet to be reported to the leaderboard.

  DUNMERE_FIELDS(score, highscore)
  bool operator==(const OfflineScore&) const = default;
};

}  // namespace dunmere
