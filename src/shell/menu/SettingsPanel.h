#pragma once

#include "shell/Volumes.h"
#include "shell/menu/ClearPanel.h"
#include "shell/menu/GdprPanel.h"

namespace dunmere {

/// Volumes and language, which are stored when it closes.
class SettingsPanel : public ui::Panel {
 public:
  explicit SettingsPanel(MenuContext& menu);

  Volumes volumes;

 protected:
  ui::Nodes Layout() override;

 private:
  int LanguagePosition() const;
  void OpenClearData();
  void CloseSettings();

  Preferences& preferences_;
  ClearPanel clearPanel_;
  GdprPanel gdprPanel_;
  /// The place in the list, once the player has picked one.
  std::optional<int> chosenLanguage_;
};

}  // namespace dunmere
