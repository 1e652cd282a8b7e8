/*
 * Shows a card for each thing that can be built, with its price against the stock, and carries out
 * the choice. Items are known by numbers from 1, which pick the picture, the title, the price and
 * the rule alike. The cards only read the record; Build changes it through the rules, then tells
 * the desk and, where needed, has the defences reloaded.
 */
#include "classic/home/BuildPanel.h"

#include <fmt/core.h>

#include "classic/rules/BuildRules.h"
#include "classic/rules/HomeRules.h"
#include "core/Locale.h"
#include "ui/Ui.h"

namespace dunmere::classic {
namespace {

struct ItemLook {
  const char* icon;
  const char* title;
};

// In the order of the item numbers, which start at 1 while the table starts at 0: item 4, the
// filter, is kLooks[3]. Moving a row would put the wrong name and picture on a card, though price
// and effect would stay.
constexpr ItemLook kLooks[kBuildItemCount] = {
    {"classic/build/bed", "bed"},
    {"classic/build/tools", "tools"},
    {"classic/build/trap", "trap"},
    {"classic/build/filter", "filter"},
    {"classic/build/wood", "owoodwall"},
    {"classic/build/stone", "ostonewall"},
    {"classic/build/iron", "ometalwall"},
    {"classic/build/short", "shortpins"},
    {"classic/build/long", "longpins"},
    {"classic/build/circular", "circularpins"},
    {"classic/build/bullets50", "obullets50"},
    {"classic/build/bullets100", "obullets100"},
};
constexpr int kColumns = 6;
constexpr Color kPictureSky = Color::Hex(0xc5d2cf);

}  // namespace

ui::Box StockPill(std::string name, std::string icon, int amount, bool isShort) {
  ui::Label count(std::move(name), std::to_string(amount));
  return ui::Row(ui::Image(std::move(icon), 44), count.Size(34).Bold().OneLine().Inked(isShort ? ui::kRust : ui::kInk))
      .Gap(4);
}

// The first four items show in brackets how many there are; the rest have the bare name. The
// record's beds leave out the ones counted by kFirstBeds, so those are added here.
std::string BuildPanel::Title(int item) const {
  const KVMRXML& r = desk_.Record();
  const std::string name = Tr(kLooks[item - 1].title);
  switch (item) {
    case 1: return fmt::format("{} ({})", name, r.beds + kFirstBeds);
    case 2: return fmt::format("{} ({})", name, r.tools);
    case 3: return fmt::format("{} ({})", name, r.traps);
    case 4: return fmt::format("{} ({})", name, r.filters);
    default: return name;
  }
}

ui::Box BuildPanel::Item(int item) {
  const KVMRXML& r = desk_.Record();
  const BuildPrice price = BuildPriceOf(item);
  ui::Nodes costs;
  // A material that the item does not need gets no pill. One that is short turns rust-coloured:
  // with a price of 20 and 15 held, 15 < 20 marks it, while exactly 20 held is enough.
  const auto cost = [&](const char* kind, std::string icon, int amount, int held) {
    if (amount > 0) costs.Add(StockPill(fmt::format("build{}{}", item, kind), std::move(icon), amount, held < amount));
  };
  cost("Wood", "icons/wood", price.wood, r.wood);
  cost("Stone", "icons/stone", price.stone, r.stone);
  cost("Metal", "icons/metal", price.metal, r.metal);
  cost("Food", "icons/food", price.food, r.food);
  return ui::Column(
             ui::Stack(ui::Image(kLooks[item - 1].icon, 130).Trimmed()).On(ui::Surface::Well, kPictureSky).Pad(10),
             ui::Label(fmt::format("build{}Title", item), Title(item)).Bold().Centred().OneLine(),
             ui::Row(costs).Gap(18).Centred(),
             ui::Button(fmt::format("build{}Button", item), "buildmake", [this, item] { Build(item); })
                 .Primary()
                 .Enabled(CanBuild(r, item)))
      .Gap(8)
      .On(ui::Surface::Card)
      .Pad(12)
      .Grow();
}

void BuildPanel::Build(int item) {
  KVMRXML& record = desk_.Record();
  // Asked again although the button is enabled by CanBuild, and this time the answer carries a
  // text key that tells the player why not.
  if (const std::optional<std::string> refusal = BuildRefusal(record, item)) {
    return desk_.home.frame.WarningOpen(Tr(*refusal));
  }
  // The namespace is needed, as plain `Build` would find this method and not the rule. Unless the
  // rule reports success, no sound plays and the desk is not told.
  if (classic::Build(record, item) != BuildResult::Built) return;
  desk_.Changed();
  // What goes into the stock leaves the defences as they stand, so they are reloaded only for the
  // other targets.
  if (BuildTargetOf(item) != BuildTarget::Stock) desk_.turn.ReloadDefences();
  PlaySound("ui/build");
}

ui::Nodes BuildPanel::Layout() {
  ui::Nodes items;
  // Counts from 1 up to and including the last item, to match the numbers that Item and the rules
  // expect.
  for (int item = 1; item <= kBuildItemCount; ++item) items.Add(Item(item));
  return ui::Dialog(
             "buildtitle", ui::CloseButton("BuildClose", [this] { Close(); }), ui::Grid(kColumns, items).Gap(14),
             ui::Row(ui::Image("icons/worker", 48),
                     ui::Label("buildActions", fmt::format("{} {}", Tr("freepeople"), desk_.Record().actions)).Bold())
                 .Centred())
      .Width(1800);
}

}  // namespace dunmere::classic
