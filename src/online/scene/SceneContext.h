#pragma once

#include "data/files/OnlineJSON.h"
#include "engine/Scene.h"
#include "online/scene/LostConnectionPanel.h"
#include "shell/WarningPanel.h"
#include "ui/overlays/BusyOverlay.h"

namespace dunmere {

/// What a panel gets of its scene: the live record, the ways to save it, and the ways to tell the player.
class SceneContext {
 public:
  explicit SceneContext(Carrier& carrier);

  Carrier& carrier;
  Engine& engine;
  ui::Canvas& canvas;
  const Tables& tables;
  Random& random;
  const Clock& clock;
  const bool offlineMode;
  OnlineJSON json;
  /// The live record. It may be assigned to, and so never keep a pointer into it.
  KVMRJSON& kvmrjson;
  ui::BusyOverlay busy;
  /// The player's profile, for the scenes that change the rating: each cloud save writes it too, once it has a nick.
  const OnlineUser* ratingProfile = nullptr;

  /// Takes the record from the local file, from the last scene or from the cloud, and then calls `lateStart`.
  /// When the download fails it shows the lost connection instead.
  void LoadRecord(std::function<void()> lateStart);
  bool HasRecord() const { return hasRecord_; }

  /// Shows a change that no control of the player's has caused.
  void LoadRes() { canvas.RefreshAll(); }
  void WarningOpen(std::string message) { warning_.WarningOpen(std::move(message)); }
  void LostConnectionOpen(std::string errorMessage) { lostConnection_.LostConnectionOpen(std::move(errorMessage)); }
  /// From then on nothing is saved.
  bool HasLostConnection() const { return lostConnection_.IsOpen(); }

  /// The save point: the cloud or the local file. It does not wait; await the handle to, and then ask
  /// `HasLostConnection`.
  RoutineHandle SaveDataAll();
  /// The local file only; online the change waits for the next save point. False after a failure, which it has told.
  bool SaveDataOffline();
  /// Online: withdraws the player's market offers, and saves.
  void DataSaveGameOver() { routines_.Run(DataSave(true)); }
  /// Online: saves, and only if that succeeds opens `level`. Every level but the main menu is handed the record.
  void DataSaveWithLoading(LevelType level, bool lostMarket);

  /// For work that belongs to no panel. It dies with the scene.
  RoutineHandle Run(Routine routine) { return routines_.Run(std::move(routine)); }
  void Update() { routines_.Update(); }

 private:
  Routine DataLoad(std::function<void()> lateStart);
  Routine DataSave(bool lostMarket);
  Routine SaveAndLeave(LevelType level, bool lostMarket);
  /// Takes the player's lots off the market. A read or a removal that fails is a lost connection: the base then
  /// keeps its lots, and is not saved.
  Routine CleanUpMarket();

  WarningPanel warning_;
  LostConnectionPanel lostConnection_;
  bool hasRecord_ = false;
  Routines routines_;
};

/// A scene of the online or the offline game, which works on a base record.
class OnlineScene : public Scene {
 public:
  explicit OnlineScene(Carrier& carrier) : Scene(carrier.engine), context(carrier) {}

  SceneContext context;

  void Update() override {
    context.Update();
    Scene::Update();
  }
};

}  // namespace dunmere
