#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/cloud/CloudClient.h"
#include "data/files/OnlineJSON.h"
#include "engine/routine/Routine.h"
#include "online/economy/market/MarketItems.h"

namespace dunmere {

/// The market on the cloud: the pages of lots on sale, the player's own lots, and the commits that list, buy, cancel
/// and collect a lot, each written together with the base. The market's panels run its routines and show what came of
/// them: after each, `LastOutcome` tells how it ended, and `Error` holds the cloud's message when the cloud failed it.
/// Each panel has its own, so that the outcome of one panel's routine is never another's.
class MarketTrades {
 public:
  enum class Outcome {
    Done,
    NoGoods,  ///< The base no longer holds what the lot offers.
    NoPay,    ///< The base no longer holds what the lot asks.
    Missing,  ///< The lot is gone.
    Sold,     ///< Someone else bought it first.
    Failed,   ///< The cloud failed: see `Error`.
  };

  MarketTrades(CloudClient& cloud, KVMRJSON& base, OnlineJSON& json) : cloud_(cloud), base_(base), json_(json) {}

  /// The page of lots on sale after lot key `after`, or the first with none; of one item, or with `filter` empty of
  /// all.
  Routine ReadPage(std::string filter, std::string after);
  const db::Snapshot& Page() const { return page_; }

  /// The player's own lots, by the keys in the base. The key of a lot that is gone is dropped, and one that fails to
  /// read is kept and counts. A key that leads to another lot calls `onForeignLot`.
  Routine ReadMyLots();
  std::vector<OnlineMarketMyItem> TakeMyLots() { return std::move(myLots_); }
  std::function<void()> onForeignLot;

  /// Puts the lot on sale: the goods leave the base, which keeps the new lot's key.
  Routine List(OnlineMarket lot);
  /// Buys the lot: the payment leaves the base and the goods come in.
  Routine Buy(std::string lotId, OnlineMarket lot);
  /// Takes back an unsold lot's goods, or collects a sold lot's payment; either way the lot is closed.
  Routine Cancel(std::string lotId, OnlineMarket lot);
  Routine Collect(std::string lotId, OnlineMarket lot);

  Outcome LastOutcome() const { return outcome_; }
  const std::string& Error() const { return error_; }

 private:
  /// The outcome of a cloud request: false, with the error kept, if it failed.
  bool Succeeded(const CloudRequest& request);
  /// Closes the lot if it still has the status expected, and saves the changed base with it.
  Routine Settle(std::string lotId, int expectedStatus, KVMRJSON changed);
  void Keep(KVMRJSON changed);
  /// The base becomes `changed` only if the lot was claimed.
  void Claimed(MarketClaimResult result, KVMRJSON changed);

  CloudClient& cloud_;
  KVMRJSON& base_;
  OnlineJSON& json_;
  db::Snapshot page_;
  std::vector<OnlineMarketMyItem> myLots_;
  Outcome outcome_ = Outcome::Done;
  std::string error_;
};

}  // namespace dunmere
