#include "apps/game/Game.h"

#include "apps/game/Scenes.h"
#include "core/Folders.h"

namespace dunmere {
namespace {

Host Prepared(Host host, const SceneTable& scenes) {
  OrFatal(PrepareDataFolder(host.dataFolder));
  host.hasScene = scenes.has;
  return host;
}

}  // namespace

Game::Game(Host host, Audio::Output sound, std::uint64_t seed, Vec2 screenSize, SceneTable scenes)
    : engine(host.assetFolder, sound, seed),
      canvas(engine),
      carrier(engine, canvas, Prepared(std::move(host), scenes)),
      scenes_(scenes) {
  engine.screenSize = screenSize;
  engine.atlases.allowsPreloading = !carrier.host.isSandboxed;
  OpenScene(std::string(scenes_.first));
}

void Game::Frame(std::span<const InputEvent> events) {
  engine.time.BeginFrame();
  carrier.cloud.Poll();
  for (const InputEvent& event : events) Dispatch(event);
  if (engine.IsQuitting()) return;
  if (!engine.IsChangingScene()) scene_->Update();
  canvas.Update();
  if (std::optional<std::string> next = engine.TakeNextScene()) OpenScene(std::move(*next));
  if (carrier.radio) carrier.radio->Update(Time::kFrameSeconds);
  engine.audio.Update(Time::kFrameSeconds);
}

void Game::Dispatch(const InputEvent& event) {
  if (event.kind == InputEvent::Kind::CloseWindow) {
    // A scene that is on its way out has saved what it should.
    if (!engine.IsChangingScene() && !engine.IsQuitting()) scene_->OnWindowClose();
    engine.Quit();
  } else if (engine.IsChangingScene() || canvas.HandleEvent(event)) {
    return;
  } else if (event.IsPointer()) {
    scene_->world.HandlePointer(event);
  } else if (event.kind == InputEvent::Kind::KeyDown && event.key == Key::Escape) {
    scene_->OnBack();
  }
}

void Game::OpenScene(std::string name) {
  scene_.reset();
  engine.time.BeginScene();
  engine.audio.SetListenerX(0);
  sceneName_ = std::move(name);
  scene_ = scenes_.make(sceneName_, carrier);
  // Its objects start now, so that its first picture is not an empty one.
  scene_->world.StartNewObjects();
}

const DrawList& Game::Draw() {
  engine.fonts.Tidy();
  picture_.Reset(engine.screenSize);
  // A panel that covers the window, such as the card table, hides the whole world.
  if (!canvas.HidesWorld()) scene_->world.Draw(picture_);
  canvas.Draw(picture_);
  return picture_;
}

}  // namespace dunmere
