#pragma once

#include "ui/Panel.h"

namespace dunmere {

/// A zombie's head over the percent counter.
class LoadingPanel : public ui::Panel {
 public:
  static constexpr int kDone = 100;

  explicit LoadingPanel(ui::Canvas& canvas) : Panel(canvas, "loadingPanel", ui::Level::Hud) {}

  int progress = 0;
  std::string head;

 protected:
  ui::Nodes Layout() override;
};

}  // namespace dunmere
