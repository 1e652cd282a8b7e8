#pragma once

#include <optional>
#include <vector>

#include "cards/Match.h"

namespace dunmere {

/// What the player has chosen at the card table: a card of the hand and, while an additional card is being played,
/// the table cards it may go onto. Every choice waits for the player's turn and for the table to have shown all it
/// was given (`takesInput`), so a double tap cannot start two plays; raising the hand or passing ends a choice of
/// target. A new match starts with nothing chosen.
class TableChoice {
 public:
  /// The hand's card at `position` becomes the chosen one.
  bool GAME_SelectPlayerCard(const Match& match, bool takesInput, int position);
  /// The turn button: a unit or defence goes down at once, an additional card first shows its targets.
  Match::Events GAME_PlayerTurn(Match& match, bool takesInput, Random& decoration);
  /// A highlighted card of the table, by its place in the player's deck.
  Match::Events GAME_PlayerTurnAdditional(Match& match, bool takesInput, int target, Random& decoration);
  Match::Events GAME_PlayerPass(Match& match, bool takesInput, Random& decoration);
  /// The hand's buttons lower or raise it; raising it gives up the choice of target.
  void GAME_HidePlayerHand(bool isHide);
  void Clear() { *this = {}; }

  /// Whether the turn button can be pressed.
  bool TurnEnabled(const Match& match, bool takesInput) const;
  std::optional<int> selected() const { return selected_; }
  bool isTargeting() const { return isTargeting_; }
  /// Highlighted while a target is chosen.
  const std::vector<int>& targets() const { return targets_; }

 private:
  static bool IsPlayersTurn(const Match& match, bool takesInput) {
    return takesInput && match.phase() == MatchPhase::PlayerTurn;
  }
  void Played();

  std::optional<int> selected_;
  bool isTargeting_ = false;
  std::vector<int> targets_;
};

}  // namespace dunmere
