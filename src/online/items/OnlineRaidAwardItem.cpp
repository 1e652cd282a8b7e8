/*
 * Turns what an outing yields into list rows, and draws such a row as a card with a picture, one
 * line of text and sometimes an info button. The row builders make their text with a label
 * function, take a picture from the tables or the caller, and end in `Plain`, which fills in only
 * those two. The text is translated when the row is built, not when it is drawn, so a row kept
 * through a change of language keeps its old words.
 */
#include "online/items/OnlineRaidAwardItem.h"

#include "online/items/GunText.h"
#include "online/items/ItemPopups.h"
#include "ui/Ui.h"

namespace dunmere {
namespace {

constexpr float kIconSize = 72;

}  // namespace

OnlineRaidAwardItem OnlineRaidAwardItem::Plain(std::string count, std::string icon) {
  return {.icon = std::move(icon), .count = std::move(count)};
}

ui::Box OnlineRaidAwardItem::Row(ItemPopups* popups) const {
  // Takes a copy of the row, so the button still works when the row it came from is gone. `popups`
  // is only a pointer and must outlive the button. For a scheme, `gunHP` is read as a `GunType`,
  // not as health.
  const auto info = [popups, *this] {
    switch (kind) {
      case Kind::Card: return popups->CardInfoOpen(card);
      case Kind::Scheme: return popups->SchemeInfoOpen(static_cast<GunType>(gunHP), false);
      case Kind::Gun: return popups->GunInfoOpen(gun);
      case Kind::Plain: break;
    }
  };
  // The button is hidden in just the cases that the handler can't serve: no popups to open, or a
  // plain row.
  const bool hasInfo = popups != nullptr && kind != Kind::Plain;
  return ui::Row(ui::Image(icon, kIconSize).Trimmed().Named("icon"),
                 ui::Label("count", count).Bold().OneLine().Typed().Grow(),
                 ui::IconButton("Info", "ui/info", info).Visible(hasInfo))
      .On(ui::Surface::Card)
      .Gap(14);
}

std::string CountLabel(std::string_view code, int count) { return Tr(code) + " (" + std::to_string(count) + ")"; }

std::string PersonLabel(const OnlinePeople& person) {
  return Literal(person.name) + " (" + Tr("lvl") + " " + std::to_string(person.lvl) + ")";
}

std::string ZombieLabel(const OnlineZZ& zombie) {
  return Tr("penzombie") + " (" + Tr("lvl") + " " + std::to_string(zombie.lvl) + ")";
}

std::string SquadZombieName(const OnlineZZ& zombie) {
  return Tr("penzombie") + " " + Tr("lvl") + " " + std::to_string(zombie.lvl);
}

OnlineRaidAwardItem CountRow(std::string_view code, int count, std::string icon) {
  return OnlineRaidAwardItem::Plain(CountLabel(code, count), std::move(icon));
}

OnlineRaidAwardItem PersonRow(const OnlinePeople& person, const Tables& tables) {
  return OnlineRaidAwardItem::Plain(PersonLabel(person), tables.peopleData[person.skin].head);
}

OnlineRaidAwardItem ZombieRow(const OnlineZZ& zombie, const Tables& tables) {
  return OnlineRaidAwardItem::Plain(ZombieLabel(zombie), tables.zombieData[zombie.skin].head);
}

OnlineRaidAwardItem GunRow(const OnlineGuns& gun, const Tables& tables) {
  OnlineRaidAwardItem row = OnlineRaidAwardItem::Plain(GunLine(gun), tables.gunsData[gun.gun].icon);
  row.gun = gun;
  row.gunHP = gun.hp;
  return row;
}

}  // namespace dunmere
