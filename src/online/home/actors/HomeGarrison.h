#pragma once

#include <vector>

#include "online/combat/Arena.h"
#include "online/combat/defences/OnlineFence.h"
#include "online/combat/defences/OnlineGenerator.h"
#include "online/home/actors/OnlineSurv.h"
#include "online/home/actors/OnlineZombie.h"

namespace dunmere {

/// Everyone and everything that fights at the base: makes them from the record, and writes them back into it.
class HomeGarrison {
 public:
  explicit HomeGarrison(Arena& arena);

  /// How the survivors that it makes hold their guns; the home's own by default.
  FighterStyle survivorStyle;

  void LoadPeople();
  /// Makes one survivor of the record, and leaves those who stand where they are.
  OnlineSurv& AddPerson(const OnlinePeople& person);
  /// Makes one defence of the record.
  OnlineFence& AddFence(const OnlineFences& stored);
  /// Makes the figures anew, which also heals them.
  void ReloadPeople();
  void LoadFences();
  void ReloadFences();
  /// Shows, and upgrades, the generator as the record has it. Call it again after either is built.
  void LoadGenerator();

  /// The living, in the order of their creation.
  std::vector<OnlineSurv*> Survs() const;
  std::vector<OnlineFence*> Fences() const;
  /// Inactive until one is built.
  OnlineGenerator& Generator() const { return generator_; }
  CombatEffects& Effects() const { return arena_.effects; }

  /// Survivors read their guns and stats again, and open fire.
  void StartFight();
  /// Survivors hold their fire, and turrets go back to rest.
  void EndFight();
  /// Sets one off from the far end of the road.
  OnlineZombie& SpawnZombie(ZombieType ztype, float zhealth, float damage = kZombieDamage);
  /// The dead count until their bodies are gone.
  bool HasZombies() const;

  /// Placement mode: everyone can be dragged, and defences show their repair bars.
  void EnableMove();
  void DisableMove();

  /// Writes where each survivor stands into `ppl`.
  void SnapshotPeople();
  /// Writes `fncs` anew from the defences that stand.
  void SnapshotFences();

 private:
  void SetMoveMode(bool isOn);

  Arena& arena_;
  OnlineGenerator& generator_;
};

}  // namespace dunmere
