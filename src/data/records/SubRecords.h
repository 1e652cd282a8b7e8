#pragma once

#include <string>
#include <vector>

#include "data/records/CardOptions.h"
#include "data/records/Item.h"
#include "data/records/Kinds.h"

// Fractions are stored as text: written with FormatFixed and the decimals noted, read with MakeFloat.

namespace dunmere {

/// A survivor.
struct OnlinePeople {
  std::string name;
  int skin = 0;
  std::string id;
  std::string posx;  ///< 3 decimals.
  std::string posy;
  int st = 0;  ///< Strength points.
  int hp = 0;  ///< Health points.
  int lv = 0;  ///< Dodge points.
  int lvl = 0;
  std::string exp;  ///< 2 decimals.
  int btl = 0;      ///< 1 in the battle team.
  PeopleSpec spec = PeopleSpec::None;

  DUNMERE_FIELDS(name, skin, id, posx, posy, st, hp, lv, lvl, exp, btl, spec)
  bool operator==(const OnlinePeople&) const = default;
};

struct OnlineGuns {
  GunType gun = GunType::AK47;
  std::string own;  ///< The holder's id; empty in storage.
  int hp = 0;       ///< Condition, 0 to 100, or -1 when broken.
  int lvl = 0;

  bool InStorage() const { return own.empty(); }

  DUNMERE_FIELDS(gun, own, hp, lvl)
  bool operator==(const OnlineGuns&) const = default;
};

/// A zombie in a pen.
struct OnlineZZ {
  int skin = 0;
  std::string id;
  std::string hp;   ///< 1 decimal.
  std::string exp;  ///< 1 decimal.
  int lvl = 0;

  float FullHealth() const { return static_cast<float>(25 * lvl + 25); }
  /// What each of its bites takes, when it fights in a raid.
  float Damage() const { return static_cast<float>(15 * lvl + 35); }

  DUNMERE_FIELDS(skin, id, hp, exp, lvl)
  bool operator==(const OnlineZZ&) const = default;
};

/// A placed defence.
struct OnlineFences {
  std::string hp;   ///< 1 decimal.
  std::string dmg;  ///< 1 decimal.
  FenceType type = FenceType::Mina;
  std::string posx;  ///< 3 decimals.
  std::string posy;

  DUNMERE_FIELDS(hp, dmg, type, posx, posy)
  bool operator==(const OnlineFences&) const = default;
};

/// What a trader offers. The counters mean what the base's do.
struct OnlineTrader {
  int blts = 0;
  int food = 0;
  int wtr = 0;
  int wood = 0;
  int stn = 0;
  int mtl = 0;
  int meds = 0;
  int fuel = 0;
  int dtl = 0;
  int rpr = 0;
  std::string schm;  ///< The number of the weapon whose scheme is on offer; empty for none.
  std::vector<OnlineGuns> guns;
  std::vector<CardOptions> cards;

  /// Null for an item that the trader keeps no count of.
  int* Counter(Item item);
  const int* Counter(Item item) const;

  DUNMERE_FIELDS(blts, food, wtr, wood, stn, mtl, meds, fuel, dtl, rpr, schm, guns, cards)
  bool operator==(const OnlineTrader&) const = default;
};

/// An order for a captured zombie.
struct OnlineWanted {
  std::string znm;              ///< The zombie's name.
  int zid = 0;                  ///< Its look.
  int zlv = 0;                  ///< The level it must have.
  std::string zaw;              ///< The award, an Item by name.
  int zac = 0;                  ///< How many, or a gun's condition.
  GunType zgn = GunType::AK47;  ///< The gun awarded.
  int zgl = 0;                  ///< Its level.

  DUNMERE_FIELDS(znm, zid, zlv, zaw, zac, zgn, zgl)
  bool operator==(const OnlineWanted&) const = default;
};

/// A gathering place.
struct CraftPlace {
  int ppl = 0;   ///< Workers.
  int tls = 0;   ///< Tools.
  int ttl = 0;   ///< Stock left to gather.
  int last = 0;  ///< Last night's yield.

  DUNMERE_FIELDS(ppl, tls, ttl, last)
  bool operator==(const CraftPlace&) const = default;
};

}  // namespace dunmere
