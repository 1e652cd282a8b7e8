#pragma once

#include <string>
#include <vector>

#include "data/cloud/CloudClient.h"
#include "engine/routine/Routine.h"
#include "online/scene/LastCloudOutcome.h"

namespace dunmere {

/// The players' scores on the cloud: the table of the best, and the player's own entry in it. The panels run its
/// routines.
class Ratings : public LastCloudOutcome {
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

 private:
  CloudClient& cloud_;
  OnlineUser mine_;
  bool hasProfile_ = false;
  std::vector<Keyed<OnlineUser>> table_;
};

}  // namespace dunmere
