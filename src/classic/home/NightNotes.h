#pragma once

#include "classic/rules/EventRules.h"
#include "classic/rules/HomeRules.h"
#include "online/scene/NightNotices.h"

namespace dunmere::classic {

/// The night's event, told as the rules word it, with the people it is about and what it brought or took.
class EventPanel : public ui::Panel {
 public:
  EventPanel(ui::Canvas& canvas, const Tables& tables) : Panel(canvas, "eventPanel"), tables_(tables) {}

  void Show(EventOutcome event);

 protected:
  ui::Nodes Layout() override;

 private:
  const Tables& tables_;
  EventOutcome event_;
};

}  // namespace dunmere::classic
