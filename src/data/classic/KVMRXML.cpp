/*
 * Brings a record of any origin into the ranges the game relies on, then repairs the links between
 * people and guns. Numbers are bounded and unknown kinds replaced first; the links follow, matched
 * by ID.
 */
#include "data/classic/KVMRXML.h"

#include "data/records/EntryCheck.h"
#include "data/records/Limits.h"

namespace dunmere {
namespace {

using entry_check::Bound;

/// Levels here only add to a gun's numbers, and go far beyond the online game's.
constexpr int kMaxClassicGunLevel = 100'000;
constexpr int kMaxBuilt = 100'000;

void CheckPeopleAndGuns(KVMRXML& record) {
  // Goes before armed is filled, so that somebody whose only gun is of an unknown type gets a
  // Makarov below.
  std::erase_if(record.guns, [](const Guns& gun) { return !InRange(gun.Gun); });
  std::set<std::string> armed;
  for (const Guns& gun : record.guns) armed.insert(gun.Owner);

  entry_check::UniqueIds ids(People::kIdLength);
  std::set<std::string> owners = {std::string(Guns::kLeftOnRaid)};
  const auto check = [&](People& person, bool isPlayer) {
    Bound(0, kLookCount - 1, person.Head, person.Body, person.Legs);
    // A player not made yet claims no ID and gets no gun.
    if (isPlayer && !person.Name) return;
    person.isPlayer = isPlayer;
    // The ID is settled before it is recorded as an owner and given to a new gun.
    ids.Claim(person.ID);
    owners.insert(person.ID);
    if (!armed.contains(person.ID)) record.guns.push_back({GunType::Makarov, 0, person.ID});
  };
  check(record.player, true);
  for (People& person : record.people) check(person, false);

  for (Guns& gun : record.guns) {
    Bound(0, kMaxClassicGunLevel, gun.Lvl);
    // A gun whose owner does not exist goes to storage. This waits until check has seen everybody,
    // or guns of people still to come would lose their owner.
    if (!owners.contains(gun.Owner)) gun.Owner.clear();
  }
}

}  // namespace

void KVMRXML::Sanitize() {
  Bound(0, kMaxDay, day);
  Bound(0, kMaxCounter, totalkilled, totaldays, totaldead, killed, dead, actions, raidmaxtime, raidcurrenttime);
  Bound(0, kMaxCounter, bullets, food, water, wood, stone, metal, medkits, raidmedkits, raidbullets);
  Bound(0, kMaxBuilt, beds, traps, filters);
  Bound(0, 1, tools);
  Bound<float>(-kMaxCounter, kMaxCounter, blocksHealth, pinsHealth);
  if (!InRange(blocksType)) blocksType = BlocksType::Wood;
  if (!InRange(pinsType)) pinsType = PinsType::Short;
  CheckPeopleAndGuns(*this);
}

}  // namespace dunmere
