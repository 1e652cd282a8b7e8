/*
 * Shows a message with a single button that closes the dialog and also serves as its cancel.
 */
#include "shell/WarningPanel.h"

#include "ui/Ui.h"

namespace dunmere {

void WarningPanel::WarningOpen(std::string message) {
  // Stored before `Open`, because `Layout` takes its text from here.
  message_ = std::move(message);
  PlaySound("ui/warning");
  Open();
}

ui::Nodes WarningPanel::Layout() {
  return ui::Dialog(
      "uiwarning", {},
      ui::Row(ui::Image("icons/warning", 140), ui::Label("warningText", message_).Size(38).Grow()).Gap(28),
      ui::Button(buttonName_, "ok", [this] { Close(); }).Primary().Cancels().Width(320));
}

}  // namespace dunmere
