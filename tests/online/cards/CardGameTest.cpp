#include "online/cards/CardGame.h"

#include <gtest/gtest.h>

#include <set>

#include "core/Locale.h"
#include "online/cards/CardTable.h"
#include "support/GameData.h"
#include "support/SandboxedGame.h"
#include "support/TempFolder.h"
#include "ui/Audit.h"

namespace dunmere {
namespace {

/// A raid's card game on an offline base, with the frames that play its table and the reports it makes.
class RaidCardGame : public OfflineBaseScene {
 protected:
  void SetUp() override {
    OfflineBaseScene::SetUp();
    game.emplace(*scene, [this](bool isWon) { reports.push_back(isWon); });
  }

  void Frames(int count) {
    for (int frame = 0; frame < count && game->IsOpen(); ++frame) {
      engine.time.BeginFrame();
      scene->Update();
      canvas.Update();
    }
  }
  void UntilInput() {
    for (int frame = 0; frame < 20'000 && game->IsOpen() && !game->TakesInput(); ++frame) Frames(1);
  }

  /// Plays the player's side as the enemy's AI would, until the match waits for something else.
  void PlayTurns() {
    while (game->IsOpen() && game->match().phase() == MatchPhase::PlayerTurn) {
      UntilInput();
      const MatchMove move = game->match().ChooseMove(Who::Player, choices);
      if (move.pass) {
        game->GAME_PlayerPass();
      } else {
        game->GAME_SelectPlayerCard(move.hand);
        game->GAME_PlayerTurn();
        if (move.target >= 0) game->GAME_PlayerTurnAdditional(move.target);
      }
      Frames(1);
    }
  }

  /// Opens matches until one is won, and stops at its trophies.
  void WinAMatch() {
    for (int match = 0; match < 30; ++match) {
      reports.clear();
      game->OpenGame(false);
      UntilInput();
      game->GAME_StartGame();
      PlayTurns();
      if (game->match().phase() == MatchPhase::Trophy) return;
      UntilInput();  // the lost match closes its table
    }
    FAIL() << "no match was won";
  }

  std::optional<CardGame> game;
  Random choices{7};
  std::vector<bool> reports;
};

TEST_F(RaidCardGame, LeavingAMatchBeingPlayedEndsItAndReportsOneLoss) {
  const std::vector<CardOptions> free = scene->kvmrjson.cards.free;
  game->OpenGame(false);
  UntilInput();
  game->GAME_StartGame();
  Frames(90);
  game->CloseGame();
  game->CloseGame();
  EXPECT_FALSE(game->IsOpen());
  EXPECT_EQ(game->match().phase(), MatchPhase::Closed);
  EXPECT_EQ(reports, std::vector<bool>{false});
  EXPECT_EQ(Count(scene->kvmrjson.cards.free), Count(free));
  // Nothing runs on behind the closed table.
  Frames(600);
  EXPECT_TRUE(game->show().shown.player.units.empty());
  EXPECT_EQ(reports, std::vector<bool>{false});
}

TEST_F(RaidCardGame, ATrophyIsTakenOnceAndOnlyAfterItsReveal) {
  WinAMatch();
  const int free = Count(scene->kvmrjson.cards.free);
  game->GAME_CloseTrophies();  // still being revealed
  Frames(1);
  EXPECT_EQ(game->match().phase(), MatchPhase::Trophy);
  UntilInput();
  ASSERT_TRUE(game->TrophyTakesInput());
  game->GAME_SelectTrophyCard(2);
  const CardOptions chosen = game->match().enemy().cards[game->match().trophies()[2]];
  game->GAME_CloseTrophies();
  game->GAME_SelectTrophyCard(0);  // the dissolve is running: too late to change one's mind
  game->GAME_CloseTrophies();
  Frames(600);
  EXPECT_FALSE(game->IsOpen());
  ASSERT_EQ(Count(scene->kvmrjson.cards.free), free + 1);
  EXPECT_EQ(scene->kvmrjson.cards.free.back().id, chosen.id);
  EXPECT_EQ(reports, std::vector<bool>{true});
}

TEST_F(RaidCardGame, LeavingTheTrophiesKeepsTheWinWithoutATrophy) {
  WinAMatch();
  const int free = Count(scene->kvmrjson.cards.free);
  game->CloseGame();
  EXPECT_EQ(Count(scene->kvmrjson.cards.free), free);
  EXPECT_EQ(reports, std::vector<bool>{true});
}

// However few cards are left in it, the raised hand fills the room beside the chosen card: no broad band is left
// empty above its cards, nothing sticks out, and the table's numbers hidden beneath its sheet overlap nothing seen.
TEST_F(RaidCardGame, TheRaisedHandFillsItsRoomAtEveryShapeOfScreen) {
  constexpr float kWidestBand = 90;
  const Locale::Lang kLanguage = Locale::currentLanguage;
  for (const Vec2 size : {Vec2{1024, 768}, Vec2{1920, 1080}, Vec2{2340, 1080}, Vec2{1080, 1600}}) {
    engine.screenSize = size;
    game->OpenGame(false);
    UntilInput();
    game->GAME_StartGame();
    std::set<int> seen;
    while (game->IsOpen() && game->match().phase() == MatchPhase::PlayerTurn && game->match().gameRound() == 1) {
      UntilInput();
      if (game->match().phase() != MatchPhase::PlayerTurn) break;
      const Match& match = game->match();
      const int count = Count(match.player().hand);
      game->GAME_SelectPlayerCard(0);
      Frames(30);
      const ui::Widget* sheet = canvas.Find("gameplayerHand");
      const ui::Widget* hand = canvas.Find("gameplayerhandContent");
      ASSERT_TRUE(sheet && hand) << count << " cards";
      // An empty hand says so instead.
      const float band = hand->rect.min.y - sheet->rect.min.y - 2 * ui::kGap;
      EXPECT_TRUE(count == 0 ? canvas.Find("gameplayerEmptyHand") != nullptr : band <= kWidestBand)
          << count << " cards at " << size.x << "x" << size.y << ", " << band << " empty above them";
      // The buttons below take the longest of their texts, in every language.
      for (int language = 0; language < Count(Locale::kCodes); ++language) {
        Locale::ReloadLang(static_cast<Locale::Lang>(language));
        Frames(1);
        EXPECT_EQ(ui::Audit(canvas), std::vector<std::string>{})
            << count << " cards at " << size.x << "x" << size.y << " in " << Locale::kCodes[language];
      }
      Locale::ReloadLang(kLanguage);
      seen.insert(count);
      // Puts down what it can, so that the hand grows shorter turn by turn.
      int position = 0;
      while (position < count && !match.CanPlay(position)) ++position;
      if (position == count) {
        game->GAME_PlayerPass();
      } else {
        game->GAME_SelectPlayerCard(position);
        game->GAME_PlayerTurn();
        if (const std::vector<int> targets = match.Targets(position); !targets.empty()) {
          game->GAME_PlayerTurnAdditional(targets.front());
        }
      }
      Frames(1);
    }
    EXPECT_GE(Count(seen), 5) << size.x << "x" << size.y;
    game->CloseGame();
  }
}

}  // namespace
TEST(TableSize, SpreadsOnlyOnTallScreens) {
  // The widest screens, and anything shorter, keep the table as it was made.
  for (const float height : {0.f, 1080.f}) {
    const TableSize wide = TableSize::For(height);
    EXPECT_FLOAT_EQ(wide.height, 1036);
    EXPECT_FLOAT_EQ(wide.line, 186);
    EXPECT_FLOAT_EQ(wide.card, 1);
  }
  // A taller one spreads the lines and grows their cards, which always fit their line, and leaves the rail in sight.
  TableSize last = TableSize::For(1080);
  for (const float height : {1200.f, 1440.f, 2844.f, 4160.f}) {
    SCOPED_TRACE(height);
    const TableSize tall = TableSize::For(height);
    EXPECT_GE(tall.line, last.line);
    EXPECT_GE(tall.card, last.card);
    EXPECT_LT(tall.height, height - 44);
    EXPECT_LE(176 * tall.card, tall.line);
    last = tall;
  }
  EXPECT_GT(TableSize::For(2844).card, 2);
}

}  // namespace dunmere
