/*
 * Drives BattleLines in a plain test world, without the battle scene around it. The fixture spawns
 * the squad, then loads the covers, and the tests start from there with no member sent to a cover
 * yet. Orders go in by survivor id and cover number, and their effect is read back through
 * FenceOf, IsFree and the covers' lock flags. Taking or leaving a cover shows at once, while
 * walking, burning and breaking need frames to run in between.
 */
#include "online/battle/field/BattleLines.h"
#include "online/battle/rules/BattleRules.h"
#include "online/combat/Arena.h"
#include "support/GameData.h"
#include "support/WorldTest.h"

namespace dunmere {
namespace {

class BattleLinesTest : public WorldTest {
 protected:
  /// Three of four survivors marked for the battle, each with his gun.
  void SetUp() override {
    // p0 to p2 are marked to fight. p3 has a gun but btl 0, so a test can name a survivor who is
    // in the base yet not in the squad.
    for (int i = 0; i < 4; ++i) {
      const std::string id = "p" + std::to_string(i);
      squad.ppl.push_back({.skin = i, .id = id, .exp = "0.00", .btl = i < 3 ? 1 : 0});
      squad.guns.push_back({GunType::AK47, id, 100, 0});
    }
    lines.SpawnSquad(squad);
    lines.LoadFences();
  }

  /// The first of the player's covers that is explosive, or that is not.
  int FirstCover(bool isBoom) const {
    // Both callers ask before any cover is destroyed, because each handle is followed here without
    // a check. They also assert that the result is not -1 before using it as an index.
    for (int id = 0; id < Count(lines.Fences()); ++id) {
      if (lines.Fences()[id]->isBoom == isBoom) return id;
    }
    return -1;
  }

  bool RunUntilArrived(const OnlineBattleSurv& fighter) {
    // The limit of 600 frames turns a fighter who never arrives into a failed assertion instead of
    // an endless loop.
    for (int frame = 0; frame < 600 && !fighter.OnPosition(); ++frame) RunFrames(1);
    return fighter.OnPosition();
  }

