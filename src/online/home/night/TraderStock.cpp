#include "online/home/night/TraderStock.h"

#include "data/rules/OnlineHelpers.h"
#include "online/items/trade/Trade.h"

namespace dunmere {
namespace {

constexpr float kRareGoodsChance = 0.03f;
constexpr float kSecondKitChance = 0.2f;
constexpr float kSecondCardChance = 0.1f;

}  // namespace

OnlineTrader TraderStock(const KVMRJSON& base, const CardData& cardData, Random& random) {
  using namespace OnlineHelpers;
  const int day = base.day;

  OnlineTrader trader;
  trader.blts = random.Range(5 * day, 12 * day + 50);
  for (int* counter : {&trader.food, &trader.wtr}) *counter = random.Range(5 * day, 6 * day + 25);
  for (int* counter : {&trader.wood, &trader.stn, &trader.mtl}) *counter = random.Range(5 * day, 8 * day + 30);
  trader.meds = random.Range(2 * day, 4 * day + 12);
  trader.fuel = random.Range(day, 2 * day + 12);
  trader.guns.resize(random.Range(0, 3));
  for (OnlineGuns& gun : trader.guns) gun = UsedGun(random);

  if (random.Chance(kRareGoodsChance)) trader.dtl = 1;
  AddRareGoods(trader, base, cardData, {kRareGoodsChance, kSecondKitChance, kSecondCardChance}, random);
  return trader;
}

}  // namespace dunmere
