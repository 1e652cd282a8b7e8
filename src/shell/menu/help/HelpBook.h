#pragma once

#include "shell/menu/help/HelpPages.h"

namespace dunmere {

/// Shows one page at a time.
class HelpBook : public ui::Panel {
 public:
  /// Its widgets are named after `subject`: "Tree" gives "helpTreePanel", "HelpTreeNext" and so on.
  HelpBook(Carrier& carrier, std::string subject, std::span<const HelpPage> pages);

  void OpenAtStart();

 protected:
  ui::Nodes Layout() override;
  void OnUpdate() override { picture_.Advance(); }

 private:
  void TurnTo(int page);

  std::string subject_;
  std::span<const HelpPage> pages_;
  int page_ = 0;
  Diorama picture_;
};

}  // namespace dunmere
