/*
 * Lays out one card for each road and starts the ride on the road picked. The index from the loop
 * chooses the picture, the title and the price, and travels on to LaunchRide, so all of these must
 * keep the same order.
 */
#include "online/home/sorties/RidePanel.h"

#include "online/home/sorties/SortieCard.h"
#include "online/home/sorties/SortieRules.h"
#include "online/items/ItemWidgets.h"
#include "ui/Ui.h"

namespace dunmere {

using namespace ui;

Nodes RidePanel::Layout() {
  Nodes roads;
  for (int road = 0; road < kRideCount; ++road) roads.Add(RoadCard(road));
  return Dialog("sortieride", CloseButton("CloseRide", [this] { CloseRide(); }), Row(roads).Gap(20).Stretch(),
                Row(FuelInStore(scene_.kvmrjson)).On(Surface::Well))
      .Width(1700);
}

Nodes RidePanel::RoadCard(int rideID) {
  const KVMRJSON& base = scene_.kvmrjson;
  const int price = SortieRules::RoadPrice(base, rideID);
  SortieCard card{.picture = "sorties/road" + std::to_string(rideID),
                  .title = "sortieroad" + std::to_string(rideID),
                  .obstacle = SceneObstacle(scene_, Sortie::Ride)};
  // The rules outrank a lacking scene. With 5 fuel, a price of 8 gives sortienofuel, while a price
  // of 0 gives sortiedone and also shows the cross over the picture.
  if (!SortieRules::CanTakeRoad(base, rideID)) card.obstacle = price == 0 ? "sortiedone" : "sortienofuel";
  return card.Layout(ItemCost("ridesFuels", Item::Fuel, price, base).Centred(),
                     Button("ridesButtons", "sortiego", [this, rideID] { GoToRide(rideID); }).Silent(),
                     Image("ui/close", 220).Tint(kRust).Named("ridesCrosses").Visible(price == 0));
}

void RidePanel::GoToRide(int rideID) {
  LaunchSortie(scene_, Sortie::Ride, [rideID](KVMRJSON& base) { return SortieRules::LaunchRide(base, rideID); });
}

void RidePanel::CloseRide() {
  Close();
  goBack_();
}

}  // namespace dunmere
