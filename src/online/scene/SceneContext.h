#pragma once

#include "data/files/OnlineJSON.h"
#include "online/scene/MarketCleanUp.h"
#include "online/scene/Ratings.h"
#include "online/scene/SceneFrame.h"

namespace dunmere {

/// What a panel gets of a scene of the base record: the frame, the live record, and the ways to save it.
class SceneContext : public SceneFrame {
 public:
  explicit SceneContext(Carrier& carrier);

  const bool offlineMode;
  OnlineJSON json;
  /// The live record. It may be assigned to, and so never keep a pointer into it.
  KVMRJSON& kvmrjson;
  /// The player's profile, for the scenes that change the rating: each cloud save writes it too, once it has a nick.
  const OnlineUser* ratingProfile = nullptr;

  /// Takes the record from the local file, from the last scene or from the cloud, and then calls `lateStart`.
  /// When the download fails it shows the lost connection instead.
  void LoadRecord(std::function<void()> lateStart);
  bool HasRecord() const { return hasRecord_; }

  /// The save point: the cloud or the local file. It does not wait; await the handle to, and then ask
  /// `HasLostConnection`.
  RoutineHandle SaveDataAll();
  /// The local file only; online the change waits for the next save point. False after a failure, which it has told.
  bool SaveDataOffline();
  /// Online: withdraws the player's market offers, and saves.
  void DataSaveGameOver() { Run(DataSave(true)); }
  /// Online: saves, and only if that succeeds opens `level`. Every level but the main menu is handed the record.
  void DataSaveWithLoading(LevelType level, bool lostMarket);

 private:
  Routine DataLoad(std::function<void()> lateStart);
  Routine DataSave(bool lostMarket);
  Routine SaveAndLeave(LevelType level, bool lostMarket);

  bool hasRecord_ = false;
  /// A read or a removal that fails is a lost connection: the base then keeps its lots, and is not saved.
  MarketCleanUp market_;
  Ratings ratings_;
};

}  // namespace dunmere
