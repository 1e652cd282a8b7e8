/*
 * Settles the single moments of a fight: a hit, a burial, a dropped item, the wear of a barricade
 * and the cut of spikes. Nothing is kept here between calls; results go into the references passed
 * in, into the record or back to the caller.
 */
#include "classic/rules/FightRules.h"

#include <algorithm>

#include "classic/rules/ClassicGunRules.h"

namespace dunmere::classic {
namespace {

constexpr float kBarricadeStep = 200;
constexpr float kSpikesDamagePerGrade = 20;
constexpr int kSpikesDelay = 5;

}  // namespace

// Damage past zero is not carried over a rescue: health 10 hit for 30 falls to -20, then one
// medkit sets it to 100. On death, health stays negative.
HitResult TakeHit(int& health, int damage, int& medkits) {
  health -= damage;
  if (health >= 0) return HitResult::Standing;
  if (medkits > 0) {
    medkits -= 1;
    health = kFullHealth;
    return HitResult::Rescued;
  }
  return HitResult::Dead;
}

void BuryPerson(KVMRXML& record, std::string_view id, std::string_view gunOwner) {
  // Must come before the removal or not depend on it: the gun is found by id alone and passes to
  // gunOwner, where an empty name means storage.
  if (Guns* gun = GunOf(record, id)) gun->Owner = std::string(gunOwner);
  std::erase_if(record.people, [id](const People& person) { return person.ID == id; });
  record.dead += 1;
}

Loot DropLoot(KVMRXML& record, Random& random) {
  struct Kind {
    int KVMRXML::* field;
    int min, max;
  };
  static constexpr Kind kKinds[] = {{&KVMRXML::bullets, 1, 5}, {&KVMRXML::food, 1, 3},  {&KVMRXML::water, 1, 3},
                                    {&KVMRXML::medkits, 1, 2}, {&KVMRXML::metal, 1, 3}, {&KVMRXML::wood, 1, 3},
                                    {&KVMRXML::stone, 1, 3}};
  Loot loot{.kind = random.Range(1, 8)};
  const Kind& kind = kKinds[loot.kind - 1];
  // The maximum is exclusive, so a 1 to 2 kind can only give 1 and needs no draw, while bullets
  // give 1 to 4.
  loot.amount = kind.min + 1 == kind.max ? kind.min : random.Range(kind.min, kind.max);
  record.*kind.field += loot.amount;
  return loot;
}

int Grade(BlocksType type) { return ToIndex(type) + 1; }
int Grade(PinsType type) { return ToIndex(type) + 1; }

int BarricadeState(float health, int grade) {
  // Each grade adds 200 health to a step: at grade 2, below 400 is broken, 400 up to 800 is
  // damaged, and 800 or more is whole.
  const float share = health / (kBarricadeStep * static_cast<float>(grade));
  if (share < 1) return 2;
  return share < 2 ? 1 : 0;
}

// Reports only the crossing of a limit: at grade 1, 450 to 350 passes 400 and gives 1, while 350
// to 300 gives -1.
int BarricadeStateAfter(float before, float after, int grade) {
  if (after >= before) return -1;
  const float damaged = 2 * kBarricadeStep * static_cast<float>(grade);
  const float broken = kBarricadeStep * static_cast<float>(grade);
  if (before >= damaged && after < damaged) return 1;
  if (before >= broken && after < broken) return 2;
  return -1;
}

SpikesStats SpikesOf(PinsType type) {
  const int grade = Grade(type);
  // The division is done in whole numbers before the cast, so grades 1, 2 and 3 wait 5, 2 and 1
  // seconds.
  return {kSpikesDamagePerGrade * static_cast<float>(grade), static_cast<float>(kSpikesDelay / grade)};
}

}  // namespace dunmere::classic
