#pragma once

#include "online/combat/actors/ZombieBody.h"

namespace dunmere {

/// What the raid or the lab tells a zombie before it starts.
struct ZombieRaidSpawn {
  /// A zombie of the house or the lab. Otherwise one of the player's pen zombies, sent against another player's base.
  bool isDefender = true;
  /// Wears a soldier's look: the zombies of military houses and of the lab.
  bool isMilitary = false;
  /// In the lab even a defence's hit can be a headshot.
  bool isLab = false;
  /// Only a house's defenders are of a special kind.
  ZombieType ztype = ZombieType::Normal;
  /// A defender walks to and fro between these, until it sees a survivor.
  float minX = 0;
  float maxX = 0;
  /// 2, 3 or 4: the deeper it stands, the later it is drawn.
  int depth = 3;

  /// A pen zombie's row of the player's `zmbs`: its look, level and id.
  int skin = 0;
  int lvl = 0;
  std::string zombieID;
};

/// A zombie in a raid's fight or the lab's. A defender patrols or stands still until it sees a survivor; a pen zombie
/// walks the base from its left end, up its lifts, and bites the defenders and the defences it meets.
///
/// Spawn it with `world.Spawn<OnlineZombieRaid>(arena, spawn)`, place it, set `zhealth` and `damage`, and keep it
/// inactive until it is to start. Kills and losses go into the arena's record, which is the player's.
class OnlineZombieRaid : public ZombieBody {
 public:
  /// The looks that are soldiers.
  static constexpr std::array<int, 6> kMilitaryLooks = {2, 6, 17, 19, 21, 25};

  OnlineZombieRaid(World& world, Arena& arena, const ZombieRaidSpawn& spawn);

  const bool isDefender;
  const bool isMilitary;
  const std::string zombieID;
  const int lvl;
  /// A pen zombie's health at its start, for its bar.
  float maxhealth = 0;

  void CheckDestination() override;
  /// A pen zombie's bar, 0 to 1.
  float HealthShare() const;

  static ZombieStyle StyleOf(const ZombieRaidSpawn& spawn);

 protected:
  void OnStart() override;
  void OnDeath() override;
  void OnDraw(DrawList& list) const override;

 private:
  const float minX_;
  const float maxX_;
};

}  // namespace dunmere
