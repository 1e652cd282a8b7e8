#include "online/raid/gathering/GatheringFind.h"

namespace dunmere {

GatheringFind GatheringFind::Draw(Random& random) {
  const int place = random.Range(0, static_cast<int>(kGatheringPlaces.size()));
  return {.place = place, .amount = random.Range(kLeast, kMost + 1)};
}

std::optional<GatheringFind> GatheringFind::Gather(KVMRJSON& base, Random& random) {
  if (base.rdtm <= 0) return std::nullopt;
  base.rdtm -= 1;
  const GatheringFind found = Draw(random);
  found.AddTo(base);
  return found;
}

}  // namespace dunmere
