#pragma once

#include <functional>
#include <vector>

#include "classic/fighters/ClassicShooter.h"
#include "classic/rules/MeetingRules.h"
#include "data/tables/Tables.h"

namespace dunmere::classic {

/// The two sides of a meeting on the road: the team on the right, the group it meets on the left, standing until the
/// fight begins and then shooting it out.
class MeetingFight {
 public:
  MeetingFight(World& world, KVMRXML& record, const Tables& tables);
  MeetingFight(const MeetingFight&) = delete;
  MeetingFight& operator=(const MeetingFight&) = delete;
  ~MeetingFight() { Clear(); }

  /// The team on its lanes, then the group that it meets.
  void Start(int gamelvl, Random& random);
  /// Both sides open fire.
  void StartFight();
  bool IsFighting() const { return isFight_; }
  int TeamStanding() const { return Standing(team_); }
  int StrangersStanding() const { return Standing(strangers_); }
  /// How the fight stands now: what ends it, in the order the results run; nothing while it goes on.
  std::vector<MeetingEnd> Check() const;
  /// Takes both sides off the road, the fallen too; from then on none of them touches the record.
  void Clear();

  Meeting meeting;
  /// Where the shots flash and the wounded bleed.
  FightParticles* particles = nullptr;
  /// After the raid's stock changed.
  std::function<void()> onStock;
  /// The player fell: the run is over.
  std::function<void()> onPlayerDown;
  /// Somebody of either side fell.
  std::function<void()> onFallen;

  const std::vector<Handle<ClassicShooter>>& Team() const { return team_; }
  const std::vector<Handle<ClassicShooter>>& Strangers() const { return strangers_; }

 private:
  static int Standing(const std::vector<Handle<ClassicShooter>>& side);
  void Fallen();

  World& world_;
  KVMRXML& record_;
  const Tables& tables_;
  std::vector<Handle<ClassicShooter>> team_;
  std::vector<Handle<ClassicShooter>> strangers_;
  bool isFight_ = false;
};

}  // namespace dunmere::classic
