/*
 * Plays a card match through the same controls that a finger would use. PlayCards loops over the
 * phase of the match, and on the player's turn PlainMove picks a move from the table's state,
 * which TakeTurn turns into taps. The match itself is only read here: it changes through the taps
 * and the waits between them.
 */
#include "CardPlayer.h"

#include <cstdint>
#include <nlohmann/json.hpp>

#include "core/Math.h"
#include "online/home/OnlineHome.h"
#include "online/raid/OnlineRaid.h"

namespace dunmere {
namespace {

// Seconds spent in Wait over one whole match, not per turn; taps don't count. At 0.25 a step that
// is 2400 waits.
constexpr float kPatience = 600;
constexpr float kStep = 0.25f;

CardGame& TableOf(Player& player) {
  Scene& scene = player.GetGame().CurrentScene();
  if (auto* home = dynamic_cast<OnlineHome*>(&scene)) return home->cardGame();
  if (auto* raid = dynamic_cast<OnlineRaid*>(&scene)) return raid->Cards().Game();
  throw PlayError("this scene has no card table");
}

/// Health and damage of all that the side has down.
std::int64_t Strength(const Side& side) {
  std::int64_t sum = 0;
  for (const auto* line : {&side.defences, &side.units}) {
    // Widened before the addition, so that two large values can't overflow an int.
    for (const TableCard& card : *line) sum += std::int64_t{card.hl} + card.dm;
  }
  return sum;
}

/// One turn of the player: a card put down, or a pass.
void TakeTurn(Player& player, const Match& match) {
  const MatchMove move = PlainMove(match);
  if (move.pass) {
    player.Tap("gameplayerPass");
    return;
  }
  player.Tap("handCard#" + std::to_string(move.hand));
  player.Tap("gameplayerTurnButton");
  // Only the highlighted cards answer a tap, so the first of them is the first target.
  if (move.target >= 0) player.Tap("tableCard#0");
}

}  // namespace

MatchMove PlainMove(const Match& match) {
  const Side& self = match.player();
  // Strictly stronger: at 12 against 12 it plays on rather than settle for a level table.
  const bool isAhead = match.enemy().passed && Strength(self) > Strength(match.enemy());
  if (isAhead) return {};
  int chosen = -1;
  // The hand holds indices into the cards, while a move names the position in the hand. With hand
  // {4, 7} and only card 4 additional, this gives 1, not 7.
  for (int position = 0; position < Count(self.hand) && chosen < 0; ++position) {
    if (self.cards[self.hand[position]].tp != CardType::Additional) chosen = position;
  }
  // Reached with no choice made only when every card in hand is additional, so CanPlay decides
  // among those alone.
  for (int position = 0; position < Count(self.hand) && chosen < 0; ++position) {
    if (match.CanPlay(position)) chosen = position;
  }
  if (chosen < 0) return {};
  const std::vector<int> targets = match.Targets(chosen);
  return {.pass = false, .hand = chosen, .target = targets.empty() ? -1 : targets.front()};
}

Json PlayCards(Player& player) {
  CardGame& game = TableOf(player);
  if (!game.IsOpen()) throw PlayError("the card table is not open");
  float waited = 0;
  while (game.IsOpen() && game.match().phase() != MatchPhase::Trophy) {
    if (waited > kPatience) throw PlayError("the match did not end");
    if (!game.TakesInput()) {
      player.Wait(kStep);
      waited += kStep;
      continue;
    }
    const Match& match = game.match();
    switch (match.phase()) {
      case MatchPhase::OpeningHand: player.Tap("gamestartButton"); break;
      case MatchPhase::PlayerTurn:
        // The cards are tapped by their place in the hand, so it has to be up first.
        if (!game.IsHandUp()) player.Tap("gameplayerShowHand");
        TakeTurn(player, match);
        break;
      case MatchPhase::DeckRefused: throw PlayError("the deck was refused");
      default: player.Wait(kStep); waited += kStep;
    }
  }
  // The wait below goes on from the same count, but running out of it is no error here: the result
  // is given all the same.
  const Match& match = game.match();
  // The trophies are offered once their reveal is over.
  while (match.phase() == MatchPhase::Trophy && !game.TrophyTakesInput() && waited <= kPatience) {
    player.Wait(kStep);
    waited += kStep;
  }
  return {{"outcome", std::string(NameOf(match.outcome()))}, {"rounds", match.gameRound()}};
}

}  // namespace dunmere
