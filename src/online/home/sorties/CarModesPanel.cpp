/*
 * Shows the battle and the ride as two cards and hands over to the panel of the one chosen. The
 * menu button asks CheckCarModes, which needs just one of them open, so a card can still read
 * sortiedone beside an open one.
 */
#include "online/home/sorties/CarModesPanel.h"

#include "online/home/sorties/SortieCard.h"
#include "ui/Ui.h"

namespace dunmere {

using namespace ui;

CarModesPanel::CarModesPanel(HomeContext& home) : Panel(home.scene.canvas, "carmodesPanel"), scene_(home.scene) {
  home.buttons.Connect("carmodesButton", {.open = [this] { Open(); },
                                          .isEnabled = [this] { return SortieRules::CheckCarModes(scene_.kvmrjson); }});
}

Nodes CarModesPanel::Layout() {
  const KVMRJSON& base = scene_.kvmrjson;
  const SortieCard battle{"sorties/battle", "sortiebattle", "sortiebattledesc",
                          SortieRules::IsBattleOpen(base) ? "" : "sortiedone"};
  const SortieCard ride{"sorties/road1", "sortieride", "sortieridedesc",
                        SortieRules::IsRideOpen(base) ? "" : "sortiedone"};
  return Dialog("sortiecar", CloseButton("CloseCarModes", [this] { Close(); }),
                Row(battle.Layout({}, Button("battleButton", "sortieprepare", [this] { OpenBattle(); })),
                    ride.Layout({}, Button("rideButton", "sortiepickroad", [this] { OpenRide(); })))
                    .Gap(24)
                    .Stretch())
      .Width(1200);
}

// This panel closes first and is opened again by the callback that battle_ was given, so the two
// take turns.
void CarModesPanel::OpenBattle() {
  Close();
  battle_.OpenBattle();
}

void CarModesPanel::OpenRide() {
  Close();
  ride_.Open();
}

}  // namespace dunmere
