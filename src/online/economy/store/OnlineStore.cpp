#include "online/economy/store/OnlineStore.h"

#include "online/items/ItemWidgets.h"
#include "online/scene/SceneContext.h"
#include "ui/Ui.h"

namespace dunmere {

using namespace ui;

namespace {

struct Pack {
  /// "bullets500".
  std::string Key() const { return (item == Item::Bullets ? "bullets" : "details") + std::to_string(count); }
  std::string ProductId() const { return "kvmr." + Key(); }
  std::string Title() const { return Tr(ItemNameCode(item)) + " ×" + std::to_string(count); }

  Item item;
  int count;
};

constexpr Pack kPacks[] = {{Item::Bullets, 500}, {Item::Bullets, 1000}, {Item::Bullets, 2000},
                           {Item::Details, 10},  {Item::Details, 25},   {Item::Details, 50}};

/// Nothing for a product that is none of ours.
Goods GoodsOf(std::string_view productId) {
  const Pack* pack = std::ranges::find(kPacks, productId, &Pack::ProductId);
  return pack == std::end(kPacks) ? Goods::Of(Item::Bullets, 0) : Goods::Of(pack->item, pack->count);
}

Box Offer(const Pack& pack, PurchaseInbox& purchases) {
  const std::optional<std::string> price = purchases.PriceOf(pack.ProductId());
  Label cost(pack.Key() + "Cost", price ? Tr("price") + " " + *price : Tr("storeunavailable"));
  return Column(Stack(Image("cardview/rays", 190), Image("store/" + pack.Key(), 280, 180)).Height(190),
                Label(pack.Title()).Heading().Centred().OneLine(),
                Button("Buy" + std::string(NameOf(pack.item)) + std::to_string(pack.count),
                       cost.Bold().Centred().OneLine(),
                       [&purchases, &pack] { purchases.BuyProductID(pack.ProductId(), pack.Title()); })
                    .Primary()
                    .Enabled(price.has_value()))
      .On(Surface::Well)
      .Gap(6);
}

}  // namespace

OnlineStore::OnlineStore(SceneContext& scene) : Panel(scene.canvas, "storePanel"), scene_(scene) {}

void OnlineStore::InitializeStore() {
  std::vector<std::string> productIds;
  for (const Pack& pack : kPacks) productIds.push_back(pack.ProductId());
  scene_.carrier.purchases.InitializePurchasing(std::move(productIds));
  Run(GrantPurchases());
}

Routine OnlineStore::GrantPurchases() {
  PurchaseInbox& purchases = scene_.carrier.purchases;
  while (true) {
    co_await Until{[&] { return purchases.Oldest() && !scene_.engine.IsChangingScene(); }};
    const Goods goods = GoodsOf(purchases.Oldest()->productId);
    Grant(scene_.kvmrjson, goods);
    scene_.LoadRes();
    if (!scene_.offlineMode) co_await scene_.SaveDataAll();
    if (scene_.HasLostConnection() || !scene_.SaveDataOffline()) {
      // The purchase stays open, so a later save must not carry this grant as well.
      *scene_.kvmrjson.Counter(goods.item) -= goods.count;
      scene_.LoadRes();
      co_return;
    }
    purchases.CompleteOldest();
    PlaySound("ui/reward");
  }
}

Nodes OnlineStore::Layout() {
  Nodes offers;
  for (const Pack& pack : kPacks) offers.Add(Offer(pack, scene_.carrier.purchases));
  const KVMRJSON& base = scene_.kvmrjson;
  return Dialog("storetitle", CloseButton("CloseShop", [this] { Close(); }), Grid(3, offers),
                Row(Caption("storeyouhave").Note(), ItemAmount("storeBullets", Item::Bullets, base.blts),
                    ItemAmount("storeDetails", Item::Details, base.dtl))
                    .Gap(32)
                    .Centred())
      .Width(1440);
}

}  // namespace dunmere
