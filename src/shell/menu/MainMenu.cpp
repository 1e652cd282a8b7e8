/*
 * Sets up the menu scene: scenery, language, sign-in, shared actions, reports and music. The main
 * panel is then shown whenever no modal panel is up, which OnUpdate checks on each frame.
 */
#include "shell/menu/MainMenu.h"

#include "core/Locale.h"
#include "shell/menu/MenuScenery.h"
#include "shell/menu/Reports.h"

namespace dunmere {

MainMenu::MainMenu(Carrier& carrier)
    : Scene(carrier.engine), menu_(carrier), music_(carrier.engine.audio, carrier.engine.audio.music) {
  SpawnMenuScenery(world, carrier.tables.zombieData);
  Locale::Init(carrier.preferences, carrier.host.systemLanguage);
  carrier.loader.ClearKVMRJSON();
  carrier.platform.games->SignIn();
  // The radio plays through the game's scenes, but not over the menu.
  carrier.radio.reset();

  // These are filled in before a panel that offers them is opened, because the layouts read them.
  menu_.OpenMode = [this] { modePanel_.Open(); };
  menu_.OpenOnline = [this] { accountEntry_.OpenOnline(); };
  menu_.StartOffline = [this] { accountEntry_.StartOffline(); };
  // Skipped in the first menu of a run.
  if (!menu_.isNotGameOver) accountEntry_.OfferCloudSave();

  StartPreferences();
  ReportStandings(menu_);

  music_.SetClip("music/menu");
  music_.loop = true;
  music_.Play();
  if (!carrier.canvas.HasModal()) mainPanel_.OpenMenu();
}

void MainMenu::OnUpdate() {
  // Goes first, so that a modal panel it may open counts in the check below.
  accountEntry_.Update();
  mainPanel_.SetOpen(!menu_.carrier.canvas.HasModal());
}

void MainMenu::StartPreferences() {
  Preferences& preferences = menu_.carrier.preferences;
  // A start that finds no stored volumes stores them and is not counted towards the rate prompt.
  if (!Volumes::AreStored(preferences)) {
    settingsPanel_.volumes.Store();
  } else if (CountMenuStart(preferences, menu_.isNotGameOver)) {
    feedbackPanel_.Open();
  }
}

}  // namespace dunmere
