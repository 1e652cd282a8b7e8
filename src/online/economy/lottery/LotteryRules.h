#pragma once

#include <variant>

#include "core/Random.h"
#include "online/items/Goods.h"

namespace dunmere {

struct CardData;

struct Blank {};
/// One for each gathering place.
DUNMERE_ENUM(Tool, Rod, Saw, Bucket, Pick)

/// One slot of the wheel. Which card or scheme it gives is drawn only when it is won.
struct OnlineLotteryItem {
  std::variant<Blank, Item, Tool> prize;
  int count = 0;  ///< Of a gun, its level.
  GunType guntype = GunType::AK47;
};

using LotteryWin = std::variant<Blank, Goods, Tool>;

namespace LotteryRules {

inline constexpr int kKillsPerTicket = 100;
inline constexpr int kSlotCount = 10;
inline constexpr std::array kStakes = {1, 3, 5};

using Slots = std::array<OnlineLotteryItem, kSlotCount>;

/// Those held, and those that the kills have earned.
int CheckTickets(const KVMRJSON& base);
void ConvertKills(KVMRJSON& base);
/// Whether the base holds the stake's tickets; `PayStake` takes them, and refuses when this is false.
inline bool CanPayStake(const KVMRJSON& base, int stake) { return base.tic >= stake; }
/// Takes the stake's tickets; false, with none taken, when the base holds fewer.
bool PayStake(KVMRJSON& base, int stake);

Slots DrawSlots(int stake, const KVMRJSON& base, Random& random);
/// From a swipe of so many screen pixels, within bounds that are drawn anew each time.
float SpinSpeed(float distance, float seconds, Random& random);
LotteryWin Pay(KVMRJSON& base, const OnlineLotteryItem& slot, const CardData& cardData, Random& random);

}  // namespace LotteryRules
}  // namespace dunmere
