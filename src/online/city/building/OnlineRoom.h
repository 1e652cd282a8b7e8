#pragma once

#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "engine/world/Object.h"
#include "online/city/CityMarauderRules.h"
#include "online/city/CityPlanRules.h"
#include "online/city/fighters/OnlineSurvCity.h"
#include "online/city/fighters/OnlineZombieCity.h"

namespace dunmere {

struct Arena;

/// The size of a room above ground, wall to wall and slab to slab; basement rooms are lower.
inline constexpr Vec2 kCityRoomSize{6.975f, 2.4f};
inline constexpr float kCityBasementHeight = 2.25f;
/// The height of a figure's place above the top of its floor's slab.
inline constexpr float kCityStandHeight = 0.655f;
inline constexpr float kCitySlab = 0.14f;

/// What every room of one building shares.
struct CityRoomContext {
  Arena& arena;
  /// Draws the room's loot, its marauders and their loot. The game's own source of chance.
  Random& random;
  /// Where a zombie or a marauder of the room dies.
  std::function<void()> enemyDied = [] {};
};

/// One room of the city building: its walls, floor, doors and stairs, the dark that covers it until the squad comes
/// in, the enemies that wait there, its loot piles and a crack or none.
///
/// Spawn it with `world.Spawn<OnlineRoom>(context, cell, plan, isEntrance)`, then join its neighbours.
class OnlineRoom : public Object {
 public:
  OnlineRoom(World& world, CityRoomContext& context, CityCell cell, const CityRoomPlan& plan, bool isEntrance);

  const CityCell cell;
  const CityRoomPlan plan;
  const bool isEntrance;

  OnlineRoom* topRoom = nullptr;
  OnlineRoom* bottomRoom = nullptr;
  OnlineRoom* leftRoom = nullptr;
  OnlineRoom* rightRoom = nullptr;

  /// The height of a member's place, before his own offset.
  float StandY() const;
  float UpStairsX() const;
  float DownStairsX() const;
  float LeftDoorX() const { return Position().x + shape_.leftDoorX; }
  float RightDoorX() const { return Position().x + shape_.rightDoorX; }
  Rect Area() const;
  /// Where its loot spot's button stands, in the world.
  Vec2 LootAnchor(int spot) const;

  /// The squad has come in: its enemies wake, and the dark fades away once.
  void RoomOpened();
  /// The first room of a trip, which the squad enters from the street.
  void FirstRoomOpened();
  /// The squad has been sent on.
  void SquadLeft() { hasSquad_ = false; }
  /// The squad came through this door, which stays open.
  void OpenDoor(bool isLeft);

  bool IsCleaned() const { return isCleaned_; }
  /// Its buttons and loot buttons are shown: the squad stands in it and nothing there lives.
  bool ShowsButtons() const { return isCleaned_ && hasSquad_; }
  bool HasLoot(int spot) const { return lootsMatrix_[spot]; }
  /// Empties the spot; its pile stays, opened.
  std::optional<CityLoot> TakeLoot(int spot);
  /// The dead marauders of the room who still carry something.
  std::vector<OnlineSurvCity*> LootedBodies() const;
  /// What that dead marauder carried, taken from him.
  std::optional<CityLoot> TakeMarauderLoot(OnlineSurvCity& body);

  const std::vector<Handle<OnlineZombieCity>>& Zombies() const { return zombies_; }
  const std::vector<Handle<OnlineSurvCity>>& Marauders() const { return marauders_; }

  static constexpr int kLootSpots = 3;

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnDraw(DrawList& list) const override;

 private:
  void SpawnEnemies(const CityRoomFill& fill);
  Routine BlockFade();
  void DrawWalls(DrawList& list) const;
  void DrawFurniture(DrawList& list) const;
  void DrawStairs(DrawList& list) const;
  void DrawDoors(DrawList& list) const;
  void DrawLoot(DrawList& list) const;

  CityRoomContext& context_;
  CityRoomShape shape_;
  CityRoomFill fill_;
  std::array<bool, kLootSpots> lootsMatrix_{};
  std::array<CityLoot, kLootSpots> lootList_{};
  std::array<bool, kLootSpots> hasPile_{};
  std::vector<Handle<OnlineZombieCity>> zombies_;
  std::vector<Handle<OnlineSurvCity>> marauders_;
  /// The marauders' own records, which they outlive.
  std::deque<CityMarauder> marauderRecords_;
  int enemiesCount_ = 0;
  bool isOpened_ = false;
  bool isCleaned_;
  bool hasSquad_ = false;
  float cover_ = 1;
  std::array<bool, 2> openDoors_{};
};

}  // namespace dunmere
