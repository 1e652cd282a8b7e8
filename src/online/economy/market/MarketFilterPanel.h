#pragma once

#include "ui/Panel.h"

namespace dunmere {

class SceneContext;

/// Narrows the lots on sale to those that offer one item.
class MarketFilterPanel : public ui::Panel {
 public:
  /// `onClosed` hears the item name, or "" for all lots.
  MarketFilterPanel(SceneContext& scene, std::function<void(const std::string&)> onClosed);

  void OpenMarketFilter(const std::string& current);

 protected:
  ui::Nodes Layout() override;

 private:
  void CloseMarketFilter();

  std::function<void(const std::string&)> onClosed_;
  std::string ticked_;
};

}  // namespace dunmere
