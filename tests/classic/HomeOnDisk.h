#pragma once

#include <gtest/gtest.h>

#include "data/classic/XML.h"
#include "online/scene/SceneFrame.h"
#include "support/GameData.h"
#include "support/TempFolder.h"

// A classic home's frame over a save folder of its own, and a look at what the folder holds.

namespace dunmere::classic {

class HomeOnDisk : public testing::Test {
 protected:
  KVMRXML OnDisk() {
    XML stored(folder.Path(), carrier.settings);
    EXPECT_EQ(WarningCode(stored.Load()), "");
    return stored.kvmrxml;
  }

  TempFolder folder;
  ManualClock clock{*ParseDate("2026-12-26 12:00:00")};
  Engine engine{AssetFolder(), Audio::Output::Silent, 1};
  ui::Canvas canvas{engine};
  Carrier carrier{engine, canvas,
                  Host{.assetFolder = AssetFolder(), .dataFolder = folder.Path(), .clock = clock, .isSandboxed = true}};
  SceneFrame frame{carrier};
};

}  // namespace dunmere::classic
