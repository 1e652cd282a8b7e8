/*
 * Declares a panel that owns two help books and a cover picture for each, and builds both cover
 * buttons with one method.
 */
#pragma once

#include "shell/menu/help/HelpBook.h"
#include "ui/widgets/Button.h"

namespace dunmere {

/// Offers the two help books.
class HelpChoosePanel : public ui::Panel {
 public:
  explicit HelpChoosePanel(Carrier& carrier);

 protected:
  ui::Nodes Layout() override;
  void OnUpdate() override;

 private:
  ui::Button Cover(std::string name, const std::string& code, const Diorama& picture, HelpBook& book);

  HelpBook homeBook_;
  HelpBook treeBook_;
  Diorama homeCover_;
  Diorama treeCover_;
};

}  // namespace dunmere
