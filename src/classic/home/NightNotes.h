#pragma once

#include <deque>

#include "classic/rules/EventRules.h"
#include "classic/rules/HomeRules.h"
#include "data/tables/Tables.h"
#include "ui/Canvas.h"

namespace dunmere::classic {

/// The night's deaths, one notice after another.
class DeadSurv : public ui::Panel {
 public:
  DeadSurv(ui::Canvas& canvas, const Tables& tables) : Panel(canvas, "deadsurvPanel"), tables_(tables) {}

  void Show(DeathNotice death);

 protected:
  ui::Nodes Layout() override;

 private:
  void SurvOK();

  const Tables& tables_;
  std::deque<DeathNotice> deaths_;
};

/// Someone who came to the home in the night, with the pistol he brought.
class NewSurvPanel : public ui::Panel {
 public:
  NewSurvPanel(ui::Canvas& canvas, const Tables& tables) : Panel(canvas, "newsurvPanel"), tables_(tables) {}

  void NewSurvOpen(Newcomer newcomer);

 protected:
  ui::Nodes Layout() override;

 private:
  const Tables& tables_;
  Newcomer newcomer_;
};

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
