#include "shell/Loading.h"

namespace dunmere {

Loading::Loading(Carrier& carrier) : Scene(carrier.engine) {
  const LevelInfo& level = InfoOf(carrier.loader.leveltype);
  carrier.loader.offlineMode = level.offlineMode.value_or(carrier.loader.offlineMode);
  carrier.engine.time.scale = 1;
  carrier.engine.LoadScene(std::string(level.sceneName));
}

}  // namespace dunmere
