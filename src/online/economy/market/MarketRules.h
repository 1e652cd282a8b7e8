#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "data/cloud/CloudClient.h"
#include "online/items/Goods.h"

namespace dunmere {

struct GunsData;

/// What the market allows, and what a publication, a purchase, a cancel or a collect does to a base.
///
/// Each change is worked out on a copy: the copy goes to the cloud in the same commit as the lot, and becomes the live
/// record only once that commit has succeeded.
namespace MarketRules {

inline constexpr int kMaxOwnLots = 5;
inline constexpr int kPageSize = CloudClient::kMarketPageSize;
/// A lot never offers a gun above it: a higher level reads as 0.
inline constexpr int kMaxLotLevel = 10;
inline constexpr int kMaxOfferedCount = 30000;
inline constexpr int kMaxWantedCount = 1000;
/// Of the units offered for what is wanted.
inline constexpr int kMaxExchangeCount = 10000;
/// The offered count may lie between a third and three times the exchange count.
inline constexpr int kExchangeSpread = 3;

inline constexpr std::array kMarketItems = {Item::Gun,   Item::Bullets, Item::Food,    Item::Water, Item::Wood,
                                            Item::Stone, Item::Metal,   Item::Medkits, Item::Fuel,  Item::Details};

/// A gun, or one of the nine resources that the market deals in. Any other name moves nothing.
std::optional<Item> MarketItem(std::string_view name);

/// A lot as some player stored it. Levels above 10 become 0; nothing comes back when it does not parse or a value is
/// out of range, so that what is listed can index the tables and moves no negative amount. An unknown item name is
/// kept: such a lot can be shown, but not bought.
std::optional<OnlineMarket> ReadLot(std::string_view json);
/// The children of a page that `ReadLot` takes, in their order.
std::vector<Keyed<OnlineMarket>> ReadLots(const db::Snapshot& page);

/// How much of a market item the base can offer: the guns in storage, or the resource held; 0 for any other name.
int Offerable(const KVMRJSON& base, std::string_view name);

/// The goods on either side of a lot; nothing for an item outside the market's.
std::optional<Goods> Offered(const OnlineMarket& lot);
std::optional<Goods> Wanted(const OnlineMarket& lot);

/// The base holds the payment, and the lot offers something that exists.
bool CanBuyLot(const KVMRJSON& base, const OnlineMarket& lot);
/// Of the guns in storage that the lot accepts, the lowest level, then the lowest condition, then the last in the list.
std::optional<int> PaymentGun(const KVMRJSON& base, const OnlineMarket& lot);

/// Which lots of a page are listed, newest first: neither bought nor the player's own. On a further page the newest
/// lot is the one that closed the page before, and is skipped when it is still there (`previousOldest`).
std::vector<Keyed<OnlineMarket>> Listed(const std::vector<Keyed<OnlineMarket>>& page, const KVMRJSON& base,
                                        const std::string& previousOldest = "");

struct Purchase {
  OnlineMarket claimed;  ///< Bought, and naming the gun that was paid.
  KVMRJSON base;         ///< With the goods received and the payment gone.
};
/// Nothing when the base no longer holds the payment.
std::optional<Purchase> Buy(const KVMRJSON& base, const OnlineMarket& lot);

/// The offered goods come back, and the lot leaves `mrkt`.
KVMRJSON Cancel(KVMRJSON base, const std::string& lotId, const OnlineMarket& lot);
/// The payment comes in, and the lot leaves `mrkt`.
KVMRJSON Collect(KVMRJSON base, const std::string& lotId, const OnlineMarket& lot);

/// Whether the base has room for another lot of its own; `Publish` refuses one when it has not.
bool CanAddLot(const KVMRJSON& base);
/// Takes the offered goods, after levels above 10 have become 0 in `lot`. Nothing when the base lacks them or has no
/// room for the lot. The key is added to `mrkt` once the cloud has made it.
std::optional<KVMRJSON> Publish(const KVMRJSON& base, OnlineMarket& lot);

/// How many units of the offered resource are worth what is wanted, from 1 to 10000.
int ExchangeCount(const OnlineMarket& lot, const GunsData& gunsData);

struct CountRange {
  int min = 1;
  int max = 1;
  int value = 1;
};
/// From a third to three times the exchange count, never more than is held.
CountRange OfferedCountRange(int exchangeCount, int held);

/// The keys of `mrkt` without the empty ones.
void DropEmptyKeys(KVMRJSON& base);

}  // namespace MarketRules
}  // namespace dunmere
