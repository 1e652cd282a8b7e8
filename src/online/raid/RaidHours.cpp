/*
 * Keeps the night's hours in `rdtm` from going below zero: an hour is tested for before it is
 * taken.
 */
#include "online/raid/RaidHours.h"

namespace dunmere::RaidHours {

bool HasHour(const KVMRJSON& base) { return base.rdtm > 0; }

bool SpendHour(KVMRJSON& base) {
  if (!HasHour(base)) return false;
  base.rdtm -= 1;
  return true;
}

}  // namespace dunmere::RaidHours
