#pragma once

namespace dunmere {

/// What the card game hears of clicks on its card views. A position is the view's place in its row.
class CardGameClicks {
 public:
  virtual ~CardGameClicks() = default;

  virtual void ClickedInCardPack(int position) = 0;
  virtual void AddCardToPackOpen() = 0;
  virtual void SelectFreeCardInPack(int position) = 0;
  virtual void SelectFreeCardInChange(int position) = 0;
  virtual void UPS_SelectFreeCard(int position) = 0;
  virtual void GAME_SelectFreeCard(int position) = 0;
  virtual void GAME_SelectPlayerCard(int position) = 0;
  virtual void GAME_PlayerTurnAdditional(int position) = 0;
  virtual void GAME_SelectTrophyCard(int position) = 0;
};

/// Which operation a click on a view reports: one for each row of cards. A popup's card has none.
enum class CardHandler {
  None,
  ClickedInCardPack,        ///< The deck.
  AddCardInCardPack,        ///< The deck's empty slot.
  ClickedFreeCardInPack,    ///< The free cards, beside the deck.
  ClickedFreeCardInChange,  ///< The free cards, for an exchange.
  ClickedFreeCardInUPS,     ///< The free cards, for a survivor's upgrade.
  GAME_ClickedFreeCard,     ///< The start hand of a match.
  GAME_ClickedPlayerCard,   ///< The player's hand.
  GAME_ClickedOnTable,      ///< The table.
  GAME_ClickedTrophyCard,   ///< The trophies after a won match.
};

/// Where a card view stands, and its marks.
struct CardSlot {
  CardHandler handler = CardHandler::None;
  int position = 0;
  /// Clicks are ignored in the hand and on the table.
  bool nonSelectable = false;
  /// The selection frame is shown.
  bool isSelected = false;

  /// Reports the click to `cardgame`. Nothing for a view without a handler.
  void Click(CardGameClicks& cardgame) const;

  void SelectFreeCardInPack() { isSelected = true; }
  void DeselectFreeCardInPack() { isSelected = false; }
  /// A valid target of the additional card being played.
  void GAME_SelectedOnTable() { nonSelectable = false, isSelected = true; }
  void GAME_DeselectedOnTable() { nonSelectable = true, isSelected = false; }
  void GAME_SelectTrophyCard() { isSelected = true; }
  void GAME_DeselectTrophyCard() { isSelected = false; }
};

}  // namespace dunmere
