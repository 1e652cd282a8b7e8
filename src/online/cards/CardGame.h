#pragma once

#include <functional>
#include <optional>

#include "cards/Match.h"
#include "engine/audio/AudioSource.h"
#include "online/cards/CardEffects.h"
#include "online/cards/CardHelp.h"
#include "online/cards/CardTable.h"
#include "online/cards/TableChoice.h"
#include "online/cards/TableShow.h"
#include "online/scene/SceneContext.h"

namespace dunmere {

/// The card game of one scene: it opens a match on the scene's live record, plays it at its table and closes it.
/// At the base a match gives nothing and saves nothing. In a raid a won match pays one of three trophies into the
/// free cards, saved once, and every match reports its outcome exactly once, closed early or not.
class CardGame {
 public:
  /// Told whether a raid's match was won, once for each match.
  using RoundComplete = std::function<void(bool isRoundWinned)>;

  /// A scene without `roundComplete` plays at the base.
  explicit CardGame(SceneContext& scene, RoundComplete roundComplete = {});

  /// Opens the table on the deck of the live record; a deck that is not a valid one is refused there.
  void OpenGame(bool gameisTraining);
  /// The table's close button: the match ends, and one not decided is lost. No trophy is taken and nothing saved.
  void CloseGame();
  bool IsOpen() const { return table_.IsOpen(); }
  /// Whether the live record's deck is one that a match deals: six survivors, six zombies, six defences and four
  /// additional cards.
  bool CheckCardPackCount() const { return CardData::CardPackIsGood(scene_.kvmrjson.cards.pack); }
  bool InRaid() const { return roundComplete_ != nullptr; }

  // The table's controls. Each one is ignored unless the table has shown everything and the match allows it.
  void GAME_SelectFreeCard(int position);
  void GAME_ChangeStartCard();
  void GAME_StartGame();
  void GAME_SelectPlayerCard(int position);
  void GAME_PlayerTurn();
  void GAME_PlayerTurnAdditional(int target);
  void GAME_PlayerPass();
  void GAME_HidePlayerHand(bool isHide);
  void GAME_SelectTrophyCard(int position);
  void GAME_CloseTrophies();
  /// How a match is played, in five pages over the table.
  void GAME_OpenHelp() { help_.OpenHelp(); }
  void GAME_CloseHelp() { help_.CloseHelp(); }
  void GAME_PrevHelp() { help_.PrevHelp(); }
  void GAME_NextHelp() { help_.NextHelp(); }

  /// Once a frame while the table is open.
  void Update();

  const Match& match() const { return match_; }
  const TableShow& show() const { return show_; }
  const TableChoice& choice() const { return choice_; }
  bool TakesInput() const { return show_.TakesInput(); }
  /// The chosen card of the opening hand, by its place there.
  std::optional<int> selectedStartCard() const { return selectedStartCard_; }
  int selectedTrophy() const { return selectedTrophy_; }
  /// The trophies' overlays, in the order they are offered.
  const std::array<CardEffects, Match::kTrophies>& trophyEffects() const { return trophyEffects_; }
  /// Whether the trophy can be taken: the reveal is over and nothing is taken yet.
  bool TrophyTakesInput() const;
  /// Whether the player's hand is up: by the match's turn, unless the player has lowered it to look.
  bool IsHandUp() const { return show_.shown.isHandRaised && !isHandLowered_; }

 private:
  void PlayAudio(std::string_view name, float pitch);
  void Click() { PlayAudio(kClick, 1); }
  void Show(Match::Events events);
  /// After the last event is shown: the table closes, or the trophy is paid.
  void Finish();
  void Report(bool isRoundWinned);

  static constexpr std::string_view kClick = "cards/click";
  static constexpr std::string_view kSelect = "cards/select";

  SceneContext& scene_;
  RoundComplete roundComplete_;
  Match match_;
  AudioSource sound_;
  TableShow show_;
  TableChoice choice_;
  CardTable table_;
  CardHelp help_;
  std::array<CardEffects, Match::kTrophies> trophyEffects_;
  std::optional<int> selectedStartCard_;
  int selectedTrophy_ = 1;
  int revealedTrophies_ = 0;
  bool isTrophyConfirmed_ = false;
  bool isReported_ = false;
  bool isHandLowered_ = false;
};

}  // namespace dunmere
