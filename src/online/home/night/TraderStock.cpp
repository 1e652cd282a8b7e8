#include "online/home/night/TraderStock.h"

#include "data/rules/OnlineHelpers.h"
#include "online/items/trade/Trade.h"

namespace dunmere {
namespace {

constexpr float kRareGoodsChance = 0.03f;
constexpr float kSecondKitChance = 0.2f;
constexpr float kSecondCardChance = 0.1f;
constexpr StockRanges kEveryday{
    .bullets = {5, 12, 50}, .food = {5, 6, 25}, .building = {5, 8, 30}, .medkits = {2, 4, 12}};

}  // namespace

OnlineTrader TraderStock(const KVMRJSON& base, const CardData& cardData, Random& random) {
  using namespace OnlineHelpers;
  const int day = base.day;

  OnlineTrader trader;
  DrawStock(trader, kEveryday, day, random);
  trader.fuel = random.Range(day, 2 * day + 12);
  trader.guns.resize(random.Range(0, 3));
  for (OnlineGuns& gun : trader.guns) gun = UsedGun(random);

  if (random.Chance(kRareGoodsChance)) trader.dtl = 1;
  AddRareGoods(trader, base, cardData, {kRareGoodsChance, kSecondKitChance, kSecondCardChance}, random);
  return trader;
}

}  // namespace dunmere
