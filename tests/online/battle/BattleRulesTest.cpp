/*
 * Checks the battle's rules as functions over plain records, with no world or scene. An opponent's
 * base goes through CleanOpponent and PrepareBattleTeam, or a team comes whole from
 * GenerateBattleTeam; SettleBattle then changes the player's base and returns the lines that tell
 * what happened. Random sources have fixed seeds, so a failure repeats, and loops over many seeds
 * check the limits of what is drawn.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/Text.h"
#include "data/records/RecordJson.h"
#include "online/battle/rules/BattleRules.h"
#include "online/outing/HostileRecord.h"
#include "online/outing/OutingResultPanel.h"
#include "support/GameData.h"

namespace dunmere {
namespace {

using Kind = SettlementLine::Kind;

const Names& GameNames() { return RealTables().names; }

TEST(BattleCovers, SixToNineOfThemEachTime) {
  // Collecting the counts proves that each size from six to nine really turns up, which the limits
  // alone would not show.
  std::set<int> seen;
  for (std::uint64_t seed = 1; seed <= 400; ++seed) {
    Random random(seed);
    const int count = DrawCoverCount(random);
    EXPECT_GE(count, kLeastBattleCovers);
    EXPECT_LE(count, kMostBattleCovers);
    seen.insert(count);
  }
  EXPECT_EQ(seen, (std::set{6, 7, 8, 9}));
}

TEST(BattleCheck, WhoIsLeftStandingDecides) {
  struct Case {
    int opponents;
    int squad;
    BattleCheck check;
  };
  // With nobody left on either side the battle is won, so the opponents' count takes precedence
  // over the squad's.
  for (const auto& [opponents, squad, check] : {Case{2, 3, BattleCheck::GoesOn}, Case{0, 3, BattleCheck::Won},
                                                Case{2, 0, BattleCheck::Lost}, Case{0, 0, BattleCheck::Won}}) {
    EXPECT_EQ(CheckBattle(opponents, squad), check) << opponents << " against " << squad;
  }
}

// The opponent's battle stock is drawn from at least half of its base stock to short of all of it, at most 1000.
TEST(PrepareBattleTeam, TheStockComesFromTheBase) {
  struct Case {
    int stock;
    int least;
    int most;
  };
  // A stock of 10 gives 5 to 9. Half of 5000 is already over the limit, so both ends are 1000.
  // Half of 1 rounds down to 0, and a negative stock counts as none.
  for (const auto& [stock, least, most] :
       {Case{1, 0, 0}, Case{0, 0, 0}, Case{10, 5, 9}, Case{5000, 1000, 1000}, Case{-7, 0, 0}}) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
      // Built anew for each seed, because PrepareBattleTeam changes the record it is given. Both
      // stocks get the same number so that one range fits bb and bm.
      KVMRJSON base = FirstRunBase(seed);
      base.blts = stock;
      base.meds = stock;
      Random random(seed);
      PrepareBattleTeam(base, GameNames(), random);
      SCOPED_TRACE(stock);
      EXPECT_GE(base.bb, least);
      EXPECT_LE(base.bb, most);
      EXPECT_GE(base.bm, least);
      EXPECT_LE(base.bm, most);
    }
  }
}

TEST(PrepareBattleTeam, TheFirstFiveFightAndOnlyTheirGunsCanBeWon) {
  KVMRJSON base = LateGameBase();
  base.ppl.resize(7);
  std::vector<std::string> firstFive;
  // The ids are noted first, since the team is cut down in place.
  for (int i = 0; i < kBattleTeamSize; ++i) firstFive.push_back(base.ppl[i].id);
  Random random(4);
  CleanOpponent(base, random);
  PrepareBattleTeam(base, GameNames(), random);

  ASSERT_EQ(std::ssize(base.ppl), kBattleTeamSize);
  for (int i = 0; i < kBattleTeamSize; ++i) EXPECT_EQ(base.ppl[i].id, firstFive[i]);
  // A won battle hands over all the guns left in this record, so those in storage and those of
  // people who stay behind must be gone by now.
  for (const OnlineGuns& gun : base.guns) {
    EXPECT_FALSE(gun.InStorage());
    EXPECT_TRUE(base.FindSurvivor(gun.own)) << gun.own;
  }
}

TEST(PrepareBattleTeam, AnEmptyBaseSendsOneArmedFighter) {
  KVMRJSON base;
  base.guns.push_back({.gun = GunType::AK47, .own = "", .hp = 100, .lvl = 0});
  Random random(9);
  PrepareBattleTeam(base, GameNames(), random);
  // The base has no people, so a fighter is made up for it, and the one gun must carry his id.
  ASSERT_EQ(base.ppl.size(), 1u);
  ASSERT_EQ(base.guns.size(), 1u);
  EXPECT_EQ(base.guns[0].own, base.ppl[0].id);
  EXPECT_GE(base.guns[0].hp, 25);
  EXPECT_FALSE(base.ppl[0].name.empty());
}

// Another player's record as a cheat could write it: once cleaned and prepared, each fighter has one gun of a known
// kind, and the guns won from it are those a player's own can be.
TEST(PrepareBattleTeam, AHostileRecordFightsAndIsLootedSafely) {
  KVMRJSON opponent = OrFatal(FromJson<KVMRJSON>(HostileRecordJson()));
  Random random(3);
  CleanOpponent(opponent, random);
  PrepareBattleTeam(opponent, GameNames(), random);
  ASSERT_EQ(std::ssize(opponent.ppl), kBattleTeamSize);
  for (const OnlinePeople& fighter : opponent.ppl) {
    // Exactly one: none would leave him unarmed, and a second would be extra loot.
    EXPECT_EQ(std::ranges::count(opponent.guns, fighter.id, &OnlineGuns::own), 1) << fighter.id;
  }
  EXPECT_LE(opponent.bb, kMostBattleStock);

  KVMRJSON base = FirstRunBase();
  // Won guns are added behind the player's own, so the old size is the index of the first one won.
  const std::size_t ownGuns = base.guns.size();
  SettleBattle(base, BattleStart::Of(base), {}, opponent, Count(opponent.ppl), true, random);
  ASSERT_EQ(base.guns.size(), ownGuns + opponent.guns.size());
  for (std::size_t i = ownGuns; i < base.guns.size(); ++i) {
    const OnlineGuns& gun = base.guns[i];
    EXPECT_TRUE(gun.InStorage());
    EXPECT_TRUE(InRange(gun.gun));
    EXPECT_GE(gun.hp, kBrokenCondition);
    EXPECT_LE(gun.hp, kFullCondition);
    EXPECT_GE(gun.lvl, 0);
    EXPECT_LE(gun.lvl, kTopUpgradeLevel);
  }
}

TEST(GenerateBattleTeam, OneToFiveArmedFighters) {
  std::set<int> sizes;
  for (std::uint64_t seed = 1; seed <= 300; ++seed) {
    Random random(seed);
    const Opponent team = GenerateBattleTeam(GameNames(), random);
    EXPECT_TRUE(team.IsGenerated());
    sizes.insert(Count(team.kvmrjson.ppl));
    for (const OnlinePeople& fighter : team.kvmrjson.ppl) {
      EXPECT_EQ(std::ranges::count(team.kvmrjson.guns, fighter.id, &OnlineGuns::own), 1);
      // For example, st 4, hp 8 and lv 5 make level 18.
      EXPECT_EQ(fighter.lvl, fighter.st + fighter.hp + fighter.lv + 1);
    }
    EXPECT_GE(team.kvmrjson.bb, 200);
    EXPECT_LT(team.kvmrjson.bb, 500);
  }
  EXPECT_EQ(sizes, (std::set{1, 2, 3, 4, 5}));
}

/// A squad of three of whom the first died, and a beaten team of two with a gun stored at 0 and a broken one.
struct Fight {
  KVMRJSON base = LateGameBase();
  BattleStart start = BattleStart::Of(base);
  // Copied before the constructor erases him from the base. His gun stays in base.guns under his
  // id, as it would after a death in battle.
  OnlinePeople dead = base.ppl[1];
  KVMRJSON opponent;

  Fight() {
    base.bb = 40;
    base.bm = 3;
    // Taken again now that bb and bm are set, as the first one was made from the base's original
    // figures. The lower values that follow stand for what is left: 40 - 25 = 15 and 3 - 2 = 1
    // were spent.
    start = BattleStart::Of(base);
    base.bb = 25;
    base.bm = 2;
    base.ppl.erase(base.ppl.begin() + 1);
    opponent.ppl = {{.name = "A", .id = "a"}, {.name = "B", .id = "b"}};
    opponent.guns = {{.gun = GunType::AK47, .own = "a", .hp = 0, .lvl = 1},
                     {.gun = GunType::Makarov, .own = "b", .hp = kBrokenCondition, .lvl = 0}};
    opponent.bb = 30;
    opponent.bm = 0;
  }
  // Null once no gun carries the dead man's id, whether it was stored or lost. The pointer leads
  // into base.guns, so copy the gun before settling.
  const OnlineGuns* DeadsGun() const {
    const auto gun = std::ranges::find(base.guns, dead.id, &OnlineGuns::own);
    return gun == base.guns.end() ? nullptr : &*gun;
  }
};

TEST(SettleBattle, AWinStoresTheDeadsGunsAndTakesTheTeamsGoods) {
  Fight fight;
  const int details = fight.base.dtl;
  const int bullets = fight.base.blts;
  const int medkits = fight.base.meds;
  const int task = fight.base.t10p;
  const std::size_t guns = fight.base.guns.size();
  Random random(2);
  const Settlement lines = SettleBattle(fight.base, fight.start, {fight.dead}, fight.opponent, 2, true, random);

  std::vector<Kind> kinds;
  for (const SettlementLine& line : lines) kinds.push_back(line.kind);
  // The order is part of the result: what was spent, who fell, the guns, then the goods. The
  // opponent's bm is 0, so medkits get no line.
  EXPECT_EQ(kinds, (std::vector{Kind::Spent, Kind::Spent, Kind::Fell, Kind::GunFound, Kind::GunFound, Kind::Found,
                                Kind::Found}));
  EXPECT_EQ(lines[0].count, 15);
  EXPECT_EQ(lines[1].count, 1);
  // The fallen are told by name, one each, whatever their level.
  EXPECT_EQ(RowOf(lines[2], RealTables()).count, Literal(fight.dead.name) + " (1)");
  EXPECT_EQ(lines[5].item, Item::Details);
  EXPECT_EQ(lines[6].item, Item::Bullets);
  EXPECT_EQ(lines[6].count, 30);

  EXPECT_EQ(fight.DeadsGun(), nullptr);  // in storage now
  // The dead man's gun moves to storage and is not counted twice, so the two won guns make up the
  // whole increase.
  EXPECT_EQ(fight.base.guns.size(), guns + 2);
  // The gun that came with condition 0 gets a drawn one from 1 to 99, while the broken one below
  // keeps its mark.
  const OnlineGuns& storedAtZero = fight.base.guns[guns];
  EXPECT_GE(storedAtZero.hp, 1);
  EXPECT_LE(storedAtZero.hp, 99);
  EXPECT_EQ(fight.base.guns[guns + 1].hp, kBrokenCondition);
  EXPECT_EQ(fight.base.dtl, details + 2);
  // Just the opponent's 30 are added: neither the 15 spent nor the 25 left over change blts here.
  EXPECT_EQ(fight.base.blts, bullets + 30);
  EXPECT_EQ(fight.base.meds, medkits);
  EXPECT_EQ(fight.base.t10p, task + 1);
}

TEST(SettleBattle, ALossListsAndLosesOnlyTheDeadsGuns) {
  Fight fight;
  const KVMRJSON before = fight.base;
  // A copy, because settling removes the gun from the base.
  const OnlineGuns lostGun = *fight.DeadsGun();
  Random random(2);
  const Settlement lines = SettleBattle(fight.base, fight.start, {fight.dead}, fight.opponent, 2, false, random);

  // Two lines for what was spent, one for the fallen and one for his gun; nothing of the
  // opponent's is listed after a loss.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[3].kind, Kind::GunLost);
  EXPECT_EQ(lines[3].gun.gun, lostGun.gun);
  EXPECT_EQ(fight.DeadsGun(), nullptr);
  EXPECT_EQ(fight.base.guns.size(), before.guns.size() - 1);
  EXPECT_EQ(fight.base.dtl, before.dtl);
  EXPECT_EQ(fight.base.blts, before.blts);
  EXPECT_EQ(fight.base.t10p, before.t10p);
  // The survivors must keep as many guns as before, so the loss is limited to the dead man's.
  for (const OnlinePeople& survivor : fight.base.ppl) {
    EXPECT_EQ(std::ranges::count(fight.base.guns, survivor.id, &OnlineGuns::own),
              std::ranges::count(before.guns, survivor.id, &OnlineGuns::own));
  }
}

TEST(SettleBattle, TheRatingGrowsWithTheSquareOfTheTeam) {
  EXPECT_EQ(BattleRatingGain(1), 1);
  EXPECT_EQ(BattleRatingGain(5), 25);
}

}  // namespace
}  // namespace dunmere
