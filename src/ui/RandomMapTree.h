#pragma once

#include <span>

#include "core/Random.h"
#include "ui/Widget.h"

namespace dunmere::ui {

/// Scatters the trees of a map, so that it looks a little different on each visit. Call it once, as the scene starts.
inline void RandomMapTree(std::span<Pose> trees, Random& decoration) {
  constexpr float kScatter = 15;
  for (Pose& tree : trees) {
    tree.offset += decoration.InsideUnitSphere() * kScatter;
    tree.scale = decoration.Range(0.81f, 1.11f);
  }
}

}  // namespace dunmere::ui
