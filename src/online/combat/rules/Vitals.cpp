/*
 * Settles a hit on a survivor in up to three steps: a dodge, a wound, and a rescue by medkit. The
 * medkit count belongs to the caller and is lowered in place.
 */
#include "online/combat/rules/Vitals.h"

namespace dunmere {
namespace {

constexpr int kMostPoints = 10;
constexpr float kBaseHealth = 100;
constexpr float kHealthPerPoint = 20;
constexpr float kBaseHandDamage = 20;
constexpr float kDodgePerPoint = 0.05f;
constexpr float kRescueFailChance = 0.05f;
constexpr float kMedicSavingChance = 0.25f;

}  // namespace

Vitals::Vitals(const OnlinePeople& person) {
  // Must come first, since full health depends on HP: 0 points give 100, 10 give 300.
  ReadStats(person);
  Health = MaxHealth();
}

void Vitals::ReadStats(const OnlinePeople& person) {
  ST = std::clamp(person.st, 0, kMostPoints);
  HP = std::clamp(person.hp, 0, kMostPoints);
  LV = std::clamp(person.lv, 0, kMostPoints);
  spec = person.spec;
}

float Vitals::MaxHealth() const { return static_cast<float>(HP) * kHealthPerPoint + kBaseHealth; }

float Vitals::HandDamage() const { return static_cast<float>(ST) * kDamagePerStrength + kBaseHandDamage; }

Vitals::Outcome Vitals::TakeDamage(float damageHit, int& medkits, bool rescueCanFail, Random& random) {
  return Dodges(random.Value()) ? Outcome::Dodged : Wound(damageHit, medkits, rescueCanFail, random);
}

// Ten points dodge half of the hits, none dodge nothing.
bool Vitals::Dodges(float roll) const { return roll < static_cast<float>(LV) * kDodgePerPoint; }

Vitals::Outcome Vitals::Wound(float damageHit, int& medkits, bool rescueCanFail, Random& random) {
  Health -= damageHit;
  // Exactly 0 is still alive.
  if (Health >= 0) return Outcome::Hurt;
  // The roll is made even when a rescue cannot fail, but not when there are no medkits.
  if (medkits <= 0 || (random.Value() < kRescueFailChance && rescueCanFail)) return Outcome::Killed;

  Health = MaxHealth();
  // Even a free rescue needs a medkit in stock, because the check above comes first.
  if (spec == PeopleSpec::Medic && random.Chance(kMedicSavingChance)) return Outcome::RescuedForFree;
  --medkits;
  return Outcome::Rescued;
}

}  // namespace dunmere
