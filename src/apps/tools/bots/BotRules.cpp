/*
 * Holds the rules by which a bot's base is made and extended, apart from any panel or picture. The
 * functions change the records they are given and report a refusal by returning false, so the
 * caller knows whether to redraw. Random values come from the generator passed in, and its
 * whole-number ranges leave out their upper bound. Stock is the common form in which resources
 * pass between the records and the panel's text fields.
 */
#include "apps/tools/bots/BotRules.h"

#include "core/NumberText.h"
#include "data/records/Limits.h"
#include "data/rules/OnlineHelpers.h"

namespace dunmere {
namespace {

constexpr int kIndexDecimals = 2;
// This bound and the two below are left out of the draw: 25 gives days up to 24.
constexpr int kLastDay = 25;
constexpr int kMostPens = 3;
constexpr int kMostTraps = 20;

/// The pose of empty hands, which holds a gun at rest.
constexpr int kNoPose = 0;

// Positions are written as text with three decimals, the form in which the records take them.
constexpr const char* kNewX = "0.000";
constexpr const char* kNewSurvivorY = "-4.000";

}  // namespace

BotRecords NewBot(Random& random) {
  BotRecords bot;
  bot.userData.indx = FormatFixed(random.Value(), kIndexDecimals);
  KVMRJSON& base = bot.jsonData;
  base.rms = 1;
  base.isd = true;
  base.day = random.Range(1, kLastDay);
  base.zgn = random.Range(0, kMostPens);
  base.trp = random.Range(1, kMostTraps);
  base.fltr = random.Range(1, kMostTraps);
  return bot;
}

bool BuildRoom(KVMRJSON& base) {
  // With a limit of 8, a base of 7 rooms still grows to 8, and one of 8 is refused.
  if (base.rms >= kMostBotRooms) return false;
  ++base.rms;
  return true;
}

bool BuildVerstak(KVMRJSON& base) {
  if (base.tls > 0 || base.rms <= 1) return false;
  ++base.tls;
  return true;
}

bool BuildGenerator(KVMRJSON& base) {
  if (base.gen > 0 || base.rms <= 1) return false;
  ++base.gen;
  return true;
}

// Relies on the order of GunType: whatever is declared after Tokarev gets the pose of empty hands.
int BotPose(GunType gun) { return gun <= GunType::Tokarev ? OnlineHelpers::GunLayer(gun) : kNoPose; }

OnlineFences NewBotFence(FenceType type) {
  // The low defences stand a little higher, as wire is planted rather than laid.
  const char* y = type == FenceType::Provoloka ? "-4.100" : "-4.300";
  return {FormatFixed(OnlineHelpers::GetMaxHealth(type), 1), FormatFixed(OnlineHelpers::GetFenceDamage(type), 1), type,
          kNewX, y};
}

int MostSurvivors(const KVMRJSON& base) { return base.rms * kSurvivorsPerRoom; }

Stock RandomStock(Random& random) {
  Stock stock{};
  stock[0] = random.Range(30, 500);
  for (int i = 1; i <= 5; ++i) stock[i] = random.Range(10, 50);
  stock[6] = random.Range(1, 20);
  return stock;
}

Stock StockOf(const KVMRJSON& base) {
  return {base.blts, base.food, base.wtr, base.wood, base.stn, base.mtl, base.meds};
}

void SetStock(KVMRJSON& base, const Stock& stock) {
  // The order must match StockOf, or reading a stock and setting it again would swap resources.
  std::tie(base.blts, base.food, base.wtr, base.wood, base.stn, base.mtl, base.meds) =
      std::tuple(stock[0], stock[1], stock[2], stock[3], stock[4], stock[5], stock[6]);
}

// Works on a copy of the present stock and writes it back even after a bad field. With "5", "x",
// "7" the bullets become 5, the food and all that follows stay as they were, and the result is
// false.
bool ReadStock(const std::array<std::string, 7>& fields, KVMRJSON& base) {
  Stock stock = StockOf(base);
  bool isWhole = true;
  for (std::size_t i = 0; i < fields.size() && isWhole; ++i) {
    const std::optional<int> value = ParseInt(fields[i]);
    isWhole = value.has_value();
    if (isWhole) stock[i] = *value;
  }
  SetStock(base, stock);
  return isWhole;
}

bool ReadLevel(std::string_view field, ComposedSurvivor& composed) {
  const std::optional<int> level = ParseInt(field);
  if (level) composed.lvl = *level;
  return level.has_value();
}

OnlinePeople MakeSurvivor(const ComposedSurvivor& composed, Random& random) {
  const int level = composed.lvl;
  // Lies between the threshold of this level and that of the next, so that experience and level
  // agree.
  const float exp = random.Range(OnlineHelpers::GetExp(level), OnlineHelpers::GetExp(level + 1));
  OnlinePeople person{.name = composed.name,
                      .skin = composed.skin,
                      .id = composed.id,
                      .posx = kNewX,
                      .posy = kNewSurvivorY,
                      .lvl = level,
                      .exp = FormatFixed(exp, 2)};
  // A level below 1 has no points to spread, and the draw below would have an empty range.
  if (level >= 1) {
    person.st = random.Range(0, level);
    // At level 5 there are 4 points: if st draws 1, rest is 3; if hp then draws 2, lv gets the
    // last 1.
    const int rest = level - 1 - person.st;
    if (rest > 0) {
      person.hp = random.Range(0, rest + 1);
      person.lv = rest - person.hp;
    }
  }
  return person;
}

bool AddSurvivor(KVMRJSON& base, const ComposedSurvivor& composed, Random& random) {
  // Made before the check for room, so a refused survivor still advances the random generator.
  const OnlinePeople person = MakeSurvivor(composed, random);
  if (std::ssize(base.ppl) >= MostSurvivors(base)) return false;
  base.ppl.push_back(person);
  // The gun carries the survivor's id, which ties the two records together.
  base.guns.push_back({composed.gun, composed.id, 0, 0});
  return true;
}

}  // namespace dunmere
