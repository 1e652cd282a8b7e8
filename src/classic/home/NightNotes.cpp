#include "classic/home/NightNotes.h"

#include "core/Locale.h"
#include "core/Text.h"
#include "ui/Ui.h"

namespace dunmere::classic {
namespace {

constexpr float kHeadSize = 170;
/// Events below this are the lucky ones: finds, windfalls, a night of hard work.
constexpr int kFirstMishap = 6;
constexpr Color kPallor = Color::Hex(0x9aa3ad);

ui::Image Head(const Tables& tables, int look) { return ui::Image(tables.peopleData[look].head, kHeadSize).Trimmed(); }

ui::Box Vignette(std::string scenery, ui::Nodes figures) {
  return ui::Stack(ui::Image(std::move(scenery), 896, 260),
                   ui::Row(figures).Gap(56).Named("vignetteFigures").Animate(ui::PopIn));
}

}  // namespace

std::string Worded(const Report& report) {
  std::string text;
  for (const ReportPiece& piece : report) text += piece.code ? Tr(piece.text) : piece.text;
  return text;
}

void DeadSurv::Show(DeathNotice death) {
  deaths_.push_back(std::move(death));
  if (!IsOpen()) PlaySound("ui/warning");
  Open();
}

void DeadSurv::SurvOK() {
  deaths_.pop_front();
  SetOpen(!deaths_.empty());
}

ui::Nodes DeadSurv::Layout() {
  const DeathNotice& death = deaths_.front();
  return ui::Dialog("deadtitle", {}, Vignette("cycle/mishap", Head(tables_, death.head).Tint(kPallor).Named("deadpic")),
                    ui::Label("deadname", Literal(death.name)).Heading().Centred().OneLine().Typed(),
                    ui::Label("deadinfo", Tr(death.cause)).Size(38).Centred().Inked(ui::kRust),
                    ui::Button("SurvOK", "ok", [this] { SurvOK(); }).Silent().Primary().Cancels());
}

void NewSurvPanel::NewSurvOpen(Newcomer newcomer) {
  newcomer_ = std::move(newcomer);
  PlaySound("ui/open");
  Open();
}

ui::Nodes NewSurvPanel::Layout() {
  const GunSpecs& gun = tables_.gunsData[newcomer_.gun];
  return ui::Dialog(
      "newsurvtitle", {}, Vignette("cycle/camp", Head(tables_, newcomer_.look).Named("newsurvHead")),
      ui::Column(ui::Label("newsurvName", Literal(newcomer_.name)).Heading().Centred().OneLine(),
                 ui::Caption("newsurvstory").Note().Centred())
          .Gap(2),
      ui::Row(ui::Image(gun.icon, 190, 90), ui::Label("newsurvGun", Tr("weapon") + ": " + Tr(gun.gunName)).Bold())
          .Centred()
          .On(ui::Surface::Well),
      ui::Button("CloseNewSurv", "newsurvwelcome", [this] { Close(); }).Primary().Cancels());
}

void EventPanel::Show(EventOutcome event) {
  event_ = std::move(event);
  PlaySound(event_.event < kFirstMishap ? "ui/reward" : "ui/warning");
  Open();
}

ui::Nodes EventPanel::Layout() {
  const bool isLucky = event_.event < kFirstMishap;
  return ui::Dialog(isLucky ? "eventlucky" : "eventunlucky", {}, Vignette(isLucky ? "cycle/camp" : "cycle/mishap", {}),
                    ui::Label("eventInfo", Worded(event_.report)).Size(38).Centred().Typed(),
                    ui::Button("EventClose", "ok", [this] { Close(); }).Primary().Cancels());
}

}  // namespace dunmere::classic
