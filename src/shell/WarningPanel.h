#pragma once

#include "ui/Panel.h"

namespace dunmere {

/// Tells the player one thing.
class WarningPanel : public ui::Panel {
 public:
  explicit WarningPanel(ui::Canvas& canvas) : Panel(canvas, "warningPanel") {}

  void WarningOpen(std::string message);

 protected:
  ui::Nodes Layout() override;

 private:
  std::string message_;
};

}  // namespace dunmere
