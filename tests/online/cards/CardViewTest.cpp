#include <gtest/gtest.h>

#include "online/cards/CardClicks.h"
#include "online/cards/CardEffects.h"

namespace dunmere {
namespace {

/// Writes down what it was told.
struct Heard : CardGameClicks {
  void ClickedInCardPack(int position) override { Note("ClickedInCardPack", position); }
  void AddCardToPackOpen() override { Note("AddCardToPackOpen", -1); }
  void SelectFreeCardInPack(int position) override { Note("SelectFreeCardInPack", position); }
  void SelectFreeCardInChange(int position) override { Note("SelectFreeCardInChange", position); }
  void UPS_SelectFreeCard(int position) override { Note("UPS_SelectFreeCard", position); }
  void GAME_SelectFreeCard(int position) override { Note("GAME_SelectFreeCard", position); }
  void GAME_SelectPlayerCard(int position) override { Note("GAME_SelectPlayerCard", position); }
  void GAME_PlayerTurnAdditional(int position) override { Note("GAME_PlayerTurnAdditional", position); }
  void GAME_SelectTrophyCard(int position) override { Note("GAME_SelectTrophyCard", position); }

  void Note(const char* operation, int position) { said = std::string(operation) + " " + std::to_string(position); }
  std::string said;
};

TEST(CardViewTest, AClickTellsTheCardGameItsPlace) {
  const struct {
    CardHandler handler;
    const char* said;
    const char* saidWhenNotSelectable;
  } cases[] = {
      {CardHandler::None, "", ""},
      {CardHandler::ClickedInCardPack, "ClickedInCardPack 3", "ClickedInCardPack 3"},
      {CardHandler::AddCardInCardPack, "AddCardToPackOpen -1", "AddCardToPackOpen -1"},
      {CardHandler::ClickedFreeCardInPack, "SelectFreeCardInPack 3", "SelectFreeCardInPack 3"},
      {CardHandler::ClickedFreeCardInChange, "SelectFreeCardInChange 3", "SelectFreeCardInChange 3"},
      {CardHandler::ClickedFreeCardInUPS, "UPS_SelectFreeCard 3", "UPS_SelectFreeCard 3"},
      {CardHandler::GAME_ClickedFreeCard, "GAME_SelectFreeCard 3", "GAME_SelectFreeCard 3"},
      {CardHandler::GAME_ClickedPlayerCard, "GAME_SelectPlayerCard 3", ""},
      {CardHandler::GAME_ClickedOnTable, "GAME_PlayerTurnAdditional 3", ""},
      {CardHandler::GAME_ClickedTrophyCard, "GAME_SelectTrophyCard 3", "GAME_SelectTrophyCard 3"},
  };
  for (const auto& expected : cases) {
    for (const bool nonSelectable : {false, true}) {
      Heard cardgame;
      CardSlot{.handler = expected.handler, .position = 3, .nonSelectable = nonSelectable}.Click(cardgame);
      EXPECT_EQ(cardgame.said, nonSelectable ? expected.saidWhenNotSelectable : expected.said);
    }
  }
}

TEST(CardViewTest, OnlyATargetOnTheTableTakesClicks) {
  Heard cardgame;
  CardSlot slot{.handler = CardHandler::GAME_ClickedOnTable, .position = 1, .nonSelectable = true};
  slot.GAME_SelectedOnTable();
  EXPECT_TRUE(slot.isSelected);
  slot.Click(cardgame);
  EXPECT_EQ(cardgame.said, "GAME_PlayerTurnAdditional 1");
  slot.GAME_DeselectedOnTable();
  cardgame.said.clear();
  slot.Click(cardgame);
  EXPECT_EQ(std::pair(slot.isSelected, cardgame.said), std::pair(false, std::string()));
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
  CardEffects effects(time);
  effects.GAME_ShowTrophy();
  EXPECT_EQ(std::tuple(effects.isGoldShown, effects.goldAlpha, effects.goldIntensity), std::tuple(true, 1.f, 4.f));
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
  CardEffects effects(time);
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
