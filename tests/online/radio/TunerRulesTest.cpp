/*
 * Checks the arithmetic behind the radio's tuner, from laying out the band to signal strength,
 * nearest station, knob angles, bar heights and stream retries. A band is a sorted list of
 * frequencies whose first and last entries, -500 and 1500, lie outside the range of the stations.
 * Neighbours keeps its place in that list between calls, so its result depends on the earlier
 * Follow calls as well as on the frequency.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "core/Text.h"
#include "online/radio/RadioStations.h"
#include "online/radio/TunerRules.h"

namespace dunmere {
namespace {

TEST(Band, HasOneStationMoreThanChatsOnDistinctTensBetweenItsEnds) {
  for (const int chats : {0, 1, 9}) {
    Random random(static_cast<std::uint64_t>(chats) + 3);
    const std::vector<int> band = LayOutBand(chats, random);
    // The two ends plus one station more than there are chats: 9 chats give 12 entries.
    ASSERT_EQ(Count(band), chats + 3);
    EXPECT_EQ(band.front(), -500);
    EXPECT_EQ(band.back(), 1500);
    EXPECT_TRUE(std::ranges::is_sorted(band));
    // A set drops duplicates, so its size proves the stations distinct.
    const std::set<int> inner(band.begin() + 1, band.end() - 1);
    EXPECT_EQ(Count(inner), chats + 1);
    for (const int frequency : inner) EXPECT_TRUE(frequency >= 10 && frequency <= 1000 && frequency % 10 == 0);
  }
}

TEST(Signal, IsFullWithinAFifthOfTheReachAndNothingBeyondIt) {
  struct Case {
    float distance;
    int antenna;
    float strength;
  };
  // With antenna 0 the reach is 3: full up to 0.6, then falling evenly, so 1.8 gives (3 - 1.8) /
  // 2.4 = 0.5. Antenna 3 reaches 12 and is full up to 2.4.
  for (const Case& test : {Case{0.6f, 0, 1}, Case{0.61f, 0, 0.9958f}, Case{1.8f, 0, 0.5f}, Case{3, 0, 0},
                           Case{2.4f, 3, 1}, Case{7.2f, 3, 0.5f}, Case{12, 3, 0}, Case{40, 2, 0}}) {
    EXPECT_NEAR(SignalStrength(test.distance, test.antenna), test.strength, 1e-3) << test.distance;
  }
  // 99.9 % does not decode.
  EXPECT_LT(SignalStrength(0.6f + 0.0024f, 0), 1);
}

TEST(Tuning, FindsTheNearestStationAndTheLowerOfTwoAtHalfway) {
  const std::vector<int> band = {-500, 10, 30, 1500};
  Neighbours around;
  around.Follow(band, 0);
  NearestStation nearest = FindNearest(band, around, 0);
  EXPECT_EQ(nearest.index, 1);
  EXPECT_EQ(nearest.distance, 10);

  around.Follow(band, 20);
  EXPECT_EQ(around.leftStation, 1);
  // Stations 10 and 30 are both 10 away from 20, and the lower index wins.
  nearest = FindNearest(band, around, 20);
  EXPECT_EQ(nearest.index, 1);

  // A jump past several stations catches up one step a frame.
  around = {};
  around.Follow(band, 900);
  EXPECT_EQ(around.leftStation, 1);
  around.Follow(band, 900);
  // The pair 30 and 1500 already encloses 900, so a further call must not step past it.
  around.Follow(band, 900);
  EXPECT_EQ(around.leftStation, 2);
  EXPECT_EQ(around.rightStation, 3);
}

TEST(Tuning, TurnsByTheWrappedDifferenceOfAngles) {
  EXPECT_FLOAT_EQ(TurnDegrees(10, -10), 20);
  // The plain difference is -340; a full turn added makes it 20. Exactly half a turn comes out as
  // 180, not -180.
  EXPECT_FLOAT_EQ(TurnDegrees(-170, 170), 20);
  EXPECT_FLOAT_EQ(TurnDegrees(170, -170), -20);
  EXPECT_FLOAT_EQ(TurnDegrees(0, 180), 180);
  EXPECT_FLOAT_EQ(TurnDegrees(720, 0), 0);
}

TEST(Bars, StayFiniteOnAStationAndPeakTwentyFiveBarsAway) {
  const std::vector<int> band = {-500, 100, 1500};
  // Fresh neighbours are the first pair, -500 and 100, which already encloses 75, so no Follow is
  // needed.
  const Neighbours around;
  // The tuner at a whole 75: bar 50 stands exactly on the station.
  const float onStation = BarHeight(band, around, 75, 50, 3, 10, 1);
  EXPECT_TRUE(std::isfinite(onStation));
  EXPECT_EQ(onStation, 100);
  EXPECT_EQ(BarHeight(band, around, 75, 50, 0, 10, 1), 25);
  EXPECT_EQ(BarHeight(band, around, 75, 50, 3, 10, 0), 1);
  // Bar 0 stands at 75 - 25 = 50, which is 50 from the station, so it gains 100 / 50 = 2 over the
  // base height of 1.
  EXPECT_EQ(BarHeight(band, around, 75, 0, 3, 1, 1), 1 + 100.f / 50);
}

TEST(Stream, IsRetriedTwiceThenMovedOnAndStoppedFromTheSixtiethFailure) {
  // Every third failure moves on, and from 60 such a failure stops instead; 61 is not a multiple
  // of three, so it still retries.
  const std::pair<int, StreamRetry> cases[] = {{1, StreamRetry::SameStation},  {2, StreamRetry::SameStation},
                                               {3, StreamRetry::NextStation},  {57, StreamRetry::NextStation},
                                               {59, StreamRetry::SameStation}, {60, StreamRetry::Stop},
                                               {61, StreamRetry::SameStation}, {63, StreamRetry::Stop}};
  for (const auto& [failures, retry] : cases) EXPECT_EQ(RetryAfter(failures), retry) << failures;
}

TEST(Stations, ReadAddressesAndFindOurOwnAmongTheAssets) {
  const auto stations = RadioStations::Parse(
      R"({"channels":[{"name":"A","url":"radio/my station.mp3"},{"name":"B","url":"https://x.example/live"}]})",
      "/opt/game");
  ASSERT_TRUE(stations) << stations.error();
  EXPECT_EQ(stations->channels[0].url, "file:///opt/game/radio/my%20station.mp3");
  EXPECT_EQ(stations->channels[1].url, "https://x.example/live");
  // An empty list, a channel without an address, a top-level array and cut-off JSON are all
  // refused.
  for (const char* broken : {R"({"channels":[]})", R"({"channels":[{"name":"A"}]})", "[]", "{"}) {
    EXPECT_FALSE(RadioStations::Parse(broken, "/opt/game")) << broken;
  }
}

}  // namespace
}  // namespace dunmere
