#pragma once

#include "online/home/HomeContext.h"
#include "online/home/build/BuildCard.h"
#include "ui/widgets/Button.h"

namespace dunmere {

/// A row of cards, one for each thing that can be built.
class BuildPanel : public ui::Panel {
 public:
  explicit BuildPanel(HomeContext& home);

  ui::Action onPenBuilt = [] {};

 protected:
  ui::Nodes Layout() override;

 private:
  void BuildAndShow(const BuildCard& card);
  /// `index` counts the ones that stood before it.
  void ShowBuilding(Building building, int index);
  void ShowFence();

  void ScrollCards(int cards);
  /// A button that jumps to the card `first`.
  ui::Button Shortcut(std::string name, std::string code, std::string icon, Buildable first);

  HomeContext& home_;
  SceneContext& scene_;
  std::vector<const BuildCard*> cards_;
};

}  // namespace dunmere
