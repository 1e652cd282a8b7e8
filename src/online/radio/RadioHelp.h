#pragma once

#include "ui/Panel.h"

namespace dunmere {

/// The radio's help: a choice of two short guides, one for tuning and one for messages, read page by page.
class RadioHelp : public ui::Panel {
 public:
  explicit RadioHelp(ui::Canvas& canvas) : Panel(canvas, "helpPanel") {}

  void OpenHelp() { Show(Guide::None); }
  void CloseHelp();
  void OpenHelpMode1() { Show(Guide::Tuner); }
  void OpenHelpMode2() { Show(Guide::Messages); }
  void NextHelp();
  /// Back to the choice of guides.
  void CloseGuide() { Show(Guide::None); }

 protected:
  ui::Nodes Layout() override;

 private:
  enum class Guide { None, Tuner, Messages };

  void Show(Guide guide);
  int PageCount() const;

  Guide guide_ = Guide::None;
  int helpStage = 0;
};

}  // namespace dunmere
