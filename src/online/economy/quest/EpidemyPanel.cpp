/*
 * Lets the player tick zombies from the base and sends the ticked ones off through
 * QuestRules::SendZombies. The ticks live in chosenIds_ as zombie ids, which Zombies reads at each
 * layout and the toggles change.
 */
#include "online/economy/quest/EpidemyPanel.h"

#include "online/economy/quest/QuestRules.h"
#include "online/items/OnlineZombieItem.h"
#include "ui/Ui.h"

namespace dunmere {

using namespace ui;

void EpidemyPanel::GlobalEpidemyOpen() {
  // Ticks left from an earlier opening must not carry over.
  chosenIds_.clear();
  Open();
}

void EpidemyPanel::GlobalEpidemyChooseAll() {
  for (const OnlineZZ& zombie : scene_.kvmrjson.zmbs) chosenIds_.insert(zombie.id);
}

void EpidemyPanel::GlobalEpidemyChoose() {
  QuestRules::SendZombies(scene_.kvmrjson, chosenIds_);
  if (!chosenIds_.empty()) PlaySound("zombie/voice");
  // The pens are redrawn and the base saved only after SendZombies has changed it. This happens
  // even with nothing ticked.
  refreshPens_();
  scene_.SaveDataOffline();
  Close();
}

Nodes EpidemyPanel::Layout() {
  return Dialog("glsend", CloseButton("GlobalEpidemyClose", [this] { Close(); }), Zombies(),
                ButtonRow(Button("GlobalEpidemyChooseAll", "glall", [this] { GlobalEpidemyChooseAll(); }),
                          Button("GlobalEpidemyChoose", "glsend", [this] { GlobalEpidemyChoose(); }).Primary()))
      .Width(1400);
}

Nodes EpidemyPanel::Zombies() {
  Nodes rows;
  for (const OnlineZZ& zombie : scene_.kvmrjson.zmbs) {
    const OnlineZombieItem row{.zombieData = scene_.tables.zombieData, .zombie = zombie, .levelCode = "level"};
    // The id is copied because the handler outlives the loop's reference. Erasing nothing means it
    // was not ticked, so it is added.
    rows.Add(row.Toggle(chosenIds_.contains(zombie.id), [this, id = zombie.id](bool) {
      if (!chosenIds_.erase(id)) chosenIds_.insert(id);
    }));
  }
  if (rows.IsEmpty()) return Column(Image("icons/pen", 160), Caption("glnozombies").Centred()).On(Surface::Well);
  return Scroll("globalEpidemyContent", Grid(3, rows));
}

}  // namespace dunmere
