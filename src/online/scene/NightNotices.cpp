#include "online/scene/NightNotices.h"

#include "core/Locale.h"
#include "core/Text.h"
#include "ui/Ui.h"

namespace dunmere {
namespace {

constexpr float kHeadSize = 170;
constexpr Color kPallor = Color::Hex(0x9aa3ad);

}  // namespace

ui::Image NoticeHead(const Tables& tables, int look) {
  return ui::Image(tables.peopleData[look].head, kHeadSize).Trimmed();
}

ui::Image FallenHead(const Tables& tables, int look) { return NoticeHead(tables, look).Tint(kPallor); }

ui::Box NightVignette(std::string scenery, ui::Nodes figures) {
  return ui::Stack(ui::Image(std::move(scenery), 896, 260),
                   ui::Row(figures).Gap(56).Named("vignetteFigures").Animate(ui::PopIn));
}

void DeadSurv::Show(Fallen fallen) {
  deaths_.push_back(std::move(fallen));
  if (!IsOpen()) PlaySound("ui/warning");
  Open();
}

void DeadSurv::SurvOK() {
  deaths_.pop_front();
  SetOpen(!deaths_.empty());
}

ui::Nodes DeadSurv::Layout() {
  const Fallen& fallen = deaths_.front();
  return ui::Dialog("deadtitle", {}, NightVignette("cycle/mishap", FallenHead(tables_, fallen.head).Named("deadpic")),
                    ui::Label("deadname", Literal(fallen.name)).Heading().Centred().OneLine().Typed(),
                    ui::Label("deadinfo", Tr(fallen.cause)).Size(38).Centred().Inked(ui::kRust),
                    ui::Button("SurvOK", "ok", [this] { SurvOK(); }).Silent().Primary().Cancels());
}

void NewSurvPanel::NewSurvOpen(std::string name, int head, GunType gun) {
  name_ = std::move(name);
  head_ = head;
  gun_ = gun;
  PlaySound("ui/open");
  Open();
}

ui::Nodes NewSurvPanel::Layout() {
  const GunSpecs& gun = tables_.gunsData[gun_];
  return ui::Dialog(
      "newsurvtitle", {}, NightVignette("cycle/camp", NoticeHead(tables_, head_).Named("newsurvHead")),
      ui::Column(ui::Label("newsurvName", Literal(name_)).Heading().Centred().OneLine(),
                 ui::Caption("newsurvstory").Note().Centred())
          .Gap(2),
      ui::Row(ui::Image(gun.icon, 190, 90), ui::Label("newsurvGun", Tr("weapon") + ": " + Tr(gun.gunName)).Bold())
          .Centred()
          .On(ui::Surface::Well),
      ui::Button("CloseNewSurv", "newsurvwelcome", [this] { Close(); }).Primary().Cancels());
}

}  // namespace dunmere
