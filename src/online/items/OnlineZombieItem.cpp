/*
 * Draws a penned zombie as one row, and wraps that same row as a button or as a toggle. Both
 * wrappers go through `Row`, so a change to it shows in all three forms. The item only refers to
 * the zombie and its table entry, which must both outlive it.
 */
#include "online/items/OnlineZombieItem.h"

#include "core/Locale.h"
#include "data/rules/OnlineHelpers.h"
#include "ui/Ui.h"

namespace dunmere {
namespace {

constexpr float kHeadSize = 96;
constexpr float kTickSize = 44;
constexpr float kHealthHeight = 24;
constexpr Color kChosenPaper = Color::Hex(0xf6d68c);

ui::Box Tick(bool isOn) {
  return ui::Stack(ui::Image(isOn ? "ui/check" : "", kTickSize).Tint(ui::kLightPaper))
      .On(ui::Surface::Well, isOn ? ui::kMoss : ui::kDarkPaper)
      .Pad(6);
}

}  // namespace

std::string ZombieLevelText(int level, std::string_view code) { return Tr(code) + " " + std::to_string(level); }

ui::Box OnlineZombieItem::Row(ui::Nodes trailing) const {
  // Without `namesMaximum`, a zombie at the top level still shows its number.
  const bool isMaximum = namesMaximum && zombie.lvl >= kMaxZombieLevel;
  // The bar is given health as a share of the full amount: 30 of 120 is 0.25.
  return ui::Row(
      ui::Image(zombieData[zombie.skin].head, kHeadSize).Trimmed().Named("zhead"),
      ui::Column(ui::Label("zlvl", isMaximum ? Tr("maximum") : ZombieLevelText(zombie.lvl, levelCode)).Bold().OneLine(),
                 ui::Bar("zhealth", OnlineHelpers::MakeFloat(zombie.hp) / zombie.FullHealth()).Height(kHealthHeight),
                 ui::Label("znote", note).Size(ui::kSmallText).OneLine().Visible(!note.empty()))
          .Gap(6)
          .Grow(),
      trailing);
}

ui::Button OnlineZombieItem::Button(std::string name, ui::Action action) const {
  return ui::Button(std::move(name), Row().Fill(), std::move(action)).Paper();
}

ui::Button OnlineZombieItem::Toggle(bool isOn, std::function<void(bool)> onChange) const {
  // The state is fixed when the row is built, so the list must be rebuilt after `onChange` for the
  // tick to move and the next click to reverse it.
  return ui::Button("zcheck", Row(Tick(isOn)).Fill(), [isOn, onChange = std::move(onChange)] { onChange(!isOn); })
      .Face(isOn ? kChosenPaper : ui::kLightPaper, ui::kInk);
}

}  // namespace dunmere
