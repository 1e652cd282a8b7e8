#pragma once

#include "online/scene/Sortie.h"
#include "ui/widgets/Button.h"

namespace dunmere {

/// One place to go, as the launch panels offer it. Its texts are codes.
struct SortieCard {
  std::string picture;
  std::string title;
  std::string description;
  /// Why its button is disabled; empty when it is not.
  std::string_view obstacle;

  /// `details` goes above the button, and `overlay` over the picture.
  ui::Nodes Layout(ui::Nodes details, ui::Button button, ui::Nodes overlay = {}) const;
};

/// The code of the line for a sortie whose scene the game lacks; empty if it has it.
std::string_view SceneObstacle(const SceneContext& scene, Sortie sortie);
/// The line that says what is in the way; nothing for an empty code.
ui::Nodes ObstacleLine(std::string_view obstacle);
ui::Nodes FuelInStore(const KVMRJSON& base);

}  // namespace dunmere
