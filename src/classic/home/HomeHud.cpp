/*
 * Draws the home's stock, the night's buttons and a corner that differs between day and night.
 * Layout chooses the corner from the record, which this panel only reads, while the scene supplies
 * the wave's figures and the actions behind the buttons. The wave's bar and the number left are
 * live readings of those figures; the rest takes its values when the layout is built.
 */
#include "classic/home/HomeHud.h"

#include <fmt/core.h>

#include "classic/rules/HomeRules.h"
#include "core/Locale.h"
#include "ui/Ui.h"

namespace dunmere::classic {
namespace {

constexpr Color kDayInk = Color::Hex(0x323232);
constexpr float kCornerWidth = 420;
constexpr Vec2 kButtonSize{150, 130};
// The top padding of the night's buttons, which keeps them below the stock.
constexpr float kStockHeight = 104;

// Takes finished text, so that it also serves the people counter, which shows two numbers; Count
// covers the plain ones.
ui::Box Counter(std::string name, std::string icon, std::string text) {
  return ui::Row(ui::Image(std::move(icon), 56),
                 ui::Label(std::move(name), std::move(text)).Size(36).Bold().Centred().OneLine().Typed().Grow())
      .On(ui::Surface::Pill)
      .Pad(8, 3, 14, 3)
      .Gap(2)
      .Grow();
}

ui::Box Count(std::string name, std::string icon, int count) {
  return Counter(std::move(name), std::move(icon), std::to_string(count));
}

ui::Box InCorner(ui::Box box) { return ui::Stack(box.Width(kCornerWidth)).Pad(0, 14, 22, 0).At(ui::kTopRight); }

}  // namespace

HomeHud::HomeHud(FramedScene& scene, const KVMRXML& record)
    : Panel(scene.frame.canvas, "homeHud", ui::Level::Hud), scene_(scene), record_(record) {}

// The player is not in the list of people and the first beds are not in the record's count, so
// both are added here. With 3 people the counter starts with 4. The widget names matter outside
// this panel: the tutorials point at some of them.
ui::Box HomeHud::Stock() const {
  const KVMRXML& r = record_;
  return ui::Row(Count("bulletsText", "icons/bullets", r.bullets), Count("foodText", "icons/food", r.food),
                 Count("waterText", "icons/water", r.water), Count("woodText", "icons/wood", r.wood),
                 Count("stoneText", "icons/stone", r.stone), Count("metalText", "icons/metal", r.metal),
                 Count("medkitsText", "icons/medkits", r.medkits),
                 Counter("brainsText", "icons/survivors",
                         fmt::format("{}/{}", std::ssize(r.people) + 1, r.beds + kFirstBeds)))
      .Gap(10)
      .Pad(24, 18, 0, 18)
      .Width(1400)
      .At(ui::kTopLeft);
}

// The buttons are laid out by day as well, but disabled. Whether they can be pressed is decided
// when the layout is built, so a change of hour needs a new layout.
ui::Box HomeHud::NightButtons() const {
  ui::Nodes buttons;
  for (const NightButton& button : nightButtons) {
    buttons.Add(ui::Button(button.name,
                           ui::Column(ui::Image(button.icon, 72),
                                      ui::Caption(button.caption).Size(ui::kSmallText).Bold().Centred().OneLine())
                               .Gap(0),
                           button.open)
                    .Face(ui::kSteel, ui::kLightPaper)
                    .Sized(kButtonSize.x, kButtonSize.y)
                    .Pad(6, 8, 6, 12)
                    .Enabled(!record_.isDay));
  }
  return ui::Row(buttons).Gap(16).Pad(24, kStockHeight, 0, 0).At(ui::kTopLeft).Named("nightButtons");
}

ui::Nodes HomeHud::Layout() {
  ui::Nodes nodes = record_.isDay ? DayCorner() : NightCorner();
  nodes.Add(Stock());
  nodes.Add(NightButtons());
  // The callback is tested before it is called, because calling an empty std::function throws.
  if (!record_.isDay && isAwardOffered && isAwardOffered()) {
    ui::Box content = ui::Column(ui::Image("sorties/supplies", 110, 130).At(ui::kCentre),
                                 ui::Caption("nightaward").Size(ui::kSmallText).Outlined().Centred().OneLine());
    nodes.Add(ui::Stack(ui::Button("awardButton", content.Gap(0), awardOpen).Plain().Animate(ui::Bob))
                  .At(ui::kLeft)
                  .Pad(24, 0));
  }
  return nodes;
}

ui::Nodes HomeHud::DayCorner() {
  // Both readings capture the panel, not the numbers, so they follow waveProgress as the scene
  // raises it. With 20 zombies and 7 fallen, 13 are left; the number never drops below zero.
  const auto progress = [this] { return static_cast<float>(waveProgress); };
  const auto left = [this] { return std::to_string(std::max(waveTotal - waveProgress, 0)); };
  // The bar's upper end is at least 1, so a wave of size zero still leaves it a range.
  ui::Bar waveSlider("waveSlider", progress(), static_cast<float>(std::max(waveTotal, 1)));
  return InCorner(ui::Column(ui::Row(ui::Label("daysText", fmt::format("{} {}", Tr("day"), record_.day))
                                         .Size(54)
                                         .Bold()
                                         .Inked(kDayInk)
                                         .OneLine()
                                         .Grow(),
                                     scene_.SpeedButton(), scene_.PauseButton())
                                 .Gap(10),
                             ui::Row(waveSlider.Colored(ui::kRust).Live(progress).Grow(), ui::Image("icons/zombie", 44),
                                     ui::Label("waveLeft", left()).Live(left).Size(38).Bold().Inked(kDayInk).OneLine())
                                 .Gap(8)));
}

// Unlike the day's corner this one offers no speed button; the scene sets the default speed when
// the night is told.
ui::Nodes HomeHud::NightCorner() {
  return InCorner(ui::Column(
      ui::Row(ui::Label("daysText", fmt::format("{} {}", Tr("night"), record_.day)).Size(54).Outlined().Grow(),
              scene_.PauseButton())
          .Gap(10),
      ui::Label("infoText", fmt::format("{} {}", Tr("freepeople"), record_.actions)).Size(36).Outlined(),
      ui::Button("nextdayButton", "nextday", nextDay).Icon("icons/sun").Primary().Width(kCornerWidth)));
}

}  // namespace dunmere::classic
