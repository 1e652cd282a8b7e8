#pragma once

#include "online/cards/CardGame.h"
#include "online/raid/RaidContext.h"
#include "online/raid/cards/CupPanels.h"
#include "online/raid/map/RaidEvents.h"
#include "online/scene/QuestionPanel.h"

namespace dunmere {

/// The card games of a raid's map. A card house plays one match for a trophy, and needs no raid action. The cup plays
/// up to three for a stake; it needs a raid action and spends none. Each event is done with once it is played.
class RaidCards {
 public:
  explicit RaidCards(RaidContext& raid);

  /// The map's event of this kind and id is done with.
  std::function<void(RaidEvent, int houseID)> disableEvent = [](RaidEvent, int) {};

  /// The card house's button: checks the deck and asks whether to play.
  void OpenCards(int cardshouseID);
  void OpenCardsYes();
  /// The cup's button: checks the night and the deck, and offers the stake.
  void CardsCupOpen(int cardshouseID);
  void CardsCupChangeDeposit(float value);
  /// Takes the stake and plays the first match; refused with too few details.
  void CardsCupStart();
  /// Told by the card game after every match of the raid.
  void CardsCupRoundComplete(bool isRoundWinned);
  void CardsCupNextRound();
  /// Pays what the cup has won and saves, staying in the raid.
  void CardsCupResultsClose();

  const CardsCup& Cup() const { return cup_; }
  CardGame& Game() { return cardGame_; }

 private:
  RaidContext& raid_;
  int currentHouse_ = 0;
  CardsCup cup_;
  CardGame cardGame_;
  QuestionPanel cardaskPanel_;
  CupStakePanel cardscupaskPanel_;
  CupNextPanel cardscupNextPanel_;
  CupCompletePanel cardscupCompletePanel_;
};

}  // namespace dunmere