  // Members are built in the order they are declared: the arena needs the squad, and the lines
  // need the arena and the random source. Keep that order.
  KVMRJSON squad{.day = 5, .bb = 300, .bm = 3};
  Arena arena{world, squad, RealTables()};
  Random random{7};
  BattleLines lines{arena, random};
};

TEST_F(BattleLinesTest, EachSideHasItsCoversAndTheFightersComeInFromBeyondTheView) {
  ASSERT_EQ(Count(lines.Squad()), 3);
  EXPECT_EQ(lines.Squad()[2].peopleID, "p2");
  for (const BattleLines::Member& member : lines.Squad()) {
    EXPECT_LE(member.fighter->Position().x, -BattleLines::kSpawnNear);
  }
  EXPECT_GE(Count(lines.Fences()), kLeastBattleCovers);
  EXPECT_LE(Count(lines.Fences()), kMostBattleCovers);
  for (const Handle<OnlineBattleFence>& fence : lines.Fences()) {
    EXPECT_LT(fence->Position().x, 0);
    EXPECT_GT(fence->Position().x, -BattleLines::kFieldHalfWidth);
  }

  Opponent team = GenerateBattleTeam(RealTables().names, random);
  lines.PlaceEnemies(team.kvmrjson);
  ASSERT_EQ(Count(lines.Enemies()), Count(team.kvmrjson.ppl));
  for (const Handle<OnlineBattleSurv>& enemy : lines.Enemies()) {
    EXPECT_GE(enemy->Position().x, BattleLines::kSpawnNear);
    // No frame has run since PlaceEnemies, so a cover is assigned and locked at placement, before
    // its fighter has walked to it.
    const OnlineBattleFence* fence = lines.FenceOf(*enemy);
    ASSERT_NE(fence, nullptr);
    EXPECT_GT(fence->Position().x, 0);
    EXPECT_TRUE(fence->isLocked);
  }
  EXPECT_FALSE(lines.EnemiesOnPosition());
  RunSeconds(6);
  EXPECT_TRUE(lines.EnemiesOnPosition());
}

TEST_F(BattleLinesTest, AMemberTakesOnlyAFreeCoverAndLeavesTheOldOneFree) {
  EXPECT_FALSE(lines.IsSquadCovered());
  ASSERT_TRUE(lines.SelectPosition("p0", 0));
  EXPECT_TRUE(lines.Fences()[0]->isLocked);
  EXPECT_FALSE(lines.IsFree(0));
  // Taken: nobody else goes there.
  EXPECT_FALSE(lines.SelectPosition("p1", 0));
  EXPECT_EQ(lines.FenceOf(*lines.Squad()[1].fighter), nullptr);

  // Moving from 0 to 1 locks the new cover and releases the old one in the same call.
  ASSERT_TRUE(lines.SelectPosition("p0", 1));
  EXPECT_TRUE(lines.IsFree(0));
  EXPECT_EQ(lines.FenceOf(*lines.Squad()[0].fighter), lines.Fences()[1].Get());

  ASSERT_TRUE(lines.SelectPosition("p1", 2));
  ASSERT_TRUE(lines.SelectPosition("p2", 3));
  // Still no frame has run, so being covered means having a cover assigned, not having reached it.
  EXPECT_TRUE(lines.IsSquadCovered());
  // Nobody outside the squad, and no cover that does not exist.
  EXPECT_FALSE(lines.SelectPosition("p3", 4));
  // Numbers start at 0, so the count itself is the first number past the last cover.
  EXPECT_FALSE(lines.SelectPosition("p0", Count(lines.Fences())));

  lines.FreeCoverOf("p2");
  EXPECT_TRUE(lines.IsFree(3));
}

TEST_F(BattleLinesTest, ACoverOnFireOrGoneIsNoLongerOfferedAndTheMemberKeepsHisOldOne) {
  const int boom = FirstCover(true);
  const int plain = FirstCover(false);
  ASSERT_GE(boom, 0);
  ASSERT_GE(plain, 0);
  // Finds the lowest number that is neither of the two: with boom 2 and plain 0 it settles on 1.
  // At least six covers exist, so the search ends within the list.
  int old = 0;
  while (old == boom || old == plain) ++old;
  ASSERT_TRUE(lines.SelectPosition("p0", old));

  OnlineBattleFence& burning = *lines.Fences()[boom];
  burning.TakeHit(OnlineBattleFence::kMaxHp, burning.Position().x);
  ASSERT_TRUE(burning.IsBurning());
  EXPECT_FALSE(lines.IsFree(boom));
  EXPECT_FALSE(lines.SelectPosition("p0", boom));

  lines.Fences()[plain]->TakeHit(OnlineBattleFence::kMaxHp, 0);
  // A plain cover goes within a frame and its handle then tests false, whereas the burning one
  // above is refused while it still stands.
  RunFrames(1);
  EXPECT_FALSE(lines.Fences()[plain]);
  EXPECT_FALSE(lines.SelectPosition("p0", plain));
  EXPECT_EQ(lines.FenceOf(*lines.Squad()[0].fighter), lines.Fences()[old].Get());
}

TEST_F(BattleLinesTest, AnOpponentWhoseCoverBreaksIsAlertedAndTakesTheNextFreeOne) {
  Opponent team = GenerateBattleTeam(RealTables().names, random);
  // One opponent, so exactly one alert is expected below.
  team.kvmrjson.ppl.resize(1);
  lines.PlaceEnemies(team.kvmrjson);
  OnlineBattleSurv& enemy = *lines.Enemies()[0];
  std::vector<OnlineBattleSurv*> alerted;
  lines.alert = [&](OnlineBattleSurv& fighter) { alerted.push_back(&fighter); };
  OnlineBattleFence* cover = lines.FenceOf(enemy);
  ASSERT_NE(cover, nullptr);
  cover->TakeHit(OnlineBattleFence::kMaxHp, cover->Position().x);
  // Long enough for either kind of cover to go, as an explosive one burns for a while first.
  RunSeconds(6);
  ASSERT_EQ(alerted.size(), 1u);
  EXPECT_EQ(alerted[0], &enemy);
  ASSERT_TRUE(lines.TakeFreeCover(enemy));
  EXPECT_NE(lines.FenceOf(enemy), nullptr);
  EXPECT_TRUE(lines.FenceOf(enemy)->isLocked);
}

// A blast still on its way, or a late burn, once the battle has been settled would leave a dead member with no row.
TEST_F(BattleLinesTest, OnceTheBattleIsOverABlastThatWasOnItsWayHurtsNobody) {
  const int boom = FirstCover(true);
  ASSERT_GE(boom, 0);
  ASSERT_TRUE(lines.SelectPosition("p0", boom));
  OnlineBattleSurv& member = *lines.Squad()[0].fighter;
  ASSERT_TRUE(RunUntilArrived(member));
  squad.bm = 0;
  // With so little health left, even slight damage would show.
  member.vitals.Health = 1;
  OnlineBattleFence& fence = *lines.Fences()[boom];
  fence.TakeHit(OnlineBattleFence::kMaxHp, fence.Position().x);
  ASSERT_TRUE(fence.IsBurning());
  // Set after the fire has started and before it ends, so the blast itself falls after the battle.
  arena.isOver = true;
  RunSeconds(6);
  EXPECT_FALSE(lines.Fences()[boom]) << "it has blown up";
  EXPECT_FALSE(member.IsDead());
  EXPECT_EQ(member.vitals.Health, 1);
  EXPECT_NE(squad.FindSurvivor("p0"), nullptr);
}

}  // namespace
}  // namespace dunmere
