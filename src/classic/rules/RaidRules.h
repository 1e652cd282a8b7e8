#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "classic/rules/Report.h"
#include "core/Geometry.h"
#include "core/Random.h"
#include "data/classic/KVMRXML.h"
#include "data/tables/GunsData.h"
#include "data/tables/Names.h"

// The classic raid: a map of six rows with a house in each, rooms that the team clears for their loot, and the
// way home.

namespace dunmere::classic {

/// The first word says what a house gives besides resources, the last letter how hard it is.
enum class HouseType { UnknownG, UnknownY, UnknownR, GunsG, GunsY, GunsR, PeopleG, PeopleY, PeopleR };
inline constexpr int kHouseTypeCount = 9;

enum class HouseAward { Resources, Gun, Survivor };
enum class Difficulty { Green, Yellow, Red };

HouseAward AwardOf(HouseType type);
Difficulty DifficultyOf(HouseType type);
/// Most houses give resources only: three in ten draws may be any type.
HouseType DrawHouseType(Random& random);

inline constexpr int kMapRows = 6;
inline constexpr int kMapColumns = 6;
/// The column of each row's house; the other cells are trees.
std::array<int, kMapRows> DrawMap(Random& random);

/// The guns that houses and the meeting hand out, by their names in the weapon table.
inline constexpr std::array<GunType, 19> kAwardGuns = {
    GunType::Makarov, GunType::Glock,      GunType::Ingram,   GunType::DE,        GunType::AK47,
    GunType::M16,     GunType::MP5,        GunType::Dragunov, GunType::Remington, GunType::M21,
    GunType::Ithaca,  GunType::Winchester, GunType::Mossberg, GunType::AKS74,     GunType::Zastava,
    GunType::Colt,    GunType::SigSauer,   GunType::Mosin,    GunType::Tokarev};

/// Free places at the home: it sleeps `beds` + 3, the player included.
int FreeBeds(const KVMRXML& record);

struct RoomLoot {
  int bullets = 0, food = 0, water = 0, wood = 0, stone = 0, metal = 0, medkits = 0;
  bool operator==(const RoomLoot&) const = default;
};

struct FoundGun {
  GunType type = GunType::Makarov;
  int lvl = 1;
  bool operator==(const FoundGun&) const = default;
};

struct Rescue {
  std::string name;
  int look = 0;  ///< Head, body and legs alike.
};

/// The depths between which zombies stand in a room, from its front to its back.
inline constexpr float kZombieFront = -2.41f, kZombieBack = -3.41f;

/// What a room holds, drawn when the team goes in.
struct Room {
  HouseType house = HouseType::UnknownG;
  int zombies = 0;
  int zombieHealth = 0;
  /// Where each zombie starts; its depth is its height.
  std::vector<Vec2> zombieSpots;
  RoomLoot loot;
  std::optional<FoundGun> gun;
  std::optional<Rescue> rescue;  ///< Only while a bed is free; the gun then is the survivor's.
};

Room DrawRoom(HouseType house, int day, int gamelvl, int freebeds, const Names& names, Random& random);

/// The raid team still standing: the player and everybody marked for the raid.
int TeamLeft(const KVMRXML& record);

/// What the raid gathers for the home, which it gets only when somebody comes back.
struct RaidTotals {
  int food = 0, water = 0, wood = 0, stone = 0, metal = 0;
  bool operator==(const RaidTotals&) const = default;
};

/// The raid as it stands between rooms.
struct RaidRun {
  int freebeds = 0;
  int startbullets = 0;  ///< The raid's stock when the room began.
  int startmeds = 0;
  std::vector<std::string> deadsurvs;  ///< Who fell in this room.
  RaidTotals totals;
};

/// Goes into a room: the hour is spent and the room's start remembered. Refused, changing nothing, when no
/// hours are left.
bool EnterRoom(KVMRXML& record, RaidRun& run);

/// The results panel of a room.
struct RoomResult {
  RoomLoot found;
  Report foundPeople, foundGuns;
  int lostBullets = 0, lostMedkits = 0;
  Report lostPeople, lostGuns;
};

/// Ends the room: a cleared one pays out (stock at once, the rest into the totals, a survivor into the team), one
/// left with zombies in it pays nothing, and a fallen team loses the raid's stock.
RoomResult EndRoom(KVMRXML& record, RaidRun& run, const Room& room, bool zombiesLeft, const GunsData& table,
                   Random& random);

/// A member of the team other than the player falls in a room: he leaves the record, his gun stays with the raid
/// and his name goes on the room's list of the fallen. Someone unknown changes nothing.
void FallInRoom(KVMRXML& record, RaidRun& run, std::string_view id);
/// The same, for any fight of the raid: the fallen's name joins `deadsurvs`.
void FallOnRaid(KVMRXML& record, std::vector<std::string>& deadsurvs, std::string_view id);

enum class NextScene { Home, Meeting, MainMenu };
/// Brings the totals home when anybody is left, one time in four by way of a meeting; with nobody left the raid's
/// totals are dropped and the run goes to the main menu.
NextScene GoHome(KVMRXML& record, const RaidRun& run, Random& random);

/// The line of guns: "Guns: AK-47 lvl 3, Glock lvl 3", or "Guns: ---" when there are none.
Report GunsLine(const std::vector<FoundGun>& guns, const GunsData& table);
/// The line of people, likewise.
Report PeopleLine(const std::vector<std::string>& names);

}  // namespace dunmere::classic
