#pragma once

#include <set>

#include "online/raid/RaidContext.h"

namespace dunmere {

/// The squad for one attack: the survivors and, at another player's base, the pen zombies.
class AttackPanel : public ui::Panel {
 public:
  explicit AttackPanel(RaidContext& raid);

  /// With the chosen rows: indices into `ppl`, and past them into `zmbs`.
  std::function<void(const std::set<int>& chosen)> attackStart = [](const std::set<int>&) {};

  /// Starts with nobody chosen. Offers the pen zombies too when `withZombies`.
  void AttackOpen(bool withZombies);

 protected:
  ui::Nodes Layout() override;

 private:
  /// The choice between survivors and pen zombies, for taking all of one kind at once.
  class ByTypePanel : public ui::Panel {
   public:
    explicit ByTypePanel(AttackPanel& attack) : Panel(attack.canvas, "attackByTypePanel"), attack_(attack) {}

    bool people = true;
    bool zombies = true;

   protected:
    ui::Nodes Layout() override;

   private:
    AttackPanel& attack_;
  };

  void AttackTakeAll();
  void AttackTakeAllByType();
  void AttackStart();

  RaidContext& raid_;
  bool withZombies_ = false;
  std::set<int> chosen_;
  ByTypePanel byType_{*this};
};

}  // namespace dunmere
