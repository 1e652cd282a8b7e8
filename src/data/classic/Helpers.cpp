/*
 * Makes person IDs from random bytes and derives the scene level from kills.
 */
#include "data/classic/Helpers.h"

#include <fmt/core.h>

#include "data/classic/KVMRXML.h"

namespace dunmere::Helpers {

std::string GenerateUniqueID(Random& random) {
  std::string id;
  while (Count(id) < People::kIdLength) id += fmt::format("{:02X}", random.Range(0, 255));
  return id;
}

int GameLevel(int totalkilled) {
  // At least 1, since log2 of 0 has no finite value. 129 kills give level 2, and 256 give 3.
  const auto doublings = static_cast<float>(std::log2(std::max(totalkilled, 1)));
  return doublings > 7 ? FloorToInt(doublings) - 5 : 1;
}

}  // namespace dunmere::Helpers
