/*
 * Checks the raid's rules as plain function calls, without a scene: the draw of map events, the
 * trader's stock, house plans and the loot. Randomness comes from a Random with a known seed, so a
 * failing case repeats exactly; wide seed loops test ranges, and a few tests use one fixed seed.
 * TakeLoot writes into the base it is given, so the loot tests mostly copy the record first and
 * compare the differences. Loot is also turned into result rows, to check that what the player
 * reads matches what his record gained.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "core/Locale.h"
#include "online/combat/house/HouseLayout.h"
#include "online/outing/OutingResultPanel.h"
#include "online/raid/houses/HouseArt.h"
#include "online/raid/map/RaidEvents.h"
#include "online/raid/result/LootRules.h"
#include "support/GameData.h"

namespace dunmere {
namespace {

using OnlineHelpers::MakeFloat;

// The kind given here only picks the art. PlanHouse takes the kind again as its own argument, so
// callers must pass the same one twice.
HouseDraw DrawOf(RaidHouseKind kind, int day) { return {.art = ArtOf(kind), .day = day, .names = RealTables().names}; }

/// The rows that the result panel shows for the loot.
std::vector<OnlineRaidAwardItem> RowsOf(const Loot& loot) {
  std::vector<OnlineRaidAwardItem> rows;
  for (const SettlementLine& line : loot.found) rows.push_back(RowOf(line, RealTables()));
  return rows;
}

TEST(RaidMap, AlwaysSixEventsAndEachRareOneOnce) {
  // Days 7 and 8 lie on the two sides of the first week's end, where the share of ruins changes.
  for (const int day : {1, 7, 8, 40}) {
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
      Random random(seed);
      const std::vector<RaidEvent> events = DrawEventList(day, random);
      ASSERT_EQ(Count(events), kRaidEventCount);
      // An event that was not drawn is added with a count of 0 when it is looked up below, so its
      // check holds.
      std::map<RaidEvent, int> counts;
      for (const RaidEvent event : events) ++counts[event];
      EXPECT_LE(counts[RaidEvent::Base], 3);
      EXPECT_LE(counts[RaidEvent::Catch], 3);
      for (const RaidEvent rare : {RaidEvent::Trader, RaidEvent::Gunsmith, RaidEvent::Military, RaidEvent::People,
                                   RaidEvent::Craft, RaidEvent::Cards, RaidEvent::CardsCup}) {
        EXPECT_LE(counts[rare], 1);
      }
    }
  }
}

TEST(RaidMap, TheFirstWeekFindsMoreRuins) {
  // Sums the ruins over 400 maps. If the six are kept evenly, a map averages from 6 * 9 / 22 =
  // 2.45 to 6 * 9 / 15 = 3.6 ruins in the first week and from 1.1 to 2 after it. The bounds below,
  // 2.5 and 2 a map, lie between the two mixes.
  const auto ruins = [](int day) {
    int total = 0;
    for (std::uint64_t seed = 1; seed <= 400; ++seed) {
      Random random(seed);
      total += CountEvents(DrawEventList(day, random), RaidEvent::Destroyed);
    }
    return total;
  };
  // Nine of 15 to 22 codes, against three of 9 to 16, before six are kept.
  EXPECT_GT(ruins(7), 400 * 5 / 2);
  EXPECT_LT(ruins(8), 400 * 2);
}

TEST(RaidMap, TraderBringsFuelOfflineAndSchemesOnlyForFreeSlots) {
  KVMRJSON base = FirstRunBase();
  base.day = 10;
  // One character for each gun type. With 'X' in every place no slot is free, so the trader must
  // offer no scheme at all.
  base.schm = std::string(kEnumCount<GunType>, 'X');
  bool sawNoFuelOnline = false;
  for (std::uint64_t seed = 1; seed <= 300; ++seed) {
    Random offline(seed);
    const OnlineTrader stock = RaidTraderStock(base, true, RealTables().cardData, offline);
    // The day's range for fuel, from the day up to but not including 2 * day + 12: on day 10 that
    // is 10 to 31.
    EXPECT_GE(stock.fuel, 10);
    EXPECT_LT(stock.fuel, 32);
    EXPECT_GE(Count(stock.guns), 1);
    EXPECT_LE(Count(stock.guns), 3);
    for (const OnlineGuns& gun : stock.guns) EXPECT_TRUE(gun.InStorage() && gun.hp >= 60 && gun.hp <= 100);
    EXPECT_EQ(stock.schm, "");
    Random online(seed);
    // One online trader without fuel is enough. Once it is seen, the short circuit skips the draw
    // for the remaining seeds.
    sawNoFuelOnline = sawNoFuelOnline || RaidTraderStock(base, false, RealTables().cardData, online).fuel == 0;
  }
  EXPECT_TRUE(sawNoFuelOnline);
}

TEST(RaidMap, TraderStockGrowsWithTheDay) {
  // Each count lies in [low, high) of the day.
  const struct {
    const char* name;
    int OnlineTrader::* field;
    // Bounds grow linearly with the day. Bullets on day 9 go from 10 * 9 + 0 = 90 up to 15 * 9 +
    // 50 = 185, with 185 itself excluded.
    int lowPerDay, low, highPerDay, high;
  } ranges[] = {
      {"blts", &OnlineTrader::blts, 10, 0, 15, 50}, {"food", &OnlineTrader::food, 8, 0, 10, 25},
      {"wtr", &OnlineTrader::wtr, 8, 0, 10, 25},    {"wood", &OnlineTrader::wood, 8, 0, 10, 30},
      {"stn", &OnlineTrader::stn, 8, 0, 10, 30},    {"mtl", &OnlineTrader::mtl, 8, 0, 10, 30},
      {"meds", &OnlineTrader::meds, 4, 0, 6, 12},
  };
  for (const bool offlineMode : {true, false}) {
    for (const int day : {1, 9, 40}) {
      KVMRJSON base = FirstRunBase();
      base.day = day;
      // Summed over all 400 seeds of one day and mode. One trader in twenty makes about 20 with
      // cards, and with at most two each that is about 40, which leaves room below the limit of
      // 60.
      int cards = 0;
      for (std::uint64_t seed = 1; seed <= 400; ++seed) {
        Random random(seed);
        const OnlineTrader stock = RaidTraderStock(base, offlineMode, RealTables().cardData, random);
        for (const auto& range : ranges) {
          const int count = stock.*range.field;
          EXPECT_GE(count, range.lowPerDay * day + range.low) << range.name << " on day " << day;
          EXPECT_LT(count, range.highPerDay * day + range.high) << range.name << " on day " << day;
        }
        EXPECT_LT(stock.fuel, 2 * day + 12);
        if (offlineMode) EXPECT_GE(stock.fuel, day);
        EXPECT_LE(stock.dtl, 1);
        EXPECT_LE(stock.rpr, 2);
        EXPECT_LE(Count(stock.cards), 2);
        for (const OnlineGuns& gun : stock.guns) EXPECT_TRUE(gun.lvl == 0 || gun.lvl == 1);
        // The scheme is a slot number written as text, so it is parsed before it can index the
        // base's own slots. A slot marked 'X' must not be offered.
        if (!stock.schm.empty()) EXPECT_NE(base.schm[std::stoi(stock.schm)], 'X');
        cards += Count(stock.cards);
      }
      // Cards are rare: one trader in twenty has any.
      EXPECT_GT(cards, 0);
      EXPECT_LT(cards, 60);
    }
  }
}

TEST(RaidHouses, RuinDefendersByRoomsAndDay) {
  struct Case {
    int day;
    int most;  ///< Defenders a room.
  };
  // The limit for a room rises from three to four right after day 7, so both sides of that step
  // are tested.
  for (const Case test : {Case{7, 3}, Case{8, 4}}) {
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
      Random random(seed);
      const HousePlan plan = PlanHouse(RaidHouseKind::Destroyed, DrawOf(RaidHouseKind::Destroyed, test.day), random);
      ASSERT_GE(plan.rooms, 1);
      ASSERT_LE(plan.rooms, 8);
      EXPECT_GE(Count(plan.defenders), plan.rooms);
      EXPECT_LE(Count(plan.defenders), plan.rooms * test.most);
      EXPECT_EQ(Count(plan.roomPictures), plan.rooms);
      for (const DefenderPlan& defender : plan.defenders) {
        EXPECT_LT(defender.floor, FloorCount(plan.rooms));
        const FloorSpan span = SpanOfFloor(defender.floor, plan.rooms);
        EXPECT_GE(defender.position.x, span.minX);
        EXPECT_LE(defender.position.x, span.maxX);
        // With a single room on a floor, nobody stands in the empty half.
        if (defender.floor == 1 && plan.rooms < 4) EXPECT_GE(defender.position.x, 3.9f);
        // This limit depends on the number of rooms alone, not on the defender's floor: in a house
        // of five rooms it is 3.8 downstairs too.
        EXPECT_EQ(defender.maxX, plan.rooms == 5 ? 3.8f : 7.7f);
        // Health is 3 * 7 + 50 = 71 on day 7 and 74 on day 8. Such small whole numbers are exact
        // as floats, so they can be compared directly.
        EXPECT_EQ(defender.zhealth, static_cast<float>(3 * test.day + 50));
      }
      // Each room has two slots, numbered through the house from 0: three rooms use 0 to 5.
      for (const PropPlan& prop : plan.props) EXPECT_LT(prop.slot, 2 * plan.rooms);
    }
  }
}

TEST(RaidHouses, SpecialZombiesComeInTheFourthWeek) {
  const auto kinds = [](int day) {
    // Collects the types over 400 houses. Comparing whole sets proves both that a type is absent
    // before its day and that the new ones really turn up.
    std::set<ZombieType> seen;
    for (std::uint64_t seed = 1; seed <= 400; ++seed) {
      Random random(seed);
      // The loop runs over a member of a temporary plan. Naming the member directly keeps the
      // whole plan alive until the loop ends; reaching it through a function that returns a
      // reference would not extend its life this way.
      for (const DefenderPlan& defender :
           PlanHouse(RaidHouseKind::Destroyed, DrawOf(RaidHouseKind::Destroyed, day), random).defenders) {
        seen.insert(defender.ztype);
        if (defender.ztype == ZombieType::Skeleton) EXPECT_EQ(defender.damage, static_cast<float>(5 * day + 50));
      }
    }
    return seen;
  };
  EXPECT_EQ(kinds(20), std::set{ZombieType::Normal});
  EXPECT_EQ(kinds(21), (std::set{ZombieType::Normal, ZombieType::Toxic}));
  EXPECT_EQ(kinds(35), (std::set{ZombieType::Normal, ZombieType::Toxic, ZombieType::Speedy, ZombieType::Skeleton}));
}

TEST(RaidHouses, MilitaryHousesHaveSoldiers) {
  Random random(3);
  const HousePlan plan = PlanHouse(RaidHouseKind::Military, DrawOf(RaidHouseKind::Military, 2), random);
  EXPECT_GE(plan.rooms, 2);
  EXPECT_GE(Count(plan.defenders), 3 * plan.rooms);
  EXPECT_LE(Count(plan.defenders), 5 * plan.rooms);
  EXPECT_TRUE(plan.graffiti.empty());
  // Counts the defenders with a whole number for health or damage. A float draw practically never
  // lands on one, and the fixed seed makes the result repeat.
  int wholeDraws = 0;
  for (const DefenderPlan& defender : plan.defenders) {
    EXPECT_TRUE(defender.isMilitary);
    EXPECT_TRUE(defender.zhealth >= 180 && defender.zhealth <= 360) << defender.zhealth;
    EXPECT_TRUE(defender.damage >= 120 && defender.damage <= 240) << defender.damage;
    wholeDraws +=
        defender.zhealth == std::floor(defender.zhealth) || defender.damage == std::floor(defender.damage) ? 1 : 0;
  }
  // Drawn as floats, as the lab's guards are, not as whole numbers.
  EXPECT_EQ(wholeDraws, 0);
}

TEST(RaidHouses, LockedSurvivorsWaitApartWithTheirGuns) {
  for (std::uint64_t seed = 1; seed <= 200; ++seed) {
    Random random(seed);
    const HousePlan plan = PlanHouse(RaidHouseKind::People, DrawOf(RaidHouseKind::People, 12), random);
    ASSERT_TRUE(plan.rooms == 4 || plan.rooms == 6 || plan.rooms == 8);
    // One room has no defenders, and the others hold equal numbers, which the zero remainder
    // checks. A house of six rooms has five such rooms, so 15 to 25 defenders.
    const int perRoom = Count(plan.defenders) / (plan.rooms - 1);
    EXPECT_EQ(Count(plan.defenders) % (plan.rooms - 1), 0);
    EXPECT_TRUE(perRoom >= 3 && perRoom <= 5);
    for (const DefenderPlan& defender : plan.defenders) EXPECT_LT(defender.floor, plan.rooms / 2);

    ASSERT_GE(Count(plan.locked), 1);
    ASSERT_LE(Count(plan.locked), 3);
    // Equal places collapse in the set, so its size matches the number of survivors only if no two
    // share an x.
    std::set<float> places;
    for (const LockedPlan& locked : plan.locked) {
      places.insert(locked.position.x);
      const OnlinePeople& person = locked.person;
      // Level 1 has no points, and each point in the three skills adds a level: skills of 2, 1 and
      // 0 make level 4, whose experience must be at least GetExp(3).
      EXPECT_EQ(person.lvl, person.st + person.hp + person.lv + 1);
      EXPECT_GE(MakeFloat(person.exp), OnlineHelpers::GetExp(person.lvl - 1));
      // Gun and owner are tied by the id alone, and a freed survivor's gun is found through it
      // later.
      EXPECT_EQ(locked.gun.own, person.id);
      EXPECT_GE(locked.gun.hp, 25);
    }
    EXPECT_EQ(Count(places), Count(plan.locked));
    EXPECT_EQ(Count(plan.barricades), 2);
  }
}

TEST(RaidLoot, SmallHousesFollowTheirRanges) {
  struct Case {
    RaidHouseKind kind;
    int enemies;
    int leastGuns;
    int mostGuns;
  };
  // Both limits are equal in each row, so the number of guns is fixed by the enemies and not
  // drawn. It stays at three from 38 enemies to 90.
  for (const Case test : {Case{RaidHouseKind::Destroyed, 0, 0, 0}, Case{RaidHouseKind::Destroyed, 1, 0, 0},
                          Case{RaidHouseKind::Military, 0, 1, 1}, Case{RaidHouseKind::Military, 23, 2, 2},
                          Case{RaidHouseKind::Military, 38, 3, 3}, Case{RaidHouseKind::Military, 90, 3, 3}}) {
    for (std::uint64_t seed = 1; seed <= 50; ++seed) {
      Random random(seed);
      KVMRJSON base = FirstRunBase();
      // Base and copy are made anew for each seed, or the loot of earlier seeds would add up in
      // the differences.
      const KVMRJSON before = base;
      TakeLoot(base, {.kind = test.kind, .totalEnemies = test.enemies}, RealTables(), random);
      const int guns = Count(base.guns) - Count(before.guns);
      EXPECT_GE(guns, test.leastGuns);
      EXPECT_LE(guns, test.mostGuns);
      if (test.kind == RaidHouseKind::Destroyed) {
        // R(1, 0) is 1: a ruin always gives a little of the building stocks.
        EXPECT_EQ(base.wood - before.wood, 1);
        EXPECT_EQ(base.mtl - before.mtl, 1);
        // One enemy gives food R(0, nint(0.33)) = R(0, 0), so none, and bullets R(nint(0.67), 6) =
        // R(1, 6), so at most 5.
        EXPECT_EQ(base.food, before.food);
        EXPECT_LE(base.blts - before.blts, test.enemies == 0 ? 0 : 5);
      }
    }
  }
}

TEST(RaidLoot, RuinsAndLockedSurvivorsGiveTheSameStocks) {
  // Whole ranges, both ends seen: bullets R(nint(t / 1.5), 6t), food and water R(0, nint(t / 3)), each material
  // R(1, nint(t / 2)). With t = 7 the thirds and halves round up (2.33 is 2, 3.5 is 4), with t = 10 down (5 of 5).
  struct Case {
    int enemies;
    // The lowest and highest values that can be drawn, while R leaves out its upper end. For ten
    // enemies bullets are R(7, 60), so 7 to 59, food is R(0, 3), so 0 to 2, and material is R(1,
    // 5), so 1 to 4.
    std::pair<int, int> bullets, food, material;
  };
  for (const RaidHouseKind kind : {RaidHouseKind::Destroyed, RaidHouseKind::People}) {
    for (const Case test : {Case{7, {5, 41}, {0, 1}, {1, 3}}, Case{10, {7, 59}, {0, 2}, {1, 4}}}) {
      // Starts inside out, with a huge minimum and a maximum of -1, so that the first value
      // replaces both ends. The other pairs copy this one and must be declared after it.
      std::pair<int, int> bullets{1 << 30, -1}, food = bullets, water = bullets, stone = bullets;
      const auto widen = [](std::pair<int, int>& seen, int value) {
        seen = {std::min(seen.first, value), std::max(seen.second, value)};
      };
      // Both ends must really be drawn for the comparisons to hold. The widest range has 53
      // values, so far fewer seeds could miss an end.
      for (std::uint64_t seed = 1; seed <= 600; ++seed) {
        Random random(seed);
        KVMRJSON base = FirstRunBase();
        const KVMRJSON before = base;
        TakeLoot(base, {.kind = kind, .totalEnemies = test.enemies}, RealTables(), random);
        widen(bullets, base.blts - before.blts);
        widen(food, base.food - before.food);
        widen(water, base.wtr - before.wtr);
        widen(stone, base.stn - before.stn);
      }
      EXPECT_EQ(bullets, test.bullets) << test.enemies;
      EXPECT_EQ(food, test.food) << test.enemies;
      EXPECT_EQ(water, test.food) << test.enemies;
      EXPECT_EQ(stone, test.material) << test.enemies;
    }
  }
}

TEST(RaidLoot, ABaseGivesAShareUpToWhatTheSquadCarries) {
  KVMRJSON opponent = FirstRunBase(2);
  // Far more bullets than the squad can carry, so the carrying limit decides, while the little
  // food is decided by the share: 2 to 4 of 20.
  opponent.blts = 1000;
  opponent.food = 20;
  // Health and level lie far above what a player's own gun may have, to show that the award gun is
  // brought down to 100 and 10.
  opponent.guns = {{.gun = GunType::AK47, .own = "x", .hp = 400, .lvl = 80}};
  Random random(5);
  KVMRJSON base = FirstRunBase();
  const KVMRJSON before = base;
  const Loot loot = TakeLoot(base, {.isBase = true, .opponent = &opponent, .totalEnemies = 3}, RealTables(), random);
  EXPECT_EQ(base.blts - before.blts, 100);  // One survivor at home carries 100.
  EXPECT_GE(base.food - before.food, 2);
  EXPECT_LE(base.food - before.food, 4);
  // The rating is the square of the enemies: 3 * 3.
  EXPECT_EQ(loot.rating, 9);
  EXPECT_EQ(base.t5p, before.t5p + 1);
  // The award gun is the player's now, in a state that his own guns can have.
  ASSERT_EQ(Count(base.guns), Count(before.guns) + 1);
  EXPECT_TRUE(base.guns.back().InStorage());
  EXPECT_LE(base.guns.back().hp, 100);
  EXPECT_LE(base.guns.back().lvl, 10);
  EXPECT_EQ(opponent.blts, 1000);

  // The same base and the same three enemies earn no rating offline.
  Random offline(5);
  EXPECT_EQ(TakeLoot(base, {.isBase = true, .opponent = &opponent, .totalEnemies = 3, .offlineMode = true},
                     RealTables(), offline)
                .rating,
            0);
}

TEST(RaidLoot, FreedSurvivorsJoinWhileThereIsRoom) {
  Random random(1);
  const HousePlan plan = PlanHouse(RaidHouseKind::People, DrawOf(RaidHouseKind::People, 3), random);
  KVMRJSON base = FirstRunBase();
  base.rms = 1;  // Room for one more.
  // The plan may hold up to three survivors, but one place is free, so the first in the list
  // joins.
  TakeLoot(base, {.kind = RaidHouseKind::People, .totalEnemies = 9, .locked = plan.locked}, RealTables(), random);
  ASSERT_EQ(Count(base.ppl), 2);
  EXPECT_EQ(base.ppl[1], plan.locked[0].person);
  // The lookup goes by the new owner's id, so it succeeds only if the gun was added together with
  // its survivor.
  EXPECT_EQ(base.FindGunOf(base.ppl[1].id)->gun, plan.locked[0].gun.gun);
}

TEST(RaidLoot, TheMapOfTheLabComesWithTheFifthMilitaryHouse) {
  // The number of houses won before this one. The map comes only on the step from 4 to 5: the
  // fourth house is too early, and the sixth does not bring it again.
  for (const int won : {3, 4, 5}) {
    Random random(1);
    KVMRJSON base = FirstRunBase();
    base.gle = 1;
    base.gl2 = won;
    const Loot loot = TakeLoot(base, {.kind = RaidHouseKind::Military, .totalEnemies = 10}, RealTables(), random);
    EXPECT_EQ(base.gl2, won + 1);
    const bool hasMap = RowsOf(loot).front().count.starts_with(Tr("glmap"));
    EXPECT_EQ(hasMap, won == 4);
  }
}

}  // namespace
}  // namespace dunmere

namespace dunmere {
namespace {

TEST(RaidLoot, RareFindsChangeTheRecordAsTheirRowsSay) {
  // Remembers which finds turned up. Without the final comparison, a find that never came would
  // leave its checks unrun and the test would still pass.
  std::set<std::string> seen;
  for (std::uint64_t seed = 1; seed <= 600; ++seed) {
    KVMRJSON base = FirstRunBase();
    base.schm = std::string(kEnumCount<GunType>, 'X');
    // The only slot not marked 'X', so any scheme found must be for slot 5 and raise it from '3'
    // to '4'. The row carries the slot number in gunHP.
    base.schm[5] = '3';
    const KVMRJSON before = base;
    Random random(seed);
    const Loot loot = TakeLoot(base, {.totalEnemies = 6, .hasLucky = true}, RealTables(), random);
    const std::vector<OnlineRaidAwardItem> rows = RowsOf(loot);
    for (const OnlineRaidAwardItem& row : rows) {
      if (row.kind == OnlineRaidAwardItem::Kind::Scheme) {
        EXPECT_EQ(row.gunHP, 5);
        EXPECT_EQ(base.schm[5], '4');
        seen.insert("scheme");
      } else if (row.kind == OnlineRaidAwardItem::Kind::Card) {
        ASSERT_EQ(Count(base.cards.free), Count(before.cards.free) + 1);
        EXPECT_EQ(base.cards.free.back(), row.card);
        seen.insert("card");
      } else if (row.icon == "icons/clover") {
        EXPECT_TRUE(base.clvr);
        seen.insert("clover");
      } else if (row.icon == "gathering/rod") {
        EXPECT_EQ(base.lake.tls, before.lake.tls + 1);
        seen.insert("rod");
      } else if (row.icon == "icons/tickets") {
        EXPECT_EQ(base.tic, before.tic + 1);
        seen.insert("ticket");
      }
    }
    // The reverse check: a record whose schemes did not change must not be shown a scheme row.
    if (base.schm == before.schm)
      EXPECT_TRUE(
          std::ranges::none_of(rows, [](const auto& row) { return row.kind == OnlineRaidAwardItem::Kind::Scheme; }));
  }
  EXPECT_EQ(seen, (std::set<std::string>{"card", "clover", "rod", "scheme", "ticket"}));
}

}  // namespace
}  // namespace dunmere

namespace dunmere {
namespace {

TEST(RaidLoot, PenZombiesBiteHarderWithTheirLevel) {
  // The values follow 15 * lvl + 35, for example 15 * 10 + 35 = 185. The first pair is spelled out
  // because the list takes its element type from it.
  for (const auto& [lvl, damage] : {std::pair{1, 50.f}, {10, 185.f}, {100, 1535.f}}) {
    EXPECT_EQ((OnlineZZ{.lvl = lvl}.Damage()), damage) << lvl;
  }
}

}  // namespace
}  // namespace dunmere
