/*
 * Tells how a classic run ended. Show stores the reason, the score and the totals before it opens
 * the panel, and Layout builds the dialog from those stored values. InfoCode chooses the sentence
 * for the reason, and Tally sets a figure of the run beside its lifetime total.
 */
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
  // Reached only by a value outside the named reasons, which then reads as the zombies' win.
  return "eatbrains";
}

/// The rows rise in one after another. Time stands still under the panel, so they move on the panel's own clock.
constexpr float kRowDelay = 0.3f;

/// One figure of the run beside the same figure over every run.
ui::Box Tally(int row, const std::string& name, std::string icon, std::string_view code, int run, int lifetime) {
  // The delay grows with the row: 0.3 for row 1, 0.6 for row 2, 0.9 for row 3. The score in Layout
  // follows as a fourth step at 1.2.
  return ui::Row(ui::Image(std::move(icon), 60),
                 ui::Label(name, fmt::format("{}: {}", Tr(code), run)).Size(38).Bold().OneLine().Grow(),
                 ui::Label(name + "Total", std::to_string(lifetime)).Size(38).Bold().Inked(ui::kFadedInk).OneLine())
      .Gap(12)
      .Animate(ui::RiseIn(kRowDelay * static_cast<float>(row)));
}

}  // namespace

// The fields must be set before Open, since Layout reads them. The run is kept as a copy, so the
// panel does not lean on the caller's object.
void GameOverOv::Show(GameOverReason reason, const FinalScore& run, Totals totals) {
  reason_ = reason;
  run_ = run;
  totals_ = totals;
  PlaySound("ui/gameover");
  Open();
}

ui::Nodes GameOverOv::Layout() {
  ui::Label best = ui::Caption("newbestscore").Named("highscore").Bold().Inked(ui::kAmber).Animate(ui::Pulse);
  // The empty second argument stands where other dialogs pass their close button.
  return ui::Dialog(
      "gameovertitle", {},
      ui::Row(ui::Image("cycle/graves", 300, 220),
              ui::Column(ui::Label("info", Tr(InfoCode(reason_))).Size(40).Bold().Inked(ui::kRust),
                         ui::Row(ui::Caption("lifetimetotals").Note()).Justify(1),
                         Tally(1, "days", "icons/sun", "dayslived", run_.days, totals_.days),
                         Tally(2, "killed", "icons/zombie", "zkilled", run_.killed, totals_.killed),
                         Tally(3, "dead", "icons/skull", "pdied", run_.dead, totals_.dead))
                  .Gap(6)
                  .Grow())
          .Gap(28)
          .On(ui::Surface::Well),
      ui::Row(ui::Image("icons/trophy", 90),
              ui::Column(ui::Label("score", fmt::format("{}: {}", Tr("totalscore"), run_.score)).Size(56).Bold(),
                         best.Visible(run_.highscore))
                  .Gap(0))
          .Centred()
          .On(ui::Surface::Steel)
          .Animate(ui::RiseIn(4 * kRowDelay)),
      ui::Button("GotoMain", "quittitle", gotoMain_).Icon("ui/exit").Primary().Quits());
}

}  // namespace dunmere::classic
