#include "online/scene/LostConnectionPanel.h"

#include "ui/Ui.h"

namespace dunmere {

void LostConnectionPanel::LostConnectionOpen(std::string errorMessage) {
  errorMessage_ = std::move(errorMessage);
  PlaySound("ui/warning");
  Open();
}

void LostConnectionPanel::LostConnection() {
  carrier_.engine.time.scale = 1;
  carrier_.loader.ClearKVMRJSON();
  carrier_.OpenWithAds(LevelType::MM);
}

ui::Nodes LostConnectionPanel::Layout() {
  return ui::Dialog(
      "lostconnection", {},
      ui::Row(ui::Image("icons/offline", 150),
              ui::Column(ui::Label("lostConnectText", errorMessage_).Size(38).Bold(), ui::Caption("lostconnectionhint"))
                  .Grow())
          .Gap(28),
      ui::Button("LostConnection", "lostconnectionleave", [this] { LostConnection(); }).Primary());
}

}  // namespace dunmere
