#include "online/scene/RecordOperations.h"

#include "core/Locale.h"
#include "online/scene/ending/EndingRules.h"

namespace dunmere {
namespace {

void LeaveUnsaved(SceneContext& scene) {
  scene.carrier.loader.ClearKVMRJSON();
  scene.carrier.OpenWithAds(LevelType::MM);
}

void QuitYes(SceneContext& scene, bool saves) {
  if (!saves) {
    LeaveUnsaved(scene);
  } else if (!scene.offlineMode) {
    scene.DataSaveWithLoading(LevelType::MM, false);
  } else if (scene.SaveDataOffline()) {
    LeaveUnsaved(scene);
  }
}

void ResetProgressYesOffline(SceneContext& scene, const ui::Action& closePause) {
  std::error_code error;
  std::filesystem::remove(scene.json.baseFile.Path(), error);
  if (error) return scene.WarningOpen(Tr("baseresetfailed"));
  closePause();
  LeaveUnsaved(scene);
}

void ResetProgressYesOnline(SceneContext& scene) {
  // Time stays frozen, so that no actor of the old base writes into the new one.
  ResetOnlineBase(scene.kvmrjson, scene.tables.names, scene.random);
  scene.DataSaveWithLoading(LevelType::MM, true);
}

}  // namespace

SceneOperations RecordOperations(SceneContext& scene, PauseOptions options) {
  const std::function<bool()> saves = options.savesOnQuit;
  SceneOperations operations{.save =
                                 [&scene, saves] {
                                   if (scene.HasRecord() && saves()) scene.SaveDataAll();
                                 },
                             .quit = [&scene, saves] { QuitYes(scene, saves()); },
                             .canQuit = std::move(options.canQuit),
                             .quitQuestion = std::move(options.quitQuestion),
                             .tutorialRestart = std::move(options.tutorialRestart)};
  if (options.offersReset) {
    operations.reset = [&scene](const ui::Action& closePause) {
      scene.offlineMode ? ResetProgressYesOffline(scene, closePause) : ResetProgressYesOnline(scene);
    };
  }
  return operations;
}

}  // namespace dunmere
