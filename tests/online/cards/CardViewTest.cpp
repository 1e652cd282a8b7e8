/*
 * Checks how a card answers clicks and how its effects run over time, without drawing anything.
 * Slots are clicked directly, and `Play` moves the effects on frame by frame, so a moment in a
 * fade is just a number of frames.
 */
#include <gtest/gtest.h>

#include "online/cards/CardEffects.h"
#include "online/cards/CardSlot.h"

namespace dunmere {
namespace {

TEST(CardViewTest, AClickRunsTheViewsOwnActionUnlessItIsNotSelectable) {
  std::vector<int> heard;
  for (const bool nonSelectable : {false, true}) {
    CardSlot{.onClick = [&heard] { heard.push_back(3); }, .nonSelectable = nonSelectable}.Click();
  }
  // A slot without an action must take a click quietly.
  CardSlot{}.Click();
  EXPECT_EQ(heard, std::vector<int>{3});
}

TEST(CardViewTest, OnlyATargetOnTheTableTakesClicks) {
  int heard = 0;
  // Being selected on the table outweighs `nonSelectable`, but only until it is deselected: of the
  // three clicks just the middle one counts.
  CardSlot slot{.onClick = [&heard] { ++heard; }, .nonSelectable = true};
  slot.Click();
  slot.GAME_SelectedOnTable();
  EXPECT_TRUE(slot.isSelected);
  slot.Click();
  EXPECT_EQ(heard, 1);
  slot.GAME_DeselectedOnTable();
  slot.Click();
  EXPECT_EQ(std::pair(slot.isSelected, heard), std::pair(false, 1));
}

/// Runs the effects' routines for that many frames.
void Play(Time& time, CardEffects& effects, int frames) {
  for (int frame = 0; frame < frames; ++frame) {
    time.BeginFrame();
    effects.Update();
  }
}

TEST(CardViewTest, ATrophyGlowsAndItsGoldFadesInFiftySteps) {
  Time time;
  const Sprite back;
  CardEffects effects(time, back);
  effects.GAME_ShowTrophy();
  EXPECT_EQ(std::tuple(effects.isGoldShown, effects.goldAlpha, effects.goldIntensity), std::tuple(true, 1.f, 4.f));
  // The gold is still full after 44 frames. Another 25 are half of its 50 steps, hence 0.5, and 30
  // more run past the last step.
  Play(time, effects, 44);
  EXPECT_FLOAT_EQ(effects.goldAlpha, 1);
  Play(time, effects, 25);
  EXPECT_NEAR(effects.goldAlpha, 0.5f, 0.001f);
  Play(time, effects, 30);
  EXPECT_FALSE(effects.isGoldShown);
}

TEST(CardViewTest, TheBackFormsOutOfNothingAndStays) {
  Time time;
  Random random(5);
  const Sprite back;
  CardEffects effects(time, back);
  effects.GAME_HideTrophy(random);
  EXPECT_TRUE(effects.isBackShown);
  EXPECT_FLOAT_EQ(effects.dissolveAmount, 0.98f);
  EXPECT_GE(effects.dissolveSeed, 0.01f);
  EXPECT_LE(effects.dissolveSeed, 0.99f);
  Play(time, effects, 60);
  EXPECT_EQ(std::pair(effects.isBackShown, effects.dissolveAmount), std::pair(true, 0.f));
}

}  // namespace
}  // namespace dunmere
