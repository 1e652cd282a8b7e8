#pragma once

#include <vector>

#include "data/records/Item.h"
#include "data/records/KVMRJSON.h"

namespace dunmere {

/// One line of what an outing cost or brought home. It is plain data: the result panel words and pictures it.
struct SettlementLine {
  enum class Kind {
    Spent,       ///< `count` of `item` used up.
    Died,        ///< `person` was killed.
    Fell,        ///< `person` was killed, and is told as one of the outing's losses by name alone.
    GunLost,     ///< `gun`, which was a dead survivor's, is gone with him.
    ZombieLost,  ///< `zombie`, of the pens, was killed.
    Found,       ///< `count` of `item` came in.
    GunFound,    ///< `gun`, now in storage.
    Joined,      ///< `person` joined the base.
    Caught,      ///< `zombie` went into the pens.
    Card,        ///< `card`, among the free cards.
    Scheme,      ///< The scheme of weapon `slot` rose to level `count`.
    Tool,        ///< One tool for gathering place `slot`, in the order of `kGatheringPlaces`.
    Clover,      ///< A second chance.
    QuestMap,    ///< The global quest's map is complete.
    Scientist,   ///< The lab's scientist is free.
  };

  Kind kind = Kind::Found;
  Item item = Item::Bullets;
  int count = 1;
  OnlineGuns gun;
  OnlinePeople person;
  OnlineZZ zombie;
  CardOptions card;
  int slot = 0;

  static SettlementLine Spent(Item item, int count) { return {.kind = Kind::Spent, .item = item, .count = count}; }
  static SettlementLine Found(Item item, int count) { return {.kind = Kind::Found, .item = item, .count = count}; }

  /// What the squad lost, as against what it found.
  bool IsLoss() const;
};

using Settlement = std::vector<SettlementLine>;

/// What becomes of the guns of those who died: each outing scene has its rule.
enum class DeadGuns {
  ToStorage,
  Lost,
  /// Into storage while anybody is left at the base; with the last survivor they are lost too.
  ToStorageWhileAnyLives,
};

/// What an outing had when it began, and whom it lost.
struct OutingLosses {
  int startBullets = 0;
  int startMedkits = 0;
  int startFuel = 0;
  /// They have already left `ppl` and `zmbs`.
  std::vector<OnlinePeople> lostPeople;
  std::vector<OnlineZZ> lostZombies;

  static OutingLosses Begin(const KVMRJSON& base) {
    return {.startBullets = base.blts, .startMedkits = base.meds, .startFuel = base.fuel};
  }
};

/// What the outing spent and whom it lost, and the guns of the dead as `deadGuns` has them, which it writes into the
/// record.
Settlement CountLosses(KVMRJSON& base, const OutingLosses& losses, DeadGuns deadGuns);

/// A pen zombie comes home with half of the health that it lost, and a level to match. Gives its new health.
float HealWounds(OnlineZZ& zombie, float health);

}  // namespace dunmere
