#pragma once

#include <functional>
#include <vector>

#include "classic/fighters/ClassicShooter.h"
#include "classic/fighters/ClassicZombie.h"
#include "classic/rules/RaidRules.h"
#include "data/tables/Tables.h"

namespace dunmere::classic {

/// A room's fight: the team on the right, the zombies walking in from the left, and who is left of either.
class RaidFight {
 public:
  RaidFight(World& world, KVMRXML& record, RaidRun& run, const Tables& tables);
  RaidFight(const RaidFight&) = delete;
  RaidFight& operator=(const RaidFight&) = delete;
  ~RaidFight() { Clear(); }

  /// The room's zombies at their spots, and the team in its lanes.
  void Start(const Room& room, Random& random);
  /// Whether either side is gone. The fallen of the team stay in the room, so a team without the player that has
  /// fallen to the last man leaves the zombies the room.
  bool IsDecided() const;
  bool ZombiesLeft() const;
  /// Takes everyone out of the room, the fallen too.
  void Clear();

  /// After the raid's stock changed.
  std::function<void()> onStock;
  /// The player fell: the run is over.
  std::function<void()> onPlayerDown;
  /// A member of the team fell, and is out of the record.
  std::function<void()> onFallen;

 private:
  World& world_;
  KVMRXML& record_;
  RaidRun& run_;
  const Tables& tables_;
  std::vector<Handle<ClassicShooter>> team_;
  std::vector<Handle<ClassicZombie>> zombies_;
};

}  // namespace dunmere::classic
