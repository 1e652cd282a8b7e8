#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/records/Limits.h"
#include "data/records/SubRecords.h"

namespace dunmere {

inline constexpr char kNoScheme = 'A';
inline constexpr char kTopScheme = 'X';

/// The whole state of one player's base. The field names are the stored keys.
struct KVMRJSON {
  int day = 0;
  bool isd = false;   ///< It is day, and the wave is on.
  bool raid = false;  ///< Tonight's free sortie is still to be had.

  int blts = 0;  ///< Bullets.
  int food = 0;
  int wtr = 0;  ///< Water.
  int wood = 0;
  int stn = 0;   ///< Stone.
  int mtl = 0;   ///< Metal.
  int meds = 0;  ///< Medkits.
  int fuel = 0;
  int wrkrs = 0;  ///< Idle workers.

  int rdtm = 0;          ///< Raid hours left tonight.
  int city = 0;          ///< Fuel for tonight's city trip; 0 once it is made.
  bool clvr = false;     ///< Holds a clover, which buys a second chance.
  int ant = 0;           ///< Antennas.
  int car = 0;           ///< 1 once built.
  int safe = 0;          ///< 1 once built.
  int dtl = 0;           ///< Details.
  int rpr = 0;           ///< Repair kits.
  int btl = 0;           ///< 1 while tonight's battle is open.
  int bb = 0;            ///< Bullets set aside for battles.
  int bm = 0;            ///< Medkits set aside for battles.
  int dro = 0;           ///< Dart gun upgrades.
  int rd = 0;            ///< The chosen ride, an index into `rds`.
  std::vector<int> rds;  ///< Fuel for each of tonight's rides; 0 when closed.

  int bn = 0;       ///< 1 once the banner is built.
  std::string bnt;  ///< The banner's text.
  int tls = 0;      ///< Workbench: 1 built, 2 upgraded.
  int stnk = 0;     ///< 1 once the machine tool is built.
  int trp = 0;      ///< Traps.
  int fltr = 0;     ///< Water filters.
  int zgn = 0;      ///< Zombie pens.
  int gen = 0;      ///< Generator: 1 built, 2 upgraded.
  int rms = 0;      ///< Rooms.

  int kill = 0;      ///< Zombies killed.
  int lost = 0;      ///< Survivors lost.
  int tic = 0;       ///< Lottery tickets.
  int ticz = 0;      ///< Kills towards further tickets.
  std::string dltm;  ///< When the next daily reward is due (FormatDate).
  int dld = 0;       ///< Which daily reward is next.
  /// One character per GunType: no scheme, a level "0" to "9", or the top level.
  std::string schm = std::string(kGunCount, kNoScheme);

  /// Each task's level and progress. The last one's progress is the sum of the others' levels.
  int t1 = 0, t1p = 0;
  int t2 = 0, t2p = 0;
  int t3 = 0, t3p = 0;
  int t4 = 0, t4p = 0;
  int t5 = 0, t5p = 0;
  int t6 = 0, t6p = 0;
  int t7 = 0, t7p = 0;
  int t8 = 0, t8p = 0;
  int t9 = 0, t9p = 0;
  int t10 = 0, t10p = 0;
  int t11 = 0;

  int gle = 0;                    ///< The global quest's episode.
  int gl2 = 0;                    ///< Military houses won in the search for the map.
  int gl3 = 0;                    ///< Lab guards left.
  int gl6 = 0;                    ///< Nights of work on the vaccine.
  std::string gl7p;               ///< The epidemic's percentage, 2 decimals.
  std::vector<std::string> gl7z;  ///< The strength of each zombie that carries it, 2 decimals.

  std::vector<OnlinePeople> ppl;
  std::vector<OnlineGuns> guns;
  std::vector<OnlineZZ> zmbs;
  std::vector<OnlineFences> fncs;
  std::string wtm;  ///< When the wanted orders expire (FormatDate).
  std::vector<OnlineWanted> wnt;
  OnlineTrader trdr;
  std::vector<std::string> mrkt;  ///< Ids of the player's own market offers.
  CraftPlace lake;
  CraftPlace well;
  CraftPlace frst;
  CraftPlace mine;
  PlayerCards cards;
  /// The transactions of the latest purchases granted to this base, the newest last. A purchase whose completion was
  /// lost comes back, and must not be granted again.
  std::vector<std::string> prch;

  /// Null when there is none.
  OnlinePeople* FindSurvivor(std::string_view id);
  const OnlinePeople* FindSurvivor(std::string_view id) const;
  OnlineGuns* FindGunOf(std::string_view survivorId);
  const OnlineGuns* FindGunOf(std::string_view survivorId) const;
  OnlineZZ* FindZombie(std::string_view id);
  const OnlineZZ* FindZombie(std::string_view id) const;

  /// Each pen holds `kZombiesPerPen`.
  int PenPlaces() const { return zgn * kZombiesPerPen; }
  bool HasPenRoom() const { return static_cast<int>(zmbs.size()) < PenPlaces(); }

  /// Null for cards, schemes and guns, which are not counted.
  int* Counter(Item item);
  const int* Counter(Item item) const;

  /// The entry check: afterwards every index fits its table, every value its limit, and every survivor holds a gun.
  /// A valid record is not changed.
  void Sanitize();

  DUNMERE_FIELDS(day, isd, raid, blts, food, wtr, wood, stn, mtl, meds, fuel, wrkrs, rdtm, city, clvr, ant, car, safe,
                 dtl, rpr, btl, bb, bm, dro, rd, rds, bn, bnt, tls, stnk, trp, fltr, zgn, gen, rms, kill, lost, tic,
                 ticz, dltm, dld, schm, t1, t1p, t2, t2p, t3, t3p, t4, t4p, t5, t5p, t6, t6p, t7, t7p, t8, t8p, t9, t9p,
                 t10, t10p, t11, gle, gl2, gl3, gl6, gl7p, gl7z, ppl, guns, zmbs, fncs, wtm, wnt, trdr, mrkt, lake,
                 well, frst, mine, cards, prch)
  bool operator==(const KVMRJSON&) const = default;
};

}  // namespace dunmere
