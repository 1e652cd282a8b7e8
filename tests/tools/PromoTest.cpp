/*
 * Runs the promo and trailer scenes on a desk and measures their walkers, lightning and sounds.
 * Nothing is tapped: the scenes start by themselves, and the tests let time pass and read the
 * world.
 */
#include "ToolDesk.h"
#include "apps/tools/trailer/Promo.h"
#include "scenery/Weather.h"

namespace dunmere {
namespace {

std::vector<Walker*> Walkers(ToolDesk& desk) { return desk.GetGame().CurrentScene().world.FindAll<Walker>(); }

// After 2 s the crowd is still growing, and after 30 s more it has stopped at 120 walkers, all of
// them arrived.
TEST(PromoTest, ZombiesCrossAtTripleSpeedUntilAllHaveArrived) {
  TestServer server;
  ToolDesk desk(server, "promo");
  ASSERT_TRUE(desk.Play("wait 2"));
  // One every 0.2 s of the scene, which runs three times as fast as the clock.
  EXPECT_NEAR(desk.Scene<Promo>().Count(), 30, 2);
  desk.Shot("promo");
  for (const Walker* walker : Walkers(desk)) EXPECT_GT(walker->position.x, -12);

  ASSERT_TRUE(desk.Play("wait 30"));
  const std::vector<Walker*> walkers = Walkers(desk);
  ASSERT_EQ(walkers.size(), 120u);
  for (const Walker* walker : walkers) EXPECT_TRUE(walker->HasArrived()) << walker->position.x;
  EXPECT_FLOAT_EQ(walkers.front()->position.x, 16.15f);
}

TEST(PromoTest, TheTrailersCrowdWalksInTheRain) {
  TestServer server;
  ToolDesk desk(server, "trailer");
  ASSERT_TRUE(desk.Play("wait 12"));
  const int count = desk.Scene<Trailer>().Count();
  // The gaps between walkers lie between 0.11 s and 0.51 s, so 12 s allow from about 24 to 109 of
  // them.
  EXPECT_TRUE(count >= 12 / 0.51 && count <= 12 / 0.11) << count;
  desk.Shot("trailer");
  const std::vector<Walker*> walkers = Walkers(desk);
  ASSERT_EQ(std::ssize(walkers), count + 1) << "the next is on its way";
  // The first walker must have covered at least nine tenths of 12 s at speed 0.4: -10.5 + 4.32 =
  // -6.18.
  EXPECT_GT(walkers.front()->position.x, -10.5f + 12 * 0.4f * 0.9f);
}

TEST(PromoTest, TheTrailersLightningComesEveryFiveToFifteenSecondsWithoutASound) {
  TestServer server;
  ToolDesk desk(server, "trailer");
  const Weather& weather = *desk.GetGame().CurrentScene().world.FindAll<Weather>().at(0);
  const Audio& audio = desk.GetGame().carrier.engine.audio;
  // Each flash sets the next, so the times that it takes are the gaps between flashes.
  std::vector<float> flashes = {0};
  float next = weather.timetothunder;
  for (int step = 0; step < 160; ++step) {
    ASSERT_TRUE(desk.Play("wait 0.25"));
    // A changed time means that the old one has passed. The exchange records the old value and
    // keeps the new one for the next comparison.
    if (weather.timetothunder != next) flashes.push_back(std::exchange(next, weather.timetothunder));
    for (const Voice& voice : audio.Heard()) {
      ASSERT_FALSE(voice.sound->name.starts_with("weather/")) << voice.sound->name << " at step " << step;
    }
  }
  ASSERT_GE(flashes.size(), 4u) << "40 s hold at least three";
  for (std::size_t i = 1; i < flashes.size(); ++i) {
    // The time is sampled in steps of 0.25 s, and a flash may come a little off its set time,
    // hence the margin of 0.3.
    EXPECT_GE(flashes[i] - flashes[i - 1], 5 - 0.3f) << i;
    EXPECT_LE(flashes[i] - flashes[i - 1], 15 + 0.3f) << i;
  }
}

}  // namespace
}  // namespace dunmere
