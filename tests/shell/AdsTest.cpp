/*
 * Runs the game's ads in a playtest and checks when a card appears, who receives a video's reward
 * and whether each tip fits its card. Receivers register for as long as they live, and each adds
 * its name to a shared string that Watch reads and empties, so every check sees one video's reward
 * alone.
 */
#include "shell/Ads.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "Playtest.h"
#include "core/Locale.h"
#include "support/TempFolder.h"

namespace dunmere {
namespace {

class AdsTest : public testing::Test {
 protected:
  void Play(std::string_view script) {
    const Result<> played = playtest.RunScript(script);
    EXPECT_TRUE(played) << played.error();
  }
  std::function<void()> Note(std::string name) {
    return [this, name] { given += name; };
  }
  /// Who got the reward of a video that was watched to the end.
  std::string Watch(bool award, bool looter) {
    ads.ShowReward(award, looter);
    // Just over five seconds lets the video finish; the test that closes one early does so after
    // 4.5.
    Play("wait 5.1");
    return std::exchange(given, "");
  }

  TempFolder folder;
  Playtest playtest{{folder.Path()}};
  Carrier& carrier = playtest.player.GetGame().carrier;
  Ads& ads = carrier.ads;
  std::string given;
};

TEST_F(AdsTest, EveryTenthCountedChangeShowsACardUnlessAdsAreOff) {
  for (int change = 1; change <= 20; ++change) {
    carrier.OpenWithAds(LevelType::MM);
    // Over twenty changes, only the 10th and the 20th show a card.
    ASSERT_EQ(ads.IsShowing(), change % 10 == 0) << change;
    if (ads.IsShowing()) Play("wait 2\nexpect scene == \"Loading\"\ntap adContinueButton");
  }
  carrier.loader.SetNoAds();
  for (int change = 1; change <= 10; ++change) carrier.OpenWithAds(LevelType::MM);
  EXPECT_FALSE(ads.IsShowing());
}

TEST_F(AdsTest, TheTripHomeAfterASecondChanceOrALossCountsLikeAnyOther) {
  for (const std::string_view answer : {"SecondChanceYes", "SecondChanceNo\ntap GameOverOK"}) {
    Play(R"(base {"isd":false,"day":11,"blts":0,"meds":0,"clvr":true}
enter OfflineHome
until nextdayButton 5
tap nextdayButton
tap OraculYes
tap speedButton
tap speedButton
until secondChancePanel 60)");
    // The next counted change is the tenth.
    while (!ads.ShowAds()) {
    }
    Play("tap adContinueButton");
    // The loop above ended on a shown card, so the count starts afresh. These calls stop one short
    // of the interval, which makes the trip home the change that shows the next card.
    for (int change = 1; change < Ads::kChangesPerInterstitial; ++change) ads.ShowAds();
    Play(fmt::format("tap {}", answer));
    EXPECT_TRUE(ads.IsShowing()) << answer;
    Play("wait 2\ntap adContinueButton\nuntil nextdayButton 10");
  }
}

TEST_F(AdsTest, TheRewardGoesToTheLivingScene) {
  EXPECT_EQ(Watch(true, false), "");
  const RewardReceiver award(ads.home.award, Note("award"));
  const RewardReceiver looter(ads.home.looter, Note("looter"));
  const RewardReceiver wanted(ads.home.wanted, Note("wanted"));
  {
    const RewardReceiver raid(ads.raid, Note("raid"));
    EXPECT_EQ(Watch(true, false), "raid");
    const RewardReceiver classic(ads.ui, Note("classic"));
    // With both alive, the classic receiver wins over the raid's. Both are gone after this block,
    // and the reward falls back to the home, where the two flags choose the receiver.
    EXPECT_EQ(Watch(true, false), "classic");
  }
  EXPECT_EQ(Watch(true, false), "award");
  EXPECT_EQ(Watch(false, true), "looter");
  EXPECT_EQ(Watch(false, false), "wanted");
}

TEST_F(AdsTest, EveryTipFitsItsCardInEveryLanguage) {
  for (int language = 0; language < Count(Locale::kCodes); ++language) {
    Locale::ReloadLang(static_cast<Locale::Lang>(language));
    for (int tip = 0; tip < 8; ++tip) {
      ads.ShowReward(true, false);
      Play("expect audit == []\ntap adCloseButton");
    }
  }
}

TEST_F(AdsTest, AVideoClosedEarlyPaysNothingAtAnyGameSpeed) {
  const RewardReceiver award(ads.home.award, Note("award"));
  // At this scale 4.5 seconds would count as 18 if the video followed game time, and it would pay
  // out.
  carrier.engine.time.scale = 4;
  ads.ShowReward(true, false);
  EXPECT_FALSE(ads.HaveReward());
  Play("wait 4.5\ntap adCloseButton\nwait 2");
  EXPECT_EQ(given, "");
  EXPECT_TRUE(ads.HaveReward());
}

}  // namespace
}  // namespace dunmere
