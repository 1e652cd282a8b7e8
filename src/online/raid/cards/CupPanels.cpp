/*
 * Draws the three dialogs of a cup: choosing the stake, going on to the next match, and the end.
 * They read stake and wins from one shared `CardsCup` and change nothing themselves; each button
 * or slider move goes out through a callback. The same row of three payouts appears in each, with
 * those already reached marked.
 */
#include "online/raid/cards/CupPanels.h"

#include "online/items/ItemWidgets.h"
#include "ui/Ui.h"

namespace dunmere {
namespace {

using namespace ui;

constexpr float kCupPicture = 220;

/// One payout of the table: the wins it takes and the details it pays.
Box Prize(int wins, int stake, bool isReached = false) {
  // The number of wins picks the caption and ends the item's name, so 2 gives `cardscupPrize2`.
  return Column(Caption(wins == 1   ? "cardscupwin1"
                        : wins == 2 ? "cardscupwin2"
                                    : "cardscupwin3")
                    .Bold()
                    .OneLine(),
                ItemAmount("cardscupPrize" + std::to_string(wins), Item::Details, CardsCup::Payout(stake, wins)))
      .Gap(6)
      .Centred()
      .On(isReached ? Surface::Card : Surface::Well)
      .Pad(16, 12)
      .Grow();
}

/// A line of a panel: what it tells, and its figure at the right.
Box Line(std::string code, Nodes value) {
  return Row(Caption(std::move(code)).Bold().OneLine().Grow(), std::move(value));
}

/// The cup beside what a panel says.
template <class... Body>
Box WithCup(Body&&... body) {
  // The body's parts are stacked in one column, which takes the width that the picture leaves.
  return Row(Image("raid/events/cup", kCupPicture).Named("cupIcon"), Column(std::forward<Body>(body)...).Gap(18).Grow())
      .Gap(28);
}

// Reached prizes add up: after 2 wins the first and second are marked and the third is not. With 0
// wins, as on the stake panel, none is.
Box Prizes(const CardsCup& cup, int wins) {
  return Row(Prize(1, cup.Stake(), wins >= 1), Prize(2, cup.Stake(), wins >= 2), Prize(3, cup.Stake(), wins >= 3))
      .Gap(16);
}

}  // namespace

// The cup and the base are held by reference, so both must outlive the panel.
CupStakePanel::CupStakePanel(Canvas& canvas, const CardsCup& cup, const KVMRJSON& base, Actions actions)
    : Panel(canvas, "cardscupaskPanel"), cup_(cup), base_(base), actions_(std::move(actions)) {}

Nodes CupStakePanel::Layout() {
  // The slider gives fractions while the stake is whole, so the click sounds only when the stake
  // itself changes. Moving from 3.2 to 3.8 stays at 3 and is silent; reaching 4 clicks.
  const auto change = [this](float value) {
    const int before = cup_.Stake();
    actions_.changeDeposit(value);
    if (cup_.Stake() != before) PlaySound("ui/click");
  };
  return Dialog("cardscup", CloseButton("CardsCupClose", actions_.close),
                WithCup(Caption("cardscuptext"),
                        Row(Caption("cardscupstake").Bold().OneLine(),
                            Slider("cardscupDepositSlider", static_cast<float>(cup_.Stake()), change)
                                .Range(CardsCup::kMinStake, CardsCup::kMaxStake)
                                .Grow(),
                            ItemCost("cardscupDepositText", Item::Details, cup_.Stake(), base_))
                            .Gap(16)
                            .On(Surface::Well)
                            .Pad(20, 12),
                        Label(Tr("stnkdetails", {std::to_string(base_.dtl)})).Note().Right(), Prizes(cup_, 0)),
                ButtonRow(Button("CardsCupStart", "cardscupstart", actions_.start).Primary()))
      .Width(1200);
}

CupNextPanel::CupNextPanel(Canvas& canvas, const CardsCup& cup, Action nextRound)
    : Panel(canvas, "cardscupNextPanel"), cup_(cup), nextRound_(std::move(nextRound)) {}

Nodes CupNextPanel::Layout() {
  // No close button is passed here: the one button leads to the next match.
  return Dialog("cardscupnext", {},
                WithCup(Line("cardscupwins", Label("cardscupCurrentWins", std::to_string(cup_.Wins())).Heading()),
                        Line("cardscupsecured", ItemAmount("cardscupGuaranteedPrize", Item::Details, cup_.Secured())),
                        Caption("cardscupnexttext"), Prizes(cup_, cup_.Wins())),
                ButtonRow(Button("CardsCupNextRound", "cardscupnextround", nextRound_).Primary()))
      .Width(1200);
}

CupCompletePanel::CupCompletePanel(Canvas& canvas, const CardsCup& cup, Action resultsClose)
    : Panel(canvas, "cardscupCompletePanel"), cup_(cup), resultsClose_(std::move(resultsClose)) {}

Nodes CupCompletePanel::Layout() {
  // Wins and payout are read from the cup, so it must not be settled before this panel is done
  // with; settling sets the wins back to 0. A cup with a stake of 4 that is lost after two wins
  // shows 8 details, and the text for a won cup, because any win counts.
  return Dialog("cardscupend", {},
                WithCup(Line("cardscupwins", Label("cardscupTotalWins", std::to_string(cup_.Wins())).Heading()),
                        Line("cardscupprize", ItemAmount("cardscupTotalPrize", Item::Details, cup_.Secured())),
                        Caption(cup_.Wins() > 0 ? "cardscupendwon" : "cardscupendlost"), Prizes(cup_, cup_.Wins())),
                ButtonRow(Button("CardsCupResultsClose", "cardscuptake", resultsClose_).Primary()))
      .Width(1000);
}

}  // namespace dunmere
