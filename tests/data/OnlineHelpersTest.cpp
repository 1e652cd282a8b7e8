/*
 * Pins down the rules of the online game that need no running game: levels, texts, prices, repair
 * shares, schemes, random draws, and what a base keeps after a loss or a win. Most tests walk a
 * table of inputs chosen at the edges of a rule. The reset tests fill a base with values unlike
 * those a reset leaves, run GameOverData or WinData on a copy, and list the fields that differ.
 */
#include <gmock/gmock.h>

#include <set>

#include "support/GameData.h"

namespace dunmere::OnlineHelpers {
namespace {

using enum GunType;

TEST(OnlineHelpers, LevelsChangeJustAboveTheirThreshold) {
  // Reaching a threshold is not enough: 109 is still level 1 and 109.5 is level 2. Negative
  // experience also counts as level 1.
  for (const auto& [exp, level] : {std::pair{-5.f, 1}, {109, 1}, {109.5f, 2}, {11'100, 30}, {11'101, 31}}) {
    EXPECT_EQ(GetLevel(exp), level) << exp;
  }
}

TEST(OnlineHelpers, Texts) {
  EXPECT_EQ(MakeFloat("-1.5e2"), -150);
  // Text that is no number and values that are not finite, 1e99 being too large for a float, all
  // read as 0.
  for (const char* text : {"", "x", "NaN", "Infinity", "1e99"}) EXPECT_EQ(MakeFloat(text), 0) << text;
  // The lower bound belongs to the better colour: 75 is still green and 35 is not yet red.
  EXPECT_THAT((std::array{GunHPColor(75), GunHPColor(74), GunHPColor(35), GunHPColor(34)}),
              testing::ElementsAre("green", "#CF7100", "#CF7100", "red"));
  // Joining the two texts also proves that level 0 adds nothing.
  EXPECT_EQ(GunLevel(0) + GunLevel(3), " <color=blue>+3</color>");
  // 3725.9 is one hour, two minutes and 5.9 seconds; the fraction is dropped, not rounded. Hours
  // may grow past two digits.
  EXPECT_EQ(FormatSeconds(3725.9f), "01:02:05");
  EXPECT_EQ(FormatSeconds(360'000), "100:00:00");
}

TEST(OnlineHelpers, RepairSharesFallWithKinship) {
  const std::tuple<GunType, GunType, float> cases[] = {
      {AK47, AK47, 0.65f},         {AK47, M16, 0.4f},         {AK47, Dragunov, 0.25f},
      {AK47, Bat, 0.1f},           {Bat, Plank, 0.4f},        {Bat, Katana, 0.25f},
      {Flamethrower, AK47, 0.25f}, {AK47, GunType{54}, 0.1f}, {GunType{55}, GunType{54}, 0.1f}};
  // Numbers beyond the last GunType get the lowest share, 0.1, even when neither side is a known
  // gun.
  for (const auto& [gun, donor, share] : cases)
    EXPECT_EQ(GunRepairKoeff(gun, donor), share) << NameOf(gun) << NameOf(donor);
}

TEST(OnlineHelpers, Prices) {
  // Conditions of 150 and -1 lie outside 0 to 100 and must still give a sensible price. Names
  // without a price, the empty one included, cost 0.
  const std::tuple<const char*, bool, int, int, float> cases[] = {
      {"AK-47", true, 100, 0, 27.5f}, {"AK-47", false, 150, 2, 88}, {"AK-47", false, -1, 0, 12},
      {"Wood", true, 100, 0, 0.55f},  {"Details", true, 0, 1, 100}, {"Gun", true, 100, 0, 0},
      {"Tickets", true, 0, 0, 0},     {"", true, 100, 0, 0}};
  for (const auto& [name, isTraders, hp, level, price] : cases)
    EXPECT_FLOAT_EQ(Price(name, isTraders, hp, level), price) << name;
}

TEST(OnlineHelpers, TasksEndAfterTheirThirdStep) {
  // Steps count from 0, so step 2 is the third. Step 3 is never complete, however high the count,
  // though TaskTarget still answers for it.
  EXPECT_TRUE(TaskCompleted(7, 2, 20));
  EXPECT_FALSE(TaskCompleted(7, 2, 19));
  EXPECT_FALSE(TaskCompleted(7, 3, 1000));
  EXPECT_FALSE(TaskCompleted(12, 0, 1000));
  EXPECT_EQ(TaskTarget(11, 3), 30);
}

TEST(OnlineHelpers, SchemesClimbToTheTop) {
  // 'A' and '0' are both level 0, yet the text after 'A' is "0" and the text after '0' is "1". 'X'
  // is the top and leads to itself.
  const std::tuple<char, int, int, const char*> cases[] = {
      {'A', 0, 1, "0"}, {'0', 0, 1, "1"}, {'9', 9, 10, "X"}, {'X', 10, 10, "X"}};
  for (const auto& [scheme, level, next, nextText] : cases) {
    EXPECT_EQ(GetSchemeCurrentLevelInt(scheme), level);
    EXPECT_EQ(GetSchemeNextLevelInt(scheme), next);
    EXPECT_EQ(GetSchemeNextLevelString(scheme), nextText);
  }
  Random random(1);
  // Index 2 is the one slot below 'X', so the random pick has a single possible answer.
  EXPECT_EQ(GetRandomSchemeFreeSlot("XX9X", random), 2);
  EXPECT_FALSE(HaveSchemeFreeSlot("XXXX"));
}

TEST(OnlineHelpers, DrawsCoverTheirListsAndNothingElse) {
  Random random(1);
  std::set<char> letters;
  std::set<GunType> best;
  int specialists = 0;
  for (int i = 0; i < 2000; ++i) {
    for (const char c : GenerateShortID(random)) letters.insert(c);
    best.insert(GetRandomBestGun(random));
    specialists += GenerateSpec(random) != PeopleSpec::None;
  }
  EXPECT_EQ(letters.size(), 60u);
  // The set is sorted by character code, so a last letter of 'x' means that y and z are never
  // drawn.
  EXPECT_EQ(*letters.rbegin(), 'x');
  // Comparing contains with the rule for each gun checks both directions: no eligible gun is left
  // out and no other slips in.
  for (const GunType gun : AllOf<GunType>()) EXPECT_EQ(best.contains(gun), GunLayer(gun) != 1 && !GunIsMelee(gun));
  // One draw in ten should be a specialist. The standard deviation is about 13, so 45 leaves more
  // than three of them on either side.
  EXPECT_NEAR(specialists, 200, 45);
}

/// Every number is 1000, every flag set and every list filled.
KVMRJSON FullBase() {
  KVMRJSON base = LateGameBase();
  ForEachField(base, []<class T>(std::string_view, T& field) {
    // Values must differ from what a reset writes, or ChangedFields would not notice that the
    // field was cleared. Flags are arithmetic too and become true.
    if constexpr (std::is_arithmetic_v<T>) field = static_cast<T>(1000);
    if constexpr (std::is_same_v<T, std::string>) field = "7";
    if constexpr (std::is_same_v<T, CraftPlace>) field = {3, 3, 1000, 9};
    if constexpr (requires { field.emplace_back(); }) field.emplace_back();
  });
  return base;
}

// Names the fields that differ, in the order of the record, each followed by a space. ForEachField
// visits one record at a time, so the second is walked in full for each field of the first and
// matched by type and name.
std::string ChangedFields(const KVMRJSON& before, const KVMRJSON& after) {
  std::string names;
  ForEachField(before, [&]<class A>(std::string_view name, const A& a) {
    ForEachField(after, [&]<class B>(std::string_view other, const B& b) {
      if constexpr (std::is_same_v<A, B>) {
        if (name == other && a != b) names.append(name).append(" ");
      }
    });
  });
  return names;
}

TEST(Resets, EachKeepsItsOwnFields) {
  Random random(1);
  const KVMRJSON before = FullBase();
  KVMRJSON lost = before;
  GameOverData(lost, RealTables().names, random);
  // The list is exact in both directions: a field absent from it must keep its value, so a new
  // field that a reset touches has to be added here.
  EXPECT_EQ(ChangedFields(before, lost),
            "day isd raid blts food wtr wood stn mtl meds fuel wrkrs bb bm rd rds trp fltr kill lost tic "
            "gle gl2 gl3 gl6 gl7p gl7z ppl guns trdr lake well frst mine ");
  EXPECT_EQ(lost.ppl.size(), before.ppl.size() + 1);
  // Everyone survives a loss and one newcomer joins, but the old guns are gone; the newcomer holds
  // the only one.
  EXPECT_THAT(lost.guns, testing::ElementsAre(testing::Field(&OnlineGuns::own, lost.ppl.back().id)));

  KVMRJSON won = before;
  WinData(won, RealTables().names, random);
  EXPECT_EQ(ChangedFields(before, won),
            "day blts food wtr wood stn mtl meds fuel ant car safe btl bb bm dro rd rds bn bnt tls stnk trp fltr zgn "
            "gen rms kill lost ticz schm gle gl2 gl3 gl6 gl7p gl7z ppl guns zmbs fncs wnt lake well frst mine ");
  EXPECT_THAT(won.guns, testing::ElementsAre(OnlineGuns{Makarov, won.ppl.at(0).id, 100, 0}));
}

TEST(Resets, ALostBaseKeepsAShareOfItsStock) {
  // A pointer to member lets one table cover several counters. Blts and meds end at 10 and 3
  // although the base had less, so these stocks have a floor.
  const struct {
    int safe;
    int KVMRJSON::* counter;
    int before;
    std::set<int> after;
  } cases[] = {{0, &KVMRJSON::food, 7, {4, 5, 6}},     {1, &KVMRJSON::food, 10, {8, 9}}, {1, &KVMRJSON::food, 1, {1}},
               {0, &KVMRJSON::wrkrs, 5, {2, 3, 4, 5}}, {0, &KVMRJSON::blts, 7, {10}},    {1, &KVMRJSON::meds, 1, {3}}};
  Random random(1);
  for (const auto& [safe, counter, before, after] : cases) {
    std::set<int> seen;
    for (int i = 0; i < 60; ++i) {
      // The loss overwrites the base, so each of the 60 tries needs a fresh one; together they
      // must show all the possible results.
      KVMRJSON base{.safe = safe};
      base.*counter = before;
      GameOverData(base, RealTables().names, random);
      seen.insert(base.*counter);
    }
    EXPECT_EQ(seen, after);
  }
}

}  // namespace
}  // namespace dunmere::OnlineHelpers
