#include <gtest/gtest.h>

#include <fmt/format.h>

#include "Playtest.h"
#include "engine/draw/DrawList.h"
#include "online/battle/OnlineBattle.h"
#include "support/TempFolder.h"
#include "ui/Ui.h"

namespace dunmere {
namespace {

/// The battle as it is played, on a base whose three fighters have just taken the field.
class BattleScene : public testing::Test {
 protected:
  void Enter(std::uint64_t seed, Vec2 size = {1920, 1080}) {
    playtest.emplace(PlaytestOptions{.dataFolder = folder.Path(), .size = size, .seed = seed});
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

  /// The squad, one by one, behind the first free covers, and there.
  testing::AssertionResult TakeCovers() {
    return Play(R"(tap fenceSelector
                   tap selectorButtons
                   tap fenceSelector
                   tap selectorButtons#1
                   tap fenceSelector
                   tap selectorButtons#2
                   wait 5)");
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
  ASSERT_TRUE(TakeCovers());
  ASSERT_TRUE(Play("tap readyButton\nuntil counterText3 30"));
  const int enemies = Count(Lines().Enemies());
  ASSERT_GT(enemies, 0);
  EXPECT_EQ(ShownBars(), 0) << "before the fight";
  ASSERT_TRUE(Play("until counterText0 5"));
  EXPECT_EQ(ShownBars(), 3 + enemies);
  ASSERT_TRUE(Play("tap runawayButton\ntap RunawayYes\nwait 0.1"));
  EXPECT_EQ(ShownBars(), enemies) << "the squad ran";
}

/// The battle's own controls keep to the sky: none lies over a fighter, a cover or a cover's marker, whatever the
/// window's shape.
class BattleControls : public BattleScene, public testing::WithParamInterface<Vec2> {
 protected:
  /// What a thing of the world draws, which the world alone asks for.
  struct Drawing : Object {
    using Object::OnDraw;
  };
  static constexpr auto DrawOf = &Drawing::OnDraw;

  /// On screen, in pixels: each fighter, each cover and each control pinned to them.
  std::vector<std::pair<std::string, Rect>> Field() {
    std::vector<std::pair<std::string, Rect>> field;
    const Camera& camera = dynamic_cast<const OnlineBattle&>(playtest->player.GetGame().CurrentScene()).world.camera;
    const auto drawn = [&](const std::string& what, const Object& object) {
      DrawList list(GetParam());
      list.view = camera.View();
      (object.*DrawOf)(list);
      if (!list.Vertices().empty()) field.emplace_back(what, list.Bounds());
    };
    for (const BattleLines::Member& member : Lines().Squad()) {
      if (member.fighter) drawn("fighter " + member.peopleID, *member.fighter);
    }
    for (int i = 0; i < Count(Lines().Enemies()); ++i) {
      if (Lines().Enemies()[i]) drawn(fmt::format("opponent {}", i), *Lines().Enemies()[i]);
    }
    for (int i = 0; i < Count(Lines().Fences()); ++i) {
      if (Lines().Fences()[i]) drawn(fmt::format("cover {}", i), *Lines().Fences()[i]);
    }
    for (int i = 0; i < Count(Lines().EnemyFences()); ++i) {
      if (Lines().EnemyFences()[i]) drawn(fmt::format("opponent's cover {}", i), *Lines().EnemyFences()[i]);
    }
    for (ui::Panel* panel : playtest->player.GetGame().canvas.OpenPanels()) {
      if (panel->Name() != "battleCanvas") continue;
      for (ui::Widget* widget : panel->Widgets()) {
        if (widget->IsControl()) field.emplace_back(widget->name, widget->VisibleRect());
      }
    }
    return field;
  }

  /// Every control and every text of the battle's bar that lies over the field.
  void ExpectClearOfTheField(std::string_view stage) {
    const auto field = Field();
    ASSERT_FALSE(field.empty());
    for (ui::Panel* panel : playtest->player.GetGame().canvas.OpenPanels()) {
      if (panel->Name() != "topPanel") continue;
      for (ui::Widget* widget : panel->Widgets()) {
        const auto* label = dynamic_cast<const ui::Label*>(widget);
        if (!label && !widget->IsSolid()) continue;
        const Rect seen = (label ? label->InkRect() : widget->rect).Intersection(widget->VisibleRect());
        if (seen.IsEmpty()) continue;
        for (const auto& [what, rect] : field) {
          EXPECT_FALSE(seen.Overlaps(rect)) << stage << ": " << widget->name << " over " << what;
        }
      }
    }
  }
};

TEST_P(BattleControls, KeepClearOfTheField) {
  // Each field draws its covers anew: a few of them reach every corner of the ground.
  for (std::uint64_t seed = 1; seed <= 6; ++seed) {
    SCOPED_TRACE(fmt::format("field {}", seed));
    Enter(seed, GetParam());
    ASSERT_TRUE(TakeCovers());
    ExpectClearOfTheField("taking the covers");
    ASSERT_TRUE(Play("tap readyButton\nuntil counterText3 30"));
    ExpectClearOfTheField("counting");
    ASSERT_TRUE(Play("until counterText0 5\nuntil runawayButton 5"));
    ExpectClearOfTheField("fighting");
  }
}

// The whole field across and nothing of the fighters waiting beyond it; a window squarer than the wide one stands
// the fight on ground of its own rather than on the screen's lower edge under a wall of sky.
TEST_P(BattleControls, FrameTheWholeFieldAndNoMore) {
  Enter(1, GetParam());
  ASSERT_TRUE(TakeCovers());
  const Rect view = dynamic_cast<const OnlineBattle&>(playtest->player.GetGame().CurrentScene()).world.camera.Visible();
  EXPECT_LE(view.min.x, -BattleLines::kFieldHalfWidth);
  EXPECT_GE(view.max.x, BattleLines::kFieldHalfWidth);
  EXPECT_LE(view.max.x, BattleView::kWidestHalfView + 0.01f);
  EXPECT_LT(view.max.x, BattleLines::kSpawnNear);
  float lowest = 0;
  for (const auto& [what, rect] : Field()) {
    // The markers are the canvas's, in its units; the rest is drawn in the world.
    if (what.starts_with("fenceSelector")) continue;
    EXPECT_TRUE(Rect({}, GetParam()).Contains(rect)) << what << " is off screen";
    lowest = std::max(lowest, rect.max.y);
  }
  const Vec2 size = GetParam();
  if (size.x / size.y < 16.f / 9 - 0.01f) {
    EXPECT_GT(size.y - lowest, size.y / 10) << "the field stands on the screen's lower edge";
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, BattleControls,
                         testing::Values(Vec2{1024, 768}, Vec2{1280, 720}, Vec2{1920, 1080}, Vec2{900, 1600},
                                         Vec2{2340, 1080}),
                         [](const testing::TestParamInfo<Vec2>& size) {
                           return fmt::format("{}x{}", RoundToInt(size.param.x), RoundToInt(size.param.y));
                         });

}  // namespace
}  // namespace dunmere
