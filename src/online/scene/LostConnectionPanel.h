#pragma once

#include "shell/Carrier.h"

namespace dunmere {

/// Ends a scene's play after a failed cloud request. Its only way on is the main menu, and nothing is saved.
class LostConnectionPanel : public ui::Panel {
 public:
  explicit LostConnectionPanel(Carrier& carrier)
      : Panel(carrier.canvas, "lostConnectPanel", ui::Level::Topmost), carrier_(carrier) {}

  void LostConnectionOpen(std::string errorMessage);

 protected:
  ui::Nodes Layout() override;

 private:
  void LostConnection();

  Carrier& carrier_;
  std::string errorMessage_;
};

}  // namespace dunmere
