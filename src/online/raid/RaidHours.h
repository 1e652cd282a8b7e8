#pragma once

#include "data/records/KVMRJSON.h"

/// The hours of a raid's night: each attack, catch and gathering takes one.
namespace dunmere::RaidHours {

bool HasHour(const KVMRJSON& base);
/// False, with the base as it was, when none is left.
bool SpendHour(KVMRJSON& base);

}  // namespace dunmere::RaidHours
