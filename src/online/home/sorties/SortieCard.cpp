/*
 * Draws the card and the small lines that the sortie panels share. A single text code drives both
 * the line and the button: an empty one hides the line and enables the button, any other does the
 * reverse.
 */
#include "online/home/sorties/SortieCard.h"

#include "ui/Ui.h"

namespace dunmere {

using namespace ui;

// The spacer takes up the slack above `details`, so prices and buttons line up across stretched
// cards whose descriptions differ in length.
Nodes SortieCard::Layout(Nodes details, Button button, Nodes overlay) const {
  return Column(Stack(Image(picture, 480, 264), overlay), Caption(title).Heading().Centred().OneLine(),
                Caption(description).Note().Centred().Visible(!description.empty()), Spacer(), details,
                ObstacleLine(obstacle), button.Primary().Enabled(obstacle.empty()))
      .Gap(10)
      .On(Surface::Card)
      .Grow();
}

std::string_view SceneObstacle(const SceneContext& scene, Sortie sortie) {
  return HasScene(scene, sortie) ? "" : "sortienoscene";
}

Nodes ObstacleLine(std::string_view obstacle) {
  return Caption(std::string(obstacle))
      .Named("sortieObstacle")
      .Note()
      .Inked(kRust)
      .Centred()
      .Visible(!obstacle.empty());
}

Nodes FuelInStore(const KVMRJSON& base) {
  return Row(Image(ItemIcon(Item::Fuel), 52), Label(Tr("sortiefuelleft", {std::to_string(base.fuel)})).OneLine())
      .Centred()
      .Grow();
}

}  // namespace dunmere
