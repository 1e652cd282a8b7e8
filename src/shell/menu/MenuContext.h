#pragma once

#include "data/classic/XML.h"
#include "data/files/OnlineJSON.h"
#include "shell/Carrier.h"
#include "shell/WarningPanel.h"

namespace dunmere {

/// What the menu's panels share.
class MenuContext : public Tracked {
 public:
  /// Reads the classic save and the offline score.
  explicit MenuContext(Carrier& carrier);

  Carrier& carrier;
  /// This is the first menu of the run.
  const bool isNotGameOver;
  XML xml;
  OnlineJSON json;

  // The ways on that more than one panel offers. The scene fills them in.
  ui::Action OpenMode;
  ui::Action OpenOnline;
  ui::Action StartOffline;

  void PlayClick() const { carrier.engine.audio.PlayOneShot("ui/click"); }
  void WarningOpen(std::string text) { warningPanel_.WarningOpen(std::move(text)); }
  /// Warns when a save has failed, and tells whether it succeeded.
  bool CheckSaved(const Result<>& saved);
  /// Opens the address that a setting holds, or says why not.
  void OpenLink(std::string_view settingName);
  /// Leaves for the online or the offline base, with no interstitial.
  void OpenBase(LevelType level);

 private:
  void CheckLoaded(LoadOutcome outcome);

  WarningPanel warningPanel_;
};

}  // namespace dunmere
