#pragma once

#include "online/combat/actors/Fighter.h"
#include "online/combat/actors/Route.h"

namespace dunmere {

/// What the raid or the lab tells a survivor before he starts, besides his row of the record.
struct SurvRaidSpawn {
  /// One of another player's survivors, who holds his place in that player's base.
  bool isDefender = false;
  /// An attacker at another player's base, where no zombie hears him.
  bool isOnline = false;
  /// In the lab nobody has a specialisation.
  bool isLab = false;
  /// His index in his record's `ppl`.
  int sortingID = 0;
};

/// A survivor in a raid's fight or the lab's. An attacker walks the house from its left end, up and down its lifts,
/// and beats on the defences in his way; a defender stands where his base has him, and steps towards attackers out of
/// his reach.
///
/// Spawn him with `world.Spawn<OnlineSurvRaid>(arena, record, person, spawn)`, place him, and keep him inactive until
/// he is to start. `record` holds him and his gun and pays for his shots and medkits: the player's live record for an
/// attacker, the opponent's copy for a defender. It must outlive him.
class OnlineSurvRaid : public Fighter {
 public:
  /// An attacker's walking pace, in world units a second.
  static constexpr float kWalkSpeed = 0.8f;

  OnlineSurvRaid(World& world, Arena& arena, KVMRJSON& record, const OnlinePeople& person, const SurvRaidSpawn& spawn);

  const bool isDefender;
  const bool isOnline;
  const bool isLab;
  const int sortingID;

  bool IsWalking() const { return isWalk_ || isAlerted_; }
  /// Chooses where to walk: an enemy on his floor, a lift, a defence, the far end of the house.
  void CheckDestination();
  void StopWalk();
  /// Wakes the zombies within that reach, which then go for the nearest survivor that they see.
  void AlertZombies(float alertDistance);

  void TakeBlow(float damageHit, Blow blow, std::string_view killerID = {}) override;

  /// A raid's survivors, by side.
  static FighterStyle StyleOf(const SurvRaidSpawn& spawn);

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnContactBegin(Object& other) override;
  void OnContactEnd(Object& other) override;

  void OnEngage() override { StopWalk(); }
  /// A defender who punches goes on with the step he was taking.
  void OnPunchFound() override {
    if (!isDefender) StopWalk();
  }
  void OnNoTarget() override;
  void OnNoise(float heardWithin) override;

 private:
  void Walk();
  void Advance();
  Routine Ride();
  /// Takes it on as the defence in his way, if it is one.
  bool Batter(Object* object);
  Routine RBlockX();

  Route route_;
  Handle<Target> fence_;
  float destinationX_ = 0;
  bool isWalk_ = false;
  bool isAlerted_ = false;
};

}  // namespace dunmere
