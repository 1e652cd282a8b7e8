#pragma once

#include "engine/Scene.h"
#include "shell/Carrier.h"

namespace dunmere {

/// Stands between any two scenes, and opens the one that the loader's level type names.
class Loading : public Scene {
 public:
  explicit Loading(Carrier& carrier);
};

}  // namespace dunmere
