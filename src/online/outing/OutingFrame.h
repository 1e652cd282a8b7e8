#pragma once

#include "engine/audio/AudioSource.h"
#include "online/combat/Arena.h"
#include "online/items/ItemPopups.h"
#include "online/outing/OutingEnd.h"
#include "online/outing/OutingResultPanel.h"
#include "online/scene/SceneSkeleton.h"
#include "scenery/Weather.h"

namespace dunmere {

/// Whether quitting or closing the window saves: not a base with nobody left, which waits for the answer to the
/// second chance.
inline bool SavesOnQuit(const SceneContext& scene) { return !scene.kvmrjson.ppl.empty(); }

/// What every outing stands on: the record from the last scene or the file, the base that a second chance goes back
/// to, the arena of its fight wired to the scene, its weather and music, its result and its end, and the way home.
class OutingFrame : public OutingScene {
 public:
  OutingFrame(SceneSkeleton& scene, Backdrop& sky, WeatherOptions weather);
  /// Under a sky that never rains.
  explicit OutingFrame(SceneSkeleton& scene);
  OutingFrame(const OutingFrame&) = delete;
  OutingFrame& operator=(const OutingFrame&) = delete;

  SceneSkeleton& skeleton;
  SceneContext& scene;
  AudioSource music;
  Arena arena;
  ItemPopups popups;
  OutingResultPanel result;
  OutingEnd end{*this};
  /// The scene's accounting of an outing, for its end.
  std::function<Settlement(bool isWin)> settle = [](bool) { return Settlement{}; };
  /// The result's title, when the scene words a win and a loss apart.
  std::function<std::string(bool isWin)> resultTitle;

  /// Once the record is there: `prepare`, then the copy for a second chance is taken, then `begin`.
  void Start(std::function<void()> prepare, std::function<void()> begin);
  void PlayMusic(std::string clip);
  /// Saves, and leaves for the base.
  void GoHome();

  void MarkOver() override { arena.isOver = true; }
  Settlement Settle(bool isWin) override { return settle(isWin); }
  void ShowResult(const Settlement& lines, bool isWin) override;
  bool HasSurvivors() const override { return !scene.kvmrjson.ppl.empty(); }
  void EveryoneDied() override { skeleton.gameOver.EveryoneDied(); }
  void Save() override { scene.SaveDataOffline(); }
};

}  // namespace dunmere
