/*
 * Draws which six events a new raid map holds and in what order, and fills the stock of its
 * trader. DrawEventList builds a pool that is too large, drops random entries and shuffles the
 * rest; RaidMap then counts the result to learn how many houses and bases to make and whether a
 * trader needs stock. The chances come from the caller's Random, so adding or moving a draw
 * changes the ones after it.
 */
#include "online/raid/map/RaidEvents.h"

#include <algorithm>

#include "data/rules/OnlineHelpers.h"
#include "online/items/trade/Trade.h"

namespace dunmere {
namespace {

/// In the first week a raid finds more ruins, which are the easiest fights.
constexpr int kFirstWeek = 7;

struct Chance {
  RaidEvent event;
  float chance;
};

constexpr Chance kOccasional[] = {{RaidEvent::Trader, 0.15f}, {RaidEvent::Gunsmith, 0.6f}, {RaidEvent::Military, 0.5f},
                                  {RaidEvent::People, 0.6f},  {RaidEvent::Craft, 0.35f},   {RaidEvent::Cards, 0.6f},
                                  {RaidEvent::CardsCup, 0.5f}};

constexpr float kRareGoodsChance = 0.05f;
constexpr float kOnlineFuelChance = 0.35f;
constexpr float kSecondKitChance = 0.5f;
constexpr float kSecondCardChance = 0.2f;
/// Richer than the base's night trader.
constexpr StockRanges kEveryday{
    .bullets = {10, 15, 50}, .food = {8, 10, 25}, .building = {8, 10, 30}, .medkits = {4, 6, 12}};

}  // namespace

std::vector<RaidEvent> DrawEventList(int day, Random& random) {
  // With 3 bases and 3 catches the pool has at least 9 entries, or 15 in the first week, so the
  // trimming below ends at exactly six. An occasional event that was drawn can still be dropped
  // there.
  std::vector<RaidEvent> events(day <= kFirstWeek ? 9 : 3, RaidEvent::Destroyed);
  events.insert(events.end(), 3, RaidEvent::Base);
  events.insert(events.end(), 3, RaidEvent::Catch);
  for (const auto& [event, chance] : kOccasional) {
    if (random.Chance(chance)) events.push_back(event);
  }
  while (Count(events) > kRaidEventCount) events.erase(events.begin() + random.Range(0, Count(events)));

  // Each event draws its own place in the order.
  std::vector<std::pair<float, RaidEvent>> keyed;
  for (const RaidEvent event : events) keyed.emplace_back(random.Value(), event);
  std::ranges::stable_sort(keyed, {}, &std::pair<float, RaidEvent>::first);
  std::ranges::transform(keyed, events.begin(), &std::pair<float, RaidEvent>::second);
  return events;
}

int CountEvents(const std::vector<RaidEvent>& events, RaidEvent event) {
  return static_cast<int>(std::ranges::count(events, event));
}

OnlineTrader RaidTraderStock(const KVMRJSON& base, bool offlineMode, const CardData& cardData, Random& random) {
  using namespace OnlineHelpers;
  const int day = base.day;

  OnlineTrader trader;
  DrawStock(trader, kEveryday, day, random);
  if (offlineMode) trader.fuel = random.Range(day, 2 * day + 12);
  // The upper bound is left out of the draw, so he carries one to three guns.
  trader.guns.resize(random.Range(1, 4));
  for (OnlineGuns& gun : trader.guns) {
    const bool isUpgraded = random.Chance(0.1f);
    gun.gun = GetRandomGun(random);
    gun.hp = random.Range(60, 101);
    gun.lvl = isUpgraded ? 1 : 0;
  }
  if (random.Chance(kRareGoodsChance)) trader.dtl = 1;
  // Offline the first test fails before a chance is drawn, and the fuel set above is not replaced
  // here.
  if (!offlineMode && random.Chance(kOnlineFuelChance)) trader.fuel = random.Range(0, 2 * day + 12);
  AddRareGoods(trader, base, cardData, {kRareGoodsChance, kSecondKitChance, kSecondCardChance}, random);
  return trader;
}

}  // namespace dunmere
