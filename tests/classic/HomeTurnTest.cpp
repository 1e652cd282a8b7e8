/*
 * Plays the home's turn as the game would: waves by day, a saved night, then the next day or the
 * end of the run. Open puts a record on disk and starts a HomeTurn on it, RunSeconds advances the
 * world, and the hooks gather night news and endings in lists. The tests then compare the record
 * in memory with the one on disk, since the two differ on purpose while a wave is being fought.
 */
#include "classic/home/HomeTurn.h"

#include "ClassicHome.h"
#include "HomeOnDisk.h"

namespace dunmere::classic {
namespace {

/// The turn of a home whose record is on disk, run frame by frame.
class HomeTurnTest : public HomeOnDisk {
 protected:
  // The hooks are set before Start, so nothing the turn reports from its start on is missed. A
  // failed save only leaves this function, not the calling test.
  void Open(const KVMRXML& start) {
    home.record = start;
    ASSERT_TRUE(home.Save());
    turn.emplace(world, home, RealTables());
    turn->onNight = [this](const NightNews& news) { nights.push_back(news); };
    turn->onGameOver = [this](GameOverReason reason, const FinalScore& run) { ends.emplace_back(reason, run); };
    turn->Start();
  }

  void RunSeconds(float seconds) {
    for (int i = 0; i < RoundToInt(seconds * Time::kFramesPerSecond); ++i) {
      engine.time.BeginFrame();
      world.Update();
    }
  }

  // Members are destroyed in reverse order, so the turn goes before the home and the world it was
  // given.
  World world{engine};
  HomeRecord home{frame};
  std::optional<HomeTurn> turn;
  std::vector<NightNews> nights;
  std::vector<std::pair<GameOverReason, FinalScore>> ends;
};

TEST_F(HomeTurnTest, TheFirstWaveFallsThenTheNightIsSavedAndTheNextDayBringsTheNextWave) {
  Open(TestHome(2));
  EXPECT_TRUE(turn->survs[0]->IsActive());
  EXPECT_TRUE(turn->survs[1]->IsActive());
  EXPECT_FALSE(turn->survs[2]->IsActive());
  EXPECT_EQ(turn->wave.zmax, 4);
  RunSeconds(60);
  ASSERT_EQ(nights.size(), 1u);
  EXPECT_TRUE(ends.empty());
  EXPECT_EQ(home.record.killed, 4);
  EXPECT_FALSE(home.record.isDay);
  EXPECT_FALSE(turn->player.isFight);
  const KVMRXML night = OnDisk();
  EXPECT_FALSE(night.isDay);
  EXPECT_EQ(night.killed, 4);
  EXPECT_EQ(night.actions, Count(night.people) + 1);

  turn->NextDay();
  // Without that guard the day would read 3 and the wave would be that of day 3.
  turn->NextDay();  // a second tap changes nothing
  EXPECT_EQ(home.record.day, 2);
  EXPECT_TRUE(OnDisk().isDay);
  EXPECT_EQ(turn->wave.zmax, 10);
  EXPECT_TRUE(turn->player.isFight);
}

TEST_F(HomeTurnTest, TheFallensPlaceGoesToTheNightsNewcomerWhoFightsTheNextDay) {
  KVMRXML start = TestHome(1);
  // With a medkit in stock the hit below would end in a rescue instead of a death.
  start.medkits = 0;
  Open(start);
  std::vector<std::string> fallen;
  turn->onFallen = [&](const People& person) { fallen.push_back(person.ID); };
  // The slot outlives its survivor: the same shooter object stands up the next day under the
  // newcomer's ID.
  ClassicShooter& slot = *turn->survs[0];
  slot.TakeDamage(1000);
  ASSERT_EQ(fallen, std::vector<std::string>{TestId(1)});
  EXPECT_TRUE(home.record.people.empty());
  EXPECT_EQ(home.record.dead, 1);
  EXPECT_EQ(OnDisk().dead, 0);  // a quit now saves nothing of the wave

  RunSeconds(60);
  ASSERT_EQ(nights.size(), 1u);
  ASSERT_TRUE(nights[0].night.newcomer.has_value());
  ASSERT_FALSE(home.record.people.empty());
  turn->NextDay();
  EXPECT_TRUE(slot.IsActive());
  EXPECT_FALSE(slot.IsDead());
  EXPECT_EQ(slot.PeopleID(), home.record.people[0].ID);
  EXPECT_TRUE(slot.isFight);
}

TEST_F(HomeTurnTest, ZombiesAtTheHouseEndTheRunOnce) {
  KVMRXML defenceless = TestHome(0);
  defenceless.guns.clear();  // the player has nothing to shoot with
  // No barricade and no spikes either, so nothing stops the wave on its way to the house.
  defenceless.blocksHealth = defenceless.pinsHealth = 0;
  defenceless.killed = 3;
  Open(defenceless);
  EXPECT_FALSE(turn->player.IsActive());
  RunSeconds(50);
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(ends[0].first, GameOverReason::Zombie);
  EXPECT_EQ(ends[0].second.score, 3);
  EXPECT_EQ(engine.time.scale, 0);
  EXPECT_TRUE(nights.empty());
  const KVMRXML next = OnDisk();
  EXPECT_EQ(next.totalkilled, 3);
  EXPECT_EQ(next.killed, 0);
  // After the end a tap for the next day must leave the new run's saved record as it is.
  turn->NextDay();
  EXPECT_EQ(OnDisk(), next);
}

}  // namespace
}  // namespace dunmere::classic
