/*
 * Runs a HomeWave in a bare world and follows its zombies from the first spawn to the end of the
 * wave. The fixture hooks onSpawn and onCleared, keeping a handle and the starting position of
 * each zombie and counting the endings. Tests then destroy zombies by hand, so no shooter is
 * needed.
 */
#include "classic/home/HomeWave.h"

#include "support/GameData.h"
#include "support/WorldTest.h"

namespace dunmere::classic {
namespace {

class HomeWaveTest : public WorldTest {
 protected:
  HomeWaveTest() {
    wave.onSpawn = [this](ClassicZombie& zombie) {
      zombies.emplace_back(zombie);
      spawnedAt.push_back(zombie.Position());
    };
    wave.onCleared = [this] { ++cleared; };
  }

  KVMRXML record;
  // The record comes first because the wave is given it when spawned.
  HomeWave& wave = world.Spawn<HomeWave>(record, RealTables().zombieData);
  std::vector<Handle<ClassicZombie>> zombies;
  std::vector<Vec2> spawnedAt;
  int cleared = 0;
};

TEST_F(HomeWaveTest, TheFirstDayBringsFourZombiesASecondApartOnTheLanes) {
  wave.StartWave(1);
  RunSeconds(0.9f);
  EXPECT_TRUE(zombies.empty());
  RunSeconds(0.3f);
  EXPECT_EQ(zombies.size(), 1u);
  RunSeconds(1.f);
  EXPECT_EQ(zombies.size(), 2u);
  RunSeconds(3.f);
  ASSERT_EQ(zombies.size(), 4u);
  // Spawning is over, but the wave runs on while its zombies live.
  EXPECT_FALSE(wave.isSpawning);
  EXPECT_TRUE(wave.run);
  for (const Handle<ClassicZombie>& zombie : zombies) EXPECT_EQ(zombie->zhealth, 60);
  for (const Vec2 at : spawnedAt) {
    EXPECT_EQ(at.x, HomeWave::kSpawnX);
    EXPECT_GE(at.y, -4.28f);
    EXPECT_LE(at.y, -3.61f);
  }
}

TEST_F(HomeWaveTest, TheWaveEndsOnceWhenItsLastZombieIsGone) {
  wave.StartWave(2);
  RunSeconds(12);
  ASSERT_EQ(zombies.size(), 10u);
  EXPECT_EQ(wave.zhealth, 70);
  // Spares the first zombie: one left alive must keep the wave going.
  for (std::size_t i = 1; i < zombies.size(); ++i) zombies[i]->Destroy();
  RunSeconds(3);
  EXPECT_EQ(cleared, 0);
  EXPECT_TRUE(wave.run);
  zombies[0]->Destroy();
  RunSeconds(2.5f);
  EXPECT_EQ(cleared, 1);
  EXPECT_FALSE(wave.run);
  RunSeconds(5);
  EXPECT_EQ(cleared, 1);
}

TEST_F(HomeWaveTest, NoWaveEndsBeforeTheScenesFifthSecond) {
  wave.StartWave(1);
  RunSeconds(4.5f);
  ASSERT_EQ(zombies.size(), 4u);
  ASSERT_TRUE(wave.run);
  for (const Handle<ClassicZombie>& zombie : zombies) zombie->Destroy();
  // 4.9 seconds in all, still too early though no zombie is left; the next step reaches 5.1 and
  // ends the wave.
  RunSeconds(0.4f);
  EXPECT_EQ(cleared, 0);
  RunSeconds(0.2f);
  EXPECT_EQ(cleared, 1);
}

}  // namespace
}  // namespace dunmere::classic
