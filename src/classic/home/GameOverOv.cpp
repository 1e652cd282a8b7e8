#include "classic/home/GameOverOv.h"

#include <fmt/core.h>

#include "core/Locale.h"
#include "ui/Ui.h"

namespace dunmere::classic {
namespace {

std::string_view InfoCode(GameOverReason reason) {
  switch (reason) {
    case GameOverReason::Food: return "youdiedhunger";
    case GameOverReason::Water: return "youdiedthirst";
    case GameOverReason::Zombie: return "eatbrains";
    case GameOverReason::Raid: return "youdiedraid";
    case GameOverReason::Shot: return "youwereshot";
  }
  return "eatbrains";
}

/// One figure of the run beside the same figure over every run. Time stands still under the panel, so nothing in
/// it moves.
ui::Box Tally(const std::string& name, std::string icon, std::string_view code, int run, int lifetime) {
  return ui::Row(ui::Image(std::move(icon), 60),
                 ui::Label(name, fmt::format("{}: {}", Tr(code), run)).Size(38).Bold().OneLine().Grow(),
                 ui::Label(name + "Total", std::to_string(lifetime)).Size(38).Bold().Inked(ui::kFadedInk).OneLine())
      .Gap(12);
}

}  // namespace

void GameOverOv::Show(GameOverReason reason, const FinalScore& run, Totals totals) {
  reason_ = reason;
  run_ = run;
  totals_ = totals;
  PlaySound("ui/gameover");
  Open();
}

ui::Nodes GameOverOv::Layout() {
  ui::Label best = ui::Caption("newbestscore").Named("highscore").Bold().Inked(ui::kAmber);
  return ui::Dialog(
      "gameovertitle", {},
      ui::Row(ui::Image("cycle/graves", 300, 220),
              ui::Column(ui::Label("info", Tr(InfoCode(reason_))).Size(40).Bold().Inked(ui::kRust),
                         ui::Row(ui::Caption("lifetimetotals").Note()).Justify(1),
                         Tally("days", "icons/sun", "dayslived", run_.days, totals_.days),
                         Tally("killed", "icons/zombie", "zkilled", run_.killed, totals_.killed),
                         Tally("dead", "icons/skull", "pdied", run_.dead, totals_.dead))
                  .Gap(6)
                  .Grow())
          .Gap(28)
          .On(ui::Surface::Well),
      ui::Row(ui::Image("icons/trophy", 90),
              ui::Column(ui::Label("score", fmt::format("{}: {}", Tr("totalscore"), run_.score)).Size(56).Bold(),
                         best.Visible(run_.highscore))
                  .Gap(0))
          .Centred()
          .On(ui::Surface::Steel),
      ui::Button("GotoMain", "quittitle", gotoMain_).Icon("ui/exit").Primary());
}

}  // namespace dunmere::classic
