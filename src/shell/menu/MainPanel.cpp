/*
 * Lays out the front page of the menu: the logo, the three ways to play, a row of shortcuts and an
 * exit button. The ways to play run the actions held in MenuContext, while the shortcuts open the
 * panels given as Pages or call the games service. MainMenu opens the panel with a sound through
 * OpenMenu, and afterwards shows or hides it by itself.
 */
#include "shell/menu/MainPanel.h"

#include "ui/Ui.h"

namespace dunmere {
namespace {

/// A round button over its caption. The caption is the widget `name` + "Text"; a button that opens a panel is
/// captioned with that panel's own title, so that it says where it leads.
ui::Box Shortcut(std::string name, std::string picture, std::string code, ui::Action action) {
  // Copied before `name` is moved into the button: "OpenHelp" gives the caption "OpenHelpText".
  std::string caption = name + "Text";
  return ui::Column(ui::IconButton(std::move(name), std::move(picture), std::move(action), 100).At(ui::kCentre),
                    ui::Caption(std::move(code)).Size(ui::kSmallText).Outlined().Centred().OneLine().Named(caption))
      .Gap(6)
      .Width(200);
}

// Moves the logo by at most 5 either way. A full swing takes 2π / 1.3, or about 4.8 seconds.
ui::Pose Hover(float seconds) { return {.offset = {0, 5 * std::sin(seconds * 1.3f)}}; }

}  // namespace

// This panel must not count as modal at its level, or MainMenu::OnUpdate would close it as soon as
// it had opened.
MainPanel::MainPanel(MenuContext& menu, Pages pages)
    : Panel(menu.carrier.canvas, "mainPanel", ui::Level::Hud), menu_(menu), pages_(pages) {
  canvas.engine.atlases.Preload("logo");
  canvas.engine.atlases.Preload("ui");
}

void MainPanel::OpenMenu() {
  Open();
  PlaySound("ui/open");
}

ui::Nodes MainPanel::Layout() {
  return ui::Stack(
             ui::Column(ui::Image("logo/dunmere", 1000, 356).Named("logo").Animate(Hover),
                        ui::Caption("menutagline").Size(38).Outlined().Centred(), ui::Spacer(), PlayButtons(),
                        ui::Spacer(), Shortcuts())
                 .Align(ui::kCentre)
                 .Gap(0)
                 .Fill(),
             ui::IconButton("Exit", "ui/exit", [this] { canvas.engine.Quit(); }).Silent().Leaves().At(ui::kTopRight))
      .Pad(28)
      .Fill();
}

ui::Box MainPanel::PlayButtons() {
  // Looked up at each layout, so the caption says "continue" only while the offline base has a
  // file.
  const std::string play = menu_.json.baseFile.Exists() ? "menucontinue" : "menuplay";
  ui::Box playFace = ui::Row(ui::Image("ui/play", 64), ui::UpperCaption(play).Size(58).Bold().OneLine()).Centred();
  // The RiseIn arguments go up by 0.06 from one button to the next, and the shortcuts carry on
  // with 0.18.
  return ui::Column(ui::Button("StartOffline", std::move(playFace), menu_.StartOffline)
                        .Primary()
                        .Silent()
                        .Height(132)
                        .Animate(ui::RiseIn()),
                    ui::Button("OpenOnline", "menuplayonline", menu_.OpenOnline)
                        .Icon("ui/globe")
                        .Gain()
                        .Silent()
                        .Height(104)
                        .Animate(ui::RiseIn(0.06f)),
                    ui::Button("OpenMode", "menumodes", menu_.OpenMode).Animate(ui::RiseIn(0.12f)))
      .Named("topPanel")
      .Gap(20)
      .Width(560);
}

ui::Box MainPanel::Shortcuts() {
  // The lambdas below capture the service itself, not this local name, so they stay valid after
  // the return for as long as the service lives.
  GamesService& games = *menu_.carrier.platform.games;
  return ui::Row(Shortcut("OpenSettings", "ui/settings", "menusettings", [this] { pages_.settings.Open(); }),
                 Shortcut("OpenHelp", "ui/help", "menuhelp", [this] { pages_.help.Open(); }),
                 Shortcut("OpenAchivs", "ui/trophy", "achtitle", [&games] { games.ShowAchievements(); }),
                 Shortcut("OpenRecords", "ui/podium", "boardtitle", [&games] { games.ShowLeaderboards(); }),
                 Shortcut("OpenInfo", "ui/info", "menuinfo", [this] { pages_.info.Open(); }))
      .Named("shortcuts")
      .Gap(4)
      .Animate(ui::RiseIn(0.18f));
}

}  // namespace dunmere
