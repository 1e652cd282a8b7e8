#include "online/scene/PausePanel.h"

#include "ui/Ui.h"

namespace dunmere {

PausePanel::PausePanel(SceneFrame& scene, GameSpeed& speed)
    : Panel(scene.canvas, "pausePanel"),
      speed_(speed),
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
  if (operations.save) operations.save();
}

void PausePanel::TutorialRestart() {
  PauseClose();
  operations.tutorialRestart();
}

void PausePanel::QuitOpen() {
  quitPanel_.Ask({.title = "quittitle",
                  .text = operations.quitQuestion(),
                  .picture = "ui/exit",
                  .yes = {"QuitYes", [this] { QuitYes(); }, true},
                  .no = {"QuitNo"}});
}

void PausePanel::QuitYes() {
  PauseClose();
  operations.quit();
}

void PausePanel::ResetProgress() {
  resetaskPanel_.Ask({.title = "baseresettitle",
                      .text = "baseresetask",
                      .picture = "icons/warning",
                      .yes = {"ResetProgressYes",
                              [this] {
                                volumes_.Store();
                                operations.reset([this] { PauseClose(); });
                              }},
                      .no = {"ResetProgressNo"}});
}

ui::Nodes PausePanel::Layout() {
  return ui::Dialog(
      "pausetitle", {}, volumes_.Sliders().On(ui::Surface::Well),
      ui::ButtonRow(ui::Button("TutorialRestart", "pausetutorial", [this] { TutorialRestart(); })
                        .Icon("ui/help")
                        .Visible(operations.tutorialRestart != nullptr),
                    ui::Button("ResetProgress", "baseresettitle", [this] { ResetProgress(); })
                        .Icon("ui/trash")
                        .Destroys()
                        .Visible(operations.reset != nullptr)),
      ui::ButtonRow(
          ui::Button("QuitOpen", "quittitle", [this] { QuitOpen(); })
              .Icon("ui/exit")
              .Visible(operations.quit != nullptr && operations.canQuit()),
          ui::Button("PauseClose", "pauseresume", [this] { PauseClose(); }).Icon("ui/play").Primary().Cancels()));
}

}  // namespace dunmere
