/*
 * Draws the map and the rooms of a raid, settles each room and brings the loot home. EnterRoom
 * must come before EndRoom, which measures losses against the stock that EnterRoom noted in the
 * RaidRun; in between, FallInRoom lists the fallen there. The record takes changes to people,
 * guns, bullets and medkits at once, while the other loot waits in the run's totals until GoHome
 * adds it to the home's stock. TeamLeft decides whether anybody is there to carry things.
 */
#include "classic/rules/RaidRules.h"

#include <algorithm>

#include "core/Math.h"
#include "data/classic/Helpers.h"

namespace dunmere::classic {
namespace {

// Six of the nine types give more than resources, so with even draws about 0.3 * 6 / 9, one house
// in five, holds a gun or a survivor.
constexpr float kAnyHouseChance = 0.3f;
constexpr int kLooks = 50;

/// A room's numbers by difficulty; ranges leave out their upper end.
struct RoomBand {
  int zombiesMin, zombiesMax;
  int bulletsTop;  ///< Less the game's level.
  int foodMax;     ///< Food and water alike.
  int materialsMin, materialsMax;
};
// Indexed by Difficulty, so the rows must stay in the order green, yellow, red. GunsY is 4, and 4
// % 3 = 1 picks the second row: 15 to 29 zombies.
constexpr RoomBand kBands[] = {
    {5, 10, 20, 3, 4, 10},
    {15, 30, 30, 4, 8, 15},
    {30, 40, 40, 8, 12, 25},
};
constexpr int kMedkitsMax = 2;
constexpr int kHealthPerDay = 5;
constexpr int kPlainHealth = 50;
constexpr int kGuardedHealth = 70;
constexpr int kGunLevels = 3;

constexpr float kZombieLeft = -7.71f, kZombieRight = 0.01f;

constexpr int kMeetingOdds = 4;

const RoomBand& BandOf(HouseType type) { return kBands[static_cast<int>(DifficultyOf(type))]; }

FoundGun DrawGun(int gamelvl, Random& random) {
  const GunType type = random.Pick(kAwardGuns);
  // With the upper end left out, game level 3 gives guns of level 3, 4 or 5.
  return {type, random.Range(gamelvl, gamelvl + kGunLevels)};
}

// Lists the guns that carry the raid's mark, whichever room they come from: those of the fallen
// and those found without a survivor. With none it gives an empty report, not the "---" line of
// GunsLine.
Report GunsOf(KVMRXML& record, const GunsData& table) {
  std::vector<FoundGun> guns;
  for (const Guns& gun : record.guns)
    if (gun.Owner == Guns::kLeftOnRaid) guns.push_back({gun.Gun, gun.Lvl});
  return guns.empty() ? Report{} : GunsLine(guns, table);
}

}  // namespace

// Both functions read HouseType as rows of three, so the enum's order carries meaning: PeopleY is
// 7, 7 / 3 = 2 is Survivor and 7 % 3 = 1 is Yellow.
HouseAward AwardOf(HouseType type) { return static_cast<HouseAward>(static_cast<int>(type) / 3); }
Difficulty DifficultyOf(HouseType type) { return static_cast<Difficulty>(static_cast<int>(type) % 3); }

HouseType DrawHouseType(Random& random) {
  const int types = random.Value() < kAnyHouseChance ? kHouseTypeCount : 3;
  return static_cast<HouseType>(random.Range(0, types));
}

std::array<int, kMapRows> DrawMap(Random& random) {
  std::array<int, kMapRows> houses{};
  for (int& column : houses) column = random.Range(0, kMapColumns);
  return houses;
}

// `people` leaves the player out, so his place is already taken off here. With 4 beds and 5 people
// one place is free; an overfull home gives a negative number.
int FreeBeds(const KVMRXML& record) { return record.beds - Count(record.people) + 2; }

Room DrawRoom(HouseType house, int day, int gamelvl, int freebeds, const Names& names, Random& random) {
  const RoomBand& band = BandOf(house);
  Room room;
  room.house = house;
  room.zombies = random.Range(band.zombiesMin, band.zombiesMax);
  // Worked in 64 bits, so a huge day can't overflow before the result is capped. On day 10 a
  // resources house gives 5 * 10 + 50 = 100, a gun or survivor house 120.
  room.zombieHealth = Saturate(static_cast<std::int64_t>(kHealthPerDay) * day +
                               (AwardOf(house) == HouseAward::Resources ? kPlainHealth : kGuardedHealth));
  for (int i = 0; i < room.zombies; ++i) {
    // The depth is drawn before the x; swapping the two would change the room that a given random
    // sequence yields. The back is the lower number, so it opens the range.
    const float y = random.Range(kZombieBack, kZombieFront);
    room.zombieSpots.push_back({random.Range(kZombieLeft, kZombieRight), y});
  }
  RoomLoot& loot = room.loot;
  // A green house at game level 3 holds 0 to 16 bullets, since 20 - 3 = 17 is left out.
  loot.bullets = random.Range(0, band.bulletsTop - gamelvl);
  loot.food = random.Range(0, band.foodMax);
  loot.water = random.Range(0, band.foodMax);
  loot.wood = random.Range(band.materialsMin, band.materialsMax);
  loot.stone = random.Range(band.materialsMin, band.materialsMax);
  loot.metal = random.Range(band.materialsMin, band.materialsMax);
  loot.medkits = random.Range(0, kMedkitsMax);
  if (AwardOf(house) == HouseAward::Gun) {
    room.gun = DrawGun(gamelvl, random);
  } else if (AwardOf(house) == HouseAward::Survivor && freebeds >= 1) {
    // The survivor and the gun are set together, which EndRoom relies on to tell this case from a
    // plain gun. With no bed free, a survivor house yields neither.
    Rescue rescue;
    rescue.name = names.GenerateName(random);
    rescue.look = random.Range(0, kLooks);
    room.rescue = std::move(rescue);
    room.gun = DrawGun(gamelvl, random);
  }
  return room;
}

int TeamLeft(const KVMRXML& record) {
  return static_cast<int>(record.player.inRaid) +
         static_cast<int>(std::ranges::count_if(record.people, [](const People& person) { return person.inRaid; }));
}

bool EnterRoom(KVMRXML& record, RaidRun& run) {
  if (record.raidcurrenttime <= 0) return false;
  run.startbullets = record.raidbullets;
  run.startmeds = record.raidmedkits;
  // The list belongs to one room, so those who fell in the room before must not show up again.
  run.deadsurvs.clear();
  record.raidcurrenttime -= 1;
  return true;
}

RoomResult EndRoom(KVMRXML& record, RaidRun& run, const Room& room, bool zombiesLeft, const GunsData& table,
                   Random& random) {
  RoomResult result;
  // Counted before a rescued survivor joins with `inRaid` set, so he isn't taken for one of those
  // who fought.
  const int left = TeamLeft(record);
  const Report noPeople = PeopleLine({});
  const Report noGuns = GunsLine({}, table);
  if (zombiesLeft) {
    if (left == 0) {
      // Nobody carries the stock out, so all that the room began with counts as lost, spent or
      // not.
      record.raidbullets = 0;
      record.raidmedkits = 0;
      result.lostBullets = run.startbullets;
      result.lostMedkits = run.startmeds;
    } else {
      result.lostBullets = run.startbullets - record.raidbullets;
      result.lostMedkits = run.startmeds - record.raidmedkits;
    }
    result.foundPeople = noPeople;
    result.foundGuns = noGuns;
  } else {
    const RoomLoot& loot = room.loot;
    // Losses are taken before the loot goes in, which would hide them. With 40 bullets at the
    // start, 25 left and 10 found, 15 are lost and the stock becomes 35.
    result.lostBullets = run.startbullets - record.raidbullets;
    result.lostMedkits = run.startmeds - record.raidmedkits;
    result.found = loot;
    record.raidmedkits = Saturate(static_cast<std::int64_t>(record.raidmedkits) + loot.medkits);
    record.raidbullets = Saturate(static_cast<std::int64_t>(record.raidbullets) + loot.bullets);
    result.foundPeople = noPeople;
    result.foundGuns = noGuns;
    if (room.rescue && room.gun) {
      result.foundPeople = PeopleLine({room.rescue->name});
      result.foundGuns = GunsLine({*room.gun}, table);
      People rescued{.Name = room.rescue->name,
                     .Head = room.rescue->look,
                     .Body = room.rescue->look,
                     .Legs = room.rescue->look,
                     .Health = 100,
                     .ID = Helpers::GenerateUniqueID(random),
                     .isPlayer = false,
                     .inRaid = true};
      // The ID ties the gun to its owner and must be read here, before the next line moves
      // `rescued` away.
      record.guns.push_back({room.gun->type, room.gun->lvl, rescued.ID});
      record.people.push_back(std::move(rescued));
      run.freebeds -= 1;
    } else if (room.gun) {
      result.foundGuns = GunsLine({*room.gun}, table);
      record.guns.push_back({room.gun->type, room.gun->lvl, std::string(Guns::kLeftOnRaid)});
    }
    run.totals.food += loot.food;
    run.totals.water += loot.water;
    run.totals.wood += loot.wood;
    run.totals.stone += loot.stone;
    run.totals.metal += loot.metal;
  }
  result.lostPeople = PeopleLine(run.deadsurvs);
  // While somebody still stands, the marked guns aren't lost and the panel shows "---".
  result.lostGuns = left > 0 ? noGuns : GunsOf(record, table);
  return result;
}

void FallInRoom(KVMRXML& record, RaidRun& run, std::string_view id) { FallOnRaid(record, run.deadsurvs, id); }

void FallOnRaid(KVMRXML& record, std::vector<std::string>& deadsurvs, std::string_view id) {
  // Only `people` is searched, so an ID found nowhere in it, such as the player's, changes
  // nothing.
  const auto fallen = std::ranges::find(record.people, id, &People::ID);
  if (fallen == record.people.end()) return;
  record.dead += 1;
  deadsurvs.push_back(fallen->Name.value_or(""));
  for (Guns& gun : record.guns) {
    if (gun.Owner == id) gun.Owner = std::string(Guns::kLeftOnRaid);
  }
  // Erased last, since `fallen` is read above and `id` may be a view of this very person's ID.
  record.people.erase(fallen);
}

NextScene GoHome(KVMRXML& record, const RaidRun& run, Random& random) {
  if (TeamLeft(record) == 0) return NextScene::MainMenu;
  // Bullets and medkits aren't added here: EndRoom has already put them into the raid's own stock.
  const auto add = [](int& stock, int found) { stock = Saturate(static_cast<std::int64_t>(stock) + found); };
  add(record.food, run.totals.food);
  add(record.water, run.totals.water);
  add(record.wood, run.totals.wood);
  add(record.stone, run.totals.stone);
  add(record.metal, run.totals.metal);
  return random.Range(0, kMeetingOdds) == 0 ? NextScene::Meeting : NextScene::Home;
}

Report GunsLine(const std::vector<FoundGun>& guns, const GunsData& table) {
  Report line{Code("eventguns"), Words(": ")};
  if (guns.empty()) line.push_back(Words("---"));
  for (std::size_t i = 0; i < guns.size(); ++i) {
    if (i > 0) line.push_back(Words(", "));
    line.insert(line.end(),
                {Words(table[guns[i].type].gunName), Words(" "), Code("lvl"), Words(" "), Number(guns[i].lvl)});
  }
  return line;
}

Report PeopleLine(const std::vector<std::string>& names) {
  Report line{Code("eventpeople"), Words(": ")};
  if (names.empty()) line.push_back(Words("---"));
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) line.push_back(Words(", "));
    line.push_back(Words(names[i]));
  }
  return line;
}

}  // namespace dunmere::classic
