#pragma once

#include <map>

#include "online/scene/SceneContext.h"

namespace dunmere {

/// What a feature puts behind its base button.
struct BaseButtonAction {
  ui::Action open;
  /// Without one it is enabled all night.
  std::function<bool()> isEnabled;
  /// The number on its badge; 0 shows none.
  std::function<int()> badge;
  /// The widget names of the badge and of its number.
  std::string badgeName;
  std::string counterName;
};

/// The night's buttons, in groups under the top bar. During the wave they are small, faint and disabled.
class BaseButtons : public ui::Panel {
 public:
  explicit BaseButtons(SceneContext& scene) : Panel(scene.canvas, "baseButtons", ui::Level::Hud), scene_(scene) {}

  /// `button` is a widget name, such as "buildButton". One that nothing is connected to stays disabled.
  void Connect(std::string_view button, BaseButtonAction action);
  /// Opens another feature as its button would.
  void Press(std::string_view button) const;
  void ButtonsActivate(bool isEnabled);

 protected:
  ui::Nodes Layout() override;

 private:
  struct Entry;

  ui::Nodes ButtonOf(const Entry& entry, Color face) const;

  SceneContext& scene_;
  std::map<std::string, BaseButtonAction, std::less<>> actions_;
  bool isActive_ = true;
};

}  // namespace dunmere
