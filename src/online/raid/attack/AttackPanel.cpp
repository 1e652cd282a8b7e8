/*
 * Lets the player pick who goes on an attack and hands the picks on as one set of row numbers.
 * Survivors take the first rows and pen zombies the rows after them, so drawing, picking by kind
 * and the attack must count rows the same way. Opening empties the set, the row toggles and the
 * take-all buttons change it, and starting passes it to `attackStart`.
 */
#include "online/raid/attack/AttackPanel.h"

#include "online/items/OnlineRaidAwardItem.h"
#include "online/items/OnlineRaidItem.h"
#include "ui/Ui.h"

namespace dunmere {

using namespace ui;

AttackPanel::AttackPanel(RaidContext& raid) : Panel(raid.scene.canvas, "attackPanel"), raid_(raid) {}

void AttackPanel::AttackOpen(bool withZombies) {
  withZombies_ = withZombies;
  chosen_.clear();
  Open();
}

void AttackPanel::AttackTakeAll() {
  const KVMRJSON& base = raid_.scene.kvmrjson;
  // With pen zombies on offer the choice by kind comes first, both kinds ticked anew each time;
  // the rows are chosen only when that panel is confirmed.
  if (withZombies_ && !base.zmbs.empty()) {
    byType_.people = byType_.zombies = true;
    return byType_.Open();
  }
  for (int row = 0; row < Count(base.ppl) + (withZombies_ ? Count(base.zmbs) : 0); ++row) chosen_.insert(row);
}

// Sets every row by its kind's tick, replacing picks made by hand. With 3 survivors and 2 zombies,
// ticking only zombies leaves rows 3 and 4.
void AttackPanel::AttackTakeAllByType() {
  const KVMRJSON& base = raid_.scene.kvmrjson;
  const int people = Count(base.ppl);
  for (int row = 0; row < people + Count(base.zmbs); ++row) {
    if (row < people ? byType_.people : byType_.zombies) {
      chosen_.insert(row);
    } else {
      chosen_.erase(row);
    }
  }
  byType_.Close();
}

void AttackPanel::AttackStart() {
  // Without anyone chosen nothing happens, and nothing is spent.
  if (chosen_.empty()) return;
  // The copy keeps the squad handed on apart from `chosen_`, which the next opening clears.
  const std::set<int> chosen = chosen_;
  Close();
  attackStart(chosen);
}

Nodes AttackPanel::Layout() {
  const KVMRJSON& base = raid_.scene.kvmrjson;
  const Tables& tables = raid_.scene.tables;
  Nodes rows = SquadRows(base, tables, chosen_);
  if (withZombies_) {
    for (int zombie = 0; zombie < Count(base.zmbs); ++zombie) {
      const int row = Count(base.ppl) + zombie;
      const OnlineZZ& zz = base.zmbs[zombie];
      const OnlineRaidItem item{.peopleHead = tables.zombieData[zz.skin].head, .peopleName = SquadZombieName(zz)};
      rows.Add(item.Row(chosen_.contains(row), [this, row](bool isOn) {
        if (isOn) {
          chosen_.insert(row);
        } else {
          chosen_.erase(row);
        }
      }));
    }
  }
  return Dialog("attacktitle", CloseButton("AttackClose", [this] { Close(); }),
                Scroll("attackContent", Grid(2, std::move(rows)).Gap(10)).Height(620),
                ButtonRow(
                    Button("AttackTakeAll", "attacktakeall", [this] { AttackTakeAll(); }),
                    Button("AttackStart", "attackstart", [this] { AttackStart(); }).Danger().Enabled(!chosen_.empty())))
      .Width(1700);
}

Nodes AttackPanel::ByTypePanel::Layout() {
  return Dialog("attackbytype", {},
                Column(Toggle("attackByTypePeople", "attackbytypepeople", people, [this](bool isOn) { people = isOn; }),
                       Toggle("attackByTypeZombies", "attackbytypezombies", zombies,
                              [this](bool isOn) { zombies = isOn; })),
                ButtonRow(Button("AttackTakeAllByType", "ok", [this] { attack_.AttackTakeAllByType(); }).Primary()))
      .Width(760);
}

}  // namespace dunmere
