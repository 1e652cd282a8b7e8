/*
 * Wires an outing's fight to its scene and carries the outing from the loaded record to the result
 * and the way home. The constructor hands the arena callbacks into the scene's context and speed,
 * so the scene must outlive the frame. `Start` opens the outing and `OutingEnd` calls back for the
 * result.
 */
#include "online/outing/OutingFrame.h"

#include "core/Locale.h"

namespace dunmere {

OutingFrame::OutingFrame(SceneSkeleton& scene, Backdrop& sky, WeatherOptions weather) : OutingFrame(scene) {
  scene.world.Spawn<Weather>(sky, weather);
}

OutingFrame::OutingFrame(SceneSkeleton& scene)
    : skeleton(scene),
      scene(scene.context),
      music(scene.context.engine.audio, scene.context.engine.audio.music),
      arena(scene.world, scene.context.kvmrjson, scene.context.tables),
      popups(scene.context),
      result(scene.context.canvas, scene.context.tables, &popups) {
  SceneContext& context = scene.context;
  arena.loadRes = [&context] { context.LoadRes(); };
  arena.warningOpen = [&context](std::string message) { context.WarningOpen(std::move(message)); };
  arena.saveDataAll = [&context] { context.SaveDataAll(); };
  arena.lostConnectionOpen = [&context] { context.LostConnectionOpen(Tr("lostconnection")); };
  arena.slowMotion = [&scene] { scene.speed.SlowMotion(); };
  arena.defaultSpeed = [&scene] { scene.speed.DefaultSpeed(); };
}

void OutingFrame::Start(std::function<void()> prepare, std::function<void()> begin) {
  scene.LoadRecord([this, prepare = std::move(prepare), begin = std::move(begin)] {
    prepare();
    // Taken after `prepare` and before `begin`, so the copy holds what `prepare` changed and
    // nothing that the outing itself does.
    skeleton.gameOver.RememberBase();
    begin();
  });
}

void OutingFrame::PlayMusic(std::string clip) {
  music.loop = true;
  music.SetClip(std::move(clip));
  music.Play();
}

void OutingFrame::ShowResult(const Settlement& lines, bool isWin) {
  // Must come before `SetTitle`, since it puts the default title back.
  result.Clear();
  if (resultTitle) result.SetTitle(resultTitle(isWin));
  result.Add(lines);
  scene.LoadRes();
  scene.engine.audio.PlayOneShot(isWin ? "ui/reward" : "ui/warning");
  result.Open();
}

void OutingFrame::GoHome() {
  if (!scene.offlineMode) return scene.DataSaveWithLoading(LevelType::OnlineHome, false);
  // Offline, a failed save keeps the player here.
  if (scene.SaveDataOffline()) scene.carrier.OpenWithAds(LevelType::OfflineHome);
}

}  // namespace dunmere
