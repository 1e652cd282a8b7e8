/*
 * Trades stock or a stored gun for other stock. The panel keeps three list positions, give_,
 * which_ and want_, and Offer turns them into the terms the rules understand. Layout uses that
 * offer for the shown return and the button's state, and MakeChange builds it again on the press,
 * so both judge the choice in the same way. The meaning of which_ hangs on give_: a place among
 * the counts, or among the tradable guns.
 */
#include "classic/home/TradePanel.h"

#include <fmt/core.h>

#include "core/Locale.h"
#include "ui/Ui.h"

namespace dunmere::classic {
namespace {

constexpr std::array<const char*, 8> kTradeIcons = {"icons/food",  "icons/water",   "icons/wood",    "icons/stone",
                                                    "icons/metal", "icons/medkits", "icons/bullets", "icons/gun"};
constexpr float kSideWidth = 500;

std::vector<ui::Choice> StockChoices(int count) {
  std::vector<ui::Choice> choices;
  // Codes and icons are paired by position, so both arrays must keep the same order, and count may
  // not pass the eight icons.
  for (int i = 0; i < count; ++i) choices.push_back({.text = Tr(kTradeCodes[i]), .picture = kTradeIcons[i]});
  return choices;
}

}  // namespace

void TradePanel::ChangeOpen() {
  give_ = which_ = want_ = 0;
  Open();
}

std::optional<TradeOffer> TradePanel::Offer() const {
  // For stock, which_ goes to the rules as it is, a position in the list of counts and not the
  // count itself.
  if (give_ != kGiveGun) return TradeOffer{.give = give_, .which = which_, .want = want_};
  const std::vector<int> stored = TradableGuns(desk_.Record());
  if (stored.empty()) return std::nullopt;
  // For a gun, the position becomes an index into the record's guns. With guns 2 and 5 tradable,
  // position 1 gives 5. A position left too high by a shorter list falls back to the last gun, so
  // 3 gives 5 as well.
  return TradeOffer{
      .give = give_, .which = stored[static_cast<std::size_t>(std::min(which_, Count(stored) - 1))], .want = want_};
}

void TradePanel::ChangeOnChange(int give) {
  give_ = give;
  // The second list changes its contents with the kind given, so an old position would point at
  // something else.
  which_ = 0;
}

ui::Nodes TradePanel::CountDrop() {
  std::vector<ui::Choice> choices;
  if (give_ != kGiveGun) {
    for (const int count : kTradeCounts) choices.push_back({.text = std::to_string(count)});
  } else {
    for (const int index : TradableGuns(desk_.Record())) {
      const Guns& gun = desk_.Record().guns[static_cast<std::size_t>(index)];
      const GunSpecs& row = desk_.tables.gunsData[gun.Gun];
      choices.push_back({.text = fmt::format("{} {} {}", Tr(row.gunName), Tr("lvl"), gun.Lvl), .picture = row.icon});
    }
    // With no gun to give, a note takes the dropdown's place; Offer is empty in the same case.
    if (choices.empty()) return ui::Caption("tradenoguns").Note().Centred().Named("tradenoguns");
  }
  return ui::Dropdown("ourcountDrop", "yougive", std::move(choices), which_, [this](int i) { which_ = i; });
}

void TradePanel::MakeChange() {
  const std::optional<TradeOffer> offer = Offer();
  // The offer is tested before it is read, and a trade the rules turn down leaves the choices as
  // they were, without a sound.
  if (!offer || !classic::MakeTrade(desk_.Record(), *offer)) return;
  // The traded gun leaves the list and the positions after it shift, so the choice goes back to
  // the first. A stock trade keeps its choice and can be repeated.
  if (give_ == kGiveGun) which_ = 0;
  desk_.Changed();
  PlaySound("ui/coins");
}

ui::Nodes TradePanel::Layout() {
  const KVMRXML& record = desk_.Record();
  const std::optional<TradeOffer> offer = Offer();
  // Without an offer the return shows as 0, and the trade button below is disabled.
  const int brings = offer ? TradeReturn(record, *offer) : 0;
  // This list has one entry more than the other, for the gun: it can be given but not asked for.
  ui::Box give = ui::Column(ui::Caption("yougive").Bold().Centred(),
                            ui::Dropdown("ourDrop", "yougive", StockChoices(kStockCount + 1), give_,
                                         [this](int i) { ChangeOnChange(i); }),
                            CountDrop())
                     .Gap(12)
                     .On(ui::Surface::Card)
                     .Pad(16)
                     .Width(kSideWidth);
  ui::Box get =
      ui::Column(ui::Caption("youget").Bold().Centred(),
                 ui::Dropdown("otherDrop", "youget", StockChoices(kStockCount), want_, [this](int i) { want_ = i; }),
                 ui::Row(ui::Image(kTradeIcons[static_cast<std::size_t>(want_)], 64),
                         ui::Label("changeCount", std::to_string(brings)).Size(56).Bold().OneLine())
                     .Centred()
                     .Gap(12))
          .Gap(12)
          .On(ui::Surface::Card)
          .Pad(16)
          .Width(kSideWidth);
  return ui::Dialog(
             "basetrader", ui::CloseButton("ChangeClose", [this] { Close(); }),
             ui::Row(std::move(give), ui::Image("ui/right", 64), std::move(get)).Gap(16).Centred(),
             ui::Row(ui::Label("changeActions", fmt::format("{} {}", Tr("freepeople"), record.actions)).Bold().Grow(),
                     ui::Button("changemakeButton", "trademake", [this] { MakeChange(); })
                         .Icon("icons/trader")
                         .Primary()
                         .Enabled(offer && CanTrade(record, *offer)))
                 .Gap(24))
      .Width(1400);
}

}  // namespace dunmere::classic
