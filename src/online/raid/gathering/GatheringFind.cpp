#include "online/raid/gathering/GatheringFind.h"

namespace dunmere {

GatheringFind GatheringFind::Draw(Random& random) {
  const int place = random.Range(0, static_cast<int>(kGatheringPlaces.size()));
  return {.place = place, .amount = random.Range(kLeast, kMost + 1)};
}

}  // namespace dunmere
