/*
 * Sends a squad of three to a room and strikes some or all of them down on the way, to check who
 * opens the room and that the squad comes to rest. The fixture makes the squad on the yard's floor
 * and counts the openings, and its Run moves the world and the squad forward together.
 */
#include "CityYard.h"
#include "online/city/fighters/CitySquad.h"

namespace dunmere {
namespace {

class CitySquadTest : public CityYard {
 protected:
  CitySquadTest() { NewSquad(); }

  /// Three members in a row, the leader in front, with no medkits to save them. Those of the last squad are gone.
  void NewSquad() {
    for (Target* target : world.FindAll<Target>()) target->Destroy();
    // The guns stay in the record. Member takes its ids from their number, so a new squad never
    // repeats the ids of the last one.
    record.ppl.clear();
    RunFrames(1);
    squad = CitySquad();
    for (const float x : {-10.f, -11.f, -12.f}) squad.Add(Member(GunType::AK47, x), 0);
    RunFrames(1);
    opened = 0;
  }

  // The squad is no object of the world and has to be updated by hand after each frame. Zero
  // seconds run no frame, which is how a leader falls at once.
  void Run(float seconds) {
    for (int i = 0; i < RoundToInt(seconds * Time::kFramesPerSecond); ++i) {
      RunFrames(1);
      squad.Update();
    }
  }

  CitySquad squad;
  int opened = 0;
};

// Whoever falls on the way, and whenever, the room is opened once by the first who still lives, there.
TEST_F(CitySquadTest, AFallenLeaderHandsTheOpeningToTheNextWhoLives) {
  const struct {
    const char* name;
    bool isClimb;
    float fallsAfter;
    int fallen;
  } cases[] = {
      {"walk, leader falls at once", false, 0, 1},
      {"walk, leader falls half way", false, 2, 1},
      {"walk, two fall", false, 2, 2},
      {"climb, leader falls on the way", true, 0.5f, 1},
      {"climb, leader falls at the stairs' foot, the others still walking", true, 1.2f, 1},
  };
  const float upstairs = kFloorY[1] + kStandingHeight;
  for (const auto& [name, isClimb, fallsAfter, fallen] : cases) {
    SCOPED_TRACE(name);
    NewSquad();
    const std::vector<OnlineSurvCity*> before = squad.Members();
    const float x = before.front()->Position().x + 3;
    if (isClimb) {
      squad.Climb(x, upstairs, [&] { ++opened; });
    } else {
      squad.Walk(x, [&] { ++opened; });
    }
    EXPECT_TRUE(squad.IsMoving());
    Run(fallsAfter);
    for (int i = 0; i < fallen; ++i) {
      // The front is read again for each fall, so with two to fall the second is the one who has
      // just become leader.
      OnlineSurvCity& falling = *squad.Members().front();
      for (int hit = 0; hit < 1000 && !falling.IsDead(); ++hit) falling.TakeDamage(1e6f);
    }
    Run(20);
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(squad.IsMoving()) << "the buttons come back";
    OnlineSurvCity& leader = *squad.Members().front();
    EXPECT_EQ(leader.Position().x, x);
    if (isClimb) EXPECT_NEAR(leader.Position().y, upstairs, 1e-3f);
    for (OnlineSurvCity* member : squad.Members()) {
      EXPECT_FALSE(member->IsWalking() || member->IsClimbing()) << "nobody is left on the way";
    }
    EXPECT_EQ(squad.Alive(), 3 - fallen);
  }
}

// The arrival that would end the walk never comes, so the squad must stop by itself.
TEST_F(CitySquadTest, WithNobodyLeftTheRoomIsNeverOpenedAndTheSquadStops) {
  squad.Walk(-6, [&] { ++opened; });
  Run(1);
  for (OnlineSurvCity* member : squad.Members()) {
    for (int hit = 0; hit < 1000 && !member->IsDead(); ++hit) member->TakeDamage(1e6f);
  }
  Run(10);
  EXPECT_EQ(squad.Alive(), 0);
  EXPECT_EQ(opened, 0);
  EXPECT_FALSE(squad.IsMoving());
}

}  // namespace
}  // namespace dunmere
