#pragma once

#include <array>
#include <vector>

#include "online/battle/fighters/OnlineBattleFence.h"
#include "online/battle/fighters/OnlineBattleSurv.h"

namespace dunmere {

/// The battlefield: each side's covers in three rows, the squad that comes in from the left and the opponent's team
/// from the right. It places, sends and counts; the scene says when.
class BattleLines {
 public:
  /// Where fighters come in from: beyond the view's edge, which never reaches this far from the middle.
  static constexpr float kSpawnNear = 12.5f;
  static constexpr float kSpawnFar = 15.5f;
  /// Candidate places for the covers of the player's side, three rows deep; the opponent's are their mirror image.
  /// Each row is set off from the one in front by a third of the gap between its places, so that no two covers'
  /// markers meet.
  static constexpr std::array<Vec2, 9> kCoverPoints{{{-2.4f, -4.75f},
                                                     {-4.8f, -4.75f},
                                                     {-7.2f, -4.75f},
                                                     {-3.2f, -4.2f},
                                                     {-5.6f, -4.2f},
                                                     {-8.0f, -4.2f},
                                                     {-4.0f, -3.65f},
                                                     {-6.4f, -3.65f},
                                                     {-8.8f, -3.65f}}};
  /// The field's half width that the view keeps in sight.
  static constexpr float kFieldHalfWidth = 9.4f;

  struct Member {
    Handle<OnlineBattleSurv> fighter;
    std::string peopleID;
    int skin = 0;
    GunType gun = GunType::AK47;
    bool hasGun = false;
  };

  BattleLines(Arena& arena, Random& random) : arena_(arena), random_(random) {}
  BattleLines(const BattleLines&) = delete;
  BattleLines& operator=(const BattleLines&) = delete;

  /// An opponent's fighter has lost his cover: he takes the next free one of his side, or stands up for good.
  std::function<void(OnlineBattleSurv&)> alert = [](OnlineBattleSurv&) {};

  /// Six to nine covers a side, each of a look drawn at random, at places drawn from the side's rows.
  void LoadFences();
  /// The survivors that the home has marked for the battle, off screen on the left, in the record's order.
  void SpawnSquad(KVMRJSON& base);
  /// The opponent's team comes in from the right, each to a cover of that side drawn at random.
  void PlaceEnemies(KVMRJSON& opponent);
  /// Sends an opponent's fighter to the first free cover of his side. False when none is left.
  bool TakeFreeCover(OnlineBattleSurv& fighter);

  /// Puts a member of the squad behind one of the player's covers, leaving the one that he had. False, and nothing
  /// changes, when that cover is gone, burning or taken.
  bool SelectPosition(std::string_view peopleID, int fenceID);
  /// A cover that the player may still send somebody to.
  bool IsFree(int fenceID) const;
  /// Every living member of the squad has a cover.
  bool IsSquadCovered() const;
  bool EnemiesOnPosition() const;

  void Fight();
  /// Whoever still stands of the squad walks off the field.
  void Runaway();
  /// A member of the squad has died: his cover is free again.
  void FreeCoverOf(std::string_view peopleID);

  const std::vector<Member>& Squad() const { return squad_; }
  const std::vector<Handle<OnlineBattleSurv>>& Enemies() const { return enemies_; }
  const std::vector<Handle<OnlineBattleFence>>& Fences() const { return fences_; }
  /// The opponent's covers, in the order that his fighters take them.
  const std::vector<Handle<OnlineBattleFence>>& EnemyFences() const { return enemyFences_; }
  OnlineBattleFence* FenceOf(const OnlineBattleSurv& fighter) const;

 private:
  std::vector<Handle<OnlineBattleFence>> MakeFences(bool isEnemy);
  void Lost(OnlineBattleFence& fence, bool isEnemy);
  static float SpawnY(Random& random);

  Arena& arena_;
  Random& random_;
  std::vector<Member> squad_;
  std::vector<Handle<OnlineBattleSurv>> enemies_;
  std::vector<Handle<OnlineBattleFence>> fences_;
  std::vector<Handle<OnlineBattleFence>> enemyFences_;
};

}  // namespace dunmere
