#pragma once

#include <vector>

#include "cards/MatchEvent.h"
#include "cards/Table.h"

namespace dunmere {

class Random;

/// The fight that ends a round, once both sides have passed: the units of the two sides attack by turns, each in the
/// order it was played, until neither side has one left to act. A card killed by an attack stays in its line through
/// all of that attack's hits and is gone before the next one, extra attacks included.
class Battle {
 public:
  Battle(Side& player, Side& enemy, const CardData& cardData, Random& random, Random& decoration,
         std::vector<MatchEvent>& events)
      : player_(player),
        enemy_(enemy),
        cardData_(cardData),
        random_(random),
        decoration_(decoration),
        events_(events) {}

  /// `first` attacks first in every exchange of blows.
  void GAME_BattleProcess(Who first);

 private:
  Side& Of(Who who) { return who == Who::Player ? player_ : enemy_; }
  void Emit(const MatchEvent& event) { events_.push_back(event); }
  float Pitch();

  bool GAME_BattleCanTurn(Who who);
  void GAME_BattleTurnProcess(Who who, int card);
  void GAME_TakeDamage(Who who, TableCard& card, int damage, TableCard* damagingCard);
  bool GAME_HaveAbility(Who who, TableCard& card, CardAbility someAbility);
  void GAME_HealCard(Who who, TableCard& card);
  void CheckCardDie(Who who, TableCard& card);
  void BuryTheDead();
  TableCard* FindUnit(Who who, int card);

  Side& player_;
  Side& enemy_;
  const CardData& cardData_;
  Random& random_;
  Random& decoration_;
  std::vector<MatchEvent>& events_;
};

}  // namespace dunmere
