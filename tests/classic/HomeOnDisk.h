#pragma once

#include <gtest/gtest.h>

#include "data/classic/XML.h"
#include "online/scene/SceneFrame.h"
#include "support/SandboxedGame.h"

// A classic home's frame over a save folder of its own, and a look at what the folder holds.

namespace dunmere::classic {

class HomeOnDisk : public SandboxedGame {
 protected:
  KVMRXML OnDisk() {
    XML stored(folder.Path(), carrier.settings);
    EXPECT_EQ(WarningCode(stored.Load()), "");
    return stored.kvmrxml;
  }

  SceneFrame frame{carrier};
};

}  // namespace dunmere::classic
