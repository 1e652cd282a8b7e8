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

ui::Nodes TopBar::Layout() {
  const KVMRJSON& base = scene_.kvmrjson;
  return ui::Row(Stock("bulletsText", "icons/bullets", base.blts, 1.1f),  //
                 Stock("foodText", "icons/food", base.food),              //
                 Stock("waterText", "icons/water", base.wtr),             //
                 Stock("woodText", "icons/wood", base.wood),              //
                 Stock("stoneText", "icons/stone", base.stn),             //
                 Stock("metalText", "icons/metal", base.mtl),             //
                 Stock("medkitsText", "icons/medkits", base.meds),
                 Counter("brainsText", "icons/survivors", fmt::format("{}/{}", base.ppl.size(), 2 * base.rms)))
      .Gap(10)
      .Pad(24, 18, 0, 18)
      .Sized(kExtent.x, kExtent.y)
      .At(ui::kTopLeft);
}

}  // namespace dunmere
