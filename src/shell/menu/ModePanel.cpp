/*
 * Shows three cards, each with a living picture and a start button. The offline and online cards
 * run the actions shared in MenuContext, while the classic card goes through StartGame, which
 * first sends a player without a character to charPanel_. OnUpdate keeps the pictures moving, and
 * Layout places them.
 */
#include "shell/menu/ModePanel.h"

#include "shell/menu/MenuRules.h"
#include "ui/Ui.h"

namespace dunmere {
namespace {

// Each Diorama keeps a pointer to its tableau, so these live as long as the program. Here it is
// day and there is a zombie, so the person fires; the wall at -0.2 stands between the zombie at
// -0.95 and the person at 0.85.
const Tableau kOffline{
    .props = {{"defences/WoodWall", {-0.2f, 0}}}, .people = {{3, GunType::AK47, {0.85f, 0}}}, .zombies = {{7, -0.95f}}};
// At night nobody fires. The two people face each other across the prop.
const Tableau kOnline{.isNight = true,
                      .props = {{"defences/Koster", {0, 0}}},
                      .people = {{11, GunType::Mossberg, {-1, 0}, true}, {24, GunType::M16, {1, 0}}},
                      .icons = {"icons/raid", "icons/market", "icons/radio"}};
const Tableau kClassic{
    .props = {{"menu/treehouse", {0.6f, 0}}}, .people = {{0, GunType::Mosin, {-0.1f, 1}}}, .zombies = {{12, -1.1f}}};

// `code` names two texts: "menuoffline" is the heading and "menuofflineinfo" the caption below it.
ui::Box ModeCard(const Diorama& picture, const std::string& code, ui::Nodes corner, ui::Button start) {
  return ui::Column(ui::Stack(picture.Picture().Fill(), corner).Height(400),
                    ui::UpperCaption(code).Heading().Centred().OneLine(), ui::Caption(code + "info").Centred(),
                    ui::Spacer(), start)
      .Gap(10)
      .On(ui::Surface::Card)
      .Grow();
}

}  // namespace

ModePanel::ModePanel(MenuContext& menu, ui::Panel& charPanel)
    : Panel(menu.carrier.canvas, "modePanel"),
      menu_(menu),
      charPanel_(charPanel),
      offline_(menu.carrier, kOffline),
      online_(menu.carrier, kOnline),
      classic_(menu.carrier, kClassic) {}

ui::Nodes ModePanel::Layout() {
  // Without a character the button leads to charPanel_, which does not need the Home scene. With
  // one, that scene must be there, or the button is disabled.
  const bool canStartClassic = NeedsCharacter() || menu_.carrier.HasScene(LevelType::Home);
  return ui::Dialog(
             "menumodes", ui::CloseButton("CloseMode", [this] { Close(); }),
             ui::Row(ModeCard(offline_, "menuoffline", {},
                              ui::Button("StartOffline", "menuplay", menu_.StartOffline).Primary().Silent()),
                     ModeCard(online_, "menuonline", {},
                              ui::Button("OpenOnline", "menuplay", menu_.OpenOnline).Gain().Silent()),
                     ModeCard(classic_, "menuclassic", LevelBadgeRow(),
                              ui::Button("StartGame", "menuplay", [this] { StartGame(); }).Enabled(canStartClassic)))
                 .Stretch()
                 .Gap(24))
      .Width(1640);
}

ui::Box ModePanel::LevelBadgeRow() const {
  // Worked out from the saved total at each layout: 192 kills give a bar of about 0.58.
  const LevelBadge badge = ClassicLevelBadge(menu_.xml.kvmrxml.totalkilled);
  return ui::Stack(ui::Row(ui::Caption("menulevel").Size(ui::kSmallText), ui::Number("levelText", badge.gamelvl),
                           ui::Bar("levelProgress", badge.progress).Colored(ui::kAmber).Sized(110, 22))
                       .Gap(10)
                       .On(ui::Surface::Card)
                       .Pad(20, 6))
      .Pad(14)
      .At(ui::kBottomRight);
}

void ModePanel::OnUpdate() {
  // The pictures read their art at their first Advance, so building this panel with the menu reads
  // none.
  for (Diorama* picture : {&offline_, &online_, &classic_}) picture->Advance();
}

// A record that was loaded but has no player name counts as having no character.
bool ModePanel::NeedsCharacter() const { return menu_.xml.firstRun || !menu_.xml.kvmrxml.player.Name; }

void ModePanel::StartGame() {
  // The same test as in Layout, made first so that the scene is not opened without a character.
  if (NeedsCharacter()) {
    Close();
    charPanel_.Open();
  } else if (menu_.xml.kvmrxml.noads) {
    menu_.carrier.Open(LevelType::Home);
  } else {
    menu_.carrier.OpenWithAds(LevelType::Home);
  }
}

}  // namespace dunmere
