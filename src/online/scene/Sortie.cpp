#include "online/scene/Sortie.h"

namespace dunmere {

LevelType LevelOf(Sortie sortie, bool offlineMode) {
  switch (sortie) {
    case Sortie::Raid: return offlineMode ? LevelType::OfflineRaid : LevelType::OnlineRaid;
    case Sortie::City: return offlineMode ? LevelType::OfflineCity : LevelType::OnlineCity;
    case Sortie::Ride: return offlineMode ? LevelType::OfflineRide : LevelType::OnlineRide;
    // These two have no offline twin: they keep the mode of the scene that they are opened from.
    case Sortie::Battle: return LevelType::OnlineBattle;
    case Sortie::Lab: break;
  }
  return LevelType::OnlineLab;
}

bool HasScene(const SceneContext& scene, Sortie sortie) {
  return scene.carrier.HasScene(LevelOf(sortie, scene.offlineMode));
}

void LaunchSortie(SceneContext& scene, Sortie sortie, const std::function<bool(KVMRJSON&)>& pay) {
  const bool isLeaving = scene.engine.IsChangingScene() || scene.busy.IsOpen();
  if (isLeaving || !HasScene(scene, sortie)) return;
  const KVMRJSON unpaid = scene.kvmrjson;
  if (!pay(scene.kvmrjson)) return;

  const LevelType level = LevelOf(sortie, scene.offlineMode);
  // A scene without an offline twin is told which game it belongs to.
  if (!InfoOf(level).offlineMode)
    scene.offlineMode ? scene.carrier.loader.SetOffline() : scene.carrier.loader.SetOnline();
  if (!scene.offlineMode) {
    scene.DataSaveWithLoading(level, false);
  } else if (scene.SaveDataOffline()) {
    scene.carrier.OpenWithAds(level);
  } else {
    // The sortie's scene reads the file, and would not find what was paid for.
    scene.kvmrjson = unpaid;
  }
}

}  // namespace dunmere
