#pragma once

#include <string>
#include <vector>

#include "data/cloud/CloudClient.h"
#include "engine/routine/Routine.h"

namespace dunmere {

/// The players' scores on the cloud: the table of the best, and the player's own entry in it. The panels run its
/// routines; after each, `HasFailed` tells whether the cloud failed it, and then it stopped there.
class Ratings {
 public:
  explicit Ratings(CloudClient& cloud) : cloud_(cloud) {}

  /// Reads the player's profile alone: `Mine` has it, if there is one.
  Routine ReadMine();
  bool HasProfile() const { return hasProfile_; }
  /// Reads the player's profile and then the table; a profile with a nick enters its score in the table first.
  Routine ReadTable();
  const OnlineUser& Mine() const { return mine_; }
  /// The lowest score first.
  std::vector<Keyed<OnlineUser>> TakeTable() { return std::move(table_); }

  /// Adds `points` to the score of a player who has a nick; one without keeps none.
  Routine AddScore(int points);
  /// Writes the profile's score, and its entry in the table. A scene's save does so for a player with a nick.
  Routine WriteScore(OnlineUser profile);

  bool HasFailed() const { return hasFailed_; }
  const std::string& Error() const { return error_; }

 private:
  /// False, with the error kept, after a failure.
  bool Succeeded(const CloudRequest& request);

  CloudClient& cloud_;
  OnlineUser mine_;
  bool hasProfile_ = false;
  std::vector<Keyed<OnlineUser>> table_;
  bool hasFailed_ = false;
  std::string error_;
};

}  // namespace dunmere
