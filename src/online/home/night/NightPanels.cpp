#include "online/home/night/NightPanels.h"

#include "core/Locale.h"
#include "core/Text.h"
#include "ui/Ui.h"

namespace dunmere {
namespace {

constexpr float kHeadSize = 170;
constexpr int kSuppliesFrames = 5 * Time::kFramesPerSecond;
/// Below the next-day button, which they tell about; the left side is the supply drop's.
constexpr float kSuppliesTop = 236;
constexpr Color kGainInk = Color::Hex(0xa9d46a);
constexpr Color kLossInk = Color::Hex(0xf08a70);
constexpr Color kPallor = Color::Hex(0x9aa3ad);

ui::Image Head(const Tables& tables, int skin) { return ui::Image(tables.peopleData[skin].head, kHeadSize).Trimmed(); }

/// A night scene across the top of a dialog, with `figures` standing in it.
ui::Box Vignette(std::string scenery, ui::Nodes figures) {
  return ui::Stack(ui::Image(std::move(scenery), 896, 260),
                   ui::Row(figures).Gap(56).Named("vignetteFigures").Animate(ui::PopIn));
}

ui::Box SupplyPill(const std::string& name, std::string icon, NightReport::Supply supply) {
  return ui::Row(ui::Image(std::move(icon), 64),
                 ui::Label(name + "Plus", "+" + std::to_string(supply.gained)).Heading().Inked(kGainInk),
                 ui::Label(name + "Minus", std::to_string(-supply.consumed)).Heading().Inked(kLossInk))
      .On(ui::Surface::Pill)
      .Pad(14, 6, 30, 6)
      .Gap(22);
}

}  // namespace

void DeadSurv::Show(const NightReport::Death& death) {
  deaths_.push_back(death);
  if (!IsOpen()) PlaySound("ui/warning");
  Open();
}

void DeadSurv::SurvOK() {
  deaths_.pop_front();
  SetOpen(!deaths_.empty());
}

ui::Nodes DeadSurv::Layout() {
  const auto& [survivor, cause] = deaths_.front();
  return ui::Dialog("deadtitle", {},
                    Vignette("cycle/mishap", Head(tables_, survivor.skin).Tint(kPallor).Named("deadpic")),
                    ui::Label("deadname", Literal(survivor.name)).Heading().Centred().OneLine().Typed(),
                    ui::Label("deadinfo", Tr(cause)).Size(38).Centred().Inked(ui::kRust),
                    ui::Button("SurvOK", "ok", [this] { SurvOK(); }).Silent().Primary().Cancels());
}

void NewSurvPanel::Show(NightReport::Newcomer newcomer) {
  newcomer_ = std::move(newcomer);
  PlaySound("ui/open");
  Open();
}

ui::Nodes NewSurvPanel::Layout() {
  const GunSpecs& gun = tables_.gunsData[newcomer_.gun];
  return ui::Dialog(
      "newsurvtitle", {}, Vignette("cycle/camp", Head(tables_, newcomer_.survivor.skin).Named("newsurvHead")),
      ui::Column(ui::Label("newsurvName", Literal(newcomer_.survivor.name)).Heading().Centred().OneLine(),
                 ui::Caption("newsurvstory").Note().Centred())
          .Gap(2),
      ui::Row(ui::Image(gun.icon, 190, 90), ui::Label("newsurvGun", Tr("weapon") + ": " + Tr(gun.gunName)).Bold())
          .Centred()
          .On(ui::Surface::Well),
      ui::Button("CloseNewSurv", "newsurvwelcome", [this] { Close(); }).Primary().Cancels());
}

void EventPanel::Show(NightEvent event) {
  event_ = std::move(event);
  PlaySound(event_.isLucky ? "ui/reward" : "ui/warning");
  Open();
}

ui::Nodes EventPanel::Layout() {
  ui::Nodes figures;
  for (const int skin : event_.skins) figures.Add(Head(tables_, skin));
  figures.Add(ui::Image(event_.picture, 260, 150).Trimmed().Named("eventPicture").Animate(ui::Bob));
  return ui::Dialog(event_.isLucky ? "eventlucky" : "eventunlucky", {},
                    Vignette(event_.isLucky ? "cycle/camp" : "cycle/mishap", std::move(figures)),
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
