#include "online/scene/OnlineScene.h"

namespace dunmere {

OnlineScene::OnlineScene(Carrier& carrier, PauseOptions options)
    : FramedScene(carrier, std::make_unique<SceneContext>(carrier)), context(static_cast<SceneContext&>(frame)) {
  pause.operations = RecordOperations(context, std::move(options));
}

}  // namespace dunmere
