#pragma once

#include <functional>
#include <optional>

#include "online/combat/actors/Fighter.h"

namespace dunmere {

/// What the city tells a fighter before he starts, besides his row of the record.
struct SurvCitySpawn {
  /// An armed stranger of a room, who fights the squad. Otherwise a member of the squad.
  bool isMarauder = false;
  /// A marauder's body stays until the squad takes what he carried.
  bool hasLoot = false;
};

/// A fighter in a city building: a member of the player's squad, who walks where the rooms' doors and stairs send him,
/// or a marauder of a room, who waits for the squad there. Both turn on the first enemy along their floor and fight it
/// with whatever they carry.
///
/// Spawn him with `world.Spawn<OnlineSurvCity>(arena, record, person, spawn)`: the player's live record for a member,
/// the marauder's own for a marauder. It must outlive him.
class OnlineSurvCity : public Fighter {
 public:
  static constexpr float kWalkSpeed = 0.8f;
  /// From the foot of the stairs to the floor above or below.
  static constexpr float kClimbSeconds = 1.2f;
  static constexpr float kCorpseSeconds = 2;

  OnlineSurvCity(World& world, Arena& arena, KVMRJSON& record, const OnlinePeople& person, const SurvCitySpawn& spawn);

  const bool isMarauder;

  /// Walks to `x` along his floor. One who still owes a climb makes it first, and then follows this.
  void SetDestination(float x);
  /// Walks to the stairs at `x`, and climbs to the floor on which his feet stand at `y`.
  void SetClimb(float x, float y);
  /// The next walk that he finishes, climb included, tells `opened`.
  void OpenOnArrival(std::function<void()> opened);
  /// What he was to tell on arrival, which he no longer will. A dead leader's goes to the next one who lives.
  std::function<void()> TakeOpening() { return std::exchange(opened_, nullptr); }
  /// Turns to the nearest enemy along his floor, to the right first, and walks to it. Nothing seen, he takes up the
  /// walk that he was sent on, if a fight stopped it.
  void CheckEnemies();
  /// A dead marauder's loot has been taken: his body goes soon after.
  void GetLoot();

  bool IsWalking() const { return isWalk_; }
  /// Sent somewhere and not there yet, though a fight may hold him.
  bool IsOnTheWay() const { return order_.has_value() || IsClimbing(); }
  bool IsClimbing() const { return climbY_.has_value() || inLift_; }
  bool HasLoot() const { return hasLoot_; }

  /// Told once, when he dies, after the record has lost him.
  std::function<void()> died = [] {};

  static FighterStyle StyleOf(const SurvCitySpawn& spawn);

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnEngage() override { StopWalk(); }
  void OnNoTarget() override { CheckEnemies(); }
  void OnDeath() override;

 private:
  struct Order {
    float x;
    std::optional<float> climbY;
  };

  void Give(const Order& order);
  void WalkTo(float x);
  void StopWalk();
  void Arrive();
  Routine Climb(float y);
  void Opened();

  float destinationX_ = 0;
  /// The walk that he was sent on, until he is there.
  std::optional<Order> order_;
  std::optional<float> climbY_;
  /// An order given while he climbed.
  std::optional<Order> next_;
  std::function<void()> opened_;
  bool isWalk_ = false;
  bool hasLoot_;
};

}  // namespace dunmere
