#pragma once

#include "shell/menu/MenuContext.h"

namespace dunmere {

/// Asks before the player's local data is erased.
class ClearPanel : public ui::Panel {
 public:
  ClearPanel(MenuContext& menu, ui::Panel& settingsPanel)
      : Panel(menu.carrier.canvas, "clearPanel"), menu_(menu), settingsPanel_(settingsPanel) {}

 protected:
  ui::Nodes Layout() override;

 private:
  void ClearData();
  void CloseClearData();

  MenuContext& menu_;
  ui::Panel& settingsPanel_;
};

}  // namespace dunmere
