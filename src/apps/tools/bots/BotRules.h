#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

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

/// The pose in which a bot's survivor holds his gun on the builder's picture: the gun's own for the firearms up to
/// `Tokarev`, and none, that of empty hands, for the blades and clubs and the guns that came after them.
int BotPose(GunType gun);

/// At full health, where new defences are built until they are moved.
OnlineFences NewBotFence(FenceType type);

/// The survivors that the rooms hold.
int MostSurvivors(const KVMRJSON& base);

/// The resources panel's stock, in the order of its fields: bullets, food, water, wood, stone, metal, medkits.
using Stock = std::array<int, 7>;
Stock RandomStock(Random& random);
Stock StockOf(const KVMRJSON& base);
void SetStock(KVMRJSON& base, const Stock& stock);
/// Takes the panel's fields, in order, into the base up to the first that holds no whole number, which stops it and
/// keeps the rest as they were. Gives whether every field was taken.
bool ReadStock(const std::array<std::string, 7>& fields, KVMRJSON& base);

/// A survivor as composed on the people panel.
struct ComposedSurvivor {
  std::string name;
  int skin = 0;
  int lvl = 1;
  std::string id;
  GunType gun = GunType::AK47;
};

/// Takes the level field into the survivor; nothing when it holds no whole number.
bool ReadLevel(std::string_view field, ComposedSurvivor& composed);

/// A level's survivor: experience within the level, and its level - 1 points spread over strength, health and dodge.
OnlinePeople MakeSurvivor(const ComposedSurvivor& composed, Random& random);

/// Adds the survivor with a gun of condition 0 and no level, as a new gun record has it, unless the rooms are full.
bool AddSurvivor(KVMRJSON& base, const ComposedSurvivor& composed, Random& random);

}  // namespace dunmere
