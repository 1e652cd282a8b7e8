#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "cards/MatchEvent.h"
#include "cards/Table.h"
#include "core/Random.h"
#include "data/cards/CardData.h"

namespace dunmere {

DUNMERE_ENUM(MatchPhase,
             Closed,       ///< No match.
             DeckRefused,  ///< The player's deck is not a valid one; nothing was dealt.
             OpeningHand,  ///< The player may exchange up to two cards, then start.
             PlayerTurn,   ///< The player plays a card or passes.
             Trophy,       ///< A won match in a raid: the player takes one of three cards.
             Over)

DUNMERE_ENUM(MatchOutcome, Undecided, Won, Lost, Drawn)

/// How a match was opened.
struct MatchOptions {
  bool isTraining = false;  ///< The enemy plays the starter deck rather than one like the player's.
  bool inRaid = false;      ///< A win pays a trophy.
};

/// A best-of-three match against the AI, without a screen or time. Each command checks that the phase allows it,
/// carries the match on up to the player's next choice (the AI's turns, the battle, the round's end) and returns what
/// the table is to show; a refused command returns nothing and changes nothing. What decides the match draws from the
/// match's own generator; what only looks different each time (pitches, angles, durations) from `decoration`.
class Match {
 public:
  using Events = std::vector<MatchEvent>;

  static constexpr int kHandSize = 10;
  static constexpr int kPileSize = 12;
  static constexpr int kStartChanges = 2;
  static constexpr int kChips = 2;
  static constexpr int kRoundDraws = 3;
  static constexpr int kTrophies = 3;

  Match(const CardData& cardData, std::uint64_t seed) : cardData_(&cardData), random_(seed) {}

  /// Starts afresh, whatever the last match left. Only the deck's four types are dealt.
  Events OpenGame(std::span<const CardOptions> deck, MatchOptions options, Random& decoration);
  /// Gives back the opening hand's `card`, named by its place in the deck, for another from the pile, never the
  /// same one. The new card goes to the end of the hand.
  Events GAME_ChangeStartCard(int card, Random& decoration);
  Events GAME_StartGame(Random& decoration);
  /// The hand's card at `position`; an additional card needs a `target` that `Targets` names.
  Events GAME_PlayerTurn(int position, int target, Random& decoration);
  Events GAME_PlayerPass(Random& decoration);
  /// The trophy at `position`; it is `TakenTrophy` afterwards, for the caller to keep.
  Events GAME_CloseTrophies(int position);
  /// Leaving the table ends the match: one that was not decided is lost.
  Events CloseGame();

  /// Whether the player's card may be played now; an additional card needs a target.
  bool CanPlay(int position) const;
  /// The player's table cards that the additional card at `position` may go onto, by their places in the deck.
  std::vector<int> Targets(int position) const;
  /// What the side's AI would do now, drawing its coin from `random`.
  MatchMove ChooseMove(Who who, Random& random) const {
    return dunmere::ChooseMove(side(who), side(OtherSide(who)), gameRound_, random);
  }
  bool GAME_EnemyCanPass() const { return dunmere::GAME_EnemyCanPass(enemy_, player_, gameRound_); }

  MatchPhase phase() const { return phase_; }
  MatchOutcome outcome() const { return outcome_; }
  const Side& side(Who who) const { return who == Who::Player ? player_ : enemy_; }
  const Side& player() const { return player_; }
  const Side& enemy() const { return enemy_; }
  int gameRound() const { return gameRound_; }
  bool playerFirstTurn() const { return playerFirstTurn_; }
  int changesLeft() const { return kStartChanges - gamestartChangesCount_; }
  const MatchOptions& options() const { return options_; }
  /// The enemy's cards offered, by their places in its deck.
  const std::vector<int>& trophies() const { return trophies_; }
  /// Set once the player has taken one.
  const CardOptions* TakenTrophy() const { return takenTrophy_ < 0 ? nullptr : &enemy_.cards[takenTrophy_]; }

 private:
  Side& Of(Who who) { return who == Who::Player ? player_ : enemy_; }

  void Emit(MatchEvent event) { events_.push_back(event); }
  void Message(std::string_view text, int value = 0);
  void ShuffleInts(std::vector<int>& values);
  void DrawCard(Who who);
  void RaisePlayerHand();

  void PlayCard(Who who, int position, int target);
  void GAME_EnemyTurn();
  void GAME_EnemyPass();

  void GAME_BattleProcess();
  TableCard* Find(Who who, int card);

  void GAME_CheckWinner();
  void GAME_LoseChip(int loserIndex);
  void GAME_RoundFinished(int loserIndex);
  void GAME_Finished(bool playerWinner);

  const CardData* cardData_;
  Random random_;
  Random* decoration_ = nullptr;  ///< Of the command being run.
  Events events_;

  MatchPhase phase_ = MatchPhase::Closed;
  MatchOutcome outcome_ = MatchOutcome::Undecided;
  MatchOptions options_;
  Side player_;
  Side enemy_;
  int gameRound_ = 1;
  bool playerFirstTurn_ = true;
  int gamestartChangesCount_ = 0;
  std::vector<int> trophies_;
  int takenTrophy_ = -1;
};

}  // namespace dunmere
