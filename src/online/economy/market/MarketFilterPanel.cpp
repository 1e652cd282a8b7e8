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
  const auto tick = [this](const std::string& item) { ticked_ = item == ticked_ ? "" : item; };
  return Dialog("mfiltertitle", CloseButton("CloseMarketFilter", [this] { CloseMarketFilter(); }).Silent(),
                ItemToggles("marketfilterTypes", ticked_, tick), Caption("mfilterhint").Note().Centred())
      .Width(1200);
}

}  // namespace dunmere
