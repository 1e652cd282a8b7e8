/*
 * Shows what a visit to a gathering place brought. Opening does all the work: it spends the hour,
 * adds the find to the base's record and saves. The layout only reads the stored find, and closing
 * reports the house as done.
 */
#include "online/raid/gathering/CraftPanel.h"

#include "online/items/ItemWidgets.h"
#include "ui/Ui.h"

namespace dunmere {

using namespace ui;

CraftPanel::CraftPanel(RaidContext& raid) : Panel(raid.scene.canvas, "craftPanel"), raid_(raid) {}

void CraftPanel::OpenCraft(int crafthouseID) {
  // With no hours left nothing has been spent or added, so the panel stays closed and keeps its
  // former find.
  const std::optional<GatheringFind> found = GatheringFind::Gather(raid_.scene.kvmrjson, raid_.scene.random);
  if (!found) return raid_.scene.WarningOpen(Tr("raidnotime"));
  currentHouse_ = crafthouseID;
  // Stored before the panel opens, because `Layout` takes its picture, header and amount from
  // here.
  found_ = *found;
  Open();
  raid_.scene.SaveDataOffline();
}

void CraftPanel::CloseCraft() {
  // The stock was already added on opening, so collecting only ends the event of the house that
  // was passed to `OpenCraft`.
  disableEvent(currentHouse_);
  Close();
  raid_.loadRes();
}

Nodes CraftPanel::Layout() {
  const GatheringPlace& place = found_.Place();
  return Dialog("crftfound", {},
                Row(Image(place.picture, 480, 384).Named("locationIcon"),
                    Column(Label("locationType", Tr(place.headerCode)).Heading().OneLine(), Caption("crftfoundtext"),
                           Row(Image(ItemIcon(place.yield), 96).Named("locationResIcon"),
                               Label("locationResCount", std::to_string(found_.amount)).Heading().OneLine())
                               .Gap(16)
                               .On(Surface::Card)
                               .Pad(20, 12))
                        .Gap(20)
                        .Grow())
                    .Gap(36),
                ButtonRow(Button("CloseCraft", "crftcollect", [this] { CloseCraft(); }).Primary().Cancels()))
      .Width(1200);
}

}  // namespace dunmere
