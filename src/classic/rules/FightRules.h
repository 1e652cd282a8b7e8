#pragma once

#include "core/Random.h"
#include "data/classic/KVMRXML.h"

// What the classic fighters and defences do to the record and to one another.

namespace dunmere::classic {

inline constexpr int kFullHealth = 100;

/// A hit on a survivor. Health 0 still stands; below it a medkit brings him back to full, or he dies.
enum class HitResult { Standing, Rescued, Dead };
HitResult TakeHit(int& health, int damage, int& medkits);

/// Removes a fallen survivor; his gun goes to storage. A raid sends it home as the fallen's.
void BuryPerson(KVMRXML& record, std::string_view id, std::string_view gunOwner = "");

/// A killed zombie's loot, 1 to 7: bullets, food, water, medkits, metal, wood, stone.
struct Loot {
  int kind = 0;
  int amount = 0;
};
Loot DropLoot(KVMRXML& record, Random& random);

/// A barricade's grade: 1 wood, 2 stone, 3 iron. Spikes likewise: short, long, circular.
int Grade(BlocksType type);
int Grade(PinsType type);
/// The picture of a barricade at some health: 0 whole, 1 damaged, 2 broken.
int BarricadeState(float health, int grade);
/// The picture after a hit from `before` to `after`, or -1 when it stays.
int BarricadeStateAfter(float before, float after, int grade);

struct SpikesStats {
  float damage = 0;
  float delay = 0;  ///< Seconds between two cuts.
};
SpikesStats SpikesOf(PinsType type);

}  // namespace dunmere::classic
