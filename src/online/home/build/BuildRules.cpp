/*
 * Decides whether a card can be built, what the next one costs and what building it changes in the
 * record. QuoteBuild only reads: it counts, raises the price and then judges. Build makes its own
 * quote and goes on only when that says Possible, so a refusal leaves the record untouched. After
 * paying it advances the counter and adds what the card brings, be it a defence, bullets or raid
 * hours.
 */
#include "online/home/build/BuildRules.h"

#include "core/NumberText.h"
#include "data/rules/OnlineHelpers.h"
#include "online/combat/defences/FenceKind.h"
#include "online/combat/house/HouseLayout.h"

namespace dunmere {
namespace {

constexpr float kLeastRefund = 0.05f;
constexpr float kMostRefund = 0.1f;

constexpr int kRoomsForWorkbench = 2;
constexpr int kRoomsForMachineTool = 3;
constexpr std::array<int, kMaxAntennas> kRoomsForAntenna = {3, 6, 7};

constexpr int kCarRaidHours = 6;
constexpr std::string_view kFirstBannerText = "Dunmere";

/// For each batch of bullets, and what a mechanic adds to it.
constexpr int kBatchBullets = 50;
constexpr int kLeastExtraBullets = 3;
constexpr int kExtraBulletsEnd = 9;

/// Between defences moved out of the house, and between the first of them and its wall.
constexpr float kMovedApart = 0.1f;

constexpr float kNewWireY = -4.1f;
constexpr float kNewFenceY = -4.3f;

int BulletBatches(const BuildCard& card) {
  return card.Is(Supply::Bullets100) ? 2 : card.Is(Supply::Bullets50) ? 1 : 0;
}

std::string WarningFor(const KVMRJSON& base, const BuildCard& card) {
  const bool isWorkbench = card.Is(Building::Verstak) || card.Is(Building::Verstak2);
  if (isWorkbench && base.rms < kRoomsForWorkbench) return "otoolsroom";
  if (card.Is(Building::Stanok) && base.rms < kRoomsForMachineTool) return "stanokerror";
  // The limit is tested before at(), which throws for an index past the end. With one antenna
  // standing the next needs six rooms, and the code becomes rdoroom1.
  if (card.Is(Building::Antenna) && base.ant < kMaxAntennas && base.rms < kRoomsForAntenna.at(base.ant)) {
    return "rdoroom" + std::to_string(base.ant);
  }
  return BulletBatches(card) > 0 && base.tls <= 0 ? "toolsneed" : "";
}

// The first hindrance found is the one reported, so the order matters. A missing room comes last,
// which means that Unprepared is given only to a card whose price can be met.
BuildQuote::Verdict Judge(const KVMRJSON& base, const BuildCard& card, const BuildQuote& quote) {
  using enum BuildQuote::Verdict;
  const auto isShort = [&](const Cost& cost) { return *base.Counter(cost.item) < cost.amount; };
  if (card.IsLimited() && quote.count >= card.tally.limit) return AtLimit;
  if ((card.Is(FenceType::ElectroWall) || card.Is(FenceType::Turret)) && base.gen <= 0) return NoGenerator;
  if (std::ranges::any_of(quote.price, isShort)) return TooDear;
  return quote.warningCode.empty() ? Possible : Unprepared;
}

// Takes the price without checking it, so the caller must have a quote that says Possible.
void Pay(KVMRJSON& base, const std::vector<Cost>& price, Random& random) {
  const bool hasBuilder = OnlineHelpers::HaveSpec(PeopleSpec::Builder, base.ppl);
  for (const Cost& cost : price) {
    int& held = *base.Counter(cost.item);
    held -= cost.amount;
    if (hasBuilder && cost.isRefunded) {
      // For 36 wood the share lies between 1.8 and 3.6, so 2 to 4 come back; for 4 metal it rounds
      // to 0.
      held += RoundToInt(random.Range(kLeastRefund, kMostRefund) * static_cast<float>(cost.amount));
    }
  }
}

OnlineFences NewFence(FenceType type) {
  return {.hp = FormatFixed(OnlineHelpers::GetMaxHealth(type), 1),
          .dmg = FormatFixed(OnlineHelpers::GetFenceDamage(type), 1),
          .type = type,
          .posx = FormatFixed(0, 3),
          .posy = FormatFixed(type == FenceType::Provoloka ? kNewWireY : kNewFenceY, 3)};
}

void CastBullets(KVMRJSON& base, int batches, Random& random) {
  base.blts += batches * kBatchBullets;
  if (OnlineHelpers::HaveSpec(PeopleSpec::Mechanic, base.ppl)) {
    // One batch adds 3 to 8 bullets, two add 6 to 17.
    base.blts += random.Range(batches * kLeastExtraBullets, batches * kExtraBulletsEnd);
  }
}

float HalfWidth(const OnlineFences& fence) { return FenceKind::Of(fence.type).size.x / 2; }

}  // namespace

int MoveOutOfHouse(KVMRJSON& base) {
  const float wall = GroundFloorLeft(base.rms);
  const float leftmost = PlacingArea(base.rms).min.x * kPlaceLeftMargin;
  const auto x = [](const OnlineFences& fence) { return OnlineHelpers::MakeFloat(fence.posx); };
  std::vector<OnlineFences*> inside;
  std::vector<std::pair<float, float>> taken;
  for (OnlineFences& fence : base.fncs) {
    // The defences stand to the left of the wall, so one is inside as soon as its right edge
    // passes it. The rest keep their places and are noted as taken stretches.
    if (x(fence) + HalfWidth(fence) > wall) {
      inside.push_back(&fence);
    } else {
      taken.emplace_back(x(fence) - HalfWidth(fence), x(fence) + HalfWidth(fence));
    }
  }
  // The rightmost is placed first and so gets the spot nearest the wall. The pointers lead into
  // base.fncs, which must not grow or shrink until the loop below is done.
  std::ranges::stable_sort(inside, std::greater{}, [&](const OnlineFences* fence) { return x(*fence); });
  for (OnlineFences* fence : inside) {
    const float half = HalfWidth(*fence);
    float right = wall - kMovedApart;
    // Slides the right edge leftwards past each defence in the way, then checks all of them again,
    // since the new spot may touch one already passed. With a half width of 0.5, a right edge at
    // -4.5 and a stretch taken from -5 to -4, the edge moves to -5.1.
    for (bool isClear = false; !isClear && right - 2 * half >= leftmost - half;) {
      isClear = true;
      for (const auto& [from, to] : taken) {
        if (from < right && to > right - 2 * half) {
          right = std::min(right, from - kMovedApart);
          isClear = false;
        }
      }
    }
    // When the search has run out of room, the defence is put at the leftmost place, even if
    // another stands there.
    const float centre = std::max(right - half, leftmost);
    taken.emplace_back(centre - half, centre + half);
    fence->posx = FormatFixed(centre, 3);
  }
  return Count(inside);
}

BuildQuote QuoteBuild(const KVMRJSON& base, const BuildCard& card) {
  BuildQuote quote{.price = card.price, .warningCode = WarningFor(base, card)};
  // Clamping keeps shared counters sensible: with gen at 0, Generator2 would count -1 and gets 0;
  // with gen at 2, Generator would count 2 and gets 1.
  if (card.IsLimited())
    quote.count = std::clamp(base.*card.tally.counter - card.tally.stagesBelow, 0, card.tally.limit);
  for (Cost& cost : quote.price) cost.amount += cost.rise * quote.count;
  // Judged last, because the verdict depends on the count, the raised price and the warning code.
  quote.verdict = Judge(base, card, quote);
  return quote;
}

BuildQuote Build(KVMRJSON& base, const BuildCard& card, Random& random) {
  BuildQuote quote = QuoteBuild(base, card);
  if (!quote.IsPossible()) return quote;

  Pay(base, quote.price, random);
  // Set, not incremented: Generator2 built with gen at 0 gives 1 + 0 + 1 = 2, which finishes the
  // Generator card as well.
  if (card.IsLimited()) base.*card.tally.counter = card.tally.stagesBelow + quote.count + 1;
  if (const auto* type = std::get_if<FenceType>(&card.what)) base.fncs.push_back(NewFence(*type));
  if (const int batches = BulletBatches(card); batches > 0) CastBullets(base, batches, random);
  // Must follow the new room count, from which the position of the wall is worked out.
  if (card.Is(Building::Room)) MoveOutOfHouse(base);
  if (card.Is(Building::Banner)) base.bnt = kFirstBannerText;
  if (card.Is(Building::Car)) {
    base.rdtm += kCarRaidHours;
    base.btl = 1;
  }
  return quote;
}

}  // namespace dunmere
