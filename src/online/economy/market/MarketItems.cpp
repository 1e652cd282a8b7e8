/*
 * Holds the lookups and widgets that the market's panels share. Lots name their goods by string,
 * and MarketRules::MarketItem turns that into an item, with guns treated apart because they have a
 * type, condition and level instead of a count.
 */
#include "online/economy/market/MarketItems.h"

#include "data/tables/GunsData.h"
#include "online/economy/market/MarketRules.h"
#include "online/items/GunText.h"
#include "ui/Ui.h"

namespace dunmere {

using namespace ui;

std::string GetItemIcon(const std::string& name, GunType gun, const GunsData& gunsData) {
  const std::optional<Item> item = MarketRules::MarketItem(name);
  // An unknown name ends here, before the gun table or an icon is looked up.
  if (!item) return "";
  return item == Item::Gun ? gunsData[gun].icon : ItemIcon(*item);
}

std::string GetItemCount(const std::string& name, int count, GunType gun, int hp, int level) {
  if (MarketRules::MarketItem(name) == Item::Gun) return GunLine({gun, "", hp, level});
  return std::to_string(count);
}

bool OnlineMarketItem::Recheck(const KVMRJSON& base) const {
  // A bought lot stays in the list, so payment alone is not enough.
  return lot.stts != OnlineMarket::kBought && MarketRules::CanBuyLot(base, lot);
}

Box LotSide(std::string iconName, std::string countName, const std::string& caption, bool isGun, std::string icon,
            std::string count) {
  // Gun pictures are wider than the others, and the fixed width of 200 keeps the texts aligned in
  // both cases.
  Box picture = Stack(Image(std::move(icon), isGun ? 190 : 72, isGun ? 80 : 72).Named(std::move(iconName))).Width(200);
  return Column(Caption(caption).Size(kSmallText).Inked(kFadedInk).OneLine(),
                Row(std::move(picture), Label(std::move(countName), std::move(count)).Bold().OneLine().Grow()).Gap(8))
      .Gap(0)
      .Grow();
}

Box ItemToggles(std::string name, const std::string& selected,
                const std::function<void(const std::string&)>& onChoose) {
  constexpr int kColumns = 5;
  Nodes cards;
  for (const Item item : MarketRules::kMarketItems) {
    const std::string itemName(NameOf(item));
    const bool isOn = itemName == selected;
    Box content =
        Column(Image(ItemIcon(item), 72), Caption(ItemNameCode(item)).Size(kSmallText).Bold().Centred().OneLine());
    // The handler copies the name and the callback, as both must outlive this call.
    cards.Add(Button(itemName, content.Gap(2).Centred(), [onChoose, itemName] { onChoose(itemName); })
                  .Face(isOn ? kAmber : kLightPaper, kInk)
                  .Sound(isOn ? "" : "ui/click")
                  .Height(150));
  }
  return Grid(kColumns, std::move(cards)).Gap(12).Named(std::move(name));
}

}  // namespace dunmere
