/*
 * Keeps the houses that a raid can fight in: generated ones in a list for each kind, together with
 * their plans, and opponents' bases in a list that runs parallel to `opponents_`. A target's
 * `houseID` is an index into one of these lists, so they are emptied as a whole and never lose a
 * single entry. The lookups answer an index out of range with null, and callers have to expect
 * that.
 */
#include "online/raid/houses/RaidHouses.h"

#include "core/Locale.h"
#include "engine/world/World.h"
#include "online/raid/fighters/OnlineZombieRaid.h"
#include "online/raid/houses/HouseArt.h"
#include "online/raid/houses/OnlineLockedPeople.h"
#include "online/raid/houses/RaidFurnishing.h"
#include "online/raid/opponents/OpponentBase.h"

namespace dunmere {
namespace {

void Demolish(Handle<House>& house) {
  // The house may be gone already, in which case the handle gives null and is merely emptied.
  if (House* standing = house.Get()) standing->Destroy();
  house = {};
}

}  // namespace

std::vector<RaidHouses::Built>& RaidHouses::ListOf(RaidHouseKind kind) {
  switch (kind) {
    case RaidHouseKind::Military: return militaryHouses_;
    case RaidHouseKind::People: return peopleHouses_;
    case RaidHouseKind::Destroyed: break;
  }
  return destroyedHouses_;
}

const std::vector<RaidHouses::Built>& RaidHouses::ListOf(RaidHouseKind kind) const {
  // The other overload picks a list and changes nothing, so both can share its switch, and the
  // result is const again for the caller.
  return const_cast<RaidHouses&>(*this).ListOf(kind);
}

// Clears generated houses only. Opponents' bases stay until `SetOpponents` replaces them.
void RaidHouses::ClearHouses() {
  for (const RaidHouseKind kind : {RaidHouseKind::Destroyed, RaidHouseKind::Military, RaidHouseKind::People}) {
    for (Built& built : ListOf(kind)) Demolish(built.house);
    ListOf(kind).clear();
  }
}

void RaidHouses::Generate(RaidHouseKind kind, Random& random) {
  const HouseDraw draw{.art = ArtOf(kind),
                       .day = arena_.kvmrjson.day,
                       .isRussian = Locale::currentLanguage == Locale::Lang::RU,
                       .names = arena_.tables.names};
  Add(PlanHouse(kind, draw, random));
}

House& RaidHouses::Add(HousePlan plan) {
  // Building comes first, because the plan is then moved into the list, where `PlanOf` finds it
  // under the same index as its house.
  House& house = Build(plan);
  ListOf(plan.kind).push_back({std::move(plan), house});
  return house;
}

House& RaidHouses::Build(const HousePlan& plan) {
  World& world = arena_.world;
  House& house = world.Spawn<House>();
  house.LoadRooms(plan.rooms);
  house.SetLook({.rooms = plan.roomPictures, .isLit = plan.kind == RaidHouseKind::Military});
  world.Spawn<RaidFurnishing>(house, plan);

  for (const DefenderPlan& defender : plan.defenders) {
    auto& zombie = world.Spawn<OnlineZombieRaid>(arena_, ZombieRaidSpawn{.isDefender = true,
                                                                         .isMilitary = defender.isMilitary,
                                                                         .isLab = defender.isLab,
                                                                         .ztype = defender.ztype,
                                                                         .minX = defender.minX,
                                                                         .maxX = defender.maxX,
                                                                         .depth = defender.depth});
    // The plan's positions are in the house's own space, which is why each zombie becomes a child
    // of the house.
    zombie.SetParent(&house);
    zombie.position = defender.position;
    zombie.zhealth = defender.zhealth;
    zombie.damage = defender.damage;
  }
  for (int i = 0; i < Count(plan.locked); ++i) {
    const LockedPlan& locked = plan.locked[i];
    // The index serves as `sortingID`, which keeps the draw orders of captives on one roof apart.
    auto& figure = world.Spawn<OnlineLockedPeople>(arena_.tables, locked.person, locked.gun, i);
    figure.SetParent(&house);
    figure.position = locked.position;
    if (locked.isMirrored) figure.scale.x = -1;
  }
  // A finished house is left inactive, so whoever wants it in play has to switch it on.
  house.SetActive(false);
  return house;
}

void RaidHouses::SetOpponents(std::vector<Opponent> opponents) {
  // The old bases are destroyed before their opponents are replaced, so no base is left standing
  // for an opponent who is gone.
  for (Handle<House>& house : onlineHouses_) Demolish(house);
  onlineHouses_.clear();
  opponents_ = std::move(opponents);
  for (Opponent& opponent : opponents_) {
    // Bases are built from the stored opponents in their order, so one index means the same
    // opponent in both lists. The last argument is true only outside offline mode and for an
    // opponent who was not generated.
    onlineHouses_.emplace_back(BuildOpponentBase(arena_, opponent, !offlineMode_ && !opponent.IsGenerated()));
  }
}

House* RaidHouses::Find(const RaidTarget& target) const {
  if (target.isOnline) {
    // Null also comes back for a valid index whose house has since been destroyed.
    return target.houseID >= 0 && target.houseID < Count(onlineHouses_) ? onlineHouses_[target.houseID].Get() : nullptr;
  }
  const std::vector<Built>& list = ListOf(target.kind);
  return target.houseID >= 0 && target.houseID < Count(list) ? list[target.houseID].house.Get() : nullptr;
}

const HousePlan* RaidHouses::PlanOf(const RaidTarget& target) const {
  const std::vector<Built>& list = ListOf(target.kind);
  // An online target's index may be valid in a generated list too, so without the `isOnline` test
  // it would get the plan of an unrelated house.
  if (target.isOnline || target.houseID < 0 || target.houseID >= Count(list)) return nullptr;
  // This points into a vector, so it must not be kept while houses of this kind are added or
  // cleared.
  return &list[target.houseID].plan;
}

const Opponent* RaidHouses::OpponentOf(const RaidTarget& target) const {
  if (!target.isOnline || target.houseID < 0 || target.houseID >= Count(opponents_)) return nullptr;
  return &opponents_[target.houseID];
}

}  // namespace dunmere
