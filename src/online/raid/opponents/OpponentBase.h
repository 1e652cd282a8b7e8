#pragma once

#include "online/combat/Arena.h"
#include "online/combat/house/House.h"
#include "online/outing/opponents/OpponentRules.h"

namespace dunmere {

class OnlineGenerator;

/// Builds an opponent's base, inactive, at the world's origin: the house with his rooms, workbench and, online, his
/// banner, and as its children his own generator, his survivors as defenders and his defences. Show it by activating
/// it. They fight for `opponent.kvmrjson`, so the opponent must stay where it is for as long as the base stands.
House& BuildOpponentBase(Arena& arena, Opponent& opponent, bool isOnline);

}  // namespace dunmere
