#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/records/KVMRJSON.h"
#include "data/records/OnlineMarket.h"
#include "data/records/OnlineUser.h"
#include "database/protocol/Messages.h"
#include "database/protocol/Snapshot.h"

namespace dunmere {

enum class MarketClaimResult {
  Claimed,      ///< The change was made.
  OtherStatus,  ///< The lot has another status than expected; nothing changed.
  Missing,      ///< There is no such lot; nothing changed.
};

/// A record with the key it is stored under: a user id or an offer id.
template <class Record>
struct Keyed {
  std::string key;
  Record record;
};

/// How one operation of `CloudClient` went.
struct CloudOutcome {
  bool isWorking = true;
  bool haveErrors = false;
  std::string errorMessage;           ///< For the player, in the current language.
  db::Error error = db::Error::None;  ///< What `errorMessage` words for the player.
  db::Snapshot snapshot;              ///< What a read found.
  std::string pushID;                 ///< The key of a new lot or chat, known from the start.
  MarketClaimResult claimResult = MarketClaimResult::Missing;

  /// The snapshot as a record that has passed the entry check; nothing when it is missing or unreadable.
  std::optional<KVMRJSON> Base() const;
  std::optional<OnlineUser> Profile() const;
  std::optional<OnlineMarket> Lot() const;

  /// The snapshot's children in their order, without the unreadable ones. `snapshot.children` has them all.
  std::vector<Keyed<OnlineUser>> Profiles() const;
  std::vector<Keyed<OnlineMarket>> Lots() const;

  /// After `GetVersion`. 0, which every version passes, when the node is missing or not a number.
  float MinimumVersion() const;
};

/// A handle to one operation; its copies share the outcome. Dropping it does not cancel anything.
///
///     const CloudRequest save = co_await cloud.CreateKVMRData(base);
///     if (save->haveErrors) ShowLostConnection(save->errorMessage);
class CloudRequest {
 public:
  explicit CloudRequest(std::shared_ptr<const CloudOutcome> outcome) : outcome_(std::move(outcome)) {}

  bool IsDone() const { return !outcome_->isWorking; }
  const CloudOutcome* operator->() const { return outcome_.get(); }

 private:
  std::shared_ptr<const CloudOutcome> outcome_;
};

}  // namespace dunmere
