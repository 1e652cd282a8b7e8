/*
 * Runs the card house and the cup on one card game. Both check the deck before asking the player,
 * and mark the map's event as done when play begins, not when it ends. Each finished match comes
 * back through `CardsCupRoundComplete`, where the cup's state decides whether a next match, the
 * final payout or nothing follows.
 */
#include "online/raid/cards/RaidCards.h"

#include "online/raid/RaidHours.h"
#include "ui/Ui.h"

namespace dunmere {

// The callbacks and panels refer to `cup_`, which is declared before them and so is built first
// and destroyed last.
RaidCards::RaidCards(RaidContext& raid)
    : raid_(raid),
      cardGame_(raid.scene, [this](bool isRoundWinned) { CardsCupRoundComplete(isRoundWinned); }),
      cardaskPanel_(raid.scene.canvas, "cardaskPanel"),
      cardscupaskPanel_(raid.scene.canvas, cup_, raid.scene.kvmrjson,
                        {.changeDeposit = [this](float value) { CardsCupChangeDeposit(value); },
                         .start = [this] { CardsCupStart(); },
                         .close = [this] { cardscupaskPanel_.Close(); }}),
      cardscupNextPanel_(raid.scene.canvas, cup_, [this] { CardsCupNextRound(); }),
      cardscupCompletePanel_(raid.scene.canvas, cup_, [this] { CardsCupResultsClose(); }) {}

void RaidCards::OpenCards(int cardshouseID) {
  currentHouse_ = cardshouseID;
  if (!cardGame_.CheckCardPackCount()) return raid_.scene.WarningOpen(Tr("cardgmraiderr"));
  cardaskPanel_.Ask({.title = "cardhouse",
                     .text = "cardhouseask",
                     .picture = "raid/events/cards",
                     .yes = {"OpenCardsYes", [this] { OpenCardsYes(); }},
                     .no = {"OpenCardsNo", {}},
                     .isDangerous = false});
}

void RaidCards::OpenCardsYes() {
  disableEvent(RaidEvent::Cards, currentHouse_);
  // Ends any cup state, so that this match's result opens no cup panel.
  cup_.StartHouseMatch();
  cardGame_.OpenGame(false);
}

void RaidCards::CardsCupOpen(int cardshouseID) {
  if (!RaidHours::HasHour(raid_.scene.kvmrjson)) return raid_.scene.WarningOpen(Tr("raidnotime"));
  if (!cardGame_.CheckCardPackCount()) return raid_.scene.WarningOpen(Tr("cardgmraiderr"));
  currentHouse_ = cardshouseID;
  // Each opening starts from the lowest stake, set before the panel draws it.
  cup_.SetStake(CardsCup::kMinStake);
  cardscupaskPanel_.Open();
}

void RaidCards::CardsCupChangeDeposit(float value) { cup_.SetStake(value); }

void RaidCards::CardsCupStart() {
  // A refusal leaves the stake panel open and the event in place, so the player can choose a lower
  // stake.
  if (!cup_.Start(raid_.scene.kvmrjson)) return raid_.scene.WarningOpen(Tr("cupnodtl"));
  disableEvent(RaidEvent::CardsCup, currentHouse_);
  cardscupaskPanel_.Close();
  raid_.loadRes();
  cardGame_.OpenGame(false);
}

void RaidCards::CardsCupRoundComplete(bool isRoundWinned) {
  switch (cup_.RoundComplete(isRoundWinned)) {
    case CardsCup::Next::None: return;
    case CardsCup::Next::NextRound: return cardscupNextPanel_.Open();
    case CardsCup::Next::Complete: return cardscupCompletePanel_.Open();
  }
}

void RaidCards::CardsCupNextRound() {
  cardscupNextPanel_.Close();
  cardGame_.OpenGame(false);
}

void RaidCards::CardsCupResultsClose() {
  // Pays before the counters are refreshed and the data saved, so both include the prize.
  cup_.ResultsClose(raid_.scene.kvmrjson);
  cardscupCompletePanel_.Close();
  raid_.loadRes();
  raid_.scene.SaveDataAll();
}

}  // namespace dunmere
