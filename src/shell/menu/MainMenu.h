#pragma once

#include "engine/Scene.h"
#include "shell/Carrier.h"

namespace dunmere {

class MainMenu : public Scene {
 public:
  explicit MainMenu(Carrier& carrier) : Scene(carrier.engine) { carrier.loader.ClearKVMRJSON(); }
};

}  // namespace dunmere
