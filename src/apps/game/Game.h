#pragma once

#include <span>

#include "apps/game/Scenes.h"
#include "engine/Scene.h"
#include "shell/Carrier.h"

namespace dunmere {

/// The whole game, one frame at a time, with no window and no pace of its own. It starts in the table's first scene,
/// which for the game is the main menu.
class Game {
 public:
  Game(Host host, Audio::Output sound, std::uint64_t seed, Vec2 screenSize, SceneTable scenes = GameScenes());

  Engine engine;
  ui::Canvas canvas;
  Carrier carrier;

  void Frame(std::span<const InputEvent> events);
  /// Good until the next call.
  const DrawList& Draw();

  Scene& CurrentScene() { return *scene_; }
  const std::string& SceneName() const { return sceneName_; }

 private:
  void Dispatch(const InputEvent& event);
  void OpenScene(std::string name);

  SceneTable scenes_;
  DrawList picture_{Vec2{}};
  std::string sceneName_;
  std::unique_ptr<Scene> scene_;
};

}  // namespace dunmere
