#pragma once

#include "ui/Panel.h"

namespace dunmere {

/// A page that explains a tool: a picture over a few lines.
class GuidePanel : public ui::Panel {
 public:
  struct Page {
    std::string title;  ///< A text code.
    std::string picture;
    std::string text;  ///< A text code.
    std::string closeName;
  };

  GuidePanel(ui::Canvas& screen, std::string name, Page page)
      : Panel(screen, std::move(name)), page_(std::move(page)) {}

 protected:
  ui::Nodes Layout() override;

 private:
  Page page_;
};

}  // namespace dunmere
