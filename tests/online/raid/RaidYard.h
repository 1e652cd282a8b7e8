#pragma once

#include <gmock/gmock.h>

#include "online/combat/Arena.h"
#include "online/combat/house/House.h"
#include "online/combat/rules/Casualties.h"
#include "online/raid/fighters/OnlineSurvRaid.h"
#include "online/raid/fighters/OnlineZombieRaid.h"
#include "online/raid/opponents/OpponentBase.h"
#include "support/GameData.h"
#include "support/WorldTest.h"

namespace dunmere {

/// A zombie's health that only a headshot ends.
inline constexpr float kTough = 100000;

/// A raid's fight with no controller: the player's record, the squad and what it attacks.
class RaidYard : public WorldTest {
 protected:
  RaidYard() {
    arena.survivorDied = [this](const OnlinePeople& person) { lostPeople.push_back(person); };
  }

  /// A house to fight in, shown. Build either this or opponents' bases.
  House& OpenHouse(int rooms) {
    House& house = world.Spawn<House>();
    house.LoadRooms(rooms);
    return house;
  }

  /// One of the player's survivors, with a new gun, sent in from the left.
  OnlineSurvRaid& Attacker(GunType gun, float x = -14, bool isOnline = false, PeopleSpec spec = PeopleSpec::None) {
    const std::string id = "a" + std::to_string(player.ppl.size() + lostPeople.size());
    player.guns.push_back({gun, id, 100, 0});
    const OnlinePeople& person = player.ppl.emplace_back(
        OnlinePeople{.skin = Count(player.ppl) % kLookCount, .id = id, .exp = "0.00", .spec = spec});
    auto& surv = world.Spawn<OnlineSurvRaid>(arena, player, person, SurvRaidSpawn{.isOnline = isOnline});
    surv.position = {x, kFloorY[0] + kStandingHeight};
    return surv;
  }

  OnlineZombieRaid& HouseZombie(float x, int floor, float health, ZombieType ztype = ZombieType::Normal) {
    auto& zombie = world.Spawn<OnlineZombieRaid>(
        arena,
        ZombieRaidSpawn{
            .ztype = ztype, .minX = x - 2, .maxX = x + 2, .depth = 2 + Count(world.FindAll<OnlineZombieRaid>()) % 3});
    zombie.position = {x, kFloorY[floor] + kStandingHeight};
    zombie.zhealth = health;
    return zombie;
  }

  OnlineZombieRaid& PenZombie(float x, int lvl) {
    const OnlineZZ& row = player.zmbs.emplace_back(OnlineZZ{.skin = lvl % kLookCount,
                                                            .id = "z" + std::to_string(player.zmbs.size()),
                                                            .hp = "100.0",
                                                            .exp = "0.0",
                                                            .lvl = lvl});
    auto& zombie = world.Spawn<OnlineZombieRaid>(
        arena, ZombieRaidSpawn{.isDefender = false, .skin = row.skin, .lvl = row.lvl, .zombieID = row.id});
    zombie.position = {x, kFloorY[0] + kStandingHeight};
    zombie.zhealth = row.FullHealth();
    zombie.damage = row.Damage();
    return zombie;
  }

  House& ShowBase(Opponent& opponent) {
    House& base = BuildOpponentBase(arena, opponent, true);
    base.SetActive(true);
    return base;
  }

  /// Says whether it came true within that many game seconds.
  bool RunUntil(const std::function<bool()>& holds, float seconds = 60) {
    for (const float end = engine.time.Now() + seconds; !holds() && engine.time.Now() < end;) RunFrames(1);
    return holds();
  }

  bool HasSide(std::string_view tag) const { return !world.FindByTag(tag).empty(); }
  /// As the raid's fight check has it: one side has nobody left.
  bool IsDecided() const { return !HasSide(kSurvTag) || !HasSide(kEnemyTag); }

  KVMRJSON player{.day = 30, .blts = 5000, .meds = 20, .fuel = 100};
  Arena arena{world, player, RealTables()};
  std::vector<OnlinePeople> lostPeople;
};

}  // namespace dunmere
