/*
 * Prices a repair by the share of health that is missing, and takes the price from the record.
 * PayRepair makes its own quote, so an earlier one shown to the player does not bind it.
 */
#include "online/home/placement/RepairRules.h"

#include "data/rules/OnlineHelpers.h"

namespace dunmere {
namespace {

/// The price of a repair from no health at all.
struct FullRepair {
  Item item;
  float cost;
};

FullRepair FullRepairOf(FenceType type) {
  switch (type) {
    case FenceType::WoodWall: return {Item::Wood, 36};
    case FenceType::Koster: return {Item::Wood, 12};
    case FenceType::StoneWall: return {Item::Stone, 36};
    case FenceType::MetalWall:
    case FenceType::ZhbWall: return {Item::Metal, 36};
    case FenceType::Turret: return {Item::Metal, 30};
    case FenceType::ElectroWall: return {Item::Metal, 18};
    case FenceType::Provoloka: return {Item::Metal, 12};
    case FenceType::Mina: break;
  }
  return {Item::Metal, 0};
}

}  // namespace

std::string_view RepairQuote::UnitCode() const {
  // Whatever is neither wood nor stone reads as metal; a price in another item needs its own
  // branch.
  return item == Item::Wood ? "owoodunits" : item == Item::Stone ? "ostoneunits" : "ometalunits";
}

RepairQuote QuoteRepair(const KVMRJSON& base, FenceType type, float health) {
  const FullRepair full = FullRepairOf(type);
  const float maxHealth = OnlineHelpers::GetMaxHealth(type);
  // A WoodWall at half health costs 18, and a Koster lacking a tenth 1.2, rounded up to 2. Full
  // health would still cost 1, which is why PayRepair tests for it separately.
  const int cost = std::max(1, CeilToInt((maxHealth - health) / maxHealth * full.cost));
  return {full.item, cost, *base.Counter(full.item) >= cost};
}

bool PayRepair(KVMRJSON& base, FenceType type, float health) {
  const RepairQuote quote = QuoteRepair(base, type, health);
  if (!quote.isAffordable || health >= OnlineHelpers::GetMaxHealth(type)) return false;
  *base.Counter(quote.item) -= quote.cost;
  return true;
}

}  // namespace dunmere
