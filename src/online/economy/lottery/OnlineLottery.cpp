/*
 * Draws the lottery booth and carries one round from stake to prize. Layout shows either the booth
 * or the stake choice, and PlayLottery takes the tickets, closes this panel and hands over to the
 * wheel. The wheel calls back with the slot it stopped at, OpenLotteryWin pays the prize out and
 * shows it, and closing the prize leads to OpenLottery again. Tickets and kills live in the
 * scene's save record, which LotteryRules changes and the layouts read afresh.
 */
#include "online/economy/lottery/OnlineLottery.h"

#include "online/items/ItemWidgets.h"
#include "ui/Ui.h"

namespace dunmere {

using namespace ui;

namespace {

constexpr float kWidth = 1240;

/// That many tickets, fanned out like a hand of cards.
Box TicketFan(int count) {
  Nodes tickets;
  for (int i = 0; i < count; ++i) {
    // Distance from the middle of the fan: three tickets get -1, 0 and 1, two get -0.5 and 0.5.
    // The sideways shift and the turn follow its sign, while the squared shift is equal at both
    // ends. Three tickets are thus turned by -54, -40 and -26 degrees.
    const float place = static_cast<float>(i) - static_cast<float>(count - 1) / 2;
    tickets.Add(Image(ItemIcon(Item::Tickets), 170).Shift(34 * place, 5 * place * place).Animate([place](float) {
      return Pose{.rotation = 14 * place - 40};
    }));
  }
  return Stack(tickets).Height(220);
}

}  // namespace

OnlineLottery::OnlineLottery(SceneContext& scene, ItemPopups& popups)
    : Panel(scene.canvas, "lotteryPanel"),
      scene_(scene),
      popups_(popups),
      wheel_(scene, [this](const OnlineLotteryItem& slot) { OpenLotteryWin(slot); }),
      win_(scene, [this] { OpenLottery(); }) {}

// Kills are turned into tickets before the panel opens, so that the booth shows the new counts.
// The flag is reset because PlayLottery closes the panel while the stakes are still showing.
void OnlineLottery::OpenLottery() {
  LotteryRules::ConvertKills(scene_.kvmrjson);
  isChoosingStake_ = false;
  Open();
}

void OnlineLottery::PlayLottery(int playTickets) {
  // A refused stake leaves the panel open, and the wheel never appears without payment.
  if (!LotteryRules::PayStake(scene_.kvmrjson, playTickets)) return;
  Close();
  wheel_.Show(playTickets);
}

void OnlineLottery::OpenLotteryWin(const OnlineLotteryItem& slot) {
  // The prize is settled here, before sound or popup, which only report it.
  const LotteryWin win = LotteryRules::Pay(scene_.kvmrjson, slot, scene_.tables.cardData, scene_.random);
  PlaySound(std::holds_alternative<Blank>(win) ? "lottery/blank" : "ui/reward");
  // A scheme is shown by the shared item popup instead of the win panel, so it needs its own way
  // back to OpenLottery.
  if (const Goods* goods = std::get_if<Goods>(&win); goods && goods->item == Item::Scheme) {
    popups_.SchemeInfoOpen(goods->gun.gun, false, [this] { OpenLottery(); });
  } else {
    win_.Show(win);
  }
  scene_.SaveDataAll();
}

Nodes OnlineLottery::Layout() { return isChoosingStake_ ? Stakes() : Booth(); }

// The play button asks only about the first of kStakes, so that has to be the smallest, or the
// button would stay disabled for a player who could pay another.
Nodes OnlineLottery::Booth() {
  const KVMRJSON& base = scene_.kvmrjson;
  const std::string killsLeft = std::to_string(LotteryRules::kKillsPerTicket - base.ticz);
  return Dialog(
             "lottotitle", CloseButton("CloseLottery", [this] { Close(); }),
             Row(Stack(Image("lottery/booth", 520, 544)).On(Surface::Steel),
                 Column(Column(Caption("lottoyours").Bold(),
                               ItemAmount("ticketsCount", Item::Tickets, base.tic, false, 130))
                            .Align(kCentre)
                            .Gap(0)
                            .On(Surface::Card),
                        Label("lotteryZtoticket", Tr("olottozmb") + "\n" + killsLeft + " " + Tr("ozombie")).Centred(),
                        Row(Image("icons/zombie", 72),
                            Bar("lotteryKills", static_cast<float>(base.ticz), LotteryRules::kKillsPerTicket).Grow(),
                            Image(ItemIcon(Item::Tickets), 72)),
                        Spacer(),
                        Button("lotteryPlayButton", "lottoplay", [this] { isChoosingStake_ = true; })
                            .Primary()
                            .Enabled(LotteryRules::CanPayStake(base, LotteryRules::kStakes.front())))
                     .Gap(24)
                     .Grow())
                 .Gap(32)
                 .Stretch())
      .Width(kWidth);
}

Nodes OnlineLottery::Stakes() {
  Nodes stakes;
  for (const int stake : LotteryRules::kStakes) {
    // The number is part of the button's name and of the text key, so a stake of 3 needs a text
    // called "lottostake3".
    const std::string number = std::to_string(stake);
    Box offer = Column(TicketFan(stake), Label("×" + number).Size(64).Bold().Centred(),
                       Caption("lottostake" + number).Size(kSmallText + 2).Centred().Height(112));
    stakes.Add(Button("lottery" + number + "Tickets", offer.Gap(4).Fill(), [this, stake] { PlayLottery(stake); })
                   .Paper()
                   .Enabled(LotteryRules::CanPayStake(scene_.kvmrjson, stake))
                   .Animate(RiseIn(0.03f * static_cast<float>(stake))));
  }
  return Dialog("lottostake", {}, Grid(Count(LotteryRules::kStakes), stakes),
                Row(Button("CloseLotteryTickets", "uiback", [this] { isChoosingStake_ = false; }).Cancels().Width(320),
                    Spacer(), ItemAmount("ticketsCount", Item::Tickets, scene_.kvmrjson.tic, false, 80)))
      .Width(kWidth)
      .Named("lotteryTicketsPanel");
}

}  // namespace dunmere
