/*
 * Holds the player's choice between taps and turns it into commands to the Match. Selecting stores
 * a hand position; the turn button plays that card at once or gathers its targets, and a tapped
 * target completes the play. Commands given the match check the turn themselves and, when refused,
 * change nothing.
 */
#include "online/cards/TableChoice.h"

#include <algorithm>

#include "core/Math.h"

namespace dunmere {

bool TableChoice::GAME_SelectPlayerCard(const Match& match, bool takesInput, int position) {
  if (!IsPlayersTurn(match, takesInput) || isTargeting_ || position < 0 || position >= Count(match.player().hand)) {
    return false;
  }
  selected_ = position;
  return true;
}

bool TableChoice::TurnEnabled(const Match& match, bool takesInput) const {
  return IsPlayersTurn(match, takesInput) && !isTargeting_ && selected_ && match.CanPlay(*selected_);
}

Match::Events TableChoice::GAME_PlayerTurn(Match& match, bool takesInput, Random& decoration) {
  if (!TurnEnabled(match, takesInput)) return {};
  const int position = *selected_;
  // The hand holds deck indices, so the card is looked up in two steps.
  if (match.player().cards[match.player().hand[position]].tp != CardType::Additional) {
    Match::Events events = match.GAME_PlayerTurn(position, -1, decoration);
    Played();
    return events;
  }
  targets_ = match.Targets(position);
  isTargeting_ = true;
  return {};
}

Match::Events TableChoice::GAME_PlayerTurnAdditional(Match& match, bool takesInput, int target, Random& decoration) {
  // Targeting starts only with a card selected, and selecting is refused meanwhile, so `selected_`
  // is set here.
  if (!IsPlayersTurn(match, takesInput) || !isTargeting_ || std::ranges::count(targets_, target) == 0) return {};
  Match::Events events = match.GAME_PlayerTurn(*selected_, target, decoration);
  Played();
  return events;
}

Match::Events TableChoice::GAME_PlayerPass(Match& match, bool takesInput, Random& decoration) {
  if (!IsPlayersTurn(match, takesInput)) return {};
  Match::Events events = match.GAME_PlayerPass(decoration);
  Played();
  return events;
}

void TableChoice::GAME_HidePlayerHand(bool isHide) {
  if (isHide) return;
  // The selection stays, so the turn button can gather targets afresh.
  isTargeting_ = false;
  targets_.clear();
}

void TableChoice::Played() {
  selected_.reset();
  isTargeting_ = false;
  targets_.clear();
}

}  // namespace dunmere
