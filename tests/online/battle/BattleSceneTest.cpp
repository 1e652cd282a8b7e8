#include <gtest/gtest.h>

#include "Playtest.h"
#include "online/battle/OnlineBattle.h"
#include "support/TempFolder.h"

namespace dunmere {
namespace {

/// The battle as it is played, on a base whose three fighters have just taken the field.
class BattleScene : public testing::Test {
 protected:
  void Enter(std::uint64_t seed) {
    playtest.emplace(PlaytestOptions{.dataFolder = folder.Path(), .seed = seed});
    ASSERT_TRUE(playtest->RunScript(
        R"(base {"isd":false,"day":5,"rms":4,"car":1,"btl":1,"blts":900,"meds":10,"ppl":[{"name":"Riley","skin":3,"id":"riley000","posx":"4.000","posy":"-3.795","st":4,"hp":8,"lv":5,"lvl":18,"exp":"0.00"},{"name":"Mara","skin":10,"id":"mara0000","posx":"4.600","posy":"-3.795","hp":8,"lv":5,"lvl":14,"exp":"0.00"},{"name":"Otis","skin":17,"id":"otis0000","posx":"5.200","posy":"-3.795","hp":8,"lv":5,"lvl":14,"exp":"0.00"},{"name":"Jun","skin":24,"id":"jun00000","posx":"5.800","posy":"-3.795","lvl":1,"exp":"0.00"}],"guns":[{"gun":0,"own":"riley000","hp":95,"lvl":3},{"gun":3,"own":"mara0000","hp":80,"lvl":3},{"gun":9,"own":"otis0000","hp":65,"lvl":3},{"gun":22,"own":"jun00000","hp":50}]}
enter OfflineHome
until peopleButton 10
tap carmodesButton
tap battleButton
tap OpenBattleProps
slide battleBulletsSlider 600
slide battleMedsSlider 6
tap CloseBattleProps
tap OpenBattlePeople
tap check
tap check#1
tap check#2
tap CloseBattlePeople
tap GotoBattle
until oppoPanel 10
tap ChooseOpponent)"));
  }

  const BattleLines& Lines() {
    return dynamic_cast<const OnlineBattle&>(playtest->player.GetGame().CurrentScene()).Lines();
  }

  /// The free explosive covers of the player's side, by number.
  std::vector<int> FreeExplosives() {
    std::vector<int> found;
    for (int id = 0; id < Count(Lines().Fences()); ++id) {
      if (Lines().IsFree(id) && Lines().Fences()[id]->isBoom) found.push_back(id);
    }
    return found;
  }

  /// The cover's marker among those shown, which are the free covers in their order.
  std::string Marker(int fenceID) {
    int shown = 0;
    for (int id = 0; id < fenceID; ++id) shown += Lines().IsFree(id);
    return "fenceSelector#" + std::to_string(shown);
  }

  testing::AssertionResult Play(std::string_view script) {
    const Result<> played = playtest->RunScript(script);
    if (played) return testing::AssertionSuccess();
    return testing::AssertionFailure() << played.error();
  }

  /// How many fighters' health bars are on screen.
  int ShownBars() {
    int shown = 0;
    while (playtest->Run("get hpSlider#" + std::to_string(shown)).value().find(R"("visible":true)") !=
           std::string::npos) {
      ++shown;
    }
    return shown;
  }

  static void SetOnFire(OnlineBattleFence& fence) { fence.TakeHit(OnlineBattleFence::kMaxHp, fence.Position().x); }

  TempFolder folder;
  std::optional<Playtest> playtest;
};

TEST_F(BattleScene, ACoverThatCatchesFireWhileTheSelectorIsOpenClosesItAndBurnsUntilItBlows) {
  // A field with two explosive covers on the player's side.
  std::uint64_t seed = 1;
  for (Enter(seed); Count(FreeExplosives()) < 2 && seed < 40; Enter(++seed)) {
  }
  const std::vector<int> explosives = FreeExplosives();
  ASSERT_GE(Count(explosives), 2) << "no field with two fuel drums";

  // Riley goes behind the first; the selector is open on the second when it catches fire.
  ASSERT_TRUE(Play("tap " + Marker(explosives[0]) + "\ntap selectorButtons\nwait 4"));
  ASSERT_TRUE(Play("tap " + Marker(explosives[1])));
  OnlineBattleFence& chosen = *Lines().Fences()[explosives[1]];
  SetOnFire(chosen);
  ASSERT_TRUE(Play(R"(wait 0.1
                      expect get selectorPanel == {"visible":false}
                      expect get topPanel == {"visible":true})"));
  OnlineBattleSurv& riley = *Lines().Squad()[0].fighter;
  EXPECT_EQ(Lines().FenceOf(riley), Lines().Fences()[explosives[0]].Get()) << "he keeps the cover that he had";
  EXPECT_FALSE(Lines().IsFree(explosives[1]));

  // His own burns: it still covers him until it blows, and then he is hurt and has no cover.
  OnlineBattleFence& his = *Lines().Fences()[explosives[0]];
  const float health = riley.vitals.Health;
  SetOnFire(his);
  ASSERT_TRUE(Play("wait 3"));
  EXPECT_TRUE(his.IsBurning());
  ASSERT_TRUE(Play("wait 3"));
  EXPECT_FALSE(Lines().Fences()[explosives[0]]) << "it has blown up";
  EXPECT_EQ(Lines().FenceOf(riley), nullptr);
  EXPECT_TRUE(riley.vitals.Health < health || playtest->player.Record()->bm < 6) << "the blast reached him";
  ASSERT_TRUE(Play(R"(tap readyButton
                      expect get warningText == {"text":"Every fighter needs a cover before the battle starts."})"));
}

TEST_F(BattleScene, HealthIsShownFromTheStartOfTheFightAndNotOverThoseWhoRan) {
  Enter(1);
  ASSERT_TRUE(Play(R"(tap fenceSelector
                      tap selectorButtons
                      tap fenceSelector
                      tap selectorButtons#1
                      tap fenceSelector
                      tap selectorButtons#2
                      wait 5
                      tap readyButton
                      until counterText3 30)"));
  const int enemies = Count(Lines().Enemies());
  ASSERT_GT(enemies, 0);
  EXPECT_EQ(ShownBars(), 0) << "before the fight";
  ASSERT_TRUE(Play("until counterText0 5"));
  EXPECT_EQ(ShownBars(), 3 + enemies);
  ASSERT_TRUE(Play("tap runawayButton\ntap RunawayYes\nwait 0.1"));
  EXPECT_EQ(ShownBars(), enemies) << "the squad ran";
}

}  // namespace
}  // namespace dunmere
