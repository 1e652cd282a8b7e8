#pragma once

#include "figures/SurvivorFigure.h"
#include "online/combat/actors/Sight.h"
#include "online/combat/actors/Target.h"
#include "online/combat/rules/GunRules.h"

namespace dunmere {

class Fighter;

/// In what one scene's weapons differ from another's. The defaults are the home's.
struct WeaponStyle {
  /// A flamethrower's jet sets on fire all that it finds in its reach, or only the one it is aimed at.
  bool flamesAll = true;
  /// A broken melee weapon is still swung, to no harm, or not at all.
  bool swingsBroken = true;
  /// A melee strike needs one of the bullets of the stock, and spends none.
  bool meleeNeedsBullets = false;
  /// A jammed gun is given up for the moment once its holder crouches.
  bool jamEndsOnCrouch = false;
  /// The reach of every gun, whatever its row and level: 0 for the row's. Melee weapons keep theirs.
  float fixedReach = 0;
  /// How far a flamethrower's jet reaches and is drawn: 0 for its row's reach.
  float flameLength = 0;
  /// The length of jet that one unit of its flame covers: the jet streams 30 puffs a second for each such length,
  /// and they live as many times their usual life.
  float flameUnit = 3;
};

/// What a fighter attacks with: any gun, the flamethrower, a melee weapon or, failing those, his fists.
class Weapon {
 public:
  explicit Weapon(Fighter& holder) : holder_(holder) {}

  WeaponStats stats;
  /// The radius within which it looks for enemies.
  float rayDistance = 0;

  /// Takes up a gun that the holder's figure shows already, with a full clip.
  void Equip(const GunSpecs& row, int gunlvl);
  /// Attacks an enemy in reach, if an attack is due. Every frame of a fight.
  void NewTargeting();
  /// Beats on something that bars the way, if an attack is due.
  void Batter(Target& obstacle);
  /// The flamethrower's jet and pilot flame. Every frame.
  void ShowFlames() const;

  bool IsReloading() const { return reload_; }
  bool IsJammed() const { return gunlocked_; }

 private:
  enum class Kind { Bullet, Shotgun, Flame, Melee };

  /// Found anew each time, since trading and repairs reorder the record's guns. Null once the holder has none.
  OnlineGuns* Gun() const;
  bool IsBroken() const;
  int& Ammunition() const;
  bool CanFire() const { return !IsBroken() && Ammunition() > 0; }
  /// Whether a melee weapon is raised at all.
  bool CanSwing() const;
  bool IsDue() const;
  void Wait(float seconds);
  const WeaponStyle& Style() const;

  void Scan();
  bool TurnTo(const Object& enemy);
  /// Says whether the scan goes on to further enemies.
  bool Attack(Target& target);
  /// Punches at `target` or reloads, and says no, when no round can be fired.
  bool Chamber(const Object& target);
  void Discharge();
  void Spend();
  void Shoot(Target& target);
  void FirePellets();
  void Strike(Target& target);
  /// A blow at whoever touches him, meant for `meant`.
  void PunchAt(const Object& meant);
  void Punch(Target& target);

  void ReloadGun();
  void PlayReload();
  void GunAmortization();
  Routine GunLock(int locks);
  /// Whether the holder has stopped trying to clear a jam.
  bool IsJamGivenUp() const;

  Fighter& holder_;
  const GunSpecs* row_ = nullptr;
  Kind kind_ = Kind::Bullet;
  int clip_ = 0;
  bool reload_ = false;
  bool gunlocked_ = false;
  float timeToFire_ = 0;
  float jetUntil_ = 0;
};

}  // namespace dunmere
