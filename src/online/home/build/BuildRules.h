#pragma once

#include <string>

#include "core/Random.h"
#include "online/home/build/BuildCard.h"

namespace dunmere {

/// Whether a card can be built just now, and if not, why.
struct BuildQuote {
  enum class Verdict {
    Possible,
    AtLimit,
    NoGenerator,
    TooDear,
    /// Its button can be pressed, and answers with `warningCode`.
    Unprepared,
  };

  Verdict verdict = Verdict::Possible;
  /// How many there are, up to the card's limit.
  int count = 0;
  /// Of the next one.
  std::vector<Cost> price;
  /// The room or workbench that is missing, whatever else is; empty when none is.
  std::string warningCode;

  bool IsPossible() const { return verdict == Verdict::Possible; }
  bool IsOffered() const { return IsPossible() || verdict == Verdict::Unprepared; }
};

BuildQuote QuoteBuild(const KVMRJSON& base, const BuildCard& card);

/// Moves the defences that the ground floor now covers out in front of the house, side by side, nearest the wall first,
/// where no other defence stands if there is room for that. Gives how many moved.
int MoveOutOfHouse(KVMRJSON& base);

/// Pays and builds if it is possible. Gives the quote from before. A room that grows over defences moves them out.
BuildQuote Build(KVMRJSON& base, const BuildCard& card, Random& random);

}  // namespace dunmere
