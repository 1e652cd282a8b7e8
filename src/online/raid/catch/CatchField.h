#pragma once

#include "online/outing/OutingResultPanel.h"
#include "online/raid/catch/Scope.h"

namespace dunmere {

/// A zombie catch on the map: a field of wandering zombies, the sight to dart them with, and the catch taken home to
/// the pens.
class CatchField {
 public:
  CatchField(RaidContext& raid, OutingResultPanel& awardPanel);

  /// The event is done with.
  std::function<void(int houseID)> disableEvent = [](int) {};

  /// Unless the raid time or the pens say no, spends a raid action and opens the field.
  void CatchZombies(int houseID);
  /// Clears the field and puts the catch into the pens while there is room.
  void CloseCatchZombies();

  Scope& GetScope() { return scope_; }
  const std::vector<OnlineZZ>& Caught() const { return catchedZombies_; }

 private:
  void SpawnField();

  RaidContext& raid_;
  OutingResultPanel& awardPanel_;
  Scope scope_{raid_};
  int currentHouse_ = 0;
  std::vector<OnlineZZ> catchedZombies_;
  std::vector<Object*> scenery_;
};

}  // namespace dunmere
