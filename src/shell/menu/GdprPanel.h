#pragma once

#include "shell/menu/MenuContext.h"

namespace dunmere {

/// The player's consent to personalised ads, and whether the player is a child.
class GdprPanel : public ui::Panel {
 public:
  explicit GdprPanel(MenuContext& menu) : Panel(menu.carrier.canvas, "gdprPanel"), menu_(menu) {}

  void OpenGDPR();

 protected:
  ui::Nodes Layout() override;

 private:
  void CloseGDPR();

  MenuContext& menu_;
  bool gdpr_ = false;
  bool coppa_ = false;
};

}  // namespace dunmere
