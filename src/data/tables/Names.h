#pragma once

#include <string>
#include <vector>

#include "data/records/Fields.h"

namespace dunmere {

class Random;

/// First names. One that is listed more than once is drawn more often.
struct Names {
  std::vector<std::string> EnNames;
  std::vector<std::string> RuNames;

  /// Russian while the game speaks Russian, otherwise English.
  std::string GenerateName(Random& random) const;
  /// An English name and four digits.
  std::string GenerateLogin(Random& random) const;

  DUNMERE_FIELDS(EnNames, RuNames)
};

}  // namespace dunmere
