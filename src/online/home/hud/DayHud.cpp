#include "online/home/hud/DayHud.h"

#include <fmt/core.h>

#include "core/Locale.h"
#include "online/home/hud/TopBar.h"
#include "ui/Ui.h"

namespace dunmere {
namespace {

constexpr Color kDayInk = Color::Hex(0x323232);
constexpr float kNightWidth = 392;

ui::Box InCorner(ui::Box box) { return ui::Stack(box).Pad(0, 14, 22, 0).At(ui::kTopRight); }

}  // namespace

DayHud::DayHud(SceneSkeleton& scene, ui::Action nextDay)
    : Panel(scene.context.canvas, "dayHud", ui::Level::Hud), scene_(scene), nextDay_(std::move(nextDay)) {}

void DayHud::ShowDay(int day, int waveTotal) {
  day_ = day;
  waveTotal_ = waveTotal;
  waveProgress = 0;
  isNight_ = false;
  Open();
}

void DayHud::ShowNight(int day) {
  day_ = day;
  isNight_ = true;
  Open();
}

void DayHud::HideInterface(bool isShown) {
  isShown_ = isShown;
  Refresh();
}

ui::Label DayHud::DaysText() const {
  return ui::Label("daysText", fmt::format("{} {}", Tr(isNight_ ? "night" : "day"), day_)).Bold().Centred().OneLine();
}

ui::Nodes DayHud::Layout() { return isNight_ ? NightLayout() : DayLayout(); }

ui::Nodes DayHud::DayLayout() {
  const auto progress = [this] { return static_cast<float>(waveProgress); };
  // How many of the wave are still to fall, readable from the first frame, before any has.
  const auto left = [this] { return std::to_string(std::max(waveTotal_ - waveProgress, 0)); };
  ui::Bar waveSlider("waveSlider", progress(), static_cast<float>(waveTotal_));
  ui::Box wave = ui::Row(waveSlider.Colored(ui::kRust).Live(progress).Grow(), ui::Image("icons/zombie", 44),
                         ui::Label("waveLeft", left()).Live(left).Size(40).Bold().Inked(kDayInk).OneLine())
                     .Gap(8);
  return ui::Nodes::Of(ui::Column(DaysText().Size(66).Inked(kDayInk), std::move(wave))
                           .Gap(6)
                           .Width(480)
                           .Pad(0, TopBar::kExtent.y, 0, 0)
                           .At(ui::kTop)
                           .Named("dayCounter")
                           .Animate(ui::RiseIn()),
                       InCorner(ui::Row(scene_.SpeedButton(), scene_.PauseButton())));
}

ui::Nodes DayHud::NightLayout() {
  return InCorner(
      ui::Column(ui::Row(DaysText().Size(54).Outlined().Grow().Visible(isShown_), scene_.PauseButton()).Justify(1),
                 ui::Button("nextdayButton", "nextday", nextDay_)
                     .Icon("icons/sun")
                     .Primary()
                     .Width(350)
                     .At(ui::kRight)
                     .Visible(isShown_))
          .Width(kNightWidth));
}

}  // namespace dunmere
