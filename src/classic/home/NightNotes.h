#pragma once

#include "classic/rules/EventRules.h"
#include "classic/rules/HomeRules.h"
#include "online/scene/NightNotices.h"

namespace dunmere::classic {

/// The night's event, told as the rules word it.
class EventPanel : public ui::Panel {
 public:
  explicit EventPanel(ui::Canvas& canvas) : Panel(canvas, "eventPanel") {}

  void Show(EventOutcome event);

 protected:
  ui::Nodes Layout() override;

 private:
  EventOutcome event_;
};

/// The report's pieces in the player's language.
std::string Worded(const Report& report);

}  // namespace dunmere::classic
