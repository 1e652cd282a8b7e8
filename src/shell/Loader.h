#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "data/records/KVMRJSON.h"

namespace dunmere {

enum class LevelType {
  Home,
  Raid,
  Meet,
  MM,
  OnlineHome,
  OnlineRaid,
  OfflineHome,
  OfflineRaid,
  OnlineBattle,
  OnlineLab,
  OnlineRide,
  OfflineRide,
  OnlineCity,
  OfflineCity,
};

struct LevelInfo {
  std::string_view name;
  std::string_view sceneName;
  /// What opening it makes of `offlineMode`; without one the flag stays.
  std::optional<bool> offlineMode;
};

/// In the order of `LevelType`.
inline constexpr std::array<LevelInfo, 14> kLevels = {{
    {"Home", "Scene1"},
    {"Raid", "Raid"},
    {"Meet", "Battle"},
    {"MM", "MainMenu"},
    {"OnlineHome", "OnlineHome", false},
    {"OnlineRaid", "OnlineRaid", false},
    {"OfflineHome", "OnlineHome", true},
    {"OfflineRaid", "OnlineRaid", true},
    {"OnlineBattle", "OnlineBattle"},
    {"OnlineLab", "OnlineLab"},
    {"OnlineRide", "OnlineRide", false},
    {"OfflineRide", "OnlineRide", true},
    {"OnlineCity", "OnlineCity", false},
    {"OfflineCity", "OnlineCity", true},
}};

constexpr const LevelInfo& InfoOf(LevelType level) { return kLevels[static_cast<int>(level)]; }

/// What one scene hands to the next.
struct Loader {
  /// What the loading scene opens.
  LevelType leveltype = LevelType::Home;
  /// The online game's live base. Without one, the home scene downloads it.
  std::optional<KVMRJSON> kvmrjson;
  bool noads = false;
  /// The online scenes work on the local file in place of the cloud.
  bool offlineMode = false;

  bool CheckNoAds() const { return noads; }
  void SetNoAds() { noads = true; }
  bool CheckOffline() const { return offlineMode; }
  void SetOffline() { offlineMode = true; }
  void SetOnline() { offlineMode = false; }
  const std::optional<KVMRJSON>& GetKVMRJSON() const { return kvmrjson; }
  void SetKVMRJSON(KVMRJSON base) { kvmrjson = std::move(base); }
  void ClearKVMRJSON() { kvmrjson.reset(); }
};

}  // namespace dunmere
