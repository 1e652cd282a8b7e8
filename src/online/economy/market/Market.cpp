/*
 * Shows the market's entry, two large buttons that open the buying and the selling panel. Those
 * panels get a reference to this one, and the panel for a new lot also gets the selling panel.
 */
#include "online/economy/market/Market.h"

#include "online/scene/SceneContext.h"
#include "ui/Ui.h"

namespace dunmere {

using namespace ui;

// The callback given to sell_ names addLot_, which is built after it, so it must not be called
// during construction.
Market::Market(SceneContext& scene)
    : Panel(scene.canvas, "marketPanel"),
      buy_(scene, *this),
      sell_(scene, *this, [this] { addLot_.OpenMarketAddLot(); }),
      addLot_(scene, *this, sell_) {}

Nodes Market::Layout() {
  const auto side = [](std::string name, std::string picture, std::string title, std::string hint, Action open) {
    Box content =
        Column(Image(std::move(picture), 300, 220), UpperCaption(std::move(title)).Heading().Centred().OneLine(),
               Caption(std::move(hint)).Size(kSmallText).Centred())
            .Gap(6)
            .Centred();
    return Button(std::move(name), std::move(content), std::move(open)).Paper().Pad(20).Grow();
  };
  return Dialog("markettitle", CloseButton("CloseMarket", [this] { CloseMarket(); }),
                Row(side("OpenMarketBuy", "market/buy", "mbuy", "mbuyhint", [this] { buy_.OpenMarketBuy(); }),
                    side("OpenMarketSell", "market/sell", "msell", "msellhint", [this] { sell_.OpenMarketSell(); }))
                    .Stretch()
                    .Gap(24))
      .Width(1200);
}

}  // namespace dunmere
