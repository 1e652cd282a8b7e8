#pragma once

#include <optional>
#include <string>

#include "core/Random.h"
#include "data/records/KVMRJSON.h"
#include "data/records/OnlineUser.h"

namespace dunmere {

/// A bot: a profile by which other players draw its base, and the base itself.
struct BotRecords {
  OnlineUser userData;
  KVMRJSON jsonData;
};

/// A day of 1 to 24, up to 2 pens, 1 to 19 traps and filters, one room, and nobody in it yet.
BotRecords NewBot(Random& random);

inline constexpr int kMostBotRooms = 8;

/// Nothing is paid for what a bot has. Each gives whether it was built.
bool BuildRoom(KVMRJSON& base);
/// Both need a second room, and come once.
bool BuildVerstak(KVMRJSON& base);
bool BuildGenerator(KVMRJSON& base);

/// At full health, where new defences are built until they are moved.
OnlineFences NewBotFence(FenceType type);

/// The survivors that the rooms hold.
int MostSurvivors(const KVMRJSON& base);

/// The resources panel's stock, in the order of its fields: bullets, food, water, wood, stone, metal, medkits.
using Stock = std::array<int, 7>;
Stock RandomStock(Random& random);
Stock StockOf(const KVMRJSON& base);
void SetStock(KVMRJSON& base, const Stock& stock);

/// A survivor as composed on the people panel.
struct ComposedSurvivor {
  std::string name;
  int skin = 0;
  int lvl = 1;
  std::string id;
  GunType gun = GunType::AK47;
};

/// A level's survivor: experience within the level, and its level - 1 points spread over strength, health and dodge.
OnlinePeople MakeSurvivor(const ComposedSurvivor& composed, Random& random);

/// Adds the survivor with a gun of condition 0 and no level, as a new gun record has it, unless the rooms are full.
bool AddSurvivor(KVMRJSON& base, const ComposedSurvivor& composed, Random& random);

}  // namespace dunmere
