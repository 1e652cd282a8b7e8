/*
 * Draws one card of the build panel from a fresh quote. The quote's verdict decides the form of
 * the price, the line about what is missing and the state of the button, so the card follows the
 * same rules as the building itself. The record is only read here; a press is handed on through
 * the `build` action.
 */
#include "online/home/build/BuildCardView.h"

#include <fmt/core.h>

#include "core/Locale.h"
#include "data/rules/OnlineHelpers.h"
#include "online/combat/defences/FenceKind.h"
#include "online/home/build/BuildRules.h"
#include "online/items/ItemWidgets.h"
#include "ui/Ui.h"

namespace dunmere {
namespace {

using Verdict = BuildQuote::Verdict;

constexpr Vec2 kPictureSize{300, 180};
constexpr float kIconSize = 150;
constexpr Color kPictureSky = Color::Hex(0xc5d2cf);

ui::Box SupplyPicture(Supply supply) {
  const auto icon = [](std::string name) { return ui::Image(std::move(name), kIconSize); };
  switch (supply) {
    case Supply::Dart: return ui::Row(icon("icons/dart"));
    case Supply::Trap: return ui::Row(icon("icons/trap"));
    case Supply::Filter: return ui::Row(icon("icons/filter"));
    case Supply::Bullets50: return ui::Row(icon(ItemIcon(Item::Bullets)));
    case Supply::Bullets100: return ui::Row(icon(ItemIcon(Item::Bullets)), icon(ItemIcon(Item::Bullets))).Gap(0);
  }
  // A new Supply needs its own case above, or drawing its card ends the program here.
  std::abort();
}

/// A defence has its health in the corner, so that walls can be compared.
ui::Box Picture(const BuildCard& card) {
  const auto image = [](std::string_view name) {
    return ui::Image(std::string(name), kPictureSize.x, kPictureSize.y).Trimmed();
  };
  // The variant holds one alternative at a time, so just one of the three branches below fills the
  // picture.
  ui::Nodes content;
  if (const auto* supply = std::get_if<Supply>(&card.what)) content.Add(SupplyPicture(*supply));
  if (const auto* building = std::get_if<Building>(&card.what)) content.Add(image(PictureOf(*building)));
  if (const auto* type = std::get_if<FenceType>(&card.what)) {
    content.Add(image(PictureOf(*type)).Width(kPictureSize.y));
    content.Add(
        ui::Column(ui::Image("icons/heart", 40).At(ui::kCentre),
                   ui::Number("buildHealth", RoundToInt(OnlineHelpers::GetMaxHealth(*type))).Size(ui::kSmallText))
            .Gap(0)
            .At(ui::kTopRight)
            .Visible(*type != FenceType::Mina));
  }
  return ui::Stack(content).On(ui::Surface::Well, kPictureSky).Pad(12).Height(kPictureSize.y + 32);
}

// The count comes from the quote, not from the raw counter, so stages that share a counter are
// told apart: with gen at 1, Generator ends in (1/1) and Generator2 in (0/1).
std::string Title(const BuildCard& card, const BuildQuote& quote) {
  const std::string name = Tr(card.titleCode);
  return card.IsLimited() ? fmt::format("{} ({}/{})", name, quote.count, card.tally.limit) : name;
}

ui::Box Price(const KVMRJSON& base, const BuildCard& card, const BuildQuote& quote) {
  ui::Nodes costs;
  for (const Cost& cost : quote.price) {
    const std::string name = fmt::format("{}cost{}", card.key, NameOf(cost.item));
    // The top bar does not show the details, so what costs nothing else says how many there are.
    const bool showsHeld = cost.item == Item::Details && quote.price.size() == 1;
    // At the limit there is no next one to pay for, so dashes stand in place of the numbers.
    if (quote.verdict == Verdict::AtLimit) {
      costs.Add(ItemAmount(name, cost.item, showsHeld ? "--/--" : "--"));
    } else if (showsHeld) {
      // With 5 details held and a price of 12 this reads 5/12, and the last argument is true
      // because the price cannot be met.
      costs.Add(ItemAmount(name, cost.item, fmt::format("{}/{}", base.dtl, cost.amount), base.dtl < cost.amount));
    } else {
      costs.Add(ItemCost(name, cost.item, cost.amount, base));
    }
  }
  return ui::Row(costs).Gap(32).Centred();
}

ui::Nodes Hindrance(const BuildQuote& quote) {
  // The quote carries no warning code for a missing generator, so its text is chosen here. For
  // other cards the code is filled in even when the verdict is TooDear, so a missing room is named
  // although the price cannot be met either.
  const std::string code = quote.verdict == Verdict::NoGenerator ? "buildneedsgen" : quote.warningCode;
  if (code.empty() || quote.verdict == Verdict::AtLimit) return {};
  return ui::Caption(code).Size(ui::kSmallText).Bold().Centred().Inked(ui::kRust);
}

}  // namespace

ui::Box BuildCardView(const KVMRJSON& base, const BuildCard& card, ui::Action build) {
  // Quoted anew for each card that is made, so price, count and button follow the record as it
  // stands.
  const BuildQuote quote = QuoteBuild(base, card);
  const bool isDone = quote.verdict == Verdict::AtLimit;
  // A card that wants more of the base first can still be pressed, to be told why, but it is locked, not lit.
  const bool isLocked = quote.verdict == Verdict::Unprepared;
  const char* action = isDone ? "builddone" : std::holds_alternative<Supply>(card.what) ? "buildmake" : "buildaction";
  ui::Button button(fmt::format("build{}Button", card.key), action, std::move(build));
  // A card that is done, too dear or without its generator has its button disabled; of these only
  // the finished one gets an icon.
  button.Icon(isDone ? "ui/check" : isLocked ? "ui/lock" : "").Enabled(quote.IsOffered());
  if (!isLocked) button.Primary();
  return ui::Column(ui::Label(fmt::format("{}Title", card.key), Title(card, quote)).Size(38).Bold().Centred().OneLine(),
                    Picture(card), ui::Caption(fmt::format("{}about", card.key)).Size(ui::kSmallText).Centred(),
                    ui::Spacer(), Hindrance(quote), Price(base, card, quote), std::move(button))
      .On(ui::Surface::Card)
      .Gap(8)
      .Width(kBuildCardWidth);
}

}  // namespace dunmere
