#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "core/Clock.h"
#include "core/Folders.h"
#include "online/scene/SceneContext.h"
#include "shell/Carrier.h"
#include "support/GameData.h"
#include "support/TempFolder.h"

namespace dunmere {

/// All that outlives a scene, on a silent engine, a data folder of its own and a clock stopped at noon on 26 December.
/// Nothing outside the folder is touched.
class SandboxedGame : public testing::Test {
 protected:
  TempFolder folder;
  ManualClock clock{*ParseDate("2026-12-26 12:00:00")};
  Engine engine{AssetFolder(), Audio::Output::Silent, 1};
  ui::Canvas canvas{engine};
  Carrier carrier{engine, canvas,
                  Host{.assetFolder = AssetFolder(), .dataFolder = folder.Path(), .clock = clock, .isSandboxed = true}};
};

/// A scene of the base that has loaded a first-run base offline.
class OfflineBaseScene : public SandboxedGame {
 protected:
  void SetUp() override {
    carrier.loader.SetOffline();
    carrier.loader.SetKVMRJSON(FirstRunBase());
    scene.emplace(carrier);
    scene->LoadRecord([] {});
  }

  std::optional<SceneContext> scene;
};

}  // namespace dunmere
