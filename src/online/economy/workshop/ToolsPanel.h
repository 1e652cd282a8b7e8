#pragma once

#include "online/economy/workshop/GunRepairPanel.h"
#include "online/economy/workshop/StanokPanel.h"

namespace dunmere {

/// The way into the workbench and the machine tool.
class ToolsPanel : public ui::Panel {
 public:
  ToolsPanel(SceneContext& scene, ItemPopups& popups);

  /// Whether either tool is built.
  bool CheckTools() const;

 protected:
  ui::Nodes Layout() override;

 private:
  SceneContext& scene_;
  GunRepairPanel repair_;
  StanokPanel stanok_;
};

}  // namespace dunmere
