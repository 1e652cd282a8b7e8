#pragma once

#include "classic/rules/HomeRules.h"
#include "ui/Canvas.h"

namespace dunmere::classic {

/// The end of a classic run: why, the run's score and the lifetime totals that it joined. Only its button leaves it.
class GameOverOv : public ui::Panel {
 public:
  struct Totals {
    int days = 0;
    int killed = 0;
    int dead = 0;
  };

  GameOverOv(ui::Canvas& canvas, ui::Action gotoMain)
      : Panel(canvas, "gameoverPanel"), gotoMain_(std::move(gotoMain)) {}

  void Show(GameOverReason reason, const FinalScore& run, Totals totals);

 protected:
  ui::Nodes Layout() override;
  float Dimming() const override { return 0.75f; }

 private:
  ui::Action gotoMain_;
  GameOverReason reason_ = GameOverReason::Zombie;
  FinalScore run_;
  Totals totals_;
};

}  // namespace dunmere::classic
