#include <gtest/gtest.h>

#include "classic/ClassicHome.h"
#include "classic/raid/RaidFight.h"
#include "support/GameData.h"
#include "support/WorldTest.h"

namespace dunmere::classic {
namespace {

class RaidFightTest : public WorldTest {
 protected:
  /// The player and two others out on a raid, each with a gun of the houses' list, shotguns among them.
  KVMRXML Team(Random& random, bool withPlayer) {
    KVMRXML record = TestHome(2);
    record.day = random.Range(1, 30);
    record.player.inRaid = withPlayer;
    for (People& person : record.people) person.inRaid = true;
    ArmAtRandom(record, random);
    return record;
  }
};

// Whatever the house, the guns and the stock, a room's fight comes to an end while the team has bullets: the
// zombies fall, or the player does.
TEST_F(RaidFightTest, EveryRoomWithThePlayerInItEnds) {
  Random random(2026);
  int cleared = 0;
  int stalemates = 0;
  for (int seed = 0; seed < 200; ++seed) {
    SCOPED_TRACE(seed);
    KVMRXML record = Team(random, true);
    RaidRun run{.freebeds = FreeBeds(record)};
    const Room room = DrawRoom(DrawHouseType(random), record.day, 1, run.freebeds, RealTables().names, random);
    RaidFight fight(world, record, run, RealTables());
    bool playerDown = false;
    fight.onPlayerDown = [&] {
      playerDown = true;
      fight.Clear();
    };
    fight.Start(room, random);
    float seconds = 0;
    for (; seconds < 600 && !playerDown && !fight.IsDecided(); seconds += 2) RunSeconds(2);
    // Out of bullets, the zombies wait at the wall while those of the team who stand beyond it wait too: only
    // leaving the room ends that. With bullets left a fight always ends.
    const bool stalled = !playerDown && !fight.IsDecided();
    EXPECT_TRUE(!stalled || record.raidbullets == 0) << "still fighting after " << seconds << " s";
    stalemates += stalled;
    EXPECT_GE(record.raidbullets, 0);
    EXPECT_GE(record.raidmedkits, 0);
    cleared += !fight.ZombiesLeft() && !playerDown;
    fight.Clear();
    RunFrames(1);
  }
  // Most rooms are won: the test would pass on a team that never shoots.
  EXPECT_GT(cleared, 100);
  EXPECT_LT(stalemates, 20);
}

// A team without the player that falls to the last man leaves the room undecided: the fallen stay in it until the
// player leads the raid away.
TEST_F(RaidFightTest, AFallenTeamWithoutThePlayerLeavesTheRoomToTheZombies) {
  Random random(7);
  KVMRXML record = Team(random, false);
  record.raidbullets = record.raidmedkits = 0;
  RaidRun run;
  Room room = DrawRoom(HouseType::UnknownR, 5, 1, 0, RealTables().names, random);
  RaidFight fight(world, record, run, RealTables());
  int fallen = 0;
  fight.onFallen = [&] { ++fallen; };
  fight.Start(room, random);
  for (int i = 0; i < 60 && fallen < 2; ++i) RunSeconds(2);
  ASSERT_EQ(fallen, 2);
  EXPECT_TRUE(record.people.empty());
  EXPECT_EQ(run.deadsurvs.size(), 2);
  RunSeconds(10);
  EXPECT_FALSE(fight.IsDecided());
  EXPECT_TRUE(fight.ZombiesLeft());
}

}  // namespace
}  // namespace dunmere::classic
