#pragma once

#include "engine/Scene.h"
#include "shell/Carrier.h"
#include "shell/LoadingPanel.h"

namespace dunmere {

/// Stands between any two scenes, and opens the one that the loader's level type names.
class Loading : public Scene {
 public:
  explicit Loading(Carrier& carrier);

 private:
  Routine CountUp(std::string sceneName);
  void ChangeHead();

  const ZombieData& zdata_;
  const Ads& ads_;
  LoadingPanel panel_;
};

}  // namespace dunmere
