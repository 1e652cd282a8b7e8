#include "online/home/hud/TopBar.h"

#include <fmt/core.h>

#include "ui/Ui.h"

namespace dunmere {
namespace {

ui::Box Counter(std::string name, std::string icon, std::string text, float share = 1) {
  return ui::Row(ui::Image(std::move(icon), 60),
                 ui::Label(std::move(name), std::move(text)).Size(38).Bold().Centred().OneLine().Typed().Grow())
      .On(ui::Surface::Pill)
      .Pad(8, 3, 14, 3)
      .Gap(2)
      .Grow(share);
}

ui::Box Stock(std::string name, std::string icon, int count, float share = 1) {
  return Counter(std::move(name), std::move(icon), std::to_string(count), share);
}

}  // namespace

int TopBar::Shown(Item item) const {
  const int count = *scene_.kvmrjson.Counter(item);
  const Goods* hidden = unseen ? unseen() : nullptr;
  return hidden && hidden->item == item ? count - hidden->count : count;
}

ui::Nodes TopBar::Layout() {
  const KVMRJSON& base = scene_.kvmrjson;
  return ui::Row(Stock("bulletsText", "icons/bullets", Shown(Item::Bullets), 1.1f),  //
                 Stock("foodText", "icons/food", Shown(Item::Food)),                 //
                 Stock("waterText", "icons/water", Shown(Item::Water)),              //
                 Stock("woodText", "icons/wood", Shown(Item::Wood)),                 //
                 Stock("stoneText", "icons/stone", Shown(Item::Stone)),              //
                 Stock("metalText", "icons/metal", Shown(Item::Metal)),              //
                 Stock("medkitsText", "icons/medkits", Shown(Item::Medkits)),
                 Counter("brainsText", "icons/survivors", fmt::format("{}/{}", base.ppl.size(), 2 * base.rms)))
      .Gap(10)
      .Pad(24, 18, 0, 18)
      .Sized(kExtent.x, kExtent.y)
      .At(ui::kTopLeft);
}

}  // namespace dunmere
