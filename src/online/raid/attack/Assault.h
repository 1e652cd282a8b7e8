#pragma once

#include <set>

#include "online/raid/attack/AttackPanel.h"
#include "online/raid/fighters/OnlineSurvRaid.h"
#include "online/raid/result/AttackEnd.h"

namespace dunmere {

/// How a scene's assaults differ from a raid's.
struct AssaultRules {
  /// Asks whether an attack can be paid for, telling the player why not, and pays for it when it starts.
  std::function<bool()> mayAttack = [] { return true; };
  std::function<void()> payAttack = [] {};
  /// How the squad's survivors are made; the sorting index is each one's own.
  SurvRaidSpawn squad;
  /// The only assault of the scene, on a building that stays in view: the bar stays with it, and leads home.
  bool isOnlyAssault = false;
};

/// The house view, and the attack on it: the squad goes in, and every 2 s the fight is checked for a side that is
/// gone. Its end belongs to `AttackEnd`.
class Assault {
 public:
  Assault(RaidContext& raid, AttackEnd& attackEnd, AssaultRules rules);

  std::function<void()> showMap = [] {};
  std::function<void()> hideMap = [] {};
  /// Puts the view's right edge there.
  std::function<void(float right)> alignView = [](float) {};

  void ShowHouse(const RaidTarget& target);
  /// Leaves the house. During an attack, the attack is lost.
  void Runaway();
  /// The fight check, once a frame.
  void Update();

 private:
  /// The house view's bar: stocks, the attack and the way out.
  class HouseBar : public ui::Panel {
   public:
    explicit HouseBar(Assault& assault)
        : Panel(assault.raid_.scene.canvas, "topPanel", ui::Level::Hud), assault_(assault) {}

   protected:
    ui::Nodes Layout() override;

   private:
    ui::Nodes OnlineInfo() const;

    Assault& assault_;
  };

  void AttackOpen();
  void AttackStart(const std::set<int>& chosen);
  void SpawnSurvivor(int index);
  void SpawnZombie(int index);
  Routine DelayedAttack();
  void InstantAttack();
  void RemoveHeldBack();
  /// Keeps the front of the squad in view, until the player drags the view himself.
  void FollowSquad();

  RaidContext& raid_;
  AttackEnd& attackEnd_;
  AssaultRules rules_;
  HouseBar bar_{*this};
  AttackPanel attackPanel_;

  RaidTarget current_;
  bool isAttack_ = false;
  bool isDelayed_ = false;
  bool canAttack_ = false;
  bool isFollowing_ = false;
  float timetocheck_ = 0;
  std::vector<Handle<Object>> delayesAttackers_;
  RoutineHandle delayed_;
};

}  // namespace dunmere
