#pragma once

#include "online/raid/RaidContext.h"

namespace dunmere {

/// The dart gun's sight over the catch field. The stick or the arrow keys pan it, the fire button shoots a dart at
/// what lies under the cross, and three seconds after the last dart the catch is over.
class Scope : public ui::Panel {
 public:
  explicit Scope(RaidContext& raid);

  /// World units a second.
  float speed = 3;
  int bullets = 0;
  /// Takes the stick and the keys.
  bool isActive = false;
  /// The record's dart upgrades.
  int darts = 0;

  /// While the sight is up, the map is not.
  ui::Action hideMap = [] {};
  ui::Action showMap = [] {};
  /// The darts are spent, and the fallen have lain still.
  ui::Action complete = [] {};

  /// Hints: the looks that the wanted orders ask for, and for each of the quest's eight whether the pens lack it.
  std::vector<int> wantedLooks;
  std::vector<bool> questMissing;

  void SetDarts(int dro) { darts = dro; }
  /// Takes the camera, and shows the sight with a full load.
  void Enable();
  void Shoot();

 protected:
  ui::Nodes Layout() override;
  void OnUpdate() override;

 private:
  Routine LateComplete();
  void DisableScope();
  ui::Pose Recoil() const;
  ui::Box Hints() const;

  RaidContext& raid_;
  World& world_;
  Vec2 camOriginalPos_;
  float camOriginalSize_ = 5;
  /// The stick's axes, each -1..1.
  Vec2 axes_;
  float shotAt_ = -1;
};

}  // namespace dunmere
