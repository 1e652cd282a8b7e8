/*
 * Checks the rules of days, nights and fights at home on plain records, with no scene running.
 * TestHome builds a record, a seeded Random supplies the chance, and the rule changes the record
 * in place and often hands back an outcome as well. Where chance matters, a test runs through many
 * fixed seeds and asserts on the extremes or on the set of results, so a failure repeats exactly.
 * Many expected numbers lean on the stock TestHome gives, such as 200 bullets, 10 medkits and 10
 * stone, and change with it.
 */
#include <gtest/gtest.h>

#include <set>

#include "classic/ClassicHome.h"
#include "classic/rules/ClassicGunRules.h"
#include "classic/rules/FightRules.h"
#include "classic/rules/HomeRules.h"
#include "support/GameData.h"

namespace dunmere::classic {
namespace {

// Health in these cases is 50 plus 10 per day, so day 10 gives 150. The count is five per day, 10
// on day 2 and 50 on day 10, except for the four of the first day.
TEST(HomeRules, WavesGrowWithTheDay) {
  const struct {
    int day, zmax;
    float zhealth;
  } cases[] = {{1, 4, 60}, {2, 10, 70}, {10, 50, 150}};
  for (const auto& [day, zmax, zhealth] : cases) {
    EXPECT_EQ(Wave::Of(day).zmax, zmax);
    EXPECT_EQ(Wave::Of(day).zhealth, zhealth);
  }
}

// The mouths are the survivors and the player, and each takes two of a store while it lasts: 20
// food for five mouths leaves 20 - 5 * 2 = 10. A last single unit still feeds one, so 3 ends at 0
// and not at -1.
TEST(HomeRules, UpkeepWithEnoughToEat) {
  const struct {
    int survivors, food, water, foodAfter, waterAfter;
  } cases[] = {
      {0, 1, 1, 0, 0},                         // one mouth ends the last of each
      {1, 3, 3, 0, 0},                         // 3, 1, 0
      {2, 10, 10, 4, 4},                       // two each for three mouths
      {1, 2, 5, 0, 1},   {4, 20, 20, 10, 10},  // all five eat, though three stand at the base
  };
  for (const auto& [survivors, food, water, foodAfter, waterAfter] : cases) {
    SCOPED_TRACE(testing::Message() << survivors << " survivors, " << food << " food, " << water << " water");
    KVMRXML record = TestHome(survivors);
    record.food = food;
    record.water = water;
    Random random(1);
    NightOutcome outcome;
    FeedEveryone(record, random, outcome);
    EXPECT_EQ(record.food, foodAfter);
    EXPECT_EQ(record.water, waterAfter);
    EXPECT_TRUE(outcome.deaths.empty());
    EXPECT_FALSE(outcome.gameOver);
  }
}

TEST(HomeRules, HungerTakesSurvivorsAndEachDeathATurn) {
  // Gathers the number of deaths under each seed. The check after the loop wants nights with none,
  // one and two, so a change of the odds can fail it as well as a change of the rule.
  std::set<int> losses;
  for (std::uint64_t seed = 1; seed <= 200; ++seed) {
    KVMRXML record = TestHome(2);
    record.food = 0;
    record.water = 100;
    Random random(seed);
    NightOutcome outcome;
    FeedEveryone(record, random, outcome);
    ASSERT_FALSE(outcome.gameOver);
    // A turn takes two water, so 100 ends at 94 after three turns and at 96 after two. A single
    // death leaves the number of turns open, so its water is not compared.
    const int lost = Count(outcome.deaths);
    losses.insert(lost);
    EXPECT_EQ(record.dead, lost);
    EXPECT_EQ(Count(record.people), 2 - lost);
    // Every turn drinks, the turn of a death too: three turns, or two when the first two bring deaths.
    if (lost != 1) EXPECT_EQ(record.water, lost == 0 ? 94 : 96);
    for (const DeathNotice& notice : outcome.deaths) EXPECT_EQ(notice.cause, "diedhunger");
    // The dead survivors' pistols went to storage.
    EXPECT_EQ(std::ranges::count(record.guns, std::string(), &Guns::Owner), lost);
  }
  EXPECT_EQ(losses, (std::set<int>{0, 1, 2}));
}

TEST(HomeRules, ThePlayerAloneStarvesOrDiesOfThirstAndTheNightStops) {
  // Alone, or with one survivor whom hunger takes first, so that thirst takes the player in the same turn.
  std::set<GameOverReason> reasons;
  // Nights the player gets through with both stores empty. There must be some: an empty store is a
  // risk, not a certain end.
  int survived = 0;
  for (int survivors : {0, 1}) {
    for (std::uint64_t seed = 1; seed <= 100; ++seed) {
      KVMRXML record = TestHome(survivors);
      record.food = record.water = 0;
      Random random(seed);
      const NightOutcome outcome = Nightfall(record, random, 1, RealTables().names);
      EXPECT_EQ(record.water, 0);
      EXPECT_EQ(record.food, 0);
      if (outcome.gameOver) {
        reasons.insert(*outcome.gameOver);
        EXPECT_TRUE(record.isDay) << "the night step stopped before nightfall";
        EXPECT_FALSE(outcome.newcomer);
        // The player goes last. With one survivor at the start, that survivor must be dead and
        // buried before the run can end.
        EXPECT_TRUE(record.people.empty());
        EXPECT_EQ(record.dead, survivors);  // the player counts in no list
      } else {
        ++survived;
        EXPECT_FALSE(record.isDay);
      }
    }
  }
  // Both causes have to turn up among the 200 nights, and no other reason may.
  EXPECT_EQ(reasons, (std::set<GameOverReason>{GameOverReason::Food, GameOverReason::Water}));
  EXPECT_GT(survived, 0);
}

TEST(HomeRules, AnEmptyWaterStoreStaysEmptyOnALuckyNight) {
  for (std::uint64_t seed = 1; seed <= 100; ++seed) {
    KVMRXML record = TestHome(2);
    // A turn that luck spares must neither drink the empty store below zero nor add to it.
    record.water = 0;
    Random random(seed);
    NightOutcome outcome;
    FeedEveryone(record, random, outcome);
    ASSERT_EQ(record.water, 0);
  }
}

TEST(HomeRules, ProductionComesBeforeUpkeep) {
  KVMRXML record = TestHome(0);
  record.food = record.water = 0;
  record.traps = record.filters = 50;
  int fed = 0;
  for (std::uint64_t seed = 1; seed <= 50; ++seed) {
    // A fresh copy for each seed, so every night starts with empty stores and any food left over
    // was produced that same night.
    KVMRXML night = record;
    Random random(seed);
    NightOutcome outcome;
    FeedEveryone(night, random, outcome);
    EXPECT_LE(night.food, 99);
    fed += night.food > 0;
  }
  EXPECT_GT(fed, 40);
}

TEST(HomeRules, NightfallTakesInNewcomersWhileBedsAreFree) {
  KVMRXML record = TestHome(0);
  record.day = 30;
  Random random(5);
  const NightOutcome first = Nightfall(record, random, 3, RealTables().names);
  ASSERT_TRUE(first.newcomer);
  ASSERT_EQ(record.people.size(), 1u);
  // Refers into the record's own list, which grows on the later nights of this test; use it only
  // before the next Nightfall.
  const People& newcomer = record.people[0];
  EXPECT_EQ(newcomer.Name, first.newcomer->name);
  EXPECT_EQ(newcomer.Head, first.newcomer->look);
  EXPECT_EQ(newcomer.Legs, first.newcomer->look);
  EXPECT_EQ(newcomer.ID.size(), 32u);
  const Guns* pistol = GunOf(record, newcomer.ID);
  ASSERT_NE(pistol, nullptr);
  EXPECT_EQ(pistol->Lvl, 3);
  EXPECT_NE(std::ranges::find(kNewcomerPistols, pistol->Gun), std::end(kNewcomerPistols));
  EXPECT_FALSE(record.isDay);
  // One action for each person at home, the player included: 2 with the first newcomer, 4 at the
  // end with three.
  EXPECT_EQ(record.actions, 2);
  EXPECT_EQ(record.raidmaxtime, 6);
  EXPECT_TRUE(record.ach3complete);

  // Filled so that hunger and thirst take nobody, and the head count moves by newcomers alone.
  record.food = record.water = 100;
  EXPECT_TRUE(Nightfall(record, random, 1, RealTables().names).newcomer);
  EXPECT_FALSE(Nightfall(record, random, 1, RealTables().names).newcomer);  // three with the player
  // One bed opens a place beyond those three, so the following night brings a fourth person.
  record.beds = 1;
  EXPECT_TRUE(Nightfall(record, random, 1, RealTables().names).newcomer);
  EXPECT_EQ(record.actions, 4);
}

TEST(HomeRules, TheTeamComesHome) {
  KVMRXML out = TestHome(2);
  out.people[1].inRaid = true;
  // The fourth gun of the record, after the player's and the two survivors' own.
  out.guns.push_back({GunType::AK47, 2, std::string(Guns::kLeftOnRaid)});
  out.raidbullets = 30;
  out.raidmedkits = 2;
  out.raidcurrenttime = 1;
  // Copied before anything is settled, so both records differ only in whether somebody is out.
  KVMRXML nobodyOut = out;
  nobodyOut.people[1].inRaid = false;

  SettleOuting(out);
  EXPECT_EQ(out.guns.back().Owner, "");  // the fallen's gun goes to storage
  EXPECT_FALSE(out.people[1].inRaid);
  // 200 bullets and 10 medkits at home plus the 30 and 2 carried back. The raid counters must end
  // at zero, or settling again would add the same stock twice.
  EXPECT_EQ(out.bullets, 230);
  EXPECT_EQ(out.medkits, 12);
  EXPECT_EQ(out.raidbullets + out.raidmedkits + out.raidcurrenttime, 0);

  SettleOuting(nobodyOut);
  EXPECT_EQ(nobodyOut.guns.size(), 3u);  // a left-over raid gun is dropped
}

TEST(HomeRules, TheScoreIsDaysTimesKillsLessLossesAndATieIsANewHighScore) {
  KVMRXML record = TestHome(0);
  record.day = 4;
  record.killed = 30;
  record.dead = 5;
  record.highscore = 100;
  record.totalkilled = 7;
  // The score is kills less losses, times the days: (30 - 5) * 4 = 100, which ties the old high
  // score. A loss therefore costs as many points as the run has days.
  FinalScore score = ScoreRun(record);
  EXPECT_EQ(score.score, 100);
  EXPECT_TRUE(score.highscore);
  EXPECT_TRUE(record.newhighscore);
  EXPECT_EQ(record.totalkilled, 37);
  EXPECT_EQ(record.totaldays, 4);
  EXPECT_EQ(record.totaldead, 5);

  // Cleared by hand, to show that a lower score does not raise the flag again. Day and kills still
  // stand after the first call, so one more loss gives (30 - 6) * 4 = 96.
  record.newhighscore = false;
  record.dead = 6;
  score = ScoreRun(record);
  EXPECT_EQ(score.score, 96);
  EXPECT_FALSE(score.highscore);
  EXPECT_EQ(record.highscore, 100);
  EXPECT_FALSE(record.newhighscore);
}

TEST(HomeRules, TheAwardDrawsWithinItsRanges) {
  // The lows start above any award and the highs at zero, so the first draw replaces the lows.
  Award low{1000, 1000, 1000, 1000, 1000, 1000, 1000}, high{};
  for (std::uint64_t seed = 1; seed <= 300; ++seed) {
    KVMRXML record = TestHome(0);
    Random random(seed);
    const Award award = GiveAward(record, 1, random);
    EXPECT_EQ(record.bullets, 200 + award.bullets);
    EXPECT_EQ(record.stone, 10 + award.stone);
    // Takes a pointer to member, so one lambda widens both bounds for whichever resource it is
    // given.
    const auto take = [&](int Award::* field) {
      (low.*field) = std::min(low.*field, award.*field);
      (high.*field) = std::max(high.*field, award.*field);
    };
    for (int Award::* field :
         {&Award::bullets, &Award::medkits, &Award::food, &Award::water, &Award::wood, &Award::stone, &Award::metal})
      take(field);
  }
  // Both ends belong to the range and must be drawn within the 300 seeds: bullets run from 10 to
  // 49.
  EXPECT_EQ(low.bullets, 10);
  EXPECT_EQ(high.bullets, 49);
  EXPECT_EQ(high.medkits, 1);
  EXPECT_EQ(high.food, 2);
  EXPECT_EQ(high.water, 2);
  EXPECT_EQ(high.wood, 5);
  EXPECT_EQ(high.metal, 5);
  EXPECT_EQ(low.metal, 0);
}

TEST(FightRules, AMedkitRescuesBelowZero) {
  const struct {
    int health, damage, medkits;
    HitResult result;
    int healthAfter, medkitsAfter;
  } cases[] = {
      {100, 50, 0, HitResult::Standing, 50, 0},
      {50, 50, 0, HitResult::Standing, 0, 0},  // health 0 still stands
      {0, 50, 2, HitResult::Rescued, 100, 1},
      {0, 50, 0, HitResult::Dead, -50, 0},
  };
  // Bound by value, unlike the other tables: TakeHit writes the new health and medkits back into
  // its arguments, and the cases are const. With health 0, a hit of 50 gives -50; one of two
  // medkits then restores 100 and leaves one.
  for (auto [health, damage, medkits, result, healthAfter, medkitsAfter] : cases) {
    EXPECT_EQ(TakeHit(health, damage, medkits), result);
    EXPECT_EQ(health, healthAfter);
    EXPECT_EQ(medkits, medkitsAfter);
  }
}

TEST(FightRules, AFallenSurvivorsGunGoesToStorage) {
  KVMRXML record = TestHome(2);
  BuryPerson(record, TestId(1));
  ASSERT_EQ(record.people.size(), 1u);
  EXPECT_EQ(record.people[0].ID, TestId(2));
  // Guns keep their place in the list when their owner is buried; only the owner changes. Index 0
  // is the player's, so 1 and 2 belong to the two survivors.
  EXPECT_EQ(record.guns[1].Owner, "");
  EXPECT_EQ(record.dead, 1);
  BuryPerson(record, TestId(2), Guns::kLeftOnRaid);
  EXPECT_EQ(record.guns[2].Owner, Guns::kLeftOnRaid);
}

TEST(FightRules, LootOfEveryKind) {
  std::set<int> kinds;
  for (std::uint64_t seed = 1; seed <= 200; ++seed) {
    KVMRXML record = TestHome(0);
    const KVMRXML before = record;
    Random random(seed);
    const Loot loot = DropLoot(record, random);
    kinds.insert(loot.kind);
    // Summed over all seven stocks, so the gain is found whichever of them the loot went to.
    const int gained = (record.bullets - before.bullets) + (record.food - before.food) + (record.water - before.water) +
                       (record.medkits - before.medkits) + (record.metal - before.metal) + (record.wood - before.wood) +
                       (record.stone - before.stone);
    EXPECT_EQ(gained, loot.amount);
    EXPECT_GE(loot.amount, 1);
    EXPECT_LE(loot.amount, loot.kind == 1 ? 4 : loot.kind == 4 ? 1 : 2);
  }
  EXPECT_EQ(kinds.size(), 7u);
}

TEST(FightRules, DefencesByGrade) {
  // A stone barricade: damaged below 800, broken below 400.
  EXPECT_EQ(BarricadeState(900, 2), 0);
  // Takes the health before and after a hit and gives the new state only when a threshold was
  // crossed: 900 to 790 passes 800 and gives 1, while 790 to 740 passes none and gives -1.
  EXPECT_EQ(BarricadeStateAfter(900, 790, 2), 1);
  EXPECT_EQ(BarricadeStateAfter(790, 740, 2), -1);
  EXPECT_EQ(BarricadeStateAfter(410, 360, 2), 2);
  EXPECT_EQ(BarricadeState(360, 2), 2);
  EXPECT_EQ(BarricadeState(600, 1), 0);
  EXPECT_EQ(BarricadeState(1199, 3), 1);
  const struct {
    PinsType type;
    float damage, delay;
  } spikes[] = {{PinsType::Short, 20, 5}, {PinsType::Long, 40, 2}, {PinsType::Circular, 60, 1}};
  for (const auto& [type, damage, delay] : spikes) {
    EXPECT_EQ(SpikesOf(type).damage, damage);
    EXPECT_EQ(SpikesOf(type).delay, delay);
  }
}

}  // namespace
}  // namespace dunmere::classic
