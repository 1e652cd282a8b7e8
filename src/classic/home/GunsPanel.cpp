/*
 * Lets the player pick a gun of the home and raise its level at night. Layout reads the record
 * afresh, shows the chosen gun as it is and one level up, and enables the button when the rules
 * allow the upgrade. UpgradeGun then changes the record through those rules and has the desk save
 * and show it.
 */
#include "classic/home/GunsPanel.h"

#include <fmt/core.h>

#include "classic/rules/ClassicGunRules.h"
#include "core/Locale.h"
#include "ui/Ui.h"

namespace dunmere::classic {
namespace {

constexpr Vec2 kGunPicture{360, 180};

ui::Label Stat(const std::string& name, std::string_view code, int value) {
  return ui::Label(name, fmt::format("{}: {}", Tr(code), value)).Size(36).OneLine();
}

}  // namespace

// Layout calls this twice for one gun, with its level and the level after it; the suffix keeps the
// widget names of the two columns apart. The well has a fixed height of 180 + 24 = 204 while the
// picture scales inside it, so a scale of 0.8 gives a picture of 288 by 144 without moving the
// figures below.
ui::Box GunsPanel::Column(const std::string& suffix, const Guns& gun, int lvl) const {
  const GunSpecs& row = desk_.tables.gunsData[gun.Gun];
  const ShownGunStats stats = ShownGunStats::Of(row, lvl);
  const float scale = ClassicGunOf(gun.Gun).pictureScale;
  return ui::Column(
             ui::Label("gunsLvl" + suffix, fmt::format("{}: {}", Tr("level"), lvl)).Bold().Centred(),
             ui::Stack(ui::Image(row.icon, kGunPicture.x * scale, kGunPicture.y * scale).Named("gunsPic" + suffix))
                 .On(ui::Surface::Well)
                 .Height(kGunPicture.y + 24),
             Stat("gunsRange" + suffix, "range", stats.range), Stat("gunsRate" + suffix, "rate", stats.rate),
             Stat("gunsClip" + suffix, "clip", stats.clip), Stat("gunsDamage" + suffix, "damage", stats.damage))
      .Gap(8)
      .On(ui::Surface::Card)
      .Pad(16)
      .Grow();
}

void GunsPanel::UpgradeGun() {
  KVMRXML& record = desk_.Record();
  // Qualified, because the plain name would find this member instead of the rule. A refused
  // upgrade ends here, with no save and no sound.
  if (!classic::UpgradeGun(record, chosen_)) return;
  desk_.Changed();
  PlaySound("ui/build");
}

ui::Nodes GunsPanel::Layout() {
  const KVMRXML& record = desk_.Record();
  // The list may have changed since the last opening, so the index is fitted to it before use. A
  // negative result means there is no gun to show.
  chosen_ = ClampGunIndex(record, chosen_);
  if (chosen_ < 0) {
    return ui::Dialog("baseguns", ui::CloseButton("GunsClose", [this] { Close(); }),
                      ui::Caption("gunsnone").Note().Centred());
  }
  std::vector<ui::Choice> choices;
  // The choices keep the order of the record's guns, so the index that the dropdown hands back is
  // also the index into that list.
  for (const Guns& gun : record.guns) {
    const GunSpecs& row = desk_.tables.gunsData[gun.Gun];
    choices.push_back({.text = fmt::format("{} {} {}", Tr(row.gunName), Tr("lvl"), gun.Lvl), .picture = row.icon});
  }
  const Guns& gun = record.guns[static_cast<std::size_t>(chosen_)];
  // The price depends on the present level, before the upgrade. Each pill compares its own
  // material: with 30 wood against a price of 40 the wood turns red, whatever the metal does.
  const UpgradePrice price = UpgradePriceOf(gun.Gun, gun.Lvl);
  return ui::Dialog(
             "baseguns", ui::CloseButton("GunsClose", [this] { Close(); }),
             ui::Dropdown("gunsDrop", "baseguns", std::move(choices), chosen_, [this](int i) { chosen_ = i; }),
             ui::Row(Column("1", gun, gun.Lvl), ui::Image("ui/right", 64), Column("2", gun, gun.Lvl + 1))
                 .Gap(16)
                 .Stretch(),
             ui::Row(StockPill("gunsWood", "icons/wood", price.wood, record.wood < price.wood),
                     StockPill("gunsMetal", "icons/metal", price.metal, record.metal < price.metal),
                     ui::Label("gunsActions", fmt::format("{} {}", Tr("freepeople"), record.actions)).Bold().Grow(),
                     ui::Button("gunsUpgrade", "upgrade", [this] { UpgradeGun(); })
                         .Icon("icons/gunrepair")
                         .Primary()
                         .Enabled(CanUpgradeGun(record, chosen_)))
                 .Gap(24))
      .Width(1200);
}

}  // namespace dunmere::classic
