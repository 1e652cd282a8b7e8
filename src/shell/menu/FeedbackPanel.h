#pragma once

#include "shell/menu/MenuContext.h"

namespace dunmere {

/// Asks a returning player for a rating.
class FeedbackPanel : public ui::Panel {
 public:
  explicit FeedbackPanel(MenuContext& menu) : Panel(menu.carrier.canvas, "feedbackPanel"), menu_(menu) {}

 protected:
  ui::Nodes Layout() override;

 private:
  void Answer(bool asksAgain);
  void FeedbackYes();

  MenuContext& menu_;
};

}  // namespace dunmere
