/*
 * Lists the penned zombies as buttons under a count of the places taken, and hands the id of the
 * pressed one to `onPick_`. It only reads the record. Picking does not close the list here; Pens
 * closes it once a meal has been eaten.
 */
#include "online/home/pens/PenListPanel.h"

#include <fmt/core.h>

#include "online/combat/house/Building.h"
#include "online/items/OnlineZombieItem.h"
#include "ui/Ui.h"

namespace dunmere {

ui::Nodes PenListPanel::Layout() {
  const KVMRJSON& base = scene_.kvmrjson;
  return ui::Dialog("penstitle", ui::CloseButton("ZombiesClose", [this] { Close(); }),
                    ui::Row(ui::Caption("penshint").Note().Visible(!base.zmbs.empty()), ui::Spacer(),
                            ui::Image("icons/zombie", 56),
                            ui::Label("zombieCount", fmt::format("{}/{}", base.zmbs.size(), base.PenPlaces()))
                                .Heading()
                                .OneLine()),
                    Zombies())
      .Sized(kPenPanelSize.x, kPenPanelSize.y);
}

ui::Nodes PenListPanel::Zombies() {
  const KVMRJSON& base = scene_.kvmrjson;
  // The caption tells built but empty pens from having no pen at all.
  if (base.zmbs.empty()) {
    return ui::Column(ui::Image(std::string(PictureOf(Building::Pen)), 520, 260).At(ui::kCentre),
                      ui::Caption(base.zgn > 0 ? "pensempty" : "pensnone").Centred())
        .Centred()
        .Gap(32)
        .On(ui::Surface::Well)
        .Grow();
  }
  ui::Nodes rows;
  for (const OnlineZZ& zombie : base.zmbs) {
    const OnlineZombieItem item{.zombieData = scene_.tables.zombieData, .zombie = zombie, .namesMaximum = true};
    // The id is copied, so the button does not depend on the list entry.
    rows.Add(item.Button("FeedZombie", [this, id = zombie.id] { onPick_(id); }));
  }
  return ui::Column(ui::Scroll("zombieContent", ui::Grid(3, rows))).On(ui::Surface::Well).Grow();
}

}  // namespace dunmere
