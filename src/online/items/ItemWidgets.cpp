#include "online/items/ItemWidgets.h"

#include "ui/Ui.h"

namespace dunmere {

using namespace ui;

Box ItemAmount(std::string name, Item item, std::string amount, bool isShort, float size) {
  Label label = Label(std::move(name), std::move(amount)).Bold().OneLine();
  label.Size(std::max(kSmallText, kBodyText * size / kItemIconSize));
  if (isShort) label.Inked(kRust);
  return Row(Image(ItemIcon(item), size), label).Gap(8);
}

Box ItemAmount(std::string name, Item item, int amount, bool isShort, float size) {
  return ItemAmount(std::move(name), item, std::to_string(amount), isShort, size);
}

Box ItemCost(std::string name, Item item, int amount, const KVMRJSON& base) {
  const int* held = base.Counter(item);
  return ItemAmount(std::move(name), item, amount, held && *held < amount);
}

Box GunStatsList(const std::string& prefix, const GunStats& stats) {
  const auto line = [&](const char* name, const char* icon, std::string text) {
    return Row(Image(icon, kItemIconSize), Label(prefix + name, std::move(text)).OneLine());
  };
  return Column(line("Damage", "icons/damage", stats.DamageLine()), line("Range", "icons/range", stats.RangeLine()),
                line("Rate", "icons/rate", stats.RateLine()),
                line("Clip", "icons/clip", stats.ClipLine()).Visible(!stats.isMelee))
      .Gap(10);
}

}  // namespace dunmere
