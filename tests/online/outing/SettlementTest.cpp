/*
 * Checks what an outing costs: the healing of pen zombies, and the list of losses that CountLosses
 * draws up by comparing the base with its state at the start. The function also changes the base
 * it is given, because the guns of the dead are either removed or moved to storage.
 */
#include <gtest/gtest.h>

#include "online/outing/settlement/Settlement.h"
#include "support/GameData.h"

namespace dunmere {
namespace {

using Kind = SettlementLine::Kind;

std::vector<Kind> KindsOf(const Settlement& lines) {
  std::vector<Kind> kinds;
  for (const SettlementLine& line : lines) kinds.push_back(line.kind);
  return kinds;
}

TEST(Settlement, PenZombiesKeepHalfTheirWounds) {
  OnlineZZ zombie{.hp = "150.0", .lvl = 5};
  // With 50 left of 150 the wound is 100; half of it stays, which gives 100, and the level drops
  // from 5 to 3. Health far below zero still leaves level 1.
  EXPECT_EQ(HealWounds(zombie, 50), 100);
  EXPECT_EQ(zombie.hp, "100.0");
  EXPECT_EQ(zombie.lvl, 3);
  OnlineZZ dying{.hp = "60.0", .lvl = 1};
  HealWounds(dying, -100);
  EXPECT_EQ(dying.lvl, 1);
}

TEST(Settlement, TheSpentAndTheDeadAreLostInTheirOrder) {
  KVMRJSON base = LateGameBase();
  const OnlinePeople first = base.ppl[0];
  const OnlinePeople gunless{.name = "Nobody", .id = "nogun000"};
  const OnlineZZ bitten{.id = "z1", .lvl = 4};
  // The dead survivor is copied first and then removed, while the gun in the base still carries
  // that id as its owner.
  base.ppl.erase(base.ppl.begin());
  // Starting 7 bullets and 2 medkits above the present stock gives two Spent lines; equal fuel
  // gives none. Two people died, but one had no gun, so a single GunLost follows.
  const Settlement lines = CountLosses(base,
                                       {.startBullets = base.blts + 7,
                                        .startMedkits = base.meds + 2,
                                        .startFuel = base.fuel,
                                        .lostPeople = {first, gunless},
                                        .lostZombies = {bitten}},
                                       DeadGuns::Lost);
  EXPECT_EQ(KindsOf(lines),
            (std::vector{Kind::Spent, Kind::Spent, Kind::Died, Kind::Died, Kind::GunLost, Kind::ZombieLost}));
  EXPECT_EQ(lines[0].item, Item::Bullets);
  EXPECT_EQ(lines[0].count, 7);
  EXPECT_EQ(lines[1].item, Item::Medkits);
  EXPECT_EQ(lines[4].gun.own, first.id);
  for (const SettlementLine& line : lines) EXPECT_TRUE(line.IsLoss());
}

// Each scene's rule for the guns of the dead, with survivors left at the base and without.
TEST(Settlement, TheGunsOfTheDeadFollowTheScenesRule) {
  struct Case {
    DeadGuns rule;
    bool anyoneLeft;
    bool isLost;
  };
  for (const auto& [rule, anyoneLeft, isLost] :
       {Case{DeadGuns::ToStorage, true, false}, Case{DeadGuns::ToStorage, false, false},
        Case{DeadGuns::Lost, true, true}, Case{DeadGuns::Lost, false, true},
        Case{DeadGuns::ToStorageWhileAnyLives, true, false}, Case{DeadGuns::ToStorageWhileAnyLives, false, true}}) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(rule) << anyoneLeft);
    KVMRJSON base = LateGameBase();
    const OnlinePeople dead = base.ppl[0];
    // Removes just the first survivor, who is the dead one, or everybody when nobody is to be
    // left.
    base.ppl.erase(base.ppl.begin(), anyoneLeft ? base.ppl.begin() + 1 : base.ppl.end());
    const int guns = Count(base.guns);
    // Supplies match the start, so no Spent line appears: one line for the death, and a second if
    // the gun is lost.
    const Settlement lines = CountLosses(
        base, {.startBullets = base.blts, .startMedkits = base.meds, .startFuel = base.fuel, .lostPeople = {dead}},
        rule);
    EXPECT_EQ(Count(lines), isLost ? 2 : 1);
    EXPECT_EQ(Count(base.guns), isLost ? guns - 1 : guns);
    // Holds for a stored gun too: it must no longer name the dead as its owner.
    EXPECT_FALSE(base.FindGunOf(dead.id));
  }
}

}  // namespace
}  // namespace dunmere
