#pragma once

#include <string>
#include <vector>

#include "data/cloud/CloudClient.h"
#include "engine/routine/Routine.h"
#include "online/scene/LastCloudOutcome.h"

namespace dunmere {

/// Takes the player's lots off the market, when his base is lost or reset. The scene's save runs its routine; after
/// a failure the base keeps its lots.
class MarketCleanUp : public LastCloudOutcome {
 public:
  MarketCleanUp(CloudClient& cloud, KVMRJSON& base) : cloud_(cloud), base_(base) {}

  /// Removes each lot of the base's `mrkt` that is still on the market, and then empties the list.
  Routine CleanUpMarket();

 private:
  CloudClient& cloud_;
  KVMRJSON& base_;
};

}  // namespace dunmere
