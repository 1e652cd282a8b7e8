/*
 * Holds the sums and draws of the lottery: kills become tickets, tickets pay a stake, the stake
 * shapes ten slots, and the winning slot is paid into the record. Kinds and counts are fixed when
 * the wheel is filled, while the card, the scheme and a lucky gun level are drawn on payment.
 * Kills must be converted before a stake is paid, because paying looks only at the tickets held.
 */
#include "online/economy/lottery/LotteryRules.h"

#include "data/cards/CardData.h"
#include "data/rules/OnlineHelpers.h"

namespace dunmere::LotteryRules {
namespace {

constexpr int kResourceSlots = 5;
constexpr int kResourcePack = 5;
constexpr float kLuckyGunChance = 0.1f;

/// In the order of `Tool`.
constexpr std::array kToolPlaces = {&KVMRJSON::lake, &KVMRJSON::frst, &KVMRJSON::well, &KVMRJSON::mine};

OnlineLotteryItem DrawGun(int stake, Random& random) {
  const GunType type = OnlineHelpers::GetRandomGun(random);
  // Stake 1 gives level 0, stake 3 gives 1 or 2, and stake 5 gives 1 to 3.
  const int topLevel = stake == 5 ? 3 : 2;
  return {Item::Gun, stake == 1 ? 0 : random.Range(1, topLevel + 1), type};
}

std::vector<OnlineLotteryItem> DrawCandidates(int stake, const KVMRJSON& base, Random& random) {
  // These start as blanks, the variant's first type. Stake 5 has none, yet still gets at least 12
  // candidates, enough for ten slots.
  std::vector<OnlineLotteryItem> slots(stake == 1 ? 2 : stake == 3 ? 1 : 0);
  slots.push_back(DrawGun(stake, random));
  slots.push_back(DrawGun(stake, random));
  slots.push_back({Item::Details, random.Range(1, 4 * stake)});
  for (int i = 0; i < kResourceSlots; ++i) {
    // Relies on the items from Bullets to Fuel standing together in the enum.
    const auto resource = static_cast<Item>(random.Range(ToIndex(Item::Bullets), ToIndex(Item::Fuel) + 1));
    // Always a multiple of 5: from 5 to 160 at stake 3.
    slots.push_back({resource, kResourcePack * random.Range(1, 11 * stake)});
  }
  slots.push_back({Item::Tickets, random.Range(1, 4 * stake)});
  slots.push_back({static_cast<Tool>(random.Range(0, kEnumCount<Tool>))});
  slots.push_back({Item::Rprkits, random.Range(1, 3 * stake)});
  slots.push_back({Item::Cards, 1});
  if (OnlineHelpers::HaveSchemeFreeSlot(base.schm)) slots.push_back({Item::Scheme, 1});
  return slots;
}

Goods GoodsOf(const OnlineLotteryItem& slot, const KVMRJSON& base, const CardData& cardData, Random& random) {
  switch (const Item item = std::get<Item>(slot.prize)) {
    case Item::Gun:
      return Goods::OfGun(slot.guntype, kFullCondition,
                          slot.count == 0 && random.Chance(kLuckyGunChance) ? 1 : slot.count);
    case Item::Cards: return Goods::OfCard(CardData::GetRandomCard(cardData, random));
    case Item::Scheme:
      // The index of a free slot is also the gun type of its scheme. The slot must still be free
      // when the prize is paid.
      return Goods::OfScheme(static_cast<GunType>(OnlineHelpers::GetRandomSchemeFreeSlot(base.schm, random)));
    default: return Goods::Of(item, slot.count);
  }
}

}  // namespace

int CheckTickets(const KVMRJSON& base) { return base.tic + base.ticz / kKillsPerTicket; }

void ConvertKills(KVMRJSON& base) {
  // Must come before the remainder is taken, as it reads the same kills: 3 tickets and 250 kills
  // become 5 tickets and 50 kills.
  base.tic = CheckTickets(base);
  base.ticz %= kKillsPerTicket;
}

bool PayStake(KVMRJSON& base, int stake) {
  if (!CanPayStake(base, stake)) return false;
  base.tic -= stake;
  return true;
}

Slots DrawSlots(int stake, const KVMRJSON& base, Random& random) {
  std::vector<OnlineLotteryItem> candidates = DrawCandidates(stake, base, random);
  Slots slots;
  for (int i = 0; i < kSlotCount; ++i) {
    // Swaps in one of the candidates not yet placed, so none is used twice, though two may be of
    // the same kind.
    std::swap(candidates[i], candidates[random.Range(i, Count(candidates))]);
    slots[i] = candidates[i];
  }
  return slots;
}

float SpinSpeed(float distance, float seconds, Random& random) {
  const float slowest = 2 * random.Range(0.55f, 2.51f);
  const float fastest = 10 * random.Range(0.55f, 2.51f);
  // The lower bound stays near 5 at most and the upper starts at 5.5, so they cannot cross. A
  // swipe of 300 pixels in half a second gives 6 before clamping, and one that took no time counts
  // as 0.
  return std::clamp(seconds > 0 ? distance / seconds / 100 : 0, slowest, fastest);
}

LotteryWin Pay(KVMRJSON& base, const OnlineLotteryItem& slot, const CardData& cardData, Random& random) {
  if (std::holds_alternative<Blank>(slot.prize)) return Blank{};
  if (const Tool* tool = std::get_if<Tool>(&slot.prize)) {
    ++(base.*kToolPlaces.at(ToIndex(*tool))).tls;
    return *tool;
  }
  Goods goods = GoodsOf(slot, base, cardData, random);
  Grant(base, goods);
  return goods;
}

}  // namespace dunmere::LotteryRules
