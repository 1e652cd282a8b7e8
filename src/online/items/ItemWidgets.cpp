/*
 * Supplies the small building blocks that panels use to show items: amounts, costs, gun pictures,
 * gun figures and stock counters. `ItemCost` compares a price with the base's counter and leaves
 * the drawing to `ItemAmount`. The functions return boxes and keep no state.
 */
#include "online/items/ItemWidgets.h"

#include "engine/draw/Shapes.h"
#include "ui/Ui.h"

namespace dunmere {

using namespace ui;

namespace {

constexpr Color kSchemeBlue = Color::Hex(0x4a8bd0);
constexpr float kGridStep = 40;
constexpr float kGunIconAspect = 2.4f;

void DrawGrid(DrawList& list, const Rect& rect) {
  const Color color = kWhite.Faded(0.25f);
  // Starting half a step in keeps lines off the left edge: a width of 120 gets them at 20, 60 and
  // 100.
  for (float x = rect.min.x + kGridStep / 2; x < rect.max.x; x += kGridStep) {
    AddLine(list, {x, rect.min.y}, {x, rect.max.y}, 2, color);
  }
  for (float y = rect.min.y + kGridStep / 2; y < rect.max.y; y += kGridStep) {
    AddLine(list, {rect.min.x, y}, {rect.max.x, y}, 2, color);
  }
}

}  // namespace

Box ItemAmount(std::string name, Item item, std::string amount, bool isShort, float size) {
  Label label = Label(std::move(name), std::move(amount)).Bold().OneLine();
  // Text scales with the icon, so an icon of half the usual size asks for half the body size, but
  // it never drops below `kSmallText`.
  label.Size(std::max(kSmallText, kBodyText * size / kItemIconSize));
  if (isShort) label.Inked(kRust);
  return Row(Image(ItemIcon(item), size), label).Gap(8);
}

Box ItemAmount(std::string name, Item item, int amount, bool isShort, float size) {
  return ItemAmount(std::move(name), item, std::to_string(amount), isShort, size);
}

Box ItemCost(std::string name, Item item, int amount, const KVMRJSON& base) {
  const int* held = base.Counter(item);
  // Holding exactly the price is enough. An item without a counter gives null and is never marked
  // short.
  return ItemAmount(std::move(name), item, amount, held && *held < amount);
}

Box GunDisplay(std::string name, std::string icon, bool isScheme, float iconWidth) {
  // The grid is listed before the picture, so it lies behind it, and shows for schemes only.
  return Stack(Painting(DrawGrid).Fill().Visible(isScheme),
               Image(std::move(icon), iconWidth, iconWidth / kGunIconAspect).Named(std::move(name)))
      .On(Surface::Well, isScheme ? kSchemeBlue : kDarkPaper)
      .Pad(8);
}

Box GunStatsList(const std::string& prefix, const GunStats& stats) {
  const auto line = [&](const char* name, const char* icon, std::string text) {
    // The prefix keeps label names distinct between panels: `guninfo` with `Damage` gives
    // `guninfoDamage`.
    return Row(Image(icon, kItemIconSize), Label(prefix + name, std::move(text)).OneLine());
  };
  return Column(line("Damage", "icons/damage", stats.DamageLine()), line("Range", "icons/range", stats.RangeLine()),
                line("Rate", "icons/rate", stats.RateLine()),
                line("Clip", "icons/clip", stats.ClipLine()).Visible(!stats.isMelee))
      .Gap(10);
}

ui::Box StockPill(std::string name, std::string icon, int value) {
  return ui::Row(ui::Image(std::move(icon), 60),
                 ui::Label(std::move(name), std::to_string(value)).Size(38).Bold().OneLine())
      .On(ui::Surface::Pill)
      .Pad(8, 3, 16, 3)
      .Gap(2);
}

}  // namespace dunmere
