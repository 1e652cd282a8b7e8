/*
 * Lets the player tick the zombies that one zombie is to eat, then carries out the meal. A pick in
 * PenListPanel reaches OpenZombieFeed through Pens, and the toggles built by Menu only fill a set
 * of ids. The record changes when the feed button runs ZombieFeed: FeedZombie applies the rules,
 * and `onFed_` passes the result on for display.
 */
#include "online/home/pens/FeedPanel.h"

#include "core/Locale.h"
#include "online/home/pens/PenListPanel.h"
#include "online/items/OnlineZombieItem.h"
#include "ui/Ui.h"

namespace dunmere {

void FeedPanel::OpenZombieFeed(std::string zID) {
  feededZID_ = std::move(zID);
  // Ticks left from an earlier opening would otherwise count for this eater.
  chosenIds_.clear();
  Open();
}

void FeedPanel::ZombieFeed() {
  const std::optional<Meal> meal = FeedZombie(scene_.kvmrjson, feededZID_, chosenIds_);
  // Without a meal, as when nothing is ticked or the eater is at the top level, the panel stays
  // open and nothing is saved.
  if (!meal) return;
  Close();
  onFed_(*meal);
  scene_.SaveDataOffline();
}

ui::Nodes FeedPanel::Layout() {
  ui::Nodes body;
  if (const OnlineZZ* eater = scene_.kvmrjson.FindZombie(feededZID_)) {
    const bool canGrow = eater->lvl < kMaxZombieLevel;
    body =
        ui::Nodes::Of(ui::Row(OnlineZombieItem{scene_.tables.zombieData, *eater}.Row().On(ui::Surface::Card).Width(420),
                              ui::Caption(canGrow ? "feedhint" : "feedfull").Note().Grow(),
                              ui::Button("ZombieFeed", "feedaction", [this] { ZombieFeed(); })
                                  .Icon("icons/brains")
                                  .Sound("zombie/eat")
                                  .Primary())
                          .Gap(28),
                      ui::Column(Menu(*eater)).On(ui::Surface::Well).Grow());
  }
  return ui::Dialog("feedtitle", ui::CloseButton("CloseZombieFeed", [this] { Close(); }), body)
      .Sized(kPenPanelSize.x, kPenPanelSize.y);
}

ui::Nodes FeedPanel::Menu(const OnlineZZ& eater) {
  ui::Nodes rows;
  for (const OnlineZZ& zombie : scene_.kvmrjson.zmbs) {
    if (zombie.id == eater.id) continue;
    const int gain = RoundToInt(FeedGain(scene_.kvmrjson, eater, zombie));
    const std::string note = Tr("feedgain", {std::to_string(gain)});
    // Green marks food of the eater's own look, for which FeedGain has the richer rule.
    const OnlineZombieItem item{.zombieData = scene_.tables.zombieData,
                                .zombie = zombie,
                                .note = zombie.skin == eater.skin ? "<color=green>" + note + "</color>" : note};
    // The callback copies the id, because `zombie` refers into a list that a meal replaces.
    rows.Add(item.Toggle(chosenIds_.contains(zombie.id), [this, id = zombie.id](bool isOn) {
      if (isOn) {
        chosenIds_.insert(id);
      } else {
        chosenIds_.erase(id);
      }
    }));
  }
  if (rows.IsEmpty()) return ui::Stack(ui::Caption("feedempty").Note().Centred()).Grow();
  return ui::Scroll("zombiefeedContent", ui::Grid(3, rows));
}

}  // namespace dunmere
