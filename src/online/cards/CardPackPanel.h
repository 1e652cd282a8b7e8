#pragma once

#include <string>
#include <vector>

#include "online/cards/CardBrowser.h"
#include "online/scene/QuestionPanel.h"
#include "online/scene/SceneContext.h"

namespace dunmere {

/// The deck editor: the deck's 22 slots, empty ones first, five to a page with the current one shown whole. A card
/// goes back to the free cards, or a slot takes a free card of a type chosen on the add panel. The deck is saved as
/// the editor closes, and an invalid one only after the player has said so.
class CardPackPanel : public ui::Panel {
 public:
  static constexpr int kSlotsPerPage = 5;

  explicit CardPackPanel(SceneContext& scene);

  void OpenCardPack();
  void CloseCardPack();
  void CardPackNext();
  void CardPackPrev();
  void ClickedInCardPack(int clickedCardID);
  void RemoveCardFromPackYes();
  void AddCardToPackOpen();
  void OpenFreeCards(CardType selectedType);
  void CloseFreeCards();
  void AddSelectedCardToPack();

  /// The card id of each slot, an empty one for an empty slot.
  const std::vector<std::string>& slots() const { return slots_; }
  int current() const { return currentcardID_; }

 protected:
  ui::Nodes Layout() override;

 private:
  enum class View { Row, AddPanel, Browser };

  const CardOptions* Current() const;
  void Click();
  void Leave();
  ui::Nodes Counters() const;
  ui::Nodes Zoom();
  ui::Nodes SlotRow();
  ui::Nodes AddPanel();

  SceneContext& scene_;
  QuestionPanel question_;
  CardBrowser browser_{scene_.canvas, scene_.tables.cardData};
  std::vector<std::string> slots_;
  int currentcardID_ = 0;
  View view_ = View::Row;
};

}  // namespace dunmere
