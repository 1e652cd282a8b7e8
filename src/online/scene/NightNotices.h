#pragma once

#include <deque>

#include "data/tables/Tables.h"
#include "ui/Canvas.h"
#include "ui/widgets/Box.h"
#include "ui/widgets/Image.h"

// What a home tells of its night, whichever game it belongs to.
namespace dunmere {

/// Someone the night has taken.
struct Fallen {
  std::string name;
  int head = 0;       ///< A look of the look table.
  std::string cause;  ///< A text code.
};

/// The night's deaths, one notice after another.
class DeadSurv : public ui::Panel {
 public:
  DeadSurv(ui::Canvas& canvas, const Tables& tables) : Panel(canvas, "deadsurvPanel"), tables_(tables) {}

  void Show(Fallen fallen);

 protected:
  ui::Nodes Layout() override;

 private:
  void SurvOK();

  const Tables& tables_;
  std::deque<Fallen> deaths_;
};

/// Someone who came to the home in the night, with the gun he brought.
class NewSurvPanel : public ui::Panel {
 public:
  NewSurvPanel(ui::Canvas& canvas, const Tables& tables) : Panel(canvas, "newsurvPanel"), tables_(tables) {}

  void NewSurvOpen(std::string name, int head, GunType gun);

 protected:
  ui::Nodes Layout() override;

 private:
  const Tables& tables_;
  std::string name_;
  int head_ = 0;
  GunType gun_ = GunType::Makarov;
};

/// A head of the look table as the night's notices show it.
ui::Image NoticeHead(const Tables& tables, int look);
/// The same head, pale: someone the night has taken.
ui::Image FallenHead(const Tables& tables, int look);
/// A night scene across the top of a dialog, with `figures` standing in it.
ui::Box NightVignette(std::string scenery, ui::Nodes figures);

}  // namespace dunmere
