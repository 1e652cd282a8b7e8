#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "core/Random.h"
#include "data/records/KVMRJSON.h"

namespace dunmere {

struct Names;

/// One step of the trailer's base being built, click by click.
struct TrailerStep {
  enum class Kind { People, Fence, Room, Verstak, Zagon, Generator, Safe };

  Kind kind;
  float x = 0, y = 0;
  int look = 0;
  GunType gun = GunType::AK47;
  FenceType fence = FenceType::Mina;
  /// The snapshot written after it, 1 to 4; 0 for none.
  int snapshot = 0;
};

/// The pose in which a survivor of the trailer holds his gun: as the bot builder's survivors do, and the blades and
/// clubs too; none, `kEmptyHands`, from the flamethrower on.
int TrailerPose(GunType gun);

/// The survivor who stands there from the start, before snapshot 1.
TrailerStep TrailerOpening();
/// The 26 steps, in the order of the clicks.
std::span<const TrailerStep> TrailerSteps();

inline constexpr int kTrailerSnapshots = 4;

/// A base of snapshot `n`, with its own stock, and with the survivors and defences that stand in the scene: each
/// survivor with a new id and name and his gun at full condition, each defence at full health, whatever the placed one
/// holds. The trader's stock is drawn for the day.
KVMRJSON TrailerSnapshot(int n, std::span<const OnlinePeople> figures, std::span<const OnlineGuns> guns,
                         std::span<const OnlineFences> fences, const Names& names, Random& random);

/// "Trailer/kvmrtrailerN.data" of the data folder.
std::string TrailerSnapshotName(int n);

}  // namespace dunmere
