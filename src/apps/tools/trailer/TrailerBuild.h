#pragma once

#include "apps/tools/console/ConsolePanel.h"
#include "apps/tools/trailer/TrailerScript.h"
#include "engine/Scene.h"
#include "online/combat/Arena.h"
#include "online/combat/house/House.h"
#include "online/home/actors/HomeGarrison.h"
#include "scenery/Backdrop.h"
#include "scenery/OnlineSwipe.h"
#include "shell/Carrier.h"

namespace dunmere {

/// For the trailer: each click builds the next piece of a base on screen, and at four moments a snapshot of the base
/// is written to "Trailer/kvmrtrailerN.data" of the data folder. Reopened, it starts again from the first step.
class TrailerBuild : public Scene {
 public:
  explicit TrailerBuild(Carrier& carrier);

  /// Runs the step numbered `stage`; after the last, a click changes nothing.
  void Click();
  int Stage() const { return stage_; }

 protected:
  void OnUpdate() override;

 private:
  void Run(const TrailerStep& step);
  void NewPeople(float x, float y, int skin, GunType gun);
  void NewFence(float x, float y, FenceType kind);
  void BuildRoom();
  /// A building of the house: the workbench, the pen or the safe.
  void Build(int& count, Building building);
  void Show(Vec2 at, std::string_view sound);
  void SaveJSON(int n);

  Carrier& carrier_;
  Backdrop& sky_;
  OnlineSwipe& swipe_;
  House& house_;
  /// What stands on screen.
  KVMRJSON shown_{.isd = true, .rms = 1};
  Arena arena_;
  HomeGarrison garrison_{arena_};
  int stage_ = 0;
  bool isFramed_ = false;
  ToolDialog clicks_;
};

}  // namespace dunmere
