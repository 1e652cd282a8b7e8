/*
 * Declares a dialog that can be used again and again: the button's name is fixed when it is made,
 * the message given at each opening.
 */
#pragma once

#include "ui/Panel.h"

namespace dunmere {

/// Tells the player one thing.
class WarningPanel : public ui::Panel {
 public:
  explicit WarningPanel(ui::Canvas& canvas, std::string buttonName = "WarningClose")
      : Panel(canvas, "warningPanel"), buttonName_(std::move(buttonName)) {}

  void WarningOpen(std::string message);

 protected:
  ui::Nodes Layout() override;

 private:
  std::string buttonName_;
  std::string message_;
};

}  // namespace dunmere
