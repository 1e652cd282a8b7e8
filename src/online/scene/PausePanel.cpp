#include "online/scene/PausePanel.h"

#include "core/Locale.h"
#include "online/scene/ending/EndingRules.h"
#include "ui/Ui.h"

namespace dunmere {

PausePanel::PausePanel(SceneContext& scene, GameSpeed& speed, PauseOptions options)
    : Panel(scene.canvas, "pausePanel"),
      scene_(scene),
      speed_(speed),
      options_(std::move(options)),
      volumes_(scene.engine.audio, scene.carrier.preferences),
      quitPanel_(scene.canvas, "quitPanel"),
      resetaskPanel_(scene.canvas, "resetaskPanel") {}

void PausePanel::PauseOpen() {
  speed_.Freeze();
  Open();
}

void PausePanel::PauseClose() {
  speed_.DefaultSpeed();
  volumes_.Store();
  Close();
}

void PausePanel::OnWindowClose() {
  if (IsOpen()) volumes_.Store();
  if (scene_.HasRecord() && options_.savesOnQuit()) scene_.SaveDataAll();
}

void PausePanel::TutorialRestart() {
  PauseClose();
  options_.tutorialRestart();
}

void PausePanel::QuitOpen() {
  quitPanel_.Ask({.title = "quittitle",
                  .text = options_.quitQuestion(),
                  .picture = "ui/exit",
                  .yes = {"QuitYes", [this] { QuitYes(); }},
                  .no = {"QuitNo"}});
}

void PausePanel::QuitYes() {
  PauseClose();
  if (!options_.savesOnQuit()) {
    LeaveUnsaved();
  } else if (!scene_.offlineMode) {
    scene_.DataSaveWithLoading(LevelType::MM, false);
  } else if (scene_.SaveDataOffline()) {
    LeaveUnsaved();
  }
}

void PausePanel::ResetProgress() {
  resetaskPanel_.Ask({.title = "baseresettitle",
                      .text = "baseresetask",
                      .picture = "icons/warning",
                      .yes = {"ResetProgressYes",
                              [this] { scene_.offlineMode ? ResetProgressYesOffline() : ResetProgressYesOnline(); }},
                      .no = {"ResetProgressNo"}});
}

void PausePanel::ResetProgressYesOffline() {
  std::error_code error;
  std::filesystem::remove(scene_.json.baseFile.Path(), error);
  if (error) return scene_.WarningOpen(Tr("baseresetfailed"));
  PauseClose();
  LeaveUnsaved();
}

void PausePanel::ResetProgressYesOnline() {
  // Time stays frozen, so that no actor of the old base writes into the new one.
  volumes_.Store();
  ResetOnlineBase(scene_.kvmrjson, scene_.tables.names, scene_.random);
  scene_.DataSaveWithLoading(LevelType::MM, true);
}

void PausePanel::LeaveUnsaved() {
  scene_.carrier.loader.ClearKVMRJSON();
  scene_.carrier.OpenWithAds(LevelType::MM);
}

ui::Nodes PausePanel::Layout() {
  return ui::Dialog(
      "pausetitle", {}, volumes_.Sliders().On(ui::Surface::Well),
      ui::ButtonRow(ui::Button("TutorialRestart", "pausetutorial", [this] { TutorialRestart(); })
                        .Icon("ui/help")
                        .Visible(options_.tutorialRestart != nullptr),
                    ui::Button("ResetProgress", "baseresettitle", [this] { ResetProgress(); })
                        .Icon("ui/trash")
                        .Destroys()
                        .Visible(options_.offersReset)),
      ui::ButtonRow(
          ui::Button("QuitOpen", "quittitle", [this] { QuitOpen(); }).Icon("ui/exit"),
          ui::Button("PauseClose", "pauseresume", [this] { PauseClose(); }).Icon("ui/play").Primary().Cancels()));
}

}  // namespace dunmere
