#pragma once

#include <array>
#include <optional>
#include <string>

#include "online/cards/CardBrowser.h"
#include "online/cards/CardHelp.h"
#include "online/scene/SceneContext.h"

namespace dunmere {

/// The 3-for-1 exchange: three free cards, each placed in a slot from a browser of one type, are given up for one
/// random card. Nothing changes until the exchange is made, which saves at once.
class CardChangePanel : public ui::Panel {
 public:
  static constexpr int kSlots = 3;

  explicit CardChangePanel(SceneContext& scene);

  void OpenCardChange();
  void CHNG_AddCardOpen(int chng_slotID);
  void CHNG_OpenFreeCards(CardType selectedType);
  void CHNG_AddSelectedCard();
  void CHNG_RemoveCard(int chng_slotID);
  void MakeChange();

  /// The id placed in each slot, empty when none is.
  const std::array<std::string, kSlots>& slots() const { return slots_; }
  const std::optional<CardOptions>& result() const { return result_; }

 protected:
  ui::Nodes Layout() override;

 private:
  enum class View { Slots, Types, Browser, Complete };

  /// The free cards of that type that no slot holds; of cards sharing an id, one for each placed one is held.
  std::vector<CardOptions> Offered(CardType type) const;
  const CardOptions* Placed(int slot) const;
  ui::Nodes Slots();
  ui::Nodes Types();

  SceneContext& scene_;
  CardHelp help_;
  CardBrowser browser_{scene_.canvas, scene_.tables.cardData};
  std::array<std::string, kSlots> slots_;
  int changeSlotID_ = 0;
  std::optional<CardOptions> result_;
  View view_ = View::Slots;
};

}  // namespace dunmere
