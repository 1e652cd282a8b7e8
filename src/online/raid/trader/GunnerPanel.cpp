/*
 * Shows the gunsmith's panel and carries out his repairs on the guns of the raid's record. The
 * state is small: a position in the picker's list, the wanted condition and the time of the last
 * repair. Position and record index are different numbers, so GetGunID translates one into the
 * other whenever the gun is needed. Choosing a gun or moving the slider changes the state and
 * refreshes, and Layout then builds both halves from it. The rules for price and payment are in
 * the free functions that the panel calls.
 */
#include "online/raid/trader/GunnerPanel.h"

#include <fmt/format.h>

#include "core/Math.h"
#include "data/records/Limits.h"
#include "data/rules/OnlineHelpers.h"
#include "online/economy/workshop/WorkshopRules.h"
#include "online/items/ItemWidgets.h"
#include "online/scene/SceneContext.h"
#include "ui/Ui.h"

namespace dunmere {

using namespace ui;

namespace {

constexpr std::string_view kNothing = "---";
constexpr float kJumpSeconds = 0.4f;

std::string TargetText(float target) {
  return fmt::format("<color={}>{}%</color>", OnlineHelpers::GunHPColor(RoundToInt(target)), target);
}

}  // namespace

// The picker's callback and the panel's handlers hold this, so the panel must not be moved.
GunnerPanel::GunnerPanel(RaidContext& raid)
    : Panel(raid.scene.canvas, "gunnerPanel"), raid_(raid), picker_(raid.scene, [this] { OpenGunner(); }) {}

// The position is restored against the present list and the target set before the panel opens, so
// that it never opens on the state of an earlier gun.
void GunnerPanel::OpenGunner() {
  GunnerChooseGun(GunPicker::Restore(lastrepairedgunID_, picker_.Guns()));
  Open();
}

// The list is fetched anew on each call, since the filter or the record may have changed it. What
// comes back is an index into the record's guns, to be used at once and not stored. An empty list
// is caught before it is indexed.
std::optional<int> GunnerPanel::GetGunID() const {
  const std::vector<int> guns = picker_.Guns();
  if (guns.empty()) return std::nullopt;
  return guns[GunPicker::Restore(lastrepairedgunID_, guns)];
}

void GunnerPanel::GunnerChooseGun(int position) {
  lastrepairedgunID_ = position;
  // A full repair is offered first.
  target_ = GetGunID() ? static_cast<float>(kFullCondition) : 0;
  Refresh();
}

void GunnerPanel::GunnerCalculate(float value) {
  // The exchange stores the new value and yields the old one, so the click sounds only when the
  // slider has really moved.
  if (std::exchange(target_, value) != value) PlaySound("ui/click");
  Refresh();
}

std::optional<int> GunnerPanel::GunnerRepairCost() const {
  const std::optional<int> gun = GetGunID();
  if (!gun) return std::nullopt;
  // The namespace is needed: inside the class the plain name would find the member with the same
  // name. GunnerRepair is called in the same way.
  return dunmere::GunnerRepairCost(raid_.scene.kvmrjson.guns[*gun], target_);
}

void GunnerPanel::GunnerRepair() {
  const std::optional<int> gun = GetGunID();
  if (!gun) return;
  // A lack of time gets a warning. A lack of food returns quietly, and neither answer reaches the
  // sound, the reopening or the loadRes call below.
  switch (dunmere::GunnerRepair(raid_.scene.kvmrjson, *gun, target_)) {
    case GunnerAnswer::NoTime: return raid_.scene.WarningOpen(Tr("ogunnernotime"));
    case GunnerAnswer::NoFood: return;
    case GunnerAnswer::Repaired: break;
  }
  PlaySound("ui/repair");
  repairedAt_ = raid_.scene.engine.time.RealNow();
  // Reopening finds the gun's position again and sets the target back to full condition.
  OpenGunner();
  raid_.loadRes();
}

void GunnerPanel::CloseGunner() { Close(); }

Nodes GunnerPanel::Bench() {
  const KVMRJSON& base = raid_.scene.kvmrjson;
  const std::optional<int> index = GetGunID();
  const OnlineGuns* gun = index ? &base.guns[*index] : nullptr;
  // Without a gun the picture falls back to the type that the filter is set to, and without a
  // filter to no icon.
  const std::optional<GunType> type = gun ? gun->gun : picker_.Filter();
  const float condition = gun ? static_cast<float>(std::clamp(gun->hp, 0, kFullCondition)) : 0;
  // A slow sway of 2 units up and down, one full cycle in about 3.1 seconds.
  const auto breathe = [](float seconds) { return Pose{.offset = {0, 2 * std::sin(seconds * 2)}}; };
  // Half a sine wave over 0.4 seconds: the scale is 1 at the start, 1.08 after 0.2 seconds and 1
  // again at the end. Later, or before the first repair, the share is 1 and the gun rests at its
  // normal size.
  const auto jump = [this](float) {
    const float share = repairedAt_ ? (raid_.scene.engine.time.RealNow() - *repairedAt_) / kJumpSeconds : 1;
    return Pose{.scale = 1 + 0.08f * std::sin(Clamp01(share) * kPi)};
  };
  return Column(Image("raid/gunsmith", 560, 300).Named("gunnerFigure").Animate(breathe),
                GunDisplay("gunnerPic", type ? raid_.scene.tables.gunsData[*type].icon : "", false, 400)
                    .Height(190)
                    .Animate(jump),
                Row(Column(Caption("gunnernow").Note().OneLine(),
                           Bar("gunnerBar", condition, kFullCondition).Colored(kSteel))
                        .Gap(2)
                        .Grow(),
                    Column(Caption("gunnerafter").Note().OneLine(), Bar("gunnerTargetBar", target_, kFullCondition))
                        .Gap(2)
                        .Grow())
                    .Gap(8))
      .Gap(10)
      .Width(600);
}

Nodes GunnerPanel::Order() {
  const KVMRJSON& base = raid_.scene.kvmrjson;
  const std::optional<int> index = GetGunID();
  const std::optional<int> price = GunnerRepairCost();
  // The slider begins at the gun's present condition, so a gun at 40 can be ordered from 40 up but
  // not made worse. Without a gun both ends are 0 and the slider is disabled.
  const float lowest = index ? static_cast<float>(std::clamp(base.guns[*index].hp, 0, kFullCondition)) : 0;
  const float highest = index ? static_cast<float>(kFullCondition) : 0;
  // A gun that is already whole has nothing to choose: the knob rests at the full end.
  const bool isWhole = index && lowest >= highest;
  // The index is tested first, which keeps the dereference behind it valid when the list is empty.
  // The button follows this flag.
  const bool canPay = index && CanPayGunner(base, *index, target_);
  return Column(
             picker_.Drop(
                 "gunnerDrop", "gunnerchoose", picker_.Guns(), lastrepairedgunID_,
                 [this](int position) {
                   PlaySound("ui/click");
                   GunnerChooseGun(position);
                 },
                 picker_.NoGunText()),
             picker_.FilterButton(),
             Column(
                 Row(Caption("gunnertarget").Bold().Grow(),
                     Label("gunnerPercent", index ? TargetText(target_) : std::string(kNothing)).Heading().OneLine()),
                 Slider("gunnerSlider", target_, [this](float value) { GunnerCalculate(value); })
                     .Range(isWhole ? 0 : lowest, highest)
                     .Enabled(index && !isWhole))
                 .On(Surface::Well)
                 .Pad(24, 14)
                 .Gap(6),
             Row(Caption("gunnerprice").Bold(),
                 ItemAmount("gunnerCost", Item::Food, price ? std::to_string(*price) : std::string(kNothing),
                            price && !canPay)
                     .Grow(),
                 Label("totalFood", Tr("gunnerfood", {std::to_string(base.food)})).OneLine())
                 .Gap(16),
             Row(Image("icons/moon", 44), Label("gunnerHours", Tr("gunnerhours", {std::to_string(base.rdtm)}))).Gap(8),
             Button("gunnerButton", "gunnermake", [this] { GunnerRepair(); })
                 .Icon("icons/gunrepair")
                 .Primary()
                 .Silent()
                 .Enabled(canPay))
      .Gap(14)
      .Grow();
}

Nodes GunnerPanel::Layout() {
  return Dialog("gunnertitle", CloseButton("CloseGunner", [this] { CloseGunner(); }), Row(Bench(), Order()).Gap(28))
      .Width(1500);
}

}  // namespace dunmere
