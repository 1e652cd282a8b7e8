#pragma once

#include <optional>

#include "data/cloud/CloudClient.h"
#include "engine/routine/Routines.h"
#include "online/outing/opponents/OpponentRules.h"

namespace dunmere {

/// Finds the bases of a new map: other players' online, and made-up ones offline or where too few players were found.
class OpponentLoader {
 public:
  OpponentLoader(CloudClient& cloud, const Names& names, Random& random)
      : cloud_(cloud), names_(names), random_(random) {}

  /// Their index is that of the map's base events.
  std::vector<Opponent> opponents;
  /// The first failed request's message. The bases found are then not to be built.
  std::optional<std::string> error;
  /// How the bases found are cleaned of guns stored at 0.
  StoredZero storedZero = StoredZero::ShownInSomeCondition;

  /// Online: samples profiles, skips the player's own and those with no readable base, and reads the bases of up to
  /// `count` others. The rest are made up. Await it; until it ends, the last map's opponents stay.
  Routine LoadOnline(int count);
  /// Online, and only real bases: from a random `indx` on, page after page past the player's own and those with no
  /// readable base, then once round from the lowest `indx`. Fewer than `count` with no `error` means that no more
  /// bases exist, or none among the many profiles that a draw reads at most.
  Routine LoadReal(int count);
  /// Offline: `count` made-up ones.
  void Generate(int count);

 private:
  void Fill(int count);
  /// Keeps the base that `read` brought for `profile`, cleaned, if it has one. False when the read failed.
  bool Take(const CloudRequest& read, Keyed<OnlineUser>& profile, std::vector<Opponent>& found);

  CloudClient& cloud_;
  const Names& names_;
  Random& random_;
};

}  // namespace dunmere
