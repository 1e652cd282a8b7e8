/*
 * Checks the night's award in two ways: as rules applied to a base in memory, and through the
 * interface, with a scripted playtest that keeps its data in a temporary folder.
 */
#include "online/home/award/AwardRules.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "Playtest.h"
#include "support/TempFolder.h"

namespace dunmere {
namespace {

TEST(AwardRules, GrowsWithTheDaysUpToALimit) {
  // From day 8 the multiplier gains one every five days: day 8 gives 2, day 13 gives 3 and day 248
  // gives 50, where it stops.
  const std::pair<int, int> cases[] = {{1, 1}, {7, 1}, {8, 2}, {12, 2}, {13, 3}, {247, 49}, {248, 50}, {9000, 50}};
  for (const auto& [day, multiplier] : cases) EXPECT_EQ(AwardRules::Multiplier(day), multiplier) << day;
}

TEST(AwardRules, PaysWhatItShowsWithinEachRange) {
  Random random(1);
  std::map<Item, std::set<int>> seen;
  for (int night = 0; night < 2000; ++night) {
    // A new base for each night starts its counters at zero, so a counter equals the amount just
    // paid.
    KVMRJSON base{.day = 10};
    for (const auto& [item, amount] : AwardRules::PayAward(base, random)) {
      ASSERT_EQ(*base.Counter(item), amount);
      seen[item].insert(amount);
    }
  }
  std::map<Item, std::pair<int, int>> ranges;
  for (const auto& [item, amounts] : seen) ranges[item] = {*amounts.begin(), *amounts.rbegin()};
  const decltype(ranges) expected = {{Item::Bullets, {10, 99}}, {Item::Medkits, {0, 3}}, {Item::Food, {0, 5}},
                                     {Item::Water, {0, 5}},     {Item::Wood, {0, 11}},   {Item::Stone, {0, 11}},
                                     {Item::Metal, {0, 11}}};
  EXPECT_EQ(ranges, expected);
}

TEST(NightAward, ReachesTheFileAtOnce) {
  TempFolder folder;
  Playtest playtest({.dataFolder = folder.Path()});
  const Result<> played = playtest.RunScript(R"(base {"isd":false,"day":5,"blts":0}
      enter OfflineHome
      until awardButton
      tap awardButton
      tap AwardYes
      until awardPanel 20)");
  ASSERT_TRUE(played) << played.error();
  const int bullets = playtest.player.Record()->blts;
  EXPECT_GT(bullets, 0);
  // The amount in memory must match both the stored file and the text on the panel.
  EXPECT_EQ(playtest.Run("stored /blts"), std::to_string(bullets));
  EXPECT_EQ(playtest.player.Find("awardBullets")->Text(), std::to_string(bullets));
}

}  // namespace
}  // namespace dunmere
