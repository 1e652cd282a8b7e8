/*
 * Builds the list from which a squad is picked. `SquadRows` walks the base's people in order, has
 * `Of` gather what is shown of them, and has `Row` turn that into one wide toggle. The choice
 * itself lives in the caller's set: a click changes the set, and the tick follows only when the
 * rows are built again from it.
 */
#include "online/items/OnlineRaidItem.h"

#include "data/tables/Tables.h"
#include "online/items/GunText.h"
#include "ui/Ui.h"

namespace dunmere {
namespace {

constexpr Color kChosenFace = Color::Hex(0xd5e0a8);

}  // namespace

OnlineRaidItem OnlineRaidItem::Of(const OnlinePeople& survivor, const KVMRJSON& base, const Tables& tables) {
  const OnlineGuns& gun = *base.FindGunOf(survivor.id);
  return {.peopleHead = tables.peopleData[survivor.skin].head,
          .gunPic = tables.gunsData[gun.gun].icon,
          .peopleName = Literal(survivor.name),
          .gunName = GunLine(gun)};
}

ui::Button OnlineRaidItem::Row(bool check, std::function<void(bool)> onChange) const {
  // Without a gun picture both the gun's line and its image are hidden.
  const bool isArmed = !gunPic.empty();
  ui::Box content = ui::Row(ui::TickBox(check), ui::Image(peopleHead, 84).Trimmed().Named("peopleHead"),
                            ui::Column(ui::Label("peopleName", peopleName).Bold().OneLine().Typed(),
                                       ui::Label("gunName", gunName).Size(ui::kSmallText).OneLine().Visible(isArmed))
                                .Gap(0)
                                .Grow(),
                            ui::Image(gunPic, 150, 66).Named("gunPic").Visible(isArmed));
  // The handler reports the opposite of the state that the row was built with: a ticked row passes
  // false on every click until it is rebuilt.
  return ui::Button("check", content.Fill(), [check, onChange] { onChange(!check); })
      .Face(check ? kChosenFace : ui::kLightPaper, ui::kInk);
}

ui::Nodes SquadRows(const KVMRJSON& base, const Tables& tables, std::set<int>& chosen) {
  ui::Nodes rows;
  // The set holds places in `ppl`, not ids. If the first survivor leaves, a stored 0 means the one
  // who was second, so a set must not be kept across changes to `ppl`.
  for (int person = 0; person < Count(base.ppl); ++person) {
    rows.Add(
        OnlineRaidItem::Of(base.ppl[person], base, tables).Row(chosen.contains(person), [&chosen, person](bool isOn) {
          if (isOn) {
            chosen.insert(person);
          } else {
            chosen.erase(person);
          }
        }));
  }
  return rows;
}

}  // namespace dunmere
