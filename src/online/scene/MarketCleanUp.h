#pragma once

#include <string>
#include <vector>

#include "data/cloud/CloudClient.h"
#include "engine/routine/Routine.h"

namespace dunmere {

/// Takes the player's lots off the market, when his base is lost or reset. The scene's save runs its routine; after
/// it, `HasFailed` tells whether the cloud failed it, and then it stopped there and the base keeps its lots.
class MarketCleanUp {
 public:
  MarketCleanUp(CloudClient& cloud, KVMRJSON& base) : cloud_(cloud), base_(base) {}

  /// Removes each lot of the base's `mrkt` that is still on the market, and then empties the list.
  Routine CleanUpMarket();

  bool HasFailed() const { return hasFailed_; }
  const std::string& Error() const { return error_; }

 private:
  bool Succeeded(const CloudRequest& request);

  CloudClient& cloud_;
  KVMRJSON& base_;
  bool hasFailed_ = false;
  std::string error_;
};

}  // namespace dunmere
