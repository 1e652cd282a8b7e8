/*
 * Lets the player tick one item and passes it to the owner on closing. There is no separate
 * confirmation, so the close button is what applies the choice.
 */
#include "online/economy/market/MarketFilterPanel.h"

#include "online/economy/market/MarketItems.h"
#include "online/scene/SceneContext.h"
#include "ui/Ui.h"

namespace dunmere {

using namespace ui;

MarketFilterPanel::MarketFilterPanel(SceneContext& scene, std::function<void(const std::string&)> onClosed)
    : Panel(scene.canvas, "marketfilterPanel"), onClosed_(std::move(onClosed)) {}

void MarketFilterPanel::OpenMarketFilter(const std::string& current) {
  ticked_ = current;
  Open();
}

void MarketFilterPanel::CloseMarketFilter() {
  Close();
  onClosed_(ticked_);
}

Nodes MarketFilterPanel::Layout() {
  // A second press on the ticked item clears it, which is the way back to all lots.
  const auto tick = [this](const std::string& item) { ticked_ = item == ticked_ ? "" : item; };
  return Dialog("mfiltertitle", CloseButton("CloseMarketFilter", [this] { CloseMarketFilter(); }).Silent(),
                ItemToggles("marketfilterTypes", ticked_, tick), Caption("mfilterhint").Note().Centred())
      // As wide as the wizard's own choice of goods, so that the longest item names fit.
      .Width(1300);
}

}  // namespace dunmere
