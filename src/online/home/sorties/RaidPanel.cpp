/*
 * Offers the forest and the city side by side, above the hours and the fuel that remain. Both
 * cards and the menu button take their state from SortieRules, and the launches pass its functions
 * to LaunchSortie. The panel keeps no state of its own beyond the scene, so each layout reads the
 * record afresh.
 */
#include "online/home/sorties/RaidPanel.h"

#include "online/home/sorties/SortieCard.h"
#include "online/home/sorties/SortieRules.h"
#include "online/items/ItemWidgets.h"
#include "ui/Ui.h"

namespace dunmere {

using namespace ui;

RaidPanel::RaidPanel(HomeContext& home) : Panel(home.scene.canvas, "raidPanel"), scene_(home.scene) {
  home.buttons.Connect("raidButton", {.open = [this] { Open(); },
                                      .isEnabled = [this] { return SortieRules::CheckRaids(scene_.kvmrjson); }});
}

Nodes RaidPanel::Layout() {
  const KVMRJSON& base = scene_.kvmrjson;
  return Dialog("sortietitle", CloseButton("RaidClose", [this] { Close(); }),
                Row(ForestCard(), CityCard()).Gap(24).Stretch(),
                Row(Row(Image("icons/moon", kItemIconSize),
                        Label(Tr("sortietimeleft", {std::to_string(base.rdtm)})).OneLine())
                        .Centred()
                        .Grow(),
                    FuelInStore(base))
                    .On(Surface::Well))
      .Width(1200);
}

Nodes RaidPanel::ForestCard() {
  const KVMRJSON& base = scene_.kvmrjson;
  // The free raid changes only the price line. With rdtm at 2 the card says sortienotime even when
  // the raid is free, because IsForestOpen wants more than kRaidHours.
  const std::string price = base.raid ? Tr("sortiefree") : Tr("sortiehours", {std::to_string(SortieRules::kRaidHours)});
  const SortieCard card{"sorties/forest", "sortieforest", "sortieforestdesc",
                        SortieRules::IsForestOpen(base) ? SceneObstacle(scene_, Sortie::Raid) : "sortienotime"};
  return card.Layout(Row(Image("icons/clock", kItemIconSize), Label("forestTime", price).Bold()).Gap(8).Centred(),
                     Button("forestButton", "sortiego", [this] { RaidForest(); }));
}

Nodes RaidPanel::CityCard() {
  const KVMRJSON& base = scene_.kvmrjson;
  // A price of 0 means there is no trip to make, so it appears as (--) and not as a free one.
  const std::string price = "(" + (base.city == 0 ? "--" : std::to_string(base.city)) + ")";
  const SortieCard card{"sorties/city", "sortiecity", "sortiecitydesc", CityObstacle()};
  return card.Layout(ItemAmount("cityFuel", Item::Fuel, price, base.fuel < base.city).Centred(),
                     Button("cityButton", "sortiego", [this] { RaidCity(); }));
}

// Tests run from open to closed. A reachable city can lack only its scene; an open one out of
// reach lacks fuel; a closed one is done if there is a car, since then the price must be 0.
std::string_view RaidPanel::CityObstacle() const {
  const KVMRJSON& base = scene_.kvmrjson;
  if (SortieRules::CanDriveToCity(base)) return SceneObstacle(scene_, Sortie::City);
  if (SortieRules::IsCityOpen(base)) return "sortienofuel";
  return base.car > 0 ? "sortiedone" : "sortienocar";
}

void RaidPanel::RaidForest() { LaunchSortie(scene_, Sortie::Raid, SortieRules::LaunchRaid); }

void RaidPanel::RaidCity() { LaunchSortie(scene_, Sortie::City, SortieRules::LaunchCity); }

}  // namespace dunmere
