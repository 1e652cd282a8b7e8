#pragma once

#include <set>

#include "online/city/CityTrip.h"
#include "online/scene/SceneSkeleton.h"

namespace dunmere {

/// The squad for the trip. Every row starts unticked; a survivor without a gun cannot be ticked.
class CitySquadPanel : public ui::Panel {
 public:
  explicit CitySquadPanel(SceneContext& scene) : Panel(scene.canvas, "attackPanel"), scene_(scene) {}

  /// With the chosen rows of `ppl`.
  std::function<void(const std::set<int>& chosen)> attackStart = [](const std::set<int>&) {};

  void AttackOpen();

 protected:
  ui::Nodes Layout() override;

 private:
  bool HasGun(int row) const;
  void AttackTakeAll();
  void AttackStart();

  SceneContext& scene_;
  std::set<int> chosen_;
};

/// The counters, the speed and the pause, the way out of the building and, before the trip, its start.
class CityBar : public ui::Panel {
 public:
  CityBar(SceneSkeleton& skeleton, const CityTrip* const& trip)
      : Panel(skeleton.context.canvas, "topPanel", ui::Level::Hud), skeleton_(skeleton), trip_(trip) {}

  ui::Action attackOpen;
  ui::Action goHomeAsk;
  /// Once the trip has ended there is no way out but its result.
  bool isOver = false;

 protected:
  ui::Nodes Layout() override;

 private:
  SceneSkeleton& skeleton_;
  const CityTrip* const& trip_;
};

/// The buttons of the room that the squad stands in, its loot piles and the bodies that carry something, each over
/// its place in the building.
class CityRoomButtons : public ui::Panel {
 public:
  CityRoomButtons(SceneContext& scene, const Camera& camera, CityTrip& trip);

  /// Before each order or pick-up: the click.
  ui::Action clicked = [] {};

 protected:
  ui::Nodes Layout() override;
  void OnUpdate() override;

 private:
  struct Shown {
    const OnlineRoom* room = nullptr;
    std::array<bool, OnlineRoom::kLootSpots> loot{};
    std::vector<std::uint64_t> bodies;

    bool operator==(const Shown&) const = default;
  };

  Shown Now() const;
  ui::Nodes MoveButton(CityMove move, std::string name, std::string picture, Vec2 at);

  const Camera& camera_;
  CityTrip& trip_;
  Shown shown_;
};

/// What the squad has just picked up, for a moment at the top of the screen.
class CityLootPopup : public ui::Panel {
 public:
  CityLootPopup(SceneContext& scene) : Panel(scene.canvas, "lootPanel", ui::Level::Hud), scene_(scene) {}

  void Show(const CityLoot& loot);

 protected:
  ui::Nodes Layout() override;
  /// It only tells: the buttons under it still work.
  bool LetsThrough(Vec2 /*point*/) const override { return true; }

 private:
  Routine Linger();

  SceneContext& scene_;
  CityLoot loot_;
  RoutineHandle linger_;
};

}  // namespace dunmere
