/*
 * Declares the menu scene, which owns the shared context, the music and the panels, and hands them
 * references to one another.
 */
#pragma once

#include "engine/Scene.h"
#include "engine/audio/AudioSource.h"
#include "shell/accounts/AccountEntry.h"
#include "shell/menu/CharPanel.h"
#include "shell/menu/FeedbackPanel.h"
#include "shell/menu/InfoPanel.h"
#include "shell/menu/MainPanel.h"
#include "shell/menu/ModePanel.h"
#include "shell/menu/SettingsPanel.h"
#include "shell/menu/help/HelpChoosePanel.h"

namespace dunmere {

/// The first scene of a run, and the one that every mode returns to.
class MainMenu : public Scene {
 public:
  explicit MainMenu(Carrier& carrier);

 protected:
  void OnUpdate() override;

 private:
  void StartPreferences();

  // Members are built in this order and destroyed in reverse, so each must come after those it
  // refers to: menu_ before them all, charPanel_ before modePanel_, and mainPanel_ after the three
  // pages it opens.
  MenuContext menu_;
  AudioSource music_;
  CharPanel charPanel_{menu_};
  ModePanel modePanel_{menu_, charPanel_};
  AccountEntry accountEntry_{menu_, modePanel_};
  SettingsPanel settingsPanel_{menu_};
  HelpChoosePanel helpChoosePanel_{menu_.carrier};
  InfoPanel infoPanel_{menu_};
  FeedbackPanel feedbackPanel_{menu_};
  MainPanel mainPanel_{menu_, {.settings = settingsPanel_, .help = helpChoosePanel_, .info = infoPanel_}};
};

}  // namespace dunmere
