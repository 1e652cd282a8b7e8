#pragma once

#include <string>

#include "data/records/KVMRJSON.h"
#include "data/tables/Tables.h"
#include "ui/widgets/Button.h"

namespace dunmere {

class ItemPopups;

/// One row of what an outing lost or found, or of the guns that a beaten base offers. Every outing scene shows these.
struct OnlineRaidAwardItem {
  enum class Kind {
    Plain,
    Card,    ///< Its info shows the card.
    Scheme,  ///< Its info shows the weapon whose scheme rose, at the level that it now has.
    Gun,     ///< Its info shows the gun.
  };

  Kind kind = Kind::Plain;
  std::string icon;
  /// The whole text: rich, and already in the current language.
  std::string count;
  CardOptions card;
  /// A gun's, or the scheme's place in `schm`.
  int gunHP = 0;
  OnlineGuns gun;

  static OnlineRaidAwardItem Plain(std::string count, std::string icon);

  /// With an info button when `popups` can tell more of it.
  ui::Box Row(ItemPopups* popups) const;
};

// The labels of the rows, in the current language.

/// "Bullets (12)".
std::string CountLabel(std::string_view code, int count);
/// "Anna (level 4)".
std::string PersonLabel(const OnlinePeople& person);
/// "Zombie (level 7)".
std::string ZombieLabel(const OnlineZZ& zombie);
/// "Zombie level 7", as a squad list names a pen zombie.
std::string SquadZombieName(const OnlineZZ& zombie);

OnlineRaidAwardItem CountRow(std::string_view code, int count, std::string icon);
OnlineRaidAwardItem PersonRow(const OnlinePeople& person, const Tables& tables);
OnlineRaidAwardItem ZombieRow(const OnlineZZ& zombie, const Tables& tables);
OnlineRaidAwardItem GunRow(const OnlineGuns& gun, const Tables& tables);

}  // namespace dunmere
