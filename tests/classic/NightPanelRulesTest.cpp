/*
 * Checks the rules for building items at home and for picking, supplying and arming a raid team. A
 * test takes a home record, sets the fields that a rule reads, calls the rule and then looks at
 * both the answer and the record. Refusals come back as a result code, a text key or an optional
 * that is empty on success. The raid team is held in the inRaid flags of the record, which
 * ChooseTeam writes and StartRaid reads.
 */
#include <gtest/gtest.h>

#include <vector>

#include "classic/ClassicHome.h"
#include "classic/rules/BuildRules.h"
#include "classic/rules/TeamRules.h"

namespace dunmere::classic {
namespace {

// Gives a home with exactly the price in stock and one action, so that one unit less of anything
// already makes the item too dear. The tools are there because items 11 and 12 are refused without
// them.
KVMRXML Stocked(const BuildPrice& price) {
  KVMRXML record = TestHome(0);
  record.wood = price.wood;
  record.stone = price.stone;
  record.metal = price.metal;
  record.food = price.food;
  record.tools = 1;
  record.actions = 1;
  return record;
}

TEST(BuildRules, EachItemAtExactlyItsPrice) {
  const struct {
    int item;
    BuildPrice price;
    BuildTarget target;
  } cases[] = {
      {1, {.wood = 12, .metal = 4}, BuildTarget::Stock},     {2, {.wood = 6, .metal = 14}, BuildTarget::Stock},
      {3, {.metal = 4, .food = 2}, BuildTarget::Stock},      {4, {.wood = 2, .metal = 3}, BuildTarget::Stock},
      {5, {.wood = 36, .metal = 4}, BuildTarget::Barricade}, {6, {.stone = 36, .metal = 4}, BuildTarget::Barricade},
      {7, {.wood = 4, .metal = 36}, BuildTarget::Barricade}, {8, {.wood = 3, .metal = 12}, BuildTarget::Spikes},
      {9, {.wood = 6, .metal = 24}, BuildTarget::Spikes},    {10, {.wood = 8, .metal = 48}, BuildTarget::Spikes},
      {11, {.wood = 6, .metal = 25}, BuildTarget::Stock},    {12, {.wood = 10, .metal = 50}, BuildTarget::Stock},
  };
  for (const auto& [item, price, target] : cases) {
    SCOPED_TRACE(testing::Message() << "item " << item);
    EXPECT_EQ(BuildPriceOf(item), price);
    EXPECT_EQ(BuildTargetOf(item), target);
    KVMRXML record = Stocked(price);
    // Item 2 makes the tools themselves and is refused to a home that has them.
    if (item == 2) record.tools = 0;
    EXPECT_TRUE(CanBuild(record, item));
    // Takes one unit away from one resource at a time, which shows that each part of the price
    // counts by itself. Item 1 is tried with 11 wood and 4 metal, then with 12 wood and 3 metal.
    // Resources the item does not need are skipped, since the stock of them is 0 and has no unit
    // to take.
    for (int KVMRXML::* field : {&KVMRXML::wood, &KVMRXML::stone, &KVMRXML::metal, &KVMRXML::food}) {
      KVMRXML poorer = record;
      if (poorer.*field == 0) continue;
      poorer.*field -= 1;
      EXPECT_FALSE(CanBuild(poorer, item));
      EXPECT_EQ(Build(poorer, item), BuildResult::Unaffordable);
    }
    KVMRXML idle = record;
    idle.actions = 0;
    EXPECT_FALSE(CanBuild(idle, item));

    // The checks above worked on copies or only asked, so the full price is still there. Building
    // must bring the four resources and the single action to exactly 0.
    EXPECT_EQ(Build(record, item), BuildResult::Built);
    EXPECT_EQ(record.wood + record.stone + record.metal + record.food, 0);
    EXPECT_EQ(record.actions, 0);
  }
}

TEST(BuildRules, WhatEachItemBuilds) {
  KVMRXML record = TestHome(0);
  // The stock has to outlast the whole test, so that only the tools can cause a refusal. The 13
  // builds cost 232 metal and 93 wood in all, and one action each.
  record.wood = record.stone = record.metal = record.food = 1000;
  record.actions = 100;
  const auto build = [&](int item) { EXPECT_EQ(Build(record, item), BuildResult::Built) << "item " << item; };
  build(1);
  build(3);
  build(3);
  build(4);
  EXPECT_EQ(record.beds, 1);
  EXPECT_EQ(record.traps, 2);
  EXPECT_EQ(record.filters, 1);

  // The order matters here: items 11 and 12 must be tried before item 2 is built, and item 2 a
  // second time after it.
  EXPECT_EQ(BuildRefusal(record, 11), "toolsneed");
  EXPECT_EQ(Build(record, 12), BuildResult::Refused);
  build(2);
  EXPECT_EQ(record.tools, 1);
  EXPECT_EQ(BuildRefusal(record, 2), "toolsone");
  // The whole record is compared, so a refused build may take neither stock nor an action.
  const KVMRXML before = record;
  EXPECT_EQ(Build(record, 2), BuildResult::Refused);
  EXPECT_EQ(record, before);
  build(11);
  build(12);
  EXPECT_EQ(record.bullets, 350);

  // A row gives both halves of the defences after its build, and the half that the item does not
  // touch is carried over from the row before. Item 10 changes the pins to Circular while the
  // blocks stay Stone from item 6, so the rows cannot be reordered without changing their values.
  const struct {
    int item;
    BlocksType blocks;
    PinsType pins;
    float blocksHealth, pinsHealth;
  } defences[] = {
      {7, BlocksType::Iron, PinsType::Short, 1800, 600},  {5, BlocksType::Wood, PinsType::Short, 600, 600},
      {6, BlocksType::Stone, PinsType::Short, 1200, 600}, {10, BlocksType::Stone, PinsType::Circular, 1200, 1800},
      {9, BlocksType::Stone, PinsType::Long, 1200, 1200}, {8, BlocksType::Stone, PinsType::Short, 1200, 600},
  };
  for (const auto& [item, blocks, pins, blocksHealth, pinsHealth] : defences) {
    record.blocksHealth = record.pinsHealth = 1;  // worn, or broken: a new one stands at full health
    // The half that is not being built gets its expected health beforehand, and the other half
    // stays at 1. For item 7 the blocks must rise from 1 to 1800, while the pins must keep their
    // 600.
    if (BuildTargetOf(item) == BuildTarget::Barricade)
      record.pinsHealth = pinsHealth;
    else
      record.blocksHealth = blocksHealth;
    build(item);
    EXPECT_EQ(record.blocksType, blocks);
    EXPECT_EQ(record.pinsType, pins);
    EXPECT_EQ(record.blocksHealth, blocksHealth);
    EXPECT_EQ(record.pinsHealth, pinsHealth);
  }
}

TEST(TeamRules, ARefusedTeamLeavesTheFlagsAlone) {
  KVMRXML record = TestHome(3);
  record.actions = 2;
  // This flag is set although the choice below leaves him out. If ChooseTeam wrote the flags
  // before it counted the three picks against the two actions, he would lose it.
  record.people[2].inRaid = true;
  EXPECT_EQ(ChooseTeam(record, std::vector<bool>{true, true, true, false}), "brigadetoobig");
  EXPECT_FALSE(record.player.inRaid);
  EXPECT_FALSE(record.people[0].inRaid);
  EXPECT_TRUE(record.people[2].inRaid);

  // The first entry stands for the player and the rest follow the people list, so this picks
  // people 0 and 2, whose IDs are TestId(1) and TestId(3).
  EXPECT_EQ(ChooseTeam(record, std::vector<bool>{false, true, false, true}), std::nullopt);
  EXPECT_FALSE(record.people[1].inRaid);
  const auto team = Team(record);
  ASSERT_EQ(team.size(), 2u);
  EXPECT_EQ(team[0]->ID, TestId(1));
  EXPECT_EQ(team[1]->ID, TestId(3));

  // Rows beyond the candidates, as a list filled twice would have, count for nothing.
  EXPECT_EQ(ChooseTeam(record, std::vector<bool>{true, false, false, false, true, true, true}), std::nullopt);
  // Only the player is left: the new choice also clears the two flags set by the one before. Had
  // the three extra rows counted, four picks would have been too many for two actions.
  EXPECT_EQ(Team(record).size(), 1u);
  EXPECT_EQ(Candidates(record).size(), 4u);
}

// A step that would pass the stock shrinks to one. From 1 a step of 10 gives 11, then 21 would
// exceed 15, so the value creeps up by ones and stays at 15.
TEST(TeamRules, HoldingPlusReservesNoMoreThanTheStock) {
  std::vector<int> reserved = {ReserveMore(0, 15, 1)};
  for (int frame = 0; frame < 6; ++frame) reserved.push_back(ReserveMore(reserved.back(), 15, 10));
  EXPECT_EQ(reserved, (std::vector<int>{1, 11, 12, 13, 14, 15, 15}));
  EXPECT_EQ(ReserveLess(15, 10), 5);
  // The same holds downwards: 5 less 10 would be negative, so only one is given back, and at 0
  // nothing more is.
  EXPECT_EQ(ReserveLess(5, 10), 4);
  EXPECT_EQ(ReserveLess(0, 1), 0);
}

TEST(TeamRules, StartingARaid) {
  // The rows follow the order in which a plan is refused: no supplies, no team, too many hours.
  // The first is refused with both supplies at 0, while the later ones show that having either is
  // enough. The hours may equal the limit, as 4 of 4 does, and a refusal for the hours carries the
  // limit with it.
  const struct {
    RaidPlan plan;
    int team;
    int maxtime;
    std::optional<RaidRefusal> refusal;
  } cases[] = {
      {{0, 0, 2}, 0, 6, RaidRefusal{"raidbulletsno"}},  // before the missing team
      {{10, 0, 2}, 0, 6, RaidRefusal{"brigadeno"}},
      {{0, 1, 6}, 1, 4, RaidRefusal{"raidmaxtime", 4}},
      {{0, 1, 4}, 1, 4, std::nullopt},
      {{20, 2, 2}, 2, 6, std::nullopt},
  };
  for (const auto& [plan, team, maxtime, refusal] : cases) {
    SCOPED_TRACE(testing::Message() << plan.hours << " hours, team of " << team);
    KVMRXML record = TestHome(2);
    record.raidmaxtime = maxtime;
    // The flags are set directly, without ChooseTeam, so that the row's team is exactly what
    // StartRaid finds.
    for (int i = 0; i < team; ++i) record.people[i].inRaid = true;
    const KVMRXML before = record;
    EXPECT_EQ(StartRaid(record, plan), refusal);
    if (refusal) {
      EXPECT_EQ(record, before);
      continue;
    }
    // A raid costs one action for each member and takes its hours from those still allowed. In the
    // fourth row 3 actions become 2 and 4 hours become 0. What the raid carries leaves the home's
    // stock.
    EXPECT_EQ(record.actions, 3 - team);
    EXPECT_EQ(record.raidmaxtime, maxtime - plan.hours);
    EXPECT_EQ(record.raidcurrenttime, plan.hours);
    EXPECT_EQ(record.raidbullets, plan.bullets);
    EXPECT_EQ(record.bullets, 200 - plan.bullets);
    EXPECT_EQ(record.raidmedkits, plan.medkits);
    EXPECT_EQ(record.medkits, 10 - plan.medkits);
  }
}

TEST(TeamRules, ThePlayerHoldsOnlyRiflesAndSwapsThem) {
  KVMRXML record = TestHome(2);
  // Gun 2 belongs to TestId(2). The two guns added below have no owner and become numbers 3 and 4.
  record.guns[2].Gun = GunType::Ithaca;
  record.guns.push_back({GunType::Mosin, 3, ""});
  record.guns.push_back({GunType::AK47, 3, ""});
  const std::string player = record.player.ID;
  const std::vector<bool> forPlayer = {false, false, false, true, false};
  const std::vector<bool> forShotgunner = {false, true, true, true, true};  // not the player's rifle
  // The second person is refused gun 0 because a swap works both ways: the player would receive
  // the Ithaca for it, which he may not hold.
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(CanSwapGun(record, player, i), forPlayer[i]) << "gun " << i;
    EXPECT_EQ(CanSwapGun(record, TestId(2), i), forShotgunner[i]) << "gun " << i;
  }

  // The Mosin had no owner, so nothing comes back in exchange and the player's former gun is left
  // without one.
  ASSERT_TRUE(SwapGun(record, player, 3));
  EXPECT_EQ(record.guns[3].Owner, player);
  EXPECT_EQ(record.guns[0].Owner, "");
  ASSERT_TRUE(SwapGun(record, TestId(1), 2));  // two survivors exchange
  EXPECT_EQ(record.guns[2].Owner, TestId(1));
  EXPECT_EQ(record.guns[1].Owner, TestId(2));
  EXPECT_FALSE(SwapGun(record, TestId(1), 3));  // a pistol for the player's rifle
  // The survivor and the gun's place stay the same and only its type changes, so the type alone
  // now lets the exchange with the player through.
  record.guns[2].Gun = GunType::Remington;
  ASSERT_TRUE(SwapGun(record, TestId(1), 3));
  EXPECT_EQ(record.guns[3].Owner, TestId(1));
  EXPECT_EQ(record.guns[2].Owner, player);
}

}  // namespace
}  // namespace dunmere::classic
