/*
 * Draws a sack, pays it into the record, and then shows its contents as a row of piles. The sack
 * is kept in a member, so laying the panel out again shows the same goods and grants nothing.
 */
#include "online/economy/looter/LooterAwardPanel.h"

#include "online/economy/Showcase.h"
#include "online/economy/looter/LooterRules.h"
#include "ui/Ui.h"

namespace dunmere {

using namespace ui;

void LooterAwardPanel::ZLooterAward() {
  sack_ = LooterRules::DrawSack(scene_.kvmrjson.day, scene_.random);
  for (const Goods& goods : sack_) Grant(scene_.kvmrjson, goods);
  PlaySound("ui/coins");
  Open();
  // Saved after the grants, so that the saved record includes them.
  scene_.SaveDataOffline();
}

Nodes LooterAwardPanel::Layout() {
  Nodes piles;
  float delay = 0;
  for (const Goods& goods : sack_) {
    // Things the sack holds none of still get a pile, but a faded one. The delay grows before it
    // is used, so the first pile waits 0.07 and the seventh 0.49.
    piles.Add(Column(Image(ItemIcon(goods.item), 72).Tint(kWhite.Faded(goods.count > 0 ? 1 : 0.4f)),
                     Number("zlooter" + std::string(NameOf(goods.item)), goods.count).Centred())
                  .Gap(4)
                  .On(goods.count > 0 ? Surface::Card : Surface::Well)
                  .Pad(8, 12)
                  .Named("zlooterPile")
                  .Animate(RiseIn(delay += 0.07f)));
  }
  return Dialog("zlootertitle", {}, Showcase(scene_.engine, Image("rewards/sack", 200), 240),
                Caption("zlooterdrop").Centred(), Grid(Count(sack_), piles).Gap(10),
                Button("ZLooterAwardOK", "ok", [this] { Close(); }).Primary().Cancels().Width(320));
}

}  // namespace dunmere
