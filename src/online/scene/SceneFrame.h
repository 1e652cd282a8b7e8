#pragma once

#include "engine/Scene.h"
#include "online/scene/LostConnectionPanel.h"
#include "shell/WarningPanel.h"
#include "ui/overlays/BusyOverlay.h"

namespace dunmere {

/// What every scene's panels get, whatever record it keeps: the canvas, the busy overlay, and the ways to tell the
/// player.
class SceneFrame {
 public:
  explicit SceneFrame(Carrier& carrier);
  SceneFrame(const SceneFrame&) = delete;
  SceneFrame& operator=(const SceneFrame&) = delete;
  virtual ~SceneFrame() = default;

  Carrier& carrier;
  Engine& engine;
  ui::Canvas& canvas;
  const Tables& tables;
  Random& random;
  const Clock& clock;
  ui::BusyOverlay busy;

  /// Shows a change that no control of the player's has caused.
  void LoadRes() { canvas.RefreshAll(); }
  void WarningOpen(std::string message) { warning_.WarningOpen(std::move(message)); }
  void LostConnectionOpen(std::string errorMessage) { lostConnection_.LostConnectionOpen(std::move(errorMessage)); }
  /// From then on nothing is saved.
  bool HasLostConnection() const { return lostConnection_.IsOpen(); }

  /// For work that belongs to no panel. It dies with the scene.
  RoutineHandle Run(Routine routine) { return routines_.Run(std::move(routine)); }
  void Update() { routines_.Update(); }

 private:
  WarningPanel warning_;
  LostConnectionPanel lostConnection_;
  Routines routines_;
};

}  // namespace dunmere
