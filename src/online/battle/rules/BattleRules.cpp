/*
 * Makes a team ready to be fought, tells when the fight is over and books its outcome into the
 * player's record. A team is either another base cut down to battle size or one drawn from
 * nothing; both end with guns tied to fighters by id and a battle stock in `bb` and `bm`, which
 * the settlement later hands to a winner. That battle stock is kept apart from the base stock in
 * `blts` and `meds`.
 */
#include "online/battle/rules/BattleRules.h"

#include <algorithm>

#include "core/NumberText.h"
#include "data/records/Countries.h"
#include "data/records/Limits.h"
#include "data/rules/OnlineHelpers.h"
#include "data/tables/Names.h"

namespace dunmere {
namespace {

/// Where a filler fighter stands in its base; the battle places it behind a cover anyway.
constexpr float kFillerLeft = 5.01f;
constexpr float kFillerRight = 6.51f;
/// A won gun that was stored at 0 comes in some condition short of full.
constexpr int kLeastWonCondition = 1;

/// A stock of at least half of `stock` and short of all of it.
int HalfToAll(int stock, Random& random) { return std::clamp(random.Range(stock / 2, stock), 0, kMostBattleStock); }

// Fills in only what both kinds of made fighter share. The caller sets place and level, and adds a
// gun whose `own` is the id drawn here.
OnlinePeople NewFighter(const Names& names, Random& random) {
  OnlinePeople fighter;
  fighter.name = names.GenerateName(random);
  fighter.skin = random.Range(0, kLookCount);
  fighter.id = OnlineHelpers::GenerateShortID(random);
  fighter.exp = FormatFixed(0, 2);
  fighter.spec = OnlineHelpers::GenerateSpec(random);
  return fighter;
}

}  // namespace

int DrawCoverCount(Random& random) {
  // The bound is drawn again for each cover. Counts 0 to 5 pass whatever is drawn; at 6 a draw of
  // 6 stops and 7, 8 or 9 goes on; at 9 no draw is higher, so the count ends there.
  int count = 0;
  while (count < random.Range(kLeastBattleCovers, kMostBattleCovers + 1)) ++count;
  return count;
}

void PrepareBattleTeam(KVMRJSON& base, const Names& names, Random& random) {
  if (base.ppl.empty()) {
    OnlinePeople filler = NewFighter(names, random);
    filler.posx = FormatFixed(random.Range(kFillerLeft, kFillerRight), 3);
    filler.posy = FormatFixed(-4.f, 3);
    filler.lvl = 1;
    // The gun must be added before the filler is moved into the team, because his id is read here.
    base.guns.push_back({.gun = OnlineHelpers::GetRandomPistol(random),
                         .own = filler.id,
                         .hp = random.Range(25, kFullCondition + 1),
                         .lvl = 0});
    base.ppl.push_back(std::move(filler));
  }
  // The team is cut from its end: of seven fighters the seventh goes, then the sixth. The gun of
  // each goes with him, else a win would award the gun of somebody who never fought.
  while (std::ssize(base.ppl) > kBattleTeamSize) {
    const auto gun = std::ranges::find(base.guns, base.ppl.back().id, &OnlineGuns::own);
    if (gun != base.guns.end()) base.guns.erase(gun);
    base.ppl.pop_back();
  }
  std::erase_if(base.guns, [](const OnlineGuns& gun) { return gun.InStorage(); });
  // A base stock of 100 gives 50 to 99. One of 3000 draws at least 1500 and is cut to 1000.
  base.bb = HalfToAll(base.blts, random);
  base.bm = HalfToAll(base.meds, random);
}

Opponent GenerateBattleTeam(const Names& names, Random& random) {
  Opponent opponent;
  opponent.user = {.nick = names.GenerateName(random), .cntr = random.Range(0, kCountryCount)};
  KVMRJSON& base = opponent.kvmrjson;
  // The battle stock is set directly here. `PrepareBattleTeam` would overwrite it with a draw from
  // the base stock, which this function does not fill.
  base.bb = random.Range(200, 500);
  base.bm = random.Range(5, 20);
  base.fuel = random.Range(3, 23);
  // The bound is drawn anew on each pass. It is at least 1, so one fighter is certain, and at most
  // 5.
  for (int made = 0; made < random.Range(1, kBattleTeamSize + 1); ++made) {
    const int st = random.Range(0, kMaxStatPoints + 1);
    const int hp = random.Range(0, kMaxStatPoints + 1);
    const int lv = random.Range(0, kMaxStatPoints + 1);
    OnlinePeople fighter = NewFighter(names, random);
    fighter.posx = fighter.posy = FormatFixed(0, 3);
    fighter.st = st;
    fighter.hp = hp;
    fighter.lv = lv;
    // Points of 3, 0 and 2 make level 6; a fighter with no points is level 1.
    fighter.lvl = st + hp + lv + 1;
    const bool rifle = random.Value() <= 0.85f;
    base.guns.push_back({.gun = rifle ? OnlineHelpers::GetRandomGun(random) : OnlineHelpers::GetRandomPistol(random),
                         .own = fighter.id,
                         .hp = random.Range(0, kFullCondition + 1),
                         .lvl = random.Range(0, 2)});
    base.ppl.push_back(std::move(fighter));
  }
  return opponent;
}

BattleCheck CheckBattle(int opponentsStanding, int squadStanding) {
  if (opponentsStanding == 0) return BattleCheck::Won;
  return squadStanding == 0 ? BattleCheck::Lost : BattleCheck::GoesOn;
}

Settlement SettleBattle(KVMRJSON& base, const BattleStart& start, const std::vector<OnlinePeople>& lostPeople,
                        const KVMRJSON& opponent, int opponentCount, bool isWin, Random& random) {
  Settlement lines;
  // `base.bb` now holds what the fight left: 120 at the start and 85 now make a line of 35 spent.
  // An untouched stock gets no line.
  if (start.bullets != base.bb) lines.push_back(SettlementLine::Spent(Item::Bullets, start.bullets - base.bb));
  if (start.medkits != base.bm) lines.push_back(SettlementLine::Spent(Item::Medkits, start.medkits - base.bm));
  // The base stock is not the battle's: only the fuel is counted from it.
  const Settlement losses = CountLosses(
      base, {.startBullets = base.blts, .startMedkits = base.meds, .startFuel = start.fuel, .lostPeople = lostPeople},
      isWin ? DeadGuns::ToStorage : DeadGuns::Lost);
  lines.insert(lines.end(), losses.begin(), losses.end());
  // A battle counts its fallen as it counts its stock.
  for (SettlementLine& line : lines) {
    if (line.kind == SettlementLine::Kind::Died) line.kind = SettlementLine::Kind::Fell;
  }
  if (!isWin) return lines;

  base.t10p += 1;
  // Each gun is a copy, so giving it a condition leaves the opponent's record as it was.
  for (OnlineGuns gun : opponent.guns) {
    if (gun.hp == 0) gun.hp = random.Range(kLeastWonCondition, kFullCondition);
    const OnlineGuns won = AwardGun(gun);
    lines.push_back({.kind = SettlementLine::Kind::GunFound, .gun = won});
    base.guns.push_back(won);
  }
  const struct {
    int count;
    Item item;
    int& counter;
  } kFound[] = {{opponentCount, Item::Details, base.dtl},
                {opponent.bb, Item::Bullets, base.blts},
                {opponent.bm, Item::Medkits, base.meds}};
  // `counter` refers to a field of `base`, so adding to it changes the record even through a const
  // binding. The spoils go to the base stock, not to the battle stock.
  for (const auto& [count, item, counter] : kFound) {
    if (count <= 0) continue;
    lines.push_back(SettlementLine::Found(item, count));
    counter += count;
  }
  return lines;
}

}  // namespace dunmere
