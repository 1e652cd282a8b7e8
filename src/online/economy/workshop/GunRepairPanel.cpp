/*
 * Lets the player pick a gun to repair and a stored gun as donor, previews the result and carries
 * it out. Choices are positions in the picker's lists, which GetGunID turns into indexes into the
 * record's guns. The donor list depends on the chosen gun, so that choice is set first:
 * OpenGunRepair goes to ChooseRepairedGun and on to GunRepairCalculate. The positions in shown_
 * are what is on screen, those in remembered_ the last ones that made a full pair.
 */
#include "online/economy/workshop/GunRepairPanel.h"

#include <fmt/format.h>

#include "data/records/Limits.h"
#include "data/rules/OnlineHelpers.h"
#include "online/economy/workshop/WorkshopRules.h"
#include "online/items/ItemWidgets.h"
#include "online/scene/SceneContext.h"
#include "ui/Ui.h"

namespace dunmere {

using namespace ui;

namespace {

constexpr float kJumpSeconds = 0.4f;

/// The condition as it is stored, so a broken gun reads -1.
std::string StateText(const OnlineGuns& gun) {
  return fmt::format("<color={}>{}%</color>{}", OnlineHelpers::GunHPColor(gun.hp), gun.hp,
                     OnlineHelpers::GunLevel(gun.lvl));
}

}  // namespace

// The picker's callback goes through OpenGunRepair, so both choices are fitted again to the lists
// as they then are.
GunRepairPanel::GunRepairPanel(SceneContext& scene)
    : Panel(scene.canvas, "gunrepairPanel"),
      scene_(scene),
      picker_(scene, [this] { OpenGunRepair(); }),
      upgradeGuide_(scene.canvas, "gunupgradePanel",
                    {"grtitle", "house/built/verstak2", "grguide", "CloseGunUpgradeInfo"}) {}

void GunRepairPanel::OpenGunRepair() {
  ChooseRepairedGun(GunPicker::Restore(remembered_.repaired, picker_.Guns()));
  Open();
}

// Gives an index into the record's guns, or nothing when the list is empty. That has to be ruled
// out first, since the restored position is used as an index at once.
std::optional<int> GunRepairPanel::GetGunID(bool isDonor) const {
  const std::vector<int> guns = isDonor ? Donors() : picker_.Guns();
  if (guns.empty()) return std::nullopt;
  return guns[GunPicker::Restore(isDonor ? shown_.donor : shown_.repaired, guns)];
}

std::vector<int> GunRepairPanel::Donors() const {
  std::vector<int> guns = picker_.Guns();
  const std::optional<int> repaired = GetGunID(false);
  // Removing guns shifts positions: from guns 2, 5 and 7, all in storage, with 5 under repair, the
  // donors are 2 and 7, and donor position 1 means gun 7.
  std::erase_if(guns, [&](int gun) { return gun == repaired || !scene_.kvmrjson.guns[gun].InStorage(); });
  return guns;
}

void GunRepairPanel::ChooseRepairedGun(int position) {
  // Must come before Donors is called, which leaves out the gun this position points to.
  shown_.repaired = position;
  GunRepairCalculate(GunPicker::Restore(remembered_.donor, Donors()));
}

void GunRepairPanel::GunRepairCalculate(int donorPosition) {
  shown_.donor = donorPosition;
  // A choice without a donor is not remembered, so an empty list does not wipe out the last full
  // pair.
  if (GetGunID(true)) remembered_ = shown_;
}

// Needs a donor, which the button's enabled state ensures. A donor implies a gun to repair, since
// donors come from the same list less that gun.
void GunRepairPanel::GunRepair() {
  RepairGun(scene_.kvmrjson, *GetGunID(false), *GetGunID(true));
  repairedAt_ = scene_.engine.time.RealNow();
  // The guns have changed, so the positions are restored against the new lists before the save.
  OpenGunRepair();
  scene_.SaveDataOffline();
}

// Once a donor is found, the repaired gun exists too, and its index can be read without a check.
std::string GunRepairPanel::Preview() const {
  const std::optional<int> donor = GetGunID(true);
  if (!donor) return Tr("grnoguns");
  const OnlineGuns& gun = scene_.kvmrjson.guns[*GetGunID(false)];
  return StateText(gun) + "  >>>  " + StateText(Repaired(gun, scene_.kvmrjson.guns[*donor]));
}

Nodes GunRepairPanel::Bench(bool isDonor) {
  const std::optional<int> index = GetGunID(isDonor);
  const OnlineGuns* gun = index ? &scene_.kvmrjson.guns[*index] : nullptr;
  // Without a gun the repair side falls back to the picture of the type filtered for, if there is
  // one; the donor side stays without a picture.
  const std::optional<GunType> type = gun ? gun->gun : isDonor ? std::nullopt : picker_.Filter();
  const std::string title = isDonor ? "grdonor" : "grrepaired";
  const auto jump = [this, isDonor](float) {
    // Goes from 0 to 1 in the 0.4 seconds after a repair, for the repaired gun alone. The sine
    // makes that a single hop: scale 1 at the start, 1.08 after 0.2 seconds, 1 again at the end,
    // where the clamp holds it.
    const float share = repairedAt_ && !isDonor ? (scene_.engine.time.RealNow() - *repairedAt_) / kJumpSeconds : 0;
    return Pose{.scale = 1 + 0.08f * std::sin(Clamp01(share) * kPi)};
  };
  return Column(Caption(title).Bold().Centred(),
                GunDisplay(isDonor ? "gundisasPic" : "gunrepairPic", type ? scene_.tables.gunsData[*type].icon : "")
                    .Height(230)
                    .Animate(jump),
                Bar(isDonor ? "gundisasBar" : "gunrepairBar", gun ? static_cast<float>(gun->hp) : 0, kFullCondition),
                isDonor ? picker_.Drop(
                              "gundisasDrop", title, Donors(), shown_.donor,
                              [this](int position) { GunRepairCalculate(position); }, Tr("grnodonor"))
                        : picker_.Drop(
                              "gunrepairDrop", title, picker_.Guns(), shown_.repaired,
                              [this](int position) { ChooseRepairedGun(position); }, picker_.NoGunText()))
      .Gap(12)
      .Grow();
}

Nodes GunRepairPanel::Layout() {
  // Decides both the button and the size of the preview, which without a donor is a sentence
  // instead of two percentages.
  const bool hasDonor = GetGunID(true).has_value();
  return Dialog("grtitle", CloseButton("CloseGunRepair", [this] { Close(); }),
                Row(Bench(false), Image("ui/plus", 64), Bench(true)),
                Stack(Label("gunrepairPercents", Preview()).Size(hasDonor ? 64 : kBodyText).Bold().Centred())
                    .On(Surface::Card)
                    .Height(124),
                Row(IconButton("OpenGunUpgradeInfo", "ui/help", [this] { upgradeGuide_.Open(); }),
                    picker_.FilterButton().Grow(),
                    Button("makegunrepairButton", "grmake", [this] { GunRepair(); })
                        .Icon("icons/gunrepair")
                        .Primary()
                        .Sound("ui/repair")
                        .Enabled(hasDonor)
                        .Grow(1.4f)))
      .Width(1480);
}

}  // namespace dunmere
