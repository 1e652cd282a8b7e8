#pragma once

#include "shell/menu/MenuContext.h"

namespace dunmere {

/// A few words on the game, and its pages on the web.
class InfoPanel : public ui::Panel {
 public:
  explicit InfoPanel(MenuContext& menu) : Panel(menu.carrier.canvas, "infoPanel"), menu_(menu) {}

 protected:
  ui::Nodes Layout() override;

 private:
  MenuContext& menu_;
};

}  // namespace dunmere
