#pragma once

#include "online/home/pens/FeedRules.h"
#include "online/scene/SceneContext.h"

namespace dunmere {

/// The player ticks the zombies that one of them is to eat.
class FeedPanel : public ui::Panel {
 public:
  /// `onFed` hears of a meal once the record has it.
  FeedPanel(SceneContext& scene, std::function<void(const Meal&)> onFed)
      : Panel(scene.canvas, "zombiefeedPanel"), scene_(scene), onFed_(std::move(onFed)) {}

  void OpenZombieFeed(std::string zID);

 protected:
  ui::Nodes Layout() override;

 private:
  void ZombieFeed();
  ui::Nodes Menu(const OnlineZZ& eater);

  SceneContext& scene_;
  std::function<void(const Meal&)> onFed_;
  std::string feededZID_;
  std::set<std::string> chosenIds_;
};

}  // namespace dunmere
