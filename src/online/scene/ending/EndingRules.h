#pragma once

#include "core/Random.h"
#include "data/records/KVMRJSON.h"
#include "data/records/OfflineScore.h"
#include "data/tables/Names.h"

namespace dunmere {

/// How a lost game went.
struct GameResult {
  int day = 0;
  int kill = 0;
  int lost = 0;

  int Score() const { return Saturate(std::int64_t{day} * (std::int64_t{kill} - lost)); }
};

/// Leaves the record as the next game inherits it.
GameResult LoseBase(KVMRJSON& base, const Names& names, Random& random);

/// Whether the score is a new best, which `best` then holds.
bool NoteScore(OfflineScore& best, int score);

/// The night phase, with the sorties that every night has.
void BeginNight(KVMRJSON& base, Random& random);

/// The base as it was before the loss, at night and without its clover.
KVMRJSON SecondChanceBase(KVMRJSON clvrjson, Random& random);

/// A first day again. Tickets, kits, workers, the trader and the timers stay, so that a reset earns no new rewards.
void ResetOnlineBase(KVMRJSON& base, const Names& names, Random& random);

}  // namespace dunmere
