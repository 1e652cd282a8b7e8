#pragma once

#include "ui/Panel.h"

namespace dunmere {

class CardGame;
struct CardData;

/// How the table stands on a screen of some height. On the widest screens it is the table's own; a taller one spreads
/// its four lines apart and grows their cards.
struct TableSize {
  /// From the enemy's edge of the table to the player's.
  float height;
  /// Each of the four lines of cards.
  float line;
  /// The lines' cards, times the small card.
  float card;

  static TableSize For(float screenHeight);
};

/// The table of a match, over the whole screen: the enemy's hand, pile, cemetery and chips at the top, the four lines
/// in the middle, the player's at the bottom, and over them the opening hand, the raised hand and the trophies. It
/// draws what the game's `TableShow` shows and hands every control to the game.
class CardTable : public ui::Panel {
 public:
  CardTable(ui::Canvas& canvas, CardGame& game, const CardData& cardData);

 protected:
  ui::Nodes Layout() override;
  void OnUpdate() override;
  float Dimming() const override { return 0; }
  /// The wood reaches past the window's edges at every shape.
  bool CoversScreen() const override { return true; }

 private:
  ui::Nodes Table();
  /// The card on its way across the table, if one is.
  ui::Nodes Flying();
  ui::Nodes SideBar(bool isEnemy);
  ui::Nodes Line(bool isEnemy, bool isDefences);
  ui::Nodes Controls();
  ui::Nodes Overlay();
  /// The dark behind the raised hand.
  ui::Nodes HandBackdrop();
  ui::Nodes OpeningHand();
  ui::Nodes PlayerHand();
  ui::Nodes Trophies();
  ui::Nodes Refused();
  ui::Nodes Message();

  CardGame& game_;
  const CardData& cardData_;
  /// Set by each layout, for the screen's height.
  TableSize size_ = TableSize::For(0);
};

}  // namespace dunmere
