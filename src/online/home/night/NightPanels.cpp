#include "online/home/night/NightPanels.h"

#include "core/Locale.h"
#include "core/Text.h"
#include "ui/Ui.h"

namespace dunmere {
namespace {

constexpr int kSuppliesFrames = 5 * Time::kFramesPerSecond;
/// Below the next-day button, which they tell about; the left side is the supply drop's.
constexpr float kSuppliesTop = 236;
constexpr Color kGainInk = Color::Hex(0xa9d46a);
constexpr Color kLossInk = Color::Hex(0xf08a70);

ui::Box SupplyPill(const std::string& name, std::string icon, NightReport::Supply supply) {
  return ui::Row(ui::Image(std::move(icon), 64),
                 ui::Label(name + "Plus", "+" + std::to_string(supply.gained)).Heading().Inked(kGainInk),
                 ui::Label(name + "Minus", std::to_string(-supply.consumed)).Heading().Inked(kLossInk))
      .On(ui::Surface::Pill)
      .Pad(14, 6, 30, 6)
      .Gap(22);
}

}  // namespace

void EventPanel::Show(NightEvent event) {
  event_ = std::move(event);
  PlaySound(event_.isLucky ? "ui/reward" : "ui/warning");
  Open();
}

ui::Nodes EventPanel::Layout() {
  ui::Nodes figures;
  for (const int skin : event_.skins) figures.Add(NoticeHead(tables_, skin));
  figures.Add(ui::Image(event_.picture, 260, 150).Trimmed().Named("eventPicture").Animate(ui::Bob));
  return ui::Dialog(event_.isLucky ? "eventlucky" : "eventunlucky", {},
                    NightVignette(event_.isLucky ? "cycle/camp" : "cycle/mishap", std::move(figures)),
                    ui::Label("eventInfo", event_.text).Size(38).Centred().Typed(),
                    ui::Button("EventClose", "ok", [this] { Close(); }).Primary().Cancels());
}

void SuppliesPanel::Show(NightReport::Supply food, NightReport::Supply water) {
  food_ = food;
  water_ = water;
  Open();
  closing_.Stop();
  closing_ = Run(CloseOnceSeen());
}

Routine SuppliesPanel::CloseOnceSeen() {
  co_await Until([this] { return !canvas.HasModal(); });
  co_await Frames(kSuppliesFrames);
  Close();
}

ui::Nodes SuppliesPanel::Layout() {
  return ui::Row(SupplyPill("food", "icons/food", food_), SupplyPill("water", "icons/water", water_))
      .Pad(0, kSuppliesTop, 24, 0)
      .At(ui::kTopRight)
      .Animate(ui::RiseIn());
}

}  // namespace dunmere
