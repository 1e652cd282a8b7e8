#include "online/economy/store/OnlineStore.h"

#include "online/economy/store/StoreRules.h"
#include "online/items/ItemWidgets.h"
#include "online/scene/SceneContext.h"
#include "ui/Ui.h"

namespace dunmere {

using namespace ui;

namespace {

/// After a failed save, the grant is tried again when another purchase comes, or after this many seconds.
constexpr float kRetrySeconds = 30;

std::string TitleOf(const Pack& pack) { return Tr(ItemNameCode(pack.item)) + " ×" + std::to_string(pack.count); }

Box Offer(const Pack& pack, PurchaseInbox& purchases) {
  const std::optional<std::string> price = purchases.PriceOf(pack.ProductId());
  Label cost(pack.Key() + "Cost", price ? Tr("price") + " " + *price : Tr("storeunavailable"));
  return Column(Stack(Image("cardview/rays", 190), Image("store/" + pack.Key(), 280, 180)).Height(190),
                Label(TitleOf(pack)).Heading().Centred().OneLine(),
                Button("Buy" + std::string(NameOf(pack.item)) + std::to_string(pack.count),
                       cost.Bold().Centred().OneLine(),
                       [&purchases, &pack] { purchases.BuyProductID(pack.ProductId(), TitleOf(pack)); })
                    .Primary()
                    .Enabled(price.has_value()))
      .On(Surface::Well)
      .Gap(6);
}

}  // namespace

OnlineStore::OnlineStore(SceneContext& scene) : Panel(scene.canvas, "storePanel"), scene_(scene) {}

void OnlineStore::InitializeStore() {
  std::vector<std::string> productIds;
  for (const Pack& pack : Packs()) productIds.push_back(pack.ProductId());
  scene_.carrier.purchases.InitializePurchasing(std::move(productIds));
  Run(GrantPurchases());
}

Routine OnlineStore::GrantPurchases() {
  PurchaseInbox& purchases = scene_.carrier.purchases;
  while (true) {
    // Only at night: the second chance restores the base as the day found it, and would take a grant back.
    co_await Until{[&] { return purchases.Oldest() && !scene_.kvmrjson.isd && !scene_.engine.IsChangingScene(); }};
    const Purchase purchase = *purchases.Oldest();
    if (!BuyProduct(scene_.kvmrjson, purchase)) {
      // Granted and saved before, but the completion was lost.
      purchases.CompleteOldest();
      continue;
    }
    scene_.LoadRes();
    if (!scene_.offlineMode) co_await scene_.SaveDataAll();
    if (scene_.HasLostConnection() || !scene_.SaveDataOffline()) {
      // The purchase stays open, so a later save must not carry this grant as well.
      TakeBack(scene_.kvmrjson, purchase);
      scene_.LoadRes();
      // Online nothing is saved after a lost connection; the next visit of the base grants it.
      if (scene_.HasLostConnection()) co_return;
      const int arrivals = purchases.Arrivals();
      const float retry = scene_.engine.time.Now() + kRetrySeconds;
      co_await Until{
          [&, arrivals, retry] { return purchases.Arrivals() != arrivals || scene_.engine.time.Now() >= retry; }};
      continue;
    }
    purchases.CompleteOldest();
    PlaySound("ui/reward");
  }
}

Nodes OnlineStore::Layout() {
  Nodes offers;
  for (const Pack& pack : Packs()) offers.Add(Offer(pack, scene_.carrier.purchases));
  const KVMRJSON& base = scene_.kvmrjson;
  return Dialog("storetitle", CloseButton("CloseShop", [this] { Close(); }), Grid(3, offers),
                Row(Caption("storeyouhave").Note(), ItemAmount("storeBullets", Item::Bullets, base.blts),
                    ItemAmount("storeDetails", Item::Details, base.dtl))
                    .Gap(32)
                    .Centred())
      .Width(1440);
}

}  // namespace dunmere
