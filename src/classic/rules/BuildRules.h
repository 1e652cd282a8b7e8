#pragma once

#include <optional>
#include <string>

#include "data/classic/KVMRXML.h"

// The twelve things the home can build by night, one action each.

namespace dunmere::classic {

inline constexpr int kBuildItemCount = 12;

struct BuildPrice {
  int wood = 0, stone = 0, metal = 0, food = 0;
  bool operator==(const BuildPrice&) const = default;
};

/// Items are numbered from 1, as on the panel.
BuildPrice BuildPriceOf(int item);
/// Whether its button is enabled: an action is left and the stock covers the price.
bool CanBuild(const KVMRXML& record, int item);
/// The warning that refuses an affordable item, or none.
std::optional<std::string> BuildRefusal(const KVMRXML& record, int item);

enum class BuildResult { Built, Refused, Unaffordable };
/// Pays and builds. A barricade or spikes replace the old ones at the new kind's full health.
BuildResult Build(KVMRXML& record, int item);

/// What the item changes in the home: the barricade or the spikes, so their actor is rebuilt.
enum class BuildTarget { Stock, Barricade, Spikes };
BuildTarget BuildTargetOf(int item);

}  // namespace dunmere::classic
