#pragma once

#include <functional>
#include <set>
#include <vector>

#include "online/city/building/CityBuilding.h"
#include "online/city/fighters/CitySquad.h"
#include "online/outing/settlement/Settlement.h"

namespace dunmere {

/// A way out of the room that the squad stands in.
enum class CityMove { UpStairs, DownStairs, DoorLeft, DoorRight };

/// One trip into a city building: the building itself, the squad sent in and moved from room to room, what it
/// picks up and what it spends. One attack a trip.
class CityTrip {
 public:
  /// `random` draws the building, its enemies, its loot and the squad's steps.
  CityTrip(World& world, Arena& arena, Random& random);
  CityTrip(const CityTrip&) = delete;
  CityTrip& operator=(const CityTrip&) = delete;

  CityRoomContext rooms;
  CityBuilding& building;

  /// A find, already credited if it is counted at pick-up.
  std::function<void(const CityLoot&)> lootFound = [](const CityLoot&) {};
  /// An order has been given: through a door, into a room not yet cleared when `isDoorToEnemies`.
  std::function<void(CityMove move, bool isDoorToEnemies)> moved = [](CityMove, bool) {};
  /// The last member of the squad has died.
  std::function<void()> squadGone = [] {};

  /// Only a survivor who holds a gun goes into the building.
  static bool CanSend(const KVMRJSON& base, int row);
  /// Sends in the survivors of these rows of `ppl` that it can. Does nothing, and says so, with none of them or after
  /// an attack.
  bool AttackStart(const std::set<int>& rows);
  bool IsAttack() const { return isAttack_; }
  bool HasStarted() const { return hasStarted_; }
  /// The attack is over, whoever is left.
  void Stop() { isAttack_ = false; }
  int PeopleCount() const { return squad_.Alive(); }
  const CitySquad& Squad() const { return squad_; }

  /// Every frame, after the fighters.
  void Update();

  /// Where the squad stands or is going.
  OnlineRoom* Current() const { return current_; }
  /// The squad stands in a room with nothing left alive in it.
  bool IsReady() const;
  /// Whether that way leads anywhere from the present room.
  bool CanMove(CityMove move) const;
  void Move(CityMove move);
  void TakeLoot(int spot);
  void TakeMarauderLoot(OnlineSurvCity& body);

  const std::vector<CityLoot>& LootList() const { return lootList_; }
  const OutingLosses& Losses() const { return losses_; }

 private:
  OnlineRoom* Target(CityMove move) const;
  void Collect(const CityLoot& loot);

  World& world_;
  Arena& arena_;
  Random& random_;
  CitySquad squad_;
  OnlineRoom* current_ = nullptr;
  std::vector<CityLoot> lootList_;
  OutingLosses losses_;
  bool isAttack_ = false;
  bool hasStarted_ = false;
};

}  // namespace dunmere
