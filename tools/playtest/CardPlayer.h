#pragma once

#include "Player.h"
#include "cards/Match.h"
#include "core/Json.h"

namespace dunmere {

/// The plain player's turn at `match`: its first unit or defence in hand order, else its first additional card that
/// has a target (onto the first of them), else a pass; and a pass, too, once the rival has passed and it is the
/// stronger on the table.
MatchMove PlainMove(const Match& match);

/// Sits at the open card table and plays the match through its controls as a plain player would, choosing by what
/// the table shows: it starts with the hand it was dealt, puts down its units and defences in hand order, then its
/// additional cards onto the first card that takes them, and passes once it has nothing to play or, after the rival
/// has passed, once it is the stronger on the table. It stops when the trophies are offered or the table closes, and
/// tells how the match went: "outcome" (Won, Lost, Drawn) and the rounds played.
Json PlayCards(Player& player);

}  // namespace dunmere
