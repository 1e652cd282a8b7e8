#include "platform/Platform.h"

#include "platform/ads/TipAds.h"
#include "platform/credentials/KeyringCredentials.h"
#include "platform/games/LocalGames.h"
#include "platform/purchases/TestPurchases.h"

namespace dunmere {

Platform Platform::Local(ui::Canvas& canvas, const Settings& settings, const std::filesystem::path& dataFolder,
                         Reach reach) {
  Platform platform{
      std::make_unique<TipAds>(canvas), std::make_unique<LocalGames>(canvas, settings, dataFolder / "games-service"),
      std::make_unique<FileCredentials>(dataFolder), Links([](const std::string&) { return true; }),
      std::make_unique<TestPurchases>(canvas, dataFolder / "open-purchases", settings.Flag("TestPurchases"))};
  // Replaces the file store and the link handler, which until here reports success without opening
  // anything.
  if (reach == Reach::Desktop) {
    platform.credentials = std::make_unique<KeyringCredentials>(dataFolder);
    platform.links = Links(Links::SystemBrowser);
  }
  return platform;
}

}  // namespace dunmere
