/*
 * Checks the rules of a raid from the drawing of a house to the way home. DrawHouseType and
 * DrawRoom make the rooms, EnterRoom takes an hour and notes the stock at the door, and EndRoom
 * compares the stock with that note, pays out the loot and builds the lines of the results.
 * RaidRun carries what lasts from room to room: the free beds, the dead and the totals that GoHome
 * adds to the home's stock. The random rules are tested with fixed seeds, either by the share of
 * many draws or by the lowest and highest values seen.
 */
#include <gtest/gtest.h>

#include <map>

#include "classic/ClassicHome.h"
#include "classic/rules/RaidRules.h"
#include "support/GameData.h"

namespace dunmere::classic {
namespace {

const GunsData& Table() { return RealTables().gunsData; }

/// The player and `members` survivors out on a raid of `hours` with some stock.
KVMRXML OnRaid(int members, bool player = true, int hours = 2) {
  KVMRXML record = TestHome(members);
  record.player.inRaid = player;
  for (People& person : record.people) person.inRaid = true;
  // The hours and supplies are set directly instead of through StartRaid, so the home's own stock
  // is not charged for them. The tests below count from these 40 bullets and 3 medkits.
  record.raidcurrenttime = hours;
  record.raidbullets = 40;
  record.raidmedkits = 3;
  return record;
}

TEST(RaidRules, FourHousesInFiveGiveResourcesOnly) {
  std::map<HouseType, int> drawn;
  Random random(7);
  constexpr int kDraws = 60000;
  for (int i = 0; i < kDraws; ++i) ++drawn[DrawHouseType(random)];
  for (int type = 0; type < kHouseTypeCount; ++type) {
    const auto house = static_cast<HouseType>(type);
    // The three houses that give only resources share 0.8 of the draws, about 0.267 each, and the
    // other six share 0.2, about 0.033 each. With 60000 draws the tolerances are more than five
    // standard deviations wide.
    const double share = static_cast<double>(drawn[house]) / kDraws;
    SCOPED_TRACE(type);
    if (AwardOf(house) == HouseAward::Resources) {
      EXPECT_NEAR(share, 0.8 / 3, 0.01);
    } else {
      EXPECT_NEAR(share, 0.1 / 3, 0.005);
    }
  }
  EXPECT_EQ(AwardOf(HouseType::GunsY), HouseAward::Gun);
  EXPECT_EQ(DifficultyOf(HouseType::GunsY), Difficulty::Yellow);
  EXPECT_EQ(AwardOf(HouseType::PeopleR), HouseAward::Survivor);
  EXPECT_EQ(DifficultyOf(HouseType::PeopleR), Difficulty::Red);
}

TEST(RaidRules, RoomsByTheirHouse) {
  // The rows fit simple sums. Health is 50 plus 5 a day, with 20 more in a house that gives a gun
  // or a survivor: GunsR on day 10 has 50 + 50 + 20 = 120. The most bullets are 19, 29 or 39 for
  // green, yellow and red, less the level, so a green house reaches 0 at level 19.
  const struct {
    HouseType house;
    int day, gamelvl;
    int zombiesMin, zombiesMax, health;
    int bulletsMax, foodMax, materialsMin, materialsMax;
  } cases[] = {
      {HouseType::UnknownG, 3, 1, 5, 9, 65, 18, 2, 4, 9},
      {HouseType::UnknownY, 1, 1, 15, 29, 55, 28, 3, 8, 14},
      {HouseType::GunsR, 10, 2, 30, 39, 120, 37, 7, 12, 24},
      {HouseType::PeopleG, 2, 19, 5, 9, 80, 0, 2, 4, 9},       // green houses run out of bullets first
      {HouseType::UnknownR, 2, 39, 30, 39, 60, 0, 7, 12, 24},  // and at 39 every house has
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "house " << static_cast<int>(c.house) << " at level " << c.gamelvl);
    Random random(3);
    // The lowest values start above anything a room can hold and the highest at 0, so the first
    // room replaces them. Only four fields are used, because water is counted with food, and stone
    // and metal with wood.
    RoomLoot low{.bullets = 1000, .food = 1000, .wood = 1000, .medkits = 1000}, high{};
    int fewest = 1000, most = 0;
    // Both ends of a range must turn up among the rooms, or the exact checks after the loop fail.
    // The widest range here is 0 to 37 bullets, and 400 draws are ample for its 38 values.
    for (int i = 0; i < 400; ++i) {
      // Five free beds keep the survivor houses from counting as full.
      const Room room = DrawRoom(c.house, c.day, c.gamelvl, 5, RealTables().names, random);
      EXPECT_EQ(room.zombieHealth, c.health);
      ASSERT_EQ(Count(room.zombieSpots), room.zombies);
      for (const Vec2 spot : room.zombieSpots) {
        EXPECT_TRUE(spot.x >= -7.71f && spot.x <= 0.01f && spot.y >= -3.41f && spot.y <= -2.41f);
      }
      fewest = std::min(fewest, room.zombies);
      most = std::max(most, room.zombies);
      const RoomLoot& loot = room.loot;
      // Pairs each amount with the extremes it belongs to, so that a single loop body serves all
      // seven. An amount outside the range of its group moves a shared extreme and fails the check
      // below.
      for (const auto& [lo, hi, got] : {std::tuple{&low.bullets, &high.bullets, loot.bullets},
                                        {&low.food, &high.food, loot.food},
                                        {&low.food, &high.food, loot.water},
                                        {&low.wood, &high.wood, loot.wood},
                                        {&low.wood, &high.wood, loot.stone},
                                        {&low.wood, &high.wood, loot.metal},
                                        {&low.medkits, &high.medkits, loot.medkits}}) {
        *lo = std::min(*lo, got);
        *hi = std::max(*hi, got);
      }
    }
    EXPECT_EQ(fewest, c.zombiesMin);
    EXPECT_EQ(most, c.zombiesMax);
    EXPECT_EQ(low.bullets, 0);
    EXPECT_EQ(high.bullets, c.bulletsMax);
    EXPECT_EQ(low.food, 0);
    EXPECT_EQ(high.food, c.foodMax);
    EXPECT_EQ(low.wood, c.materialsMin);
    EXPECT_EQ(high.wood, c.materialsMax);
    EXPECT_EQ(low.medkits, 0);
    EXPECT_EQ(high.medkits, 1);
  }
}

TEST(RaidRules, HousesThatGiveAGunOrASurvivor) {
  Random random(11);
  for (int i = 0; i < 200; ++i) {
    const Room guns = DrawRoom(HouseType::GunsG, 1, 4, 1, RealTables().names, random);
    ASSERT_TRUE(guns.gun);
    EXPECT_FALSE(guns.rescue);
    // A found gun is of the raid's level or up to two above it, here 4 to 6.
    EXPECT_TRUE(guns.gun->lvl >= 4 && guns.gun->lvl <= 6);
    EXPECT_NE(std::ranges::find(kAwardGuns, guns.gun->type), kAwardGuns.end());

    const Room people = DrawRoom(HouseType::PeopleY, 1, 1, 1, RealTables().names, random);
    ASSERT_TRUE(people.rescue && people.gun);
    EXPECT_FALSE(people.rescue->name.empty());
    EXPECT_TRUE(people.rescue->look >= 0 && people.rescue->look < 50);

    // Without a free bed the survivor is not offered, and neither is the gun that would have come
    // with him.
    const Room full = DrawRoom(HouseType::PeopleR, 1, 1, 0, RealTables().names, random);
    EXPECT_FALSE(full.rescue || full.gun);
    EXPECT_FALSE(DrawRoom(HouseType::UnknownR, 1, 1, 3, RealTables().names, random).gun);
  }
}

TEST(RaidRules, EachRoomTakesAnHourUntilNoneAreLeft) {
  KVMRXML record = OnRaid(1, true, 2);
  RaidRun run;
  EXPECT_TRUE(EnterRoom(record, run));
  // Stands for bullets used in the first room. The second entry must note 25 and not the 40 of the
  // start, because EndRoom counts the losses of a room from this number.
  record.raidbullets = 25;
  EXPECT_TRUE(EnterRoom(record, run));
  EXPECT_EQ(run.startbullets, 25);
  EXPECT_EQ(record.raidcurrenttime, 0);
  // With no hours left the entry must change nothing, neither the record nor the bullets noted for
  // the last room.
  const KVMRXML before = record;
  EXPECT_FALSE(EnterRoom(record, run));
  EXPECT_EQ(record, before);
  EXPECT_EQ(run.startbullets, 25);
}

TEST(RaidRules, AClearedRoomPaysStockAtOnceAndTheRestOnTheWayHome) {
  KVMRXML record = OnRaid(1);
  record.beds = 1;
  RaidRun run{.freebeds = FreeBeds(record)};
  EXPECT_EQ(run.freebeds, 2);
  ASSERT_TRUE(EnterRoom(record, run));
  record.raidbullets -= 15;  // what the fight took
  record.raidmedkits -= 1;
  Room room;
  room.house = HouseType::PeopleG;
  room.loot = {.bullets = 10, .food = 2, .water = 1, .wood = 5, .stone = 6, .metal = 7, .medkits = 1};
  room.rescue = Rescue{"Vera", 12};
  room.gun = FoundGun{GunType::MP5, 3};
  Random random(1);
  // The false says that no zombies are left. The losses are measured before the loot is added: 40
  // - 15 + 10 gives 35 bullets with 15 lost, and 3 - 1 + 1 gives 3 medkits with 1 lost.
  const RoomResult result = EndRoom(record, run, room, false, Table(), random);

  EXPECT_EQ(result.lostBullets, 15);
  EXPECT_EQ(result.lostMedkits, 1);
  EXPECT_EQ(result.found, room.loot);
  EXPECT_EQ(record.raidbullets, 35);
  EXPECT_EQ(record.raidmedkits, 3);
  // Food, water and materials wait here for the way home, while bullets and medkits are already in
  // the raid's stock for the next room.
  EXPECT_EQ(run.totals, (RaidTotals{2, 1, 5, 6, 7}));
  // The rescued survivor takes one of the two free beds at once, so that later rooms cannot
  // promise it again.
  EXPECT_EQ(run.freebeds, 1);
  ASSERT_EQ(Count(record.people), 2);
  // She joins the raid straight away with full health, and her look number is used for both head
  // and legs. Her new ID also has to be the owner of the gun she brings.
  const People& vera = record.people.back();
  EXPECT_EQ(vera.Name, "Vera");
  EXPECT_TRUE(vera.inRaid && !vera.isPlayer);
  EXPECT_EQ(vera.Health, 100);
  EXPECT_EQ(vera.Head, 12);
  EXPECT_EQ(vera.Legs, 12);
  EXPECT_EQ(Count(vera.ID), People::kIdLength);
  EXPECT_EQ(record.guns.back(), (Guns{GunType::MP5, 3, vera.ID}));
  EXPECT_EQ(Joined(result.foundPeople), "[eventpeople]: Vera");
  EXPECT_EQ(Joined(result.foundGuns), "[eventguns]: MP5 [lvl] 3");
  EXPECT_EQ(Joined(result.lostPeople), "[eventpeople]: ---");
  EXPECT_EQ(Joined(result.lostGuns), "[eventguns]: ---");

  // A gun house's gun goes home with the raid.
  ASSERT_TRUE(EnterRoom(record, run));
  room = Room{.house = HouseType::GunsG, .gun = FoundGun{GunType::Glock, 2}};
  const RoomResult second = EndRoom(record, run, room, false, Table(), random);
  // Nobody holds this gun yet, so a marker in place of an owner's ID ties it to the raid.
  EXPECT_EQ(record.guns.back().Owner, Guns::kLeftOnRaid);
  EXPECT_EQ(Joined(second.foundPeople), "[eventpeople]: ---");

  const KVMRXML home = record;
  Random way(1);
  // The way home may also end in a meeting, so only the menu is ruled out.
  EXPECT_NE(GoHome(record, run, way), NextScene::MainMenu);
  EXPECT_EQ(record.food, home.food + 2);
  EXPECT_EQ(record.metal, home.metal + 7);
}

TEST(RaidRules, ARoomLeftWithZombiesInItPaysNothing) {
  KVMRXML record = OnRaid(2);
  RaidRun run;
  ASSERT_TRUE(EnterRoom(record, run));
  record.raidbullets -= 12;
  run.deadsurvs = {"Ann", "Bob"};
  Room room;
  room.loot = {.bullets = 10, .wood = 9};
  room.gun = FoundGun{GunType::AK47, 1};
  Random random(1);
  const int guns = Count(record.guns);
  // The true says that zombies are left. The 12 bullets fired are still gone, which leaves 28, but
  // the loot and the gun of the room are not paid.
  const RoomResult result = EndRoom(record, run, room, true, Table(), random);
  EXPECT_EQ(result.lostBullets, 12);
  EXPECT_EQ(result.found, RoomLoot{});
  EXPECT_EQ(record.raidbullets, 28);
  EXPECT_EQ(Count(record.guns), guns);
  EXPECT_EQ(run.totals, RaidTotals{});
  EXPECT_EQ(Joined(result.lostPeople), "[eventpeople]: Ann, Bob");
  EXPECT_EQ(Joined(result.foundGuns), "[eventguns]: ---");
}

TEST(RaidRules, AFallenTeamLosesTheStockAndGoesToTheMenu) {
  KVMRXML record = OnRaid(1, false);
  RaidRun run;
  ASSERT_TRUE(EnterRoom(record, run));
  // Food from earlier rooms, which must not reach the home when nobody returns.
  run.totals.food = 5;
  // With the whole team down, the 7 bullets left are lost as well, so the loss is the full 40
  // noted at the door and not 33.
  record.raidbullets = 7;
  // The last of the team falls: out of the list, his gun left behind with the raid.
  record.guns.back().Owner = std::string(Guns::kLeftOnRaid);
  record.guns.push_back({GunType::Ithaca, 2, std::string(Guns::kLeftOnRaid)});
  // An empty list, with the player not on the raid, means that nobody is left. EndRoom and GoHome
  // must see that from the record alone.
  record.people.clear();
  Random random(1);
  const RoomResult result = EndRoom(record, run, Room{}, true, Table(), random);
  EXPECT_EQ(record.raidbullets, 0);
  EXPECT_EQ(record.raidmedkits, 0);
  EXPECT_EQ(result.lostBullets, 40);
  EXPECT_EQ(result.lostMedkits, 3);
  EXPECT_EQ(Joined(result.lostGuns), "[eventguns]: Makarov [lvl] 1, Ithaca [lvl] 2");

  const int food = record.food;
  EXPECT_EQ(GoHome(record, run, random), NextScene::MainMenu);
  EXPECT_EQ(record.food, food);

  // Without a gun of the raid's the line stays empty.
  record.guns.resize(1);
  // A fallen team without guns gets no line at all, unlike a living team, whose empty list is
  // shown as dashes.
  EXPECT_TRUE(EndRoom(record, run, Room{}, true, Table(), random).lostGuns.empty());
}

TEST(RaidRules, OneWhoFallsInARoomLeavesHisGunToTheRaidAndHisNameToTheResults) {
  KVMRXML record = OnRaid(2);
  RaidRun run;
  ASSERT_TRUE(EnterRoom(record, run));
  Random random(1);
  // This has to be a copy: FallInRoom removes the person from the list, and a reference to the
  // front would then point to somebody else or to nothing.
  const People fallen = record.people.front();
  FallInRoom(record, run, fallen.ID);
  // An ID that is not on the list must change nothing, so the count of the dead below stays 1.
  FallInRoom(record, run, "nobody");
  EXPECT_EQ(record.dead, 1);
  EXPECT_EQ(record.people.size(), 1);
  EXPECT_EQ(run.deadsurvs, std::vector<std::string>{*fallen.Name});
  EXPECT_EQ(std::ranges::count(record.guns, std::string(Guns::kLeftOnRaid), &Guns::Owner), 1);
  // The player and the other survivor remain.
  EXPECT_EQ(TeamLeft(record), 2);
  EXPECT_EQ(Joined(EndRoom(record, run, Room{}, true, Table(), random).lostPeople), "[eventpeople]: " + *fallen.Name);
}

TEST(RaidRules, OneWayHomeInFourMeetsSomebody) {
  int meetings = 0;
  constexpr int kWays = 4000;
  for (int seed = 1; seed <= kWays; ++seed) {
    KVMRXML record = OnRaid(0);
    Random random(seed);
    meetings += GoHome(record, RaidRun{}, random) == NextScene::Meeting;
  }
  // The tolerance is over four standard deviations for 4000 ways, and the seeds are fixed, so the
  // result does not vary between runs.
  EXPECT_NEAR(static_cast<double>(meetings) / kWays, 0.25, 0.03);
}

}  // namespace
}  // namespace dunmere::classic
