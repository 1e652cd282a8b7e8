/*
 * Draws a random place and amount, and takes an hour of the raid as the price before the base's
 * stock grows.
 */
#include "online/raid/gathering/GatheringFind.h"

#include "online/raid/RaidHours.h"

namespace dunmere {

GatheringFind GatheringFind::Draw(Random& random) {
  const int place = random.Range(0, static_cast<int>(kGatheringPlaces.size()));
  // The upper end is left out, so the + 1 lets 599 itself be drawn.
  return {.place = place, .amount = random.Range(kLeast, kMost + 1)};
}

std::optional<GatheringFind> GatheringFind::Gather(KVMRJSON& base, Random& random) {
  if (!RaidHours::SpendHour(base)) return std::nullopt;
  const GatheringFind found = Draw(random);
  found.AddTo(base);
  return found;
}

}  // namespace dunmere
