#pragma once

#include <vector>

#include "cards/Match.h"

// Whole matches without a screen, for tests and benchmarks that link the cards layer.

namespace dunmere {

/// A valid deck whose survivors carry any gun and specialisation, whose zombies have levels and whose defences and
/// additional cards are of every kind, so that every rule of a match comes into play.
inline std::vector<CardOptions> MixedDeck(Random& random) {
  std::vector<CardOptions> deck = CardData::DefaultCardsPack(random);
  for (CardOptions& card : deck) {
    switch (card.tp) {
      case CardType::Survivor:
        card.gn = static_cast<CardGun>(random.Range(0, kEnumCount<CardGun>));
        card.sp = static_cast<CardSpec>(random.Range(0, kEnumCount<CardSpec>));
        break;
      case CardType::Zombie: card.lv = random.Range(0, 4); break;
      case CardType::Defend: card.df = static_cast<CardDefend>(random.Range(1, kEnumCount<CardDefend>)); break;
      case CardType::Additional: card.ab = static_cast<CardAbility>(random.Range(1, kEnumCount<CardAbility>)); break;
      default: break;
    }
  }
  return deck;
}

/// Plays the player's turns of a started match, as the enemy's AI would, until the match no longer waits for them.
/// Returns everything that the table would have shown.
inline Match::Events PlayTurns(Match& match, Random& choices, Random& decoration) {
  Match::Events shown;
  while (match.phase() == MatchPhase::PlayerTurn) {
    const MatchMove move = match.ChooseMove(Who::Player, choices);
    Match::Events events =
        move.pass ? match.GAME_PlayerPass(decoration) : match.GAME_PlayerTurn(move.hand, move.target, decoration);
    if (events.empty()) break;  // refused, which would leave the match where it stands
    shown.insert(shown.end(), events.begin(), events.end());
  }
  return shown;
}

/// Plays an opened match from its start to its end, taking the middle trophy of a won match.
inline Match::Events PlayOut(Match& match, Random& choices, Random& decoration) {
  Match::Events shown = match.GAME_StartGame(decoration);
  const auto show = [&](const Match::Events& events) { shown.insert(shown.end(), events.begin(), events.end()); };
  show(PlayTurns(match, choices, decoration));
  if (match.phase() == MatchPhase::Trophy) show(match.GAME_CloseTrophies(1));
  return shown;
}

}  // namespace dunmere
