#pragma once

#include "apps/tools/console/ConsolePanel.h"
#include "engine/Scene.h"
#include "shell/Carrier.h"

namespace dunmere {

/// An operator's scene that is all controls and a report. Its files are in "Online/Bots" of the data folder.
class ConsoleScene : public Scene {
 public:
  ConsoleScene(Carrier& carrier, std::string title);

  const std::string& DebugText() const { return console_.debugText; }
  WaitPanel& Wait() { return wait_; }

 protected:
  virtual ui::Nodes Controls() = 0;
  std::filesystem::path BotsFile(std::string_view name) const;
  /// The account's e-mail address for a login.
  std::string EmailOf(std::string_view login) const;

  Carrier& carrier_;
  ConsolePanel console_;
  WaitPanel wait_;
};

}  // namespace dunmere
