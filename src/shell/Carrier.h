#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "core/Clock.h"
#include "core/Preferences.h"
#include "core/Settings.h"
#include "data/cloud/CloudClient.h"
#include "data/tables/Tables.h"
#include "platform/Platform.h"
#include "platform/purchases/PurchaseInbox.h"
#include "shell/Ads.h"
#include "shell/Loader.h"
#include "shell/RadioObject.h"
#include "ui/Canvas.h"

namespace dunmere {

/// What the program that runs the game decides for it.
struct Host {
  std::filesystem::path assetFolder;
  std::filesystem::path dataFolder;
  const Clock& clock;
  /// Such as "de_AT.UTF-8".
  std::string systemLanguage;
  /// Nothing outside the data folder may be touched: no keyring, no browser.
  bool isSandboxed = false;
  /// Whether the program has a scene of that name.
  std::function<bool(std::string_view)> hasScene;
};

/// What the menu remembers of its offer to back the local files up, for the rest of the run: a "later" holds until the
/// game is closed, and a copy until the files change.
struct BackupOffer {
  bool isPutOff = false;
  /// A print of the files as they were copied.
  std::optional<std::size_t> copied;
};

/// Everything that outlives a scene.
class Carrier {
 public:
  Carrier(Engine& engine, ui::Canvas& canvas, Host host);

  Engine& engine;
  ui::Canvas& canvas;
  const Host host;
  const Settings settings;
  const Tables tables;
  Preferences preferences;
  Loader loader;
  CloudClient cloud;
  Platform platform;
  Ads ads{*platform.adNetwork, settings};
  PurchaseInbox purchases{*platform.purchases};
  bool hasShownMenu = false;
  BackupOffer backupOffer;
  /// Empty until the radio is first used.
  std::unique_ptr<RadioObject> radio;

  /// A control that would lead into a scene that does not exist is disabled.
  bool HasScene(LevelType level) const { return host.hasScene(InfoOf(level).sceneName); }

  /// Opens the level through the loading scene.
  void Open(LevelType level);
  /// The same, for a change that counts towards the next interstitial.
  void OpenWithAds(LevelType level);
};

}  // namespace dunmere
