/*
 * Holds the trailer's script as tables and makes the bases that its snapshots save. One table
 * lists the click steps, another the stock of each snapshot, and a step's snapshot number picks
 * the row. A snapshot takes people, guns and defences from the caller, but day, supplies, rooms
 * and buildings from its row, and draws names, ids and the trader at random. Nothing checks the
 * tables against each other, so they have to be kept in agreement by hand.
 */
#include "apps/tools/trailer/TrailerScript.h"

#include <array>

#include "core/NumberText.h"
#include "data/rules/OnlineHelpers.h"
#include "data/tables/Names.h"
#include "figures/GunClips.h"

namespace dunmere {
namespace {

using Kind = TrailerStep::Kind;

TrailerStep Survivor(float x, float y, int look, GunType gun, int snapshot = 0) {
  return {.kind = Kind::People, .x = x, .y = y, .look = look, .gun = gun, .snapshot = snapshot};
}
TrailerStep Defence(float x, float y, FenceType fence) { return {.kind = Kind::Fence, .x = x, .y = y, .fence = fence}; }
TrailerStep Build(Kind kind, int snapshot = 0) { return {.kind = kind, .snapshot = snapshot}; }

// Counting the room there at the start, these steps reach 3 rooms by snapshot 2, 5 by snapshot 3
// and 7 by snapshot 4, the same as `rms` in kStocks. Moving a room or a snapshot number means
// changing both tables.
const std::array kSteps = {
    Survivor(5.16f, -3.8f, 2, GunType::Machete),
    Build(Kind::Room),
    Defence(-1.17f, -4.119481f, FenceType::Koster),
    Build(Kind::Verstak),
    Build(Kind::Zagon),
    Build(Kind::Generator),
    Build(Kind::Room),
    Survivor(4.26f, -2.23369f, 3, GunType::Winchester),
    Survivor(-0.05f, -2.232404f, 4, GunType::Dragunov, 2),
    Defence(5.67f, -2.039872f, FenceType::ElectroWall),
    Defence(4.38f, -3.985969f, FenceType::Provoloka),
    Build(Kind::Room),
    Defence(-2.1f, -4.296569f, FenceType::Mina),
    Defence(1.14f, -2.731264f, FenceType::Mina),
    Defence(7.68f, -4.296569f, FenceType::Mina),
    Build(Kind::Room),
    Survivor(3.39f, -0.715668f, 5, GunType::FireAxe, 3),
    Defence(-0.34f, -3.710206f, FenceType::StoneWall),
    Build(Kind::Room),
    Survivor(0.42f, -3.795206f, 6, GunType::MP5),
    Defence(-0.14f, -0.76886f, FenceType::Turret),
    Defence(-2.76f, -3.851382f, FenceType::Turret),
    Build(Kind::Room),
    Survivor(-0.14f, 0.8193334f, 7, GunType::M16),
    Survivor(7.28f, -2.233544f, 8, GunType::AK47),
    Build(Kind::Safe, 4),
};

/// What each snapshot holds besides its survivors and defences.
struct SnapshotStock {
  int day, blts, food, wtr, wood, stn, mtl, meds, rms, safe, buildings;
};

// Row n - 1 belongs to snapshot n.
constexpr std::array<SnapshotStock, kTrailerSnapshots> kStocks = {{
    {1, 200, 10, 10, 10, 10, 10, 10, 1, 0, 0},
    {5, 366, 18, 22, 17, 42, 24, 19, 3, 0, 1},
    {10, 452, 28, 34, 26, 34, 8, 24, 5, 0, 1},
    {15, 622, 68, 53, 44, 67, 28, 37, 7, 1, 1},
}};

/// The trader draws among this many kinds of gun.
constexpr int kTraderGunTypes = 54;
constexpr int kMostTraderGuns = 3;
constexpr float kDetailChance = 0.03f;

std::string Fixed3(float value) { return FormatFixed(value, 3); }

// Stock grows with the day `d`, and Range leaves out its upper whole number: `blts` is 5 to 61 on
// day 1 and 75 to 229 on day 15.
OnlineTrader DrawTrader(int d, Random& random) {
  OnlineTrader trader;
  trader.blts = random.Range(5 * d, 12 * d + 50);
  trader.food = random.Range(5 * d, 6 * d + 25);
  trader.wtr = random.Range(5 * d, 6 * d + 25);
  trader.wood = random.Range(5 * d, 8 * d + 30);
  trader.stn = random.Range(5 * d, 8 * d + 30);
  trader.mtl = random.Range(5 * d, 8 * d + 30);
  trader.meds = random.Range(2 * d, 4 * d + 12);
  // Gives 0 to 2 guns, each of a kind numbered 0 to 53 and in a condition from 0 to 100.
  for (int gun = random.Range(0, kMostTraderGuns); gun > 0; --gun) {
    const auto type = static_cast<GunType>(random.Range(0, kTraderGunTypes));
    const int condition = random.Range(0, 101);
    trader.guns.push_back({type, "", condition, 0});
  }
  trader.dtl = random.Value() <= kDetailChance ? 1 : 0;
  return trader;
}

}  // namespace

// Relies on the order of GunType: every kind up to Wrench takes its pose from GunLayer. A kind
// inserted before Wrench would do so too.
int TrailerPose(GunType gun) { return gun <= GunType::Wrench ? OnlineHelpers::GunLayer(gun) : kEmptyHands; }

TrailerStep TrailerOpening() { return Survivor(5.7f, -3.8f, 1, GunType::Makarov, 1); }

std::span<const TrailerStep> TrailerSteps() { return kSteps; }

std::string TrailerSnapshotName(int n) { return "kvmrtrailer" + std::to_string(n) + ".data"; }

KVMRJSON TrailerSnapshot(int n, std::span<const OnlinePeople> figures, std::span<const OnlineGuns> guns,
                         std::span<const OnlineFences> fences, const Names& names, Random& random) {
  // `n` runs from 1 to 4; at() throws std::out_of_range for other values, 0 included, since -1
  // becomes a huge index.
  const SnapshotStock& stock = kStocks.at(n - 1);
  KVMRJSON base;
  base.isd = true;
  base.gl7p = "0.00";
  base.day = stock.day;
  // Fields are matched by position alone, so both lists must keep the same order.
  std::tie(base.blts, base.food, base.wtr, base.wood, base.stn, base.mtl, base.meds) =
      std::tuple(stock.blts, stock.food, stock.wtr, stock.wood, stock.stn, stock.mtl, stock.meds);
  base.rms = stock.rms;
  base.safe = stock.safe;
  // One number serves all three, because pen, generator and workbench are all built between
  // snapshots 1 and 2.
  base.zgn = base.gen = base.tls = stock.buildings;

  for (std::size_t i = 0; i < figures.size(); ++i) {
    const OnlinePeople& figure = figures[i];
    OnlinePeople& person = base.ppl.emplace_back(OnlinePeople{.name = names.GenerateName(random),
                                                              .skin = figure.skin,
                                                              .id = OnlineHelpers::GenerateShortID(random),
                                                              .posx = Fixed3(OnlineHelpers::MakeFloat(figure.posx)),
                                                              .posy = Fixed3(OnlineHelpers::MakeFloat(figure.posy)),
                                                              .lvl = 1,
                                                              .exp = "0.00"});
    // The gun is tied to the new id, not to the one its owner had on screen. A figure with no gun
    // at its index gets an AK47.
    base.guns.push_back({i < guns.size() ? guns[i].gun : GunType::AK47, person.id, 100, 0});
  }
  for (const OnlineFences& fence : fences) {
    // Health and damage come from the rules for the kind of defence; positions go from text to
    // number and back, to three decimals.
    base.fncs.push_back({Fixed3(OnlineHelpers::GetMaxHealth(fence.type)),
                         Fixed3(OnlineHelpers::GetFenceDamage(fence.type)), fence.type,
                         Fixed3(OnlineHelpers::MakeFloat(fence.posx)), Fixed3(OnlineHelpers::MakeFloat(fence.posy))});
  }
  // Reads `base.day`, so the row's day has to be in place by now.
  base.trdr = DrawTrader(base.day, random);
  return base;
}

}  // namespace dunmere
