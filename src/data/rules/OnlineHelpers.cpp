/*
 * Holds the arithmetic and lookups for experience, tasks, schemes, defences and display texts. The
 * functions keep no state: random results come from the generator passed in, and the tables are
 * constant. Numbers outside a table give a neutral result instead of reading past its end.
 */
#include "data/rules/OnlineHelpers.h"

#include <fmt/core.h>

#include "core/NumberText.h"

namespace dunmere::OnlineHelpers {
namespace {

// Without y and z, as in every id stored so far.
constexpr std::string_view kIdAlphabet = "0123456789abcdefghijklmnopqrstuvwxABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr float kSpecChance = 0.1f;
constexpr int kGoodCondition = 75;
constexpr int kPoorCondition = 35;
constexpr int kTopSchemeLevel = 10;

// One row per task, with task 1 in the first row, and one column per level.
constexpr int kTaskTargets[][kTaskSteps] = {
    {10, 100, 1000}, {5, 25, 50},    {10, 50, 100}, {5, 25, 50}, {3, 10, 30},  {3, 10, 30},
    {3, 10, 20},     {20, 100, 300}, {5, 25, 50},   {3, 10, 25}, {10, 20, 30},
};

struct FenceRow {
  float health = 0;
  float damage = 0;
};

constexpr FenceRow kFences[kEnumCount<FenceType>] = {
    {1500, 300},  // Mina
    {1500, 30},   // Provoloka
    {900, 0},     // WoodWall
    {1800, 0},    // StoneWall
    {2700, 0},    // MetalWall
    {3600, 0},    // ZhbWall
    {1500, 50},   // ElectroWall
    {600, 10},    // Koster
    {1500, 36},   // Turret
};

FenceRow RowOf(FenceType type) { return InRange(type) ? kFences[ToIndex(type)] : FenceRow{}; }
bool IsTask(int task) { return task >= 1 && task <= Count(kTaskTargets); }

}  // namespace

float GetExp(int level) {
  const auto l = static_cast<float>(level);
  return 9 * l * l + 100 * l;
}

int GetLevel(float exp) {
  // The comparison is strict: GetExp(1) is 109, so 109 experience is still level 1 and 110 is
  // level 2. Negative experience gives level 1, and the search stops at the top level.
  int level = 1;
  while (level < kMaxSurvivorLevel && GetExp(level) < exp) ++level;
  return level;
}

std::string GenerateShortID(Random& random) {
  std::string id(kShortIdLength, ' ');
  for (char& c : id) c = random.Pick(kIdAlphabet);
  return id;
}

PeopleSpec GenerateSpec(Random& random) {
  if (random.Value() > kSpecChance) return PeopleSpec::None;
  // Starts at 1 to leave out None, which is number 0.
  return static_cast<PeopleSpec>(random.Range(1, kEnumCount<PeopleSpec>));
}

bool HaveSpec(PeopleSpec spec, std::span<const OnlinePeople> people) {
  return std::ranges::find(people, spec, &OnlinePeople::spec) != people.end();
}

float MakeFloat(std::string_view text) { return ParseFloat(text).value_or(0); }

std::string GunHPColor(int hp) {
  if (hp >= kGoodCondition) return "green";
  return hp < kPoorCondition ? "red" : "#CF7100";
}

std::string GunLevel(int level) { return level > 0 ? fmt::format(" <color=blue>+{}</color>", level) : ""; }

std::string FormatSeconds(float seconds) {
  // Fractions are dropped and negative times become zero: 3725.9 shows as 01:02:05.
  const int whole = std::max(0, TruncateToInt(seconds));
  return fmt::format("{:02}:{:02}:{:02}", whole / 3600, whole % 3600 / 60, whole % 60);
}

int TaskTarget(int task, int level) {
  if (!IsTask(task)) return 0;
  // A level other than 0 or 1 uses the last step, so the target shown stays put after the final
  // level.
  return kTaskTargets[task - 1][level == 0 || level == 1 ? level : kTaskSteps - 1];
}

bool TaskCompleted(int task, int level, int value) {
  // The range checks are needed here because TaskTarget gives 0 for an unknown task, which a value
  // of 0 would already reach.
  return IsTask(task) && level >= 0 && level < kTaskSteps && value >= TaskTarget(task, level);
}

bool HaveSchemeFreeSlot(std::string_view schemes) { return schemes.find_first_not_of(kTopScheme) != schemes.npos; }

int GetRandomSchemeFreeSlot(std::string_view schemes, Random& random) {
  std::vector<int> slots;
  for (int i = 0; i < Count(schemes); ++i) {
    if (schemes[i] != kTopScheme) slots.push_back(i);
  }
  // 0 is also the index of the first weapon, so ask HaveSchemeFreeSlot first to tell the two
  // apart.
  return slots.empty() ? 0 : random.Pick(slots);
}

int GetSchemeCurrentLevelInt(char scheme) {
  if (scheme == kTopScheme) return kTopSchemeLevel;
  return scheme >= '0' && scheme <= '9' ? scheme - '0' : 0;
}

int GetSchemeNextLevelInt(char scheme) { return std::min(GetSchemeCurrentLevelInt(scheme) + 1, kTopSchemeLevel); }

std::string GetSchemeNextLevelString(char scheme) {
  // Must be checked first: a missing scheme also counts as level 0 and would otherwise skip to
  // "1". A '3' gives "4", and a '9' gives the top character, since 10 does not fit in one.
  if (scheme == kNoScheme) return "0";
  const int level = GetSchemeNextLevelInt(scheme);
  return level == kTopSchemeLevel ? std::string(1, kTopScheme) : std::to_string(level);
}

float GetMaxHealth(FenceType type) { return RowOf(type).health; }
float GetFenceDamage(FenceType type) { return RowOf(type).damage; }

// Cross and dot product scale alike, so the vectors need no normalising. From (1, 0) to (0, 1) is
// 90, and the other way round -90.
float Angle(Vec2 a, Vec2 b) { return Degrees(std::atan2(a.x * b.y - a.y * b.x, a.Dot(b))); }

}  // namespace dunmere::OnlineHelpers
