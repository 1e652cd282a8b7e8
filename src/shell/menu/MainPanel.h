#pragma once

#include "shell/menu/MenuContext.h"
#include "ui/widgets/Box.h"

namespace dunmere {

/// The logo and the buttons over the scenery. It gives way to every other panel of the menu.
class MainPanel : public ui::Panel {
 public:
  struct Pages {
    ui::Panel& settings;
    ui::Panel& help;
    ui::Panel& info;
  };

  MainPanel(MenuContext& menu, Pages pages);

  void OpenMenu();

 protected:
  ui::Nodes Layout() override;

 private:
  ui::Box PlayButtons();
  ui::Box Shortcuts();

  MenuContext& menu_;
  Pages pages_;
};

}  // namespace dunmere
