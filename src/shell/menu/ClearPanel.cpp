/*
 * Erases the player's local data once the player confirms, and returns to the settings whichever
 * button is pressed. A file that can't be removed doesn't stop the rest from being erased.
 */
#include "shell/menu/ClearPanel.h"

#include "ui/Ui.h"

namespace dunmere {

ui::Nodes ClearPanel::Layout() {
  return ui::Dialog(
      "menuclear", {},
      ui::Row(ui::Image("icons/skull", 160),
              ui::Column(ui::Caption("menuclearask"), ui::Caption("menuclearkept").Note()).Grow())
          .Gap(28),
      ui::ButtonRow(
          ui::Button("CloseClearData", "uicancel", [this] { CloseClearData(); }).Cancels(),
          ui::Button("ClearData", "menuerase", [this] { ClearData(); }).Icon("ui/trash").Danger().Destroys()));
}

void ClearPanel::ClearData() {
  Carrier& carrier = menu_.carrier;
  carrier.preferences.DeleteAll();
  carrier.preferences.Save();
  bool isCleared = menu_.xml.GameOverData().has_value();
  for (const std::filesystem::path& file :
       {menu_.json.baseFile.Path(), menu_.json.scoreFile.Path(), carrier.host.dataFolder / "accounts.json"}) {
    std::error_code error;
    // A file that doesn't exist sets no error here, so a player without that file gets no warning.
    std::filesystem::remove(file, error);
    if (error) isCleared = false;
  }
  carrier.platform.credentials->RemoveAll();
  CloseClearData();
  // Comes after the settings have been opened, so that they don't open over the warning.
  if (!isCleared) menu_.WarningOpen(Tr("menuclearfailed"));
}

void ClearPanel::CloseClearData() {
  Close();
  settingsPanel_.Open();
}

}  // namespace dunmere
