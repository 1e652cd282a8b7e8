#include <gtest/gtest.h>

#include "classic/ClassicHome.h"
#include "classic/meeting/MeetingFight.h"
#include "support/GameData.h"
#include "support/WorldTest.h"

namespace dunmere::classic {

void PrintTo(MeetingEnd end, std::ostream* out) {
  *out << (end == MeetingEnd::Win ? "win" : end == MeetingEnd::Lose ? "lose" : "draw");
}

namespace {

class MeetingFightTest : public WorldTest {
 protected:
  /// A team of one to four on the way home, with any gun of the houses' list, shotguns among them.
  static KVMRXML Team(Random& random) {
    KVMRXML record = TestHome(3);
    record.player.inRaid = random.Range(0, 4) > 0;
    for (People& person : record.people) person.inRaid = random.Range(0, 2) == 0;
    if (!record.player.inRaid) record.people[0].inRaid = true;
    ArmAtRandom(record, random);
    return record;
  }

  /// Fights until a check finds an end or the player falls, for at most `limit` seconds.
  std::vector<MeetingEnd> FightOut(MeetingFight& fight, float limit, bool& playerDown) {
    std::vector<MeetingEnd> ends;
    for (float seconds = 0; seconds < limit && ends.empty() && !playerDown; seconds += 2) {
      RunSeconds(2);
      ends = fight.Check();
    }
    return ends;
  }
};

// Whatever the team, its guns and its stock, and whatever group it meets, the fight comes to an end: one side falls,
// or both run dry. The fallen of either side are in the record as they fell.
TEST_F(MeetingFightTest, EveryMeetingFoughtEnds) {
  Random random(2027);
  int wins = 0;
  int hurt = 0;  // Meetings in which the team's shots told.
  for (int seed = 0; seed < 200; ++seed) {
    SCOPED_TRACE(seed);
    KVMRXML record = Team(random);
    const std::size_t people = record.people.size();
    MeetingFight fight(world, record, RealTables());
    bool playerDown = false;
    fight.onPlayerDown = [&] {
      playerDown = true;
      fight.Clear();
    };
    fight.Start(random.Range(1, 6), random);
    fight.StartFight();
    const Meeting& meeting = fight.meeting;
    const int groupMedkits = meeting.enemymeds;
    const std::vector<MeetingEnd> ends = FightOut(fight, 900, playerDown);
    EXPECT_TRUE(playerDown || !ends.empty()) << "still fighting after 900 s";
    EXPECT_GE(record.raidbullets, 0);
    EXPECT_GE(record.raidmedkits, 0);
    EXPECT_GE(meeting.enemybullets, 0);
    EXPECT_GE(meeting.enemymeds, 0);
    EXPECT_EQ(record.killed, static_cast<int>(meeting.foundguns.size()));
    EXPECT_EQ(record.dead, static_cast<int>(meeting.deadsurvs.size()));
    EXPECT_EQ(record.people.size() + meeting.deadsurvs.size(), people);
    wins += !playerDown && !ends.empty() && ends.front() == MeetingEnd::Win;
    hurt += meeting.enemymeds < groupMedkits || record.killed > 0;
    fight.Clear();
    RunFrames(1);
  }
  // A group's medkits bring its wounded back many times over, so the team seldom wins; but its shots must tell.
  EXPECT_GT(hurt, 150);
  EXPECT_GT(wins, 0);
}

// With nobody left to shoot, the group stands, and the empty stocks end the fight as a draw.
TEST_F(MeetingFightTest, BothSidesDryIsADraw) {
  Random random(5);
  KVMRXML record = TestHome(1);
  record.player.inRaid = true;
  MeetingFight fight(world, record, RealTables());
  fight.Start(1, random);
  fight.meeting.enemybullets = 0;
  fight.StartFight();
  bool playerDown = false;
  EXPECT_EQ(FightOut(fight, 10, playerDown), std::vector<MeetingEnd>{MeetingEnd::Draw});
  EXPECT_EQ(fight.TeamStanding(), 1);
  EXPECT_GE(fight.StrangersStanding(), 2);
}

// Once the player has fallen the record is the next run's: the fight goes on around him no more, and nobody who
// falls or shoots afterwards is counted in it.
TEST_F(MeetingFightTest, NothingTouchesTheRecordAfterThePlayerFalls) {
  Random random(11);
  KVMRXML record = TestHome(3);
  record.player.inRaid = true;
  for (People& person : record.people) person.inRaid = true;
  record.raidbullets = 400;
  MeetingFight fight(world, record, RealTables());
  bool playerDown = false;
  fight.onPlayerDown = [&] {
    playerDown = true;
    record = KVMRXML{};
    fight.Clear();
  };
  fight.Start(3, random);
  fight.StartFight();
  FightOut(fight, 900, playerDown);
  ASSERT_TRUE(playerDown);
  RunSeconds(10);
  EXPECT_EQ(record.killed, 0);
  EXPECT_EQ(record.dead, 0);
  EXPECT_EQ(record.raidbullets, 0);
  EXPECT_TRUE(fight.Check().empty());
  EXPECT_EQ(world.FindByTag(kSurvTag).size() + world.FindByTag(kEnemyTag).size(), 0);
}

}  // namespace
}  // namespace dunmere::classic
