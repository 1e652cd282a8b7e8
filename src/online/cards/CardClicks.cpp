/*
 * Turns a click on a card view into one call on the card game, picked by the view's handler and
 * mostly carrying the view's place in its row.
 */
#include "online/cards/CardClicks.h"

namespace dunmere {

void CardSlot::Click(CardGameClicks& cardgame) const {
  switch (handler) {
    case CardHandler::None: break;
    case CardHandler::ClickedInCardPack: cardgame.ClickedInCardPack(position); break;
    case CardHandler::AddCardInCardPack: cardgame.AddCardToPackOpen(); break;
    case CardHandler::ClickedFreeCardInPack: cardgame.SelectFreeCardInPack(position); break;
    case CardHandler::ClickedFreeCardInChange: cardgame.SelectFreeCardInChange(position); break;
    case CardHandler::ClickedFreeCardInUPS: cardgame.UPS_SelectFreeCard(position); break;
    case CardHandler::GAME_ClickedFreeCard: cardgame.GAME_SelectFreeCard(position); break;
    // The mark counts in the hand and on the table alone; views of the other rows report their
    // clicks even when nonSelectable is set.
    case CardHandler::GAME_ClickedPlayerCard:
      if (!nonSelectable) cardgame.GAME_SelectPlayerCard(position);
      break;
    case CardHandler::GAME_ClickedOnTable:
      if (!nonSelectable) cardgame.GAME_PlayerTurnAdditional(position);
      break;
    case CardHandler::GAME_ClickedTrophyCard: cardgame.GAME_SelectTrophyCard(position); break;
  }
}

}  // namespace dunmere
