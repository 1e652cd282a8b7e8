#pragma once

#include <filesystem>
#include <memory>

#include "platform/ads/AdNetwork.h"
#include "platform/credentials/CredentialStore.h"
#include "platform/games/GamesService.h"
#include "platform/links/Links.h"
#include "platform/purchases/PurchaseService.h"

namespace dunmere {

class Settings;

namespace ui {
class Canvas;
}

/// The services that the game takes from the device it runs on. See docs/platform.md.
struct Platform {
  enum class Reach {
    DataFolder,  ///< Touches nothing else: no keyring and no browser.
    Desktop,
  };

  static Platform Local(ui::Canvas& canvas, const Settings& settings, const std::filesystem::path& dataFolder,
                        Reach reach);

  std::unique_ptr<AdNetwork> adNetwork;
  std::unique_ptr<GamesService> games;
  std::unique_ptr<CredentialStore> credentials;
  Links links;
  std::unique_ptr<PurchaseService> purchases;
};

}  // namespace dunmere
