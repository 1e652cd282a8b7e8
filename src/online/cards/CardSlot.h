#pragma once

#include <functional>

namespace dunmere {

/// Where a card view stands, and its marks.
struct CardSlot {
  /// The card game's operation for this view's row and place, bound by the screen that lays the row out. A view
  /// without one is no button.
  std::function<void()> onClick;
  /// Clicks are ignored: in the hand while it is not the player's turn, and on the table unless the card is a target.
  bool nonSelectable = false;
  /// The selection frame is shown.
  bool isSelected = false;

  void Click() const {
    if (!nonSelectable && onClick) onClick();
  }

  void SelectFreeCardInPack() { isSelected = true; }
  void DeselectFreeCardInPack() { isSelected = false; }
  /// A valid target of the additional card being played.
  void GAME_SelectedOnTable() { nonSelectable = false, isSelected = true; }
  void GAME_DeselectedOnTable() { nonSelectable = true, isSelected = false; }
  void GAME_SelectTrophyCard() { isSelected = true; }
  void GAME_DeselectTrophyCard() { isSelected = false; }
};

}  // namespace dunmere
