/*
 * Checks how a zombie grows by eating others from the pens, and how the upgrade bar plays out a
 * gain in steps.
 */
#include "online/home/pens/FeedRules.h"

#include <gtest/gtest.h>

#include "core/Math.h"

namespace dunmere {
namespace {

OnlineZZ Zombie(std::string id, int skin, int level, std::string exp) {
  return {skin, std::move(id), "1.0", std::move(exp), level};
}

TEST(FeedRulesTest, TheEaterGrowsByWhatItAte) {
  const struct {
    const char* what;
    std::vector<OnlineZZ> pens;
    PeopleSpec keeper;
    // A meal sets health to 25 for each level plus 25: level 4 gives 125 and level 100 gives 2525,
    // even when no experience was gained.
    OnlineZZ after;
    int left;
  } cases[] = {
      {"a lookalike and another",
       {Zombie("a", 1, 2, "10.0"), Zombie("f", 1, 3, "40.0"), Zombie("b", 2, 1, "6.0"), Zombie("spared", 1, 9, "0.0")},
       PeopleSpec::None,
       {1, "f", "125.0", "86.0", 4},
       2},
      {"with a veterinarian",
       {Zombie("f", 1, 1, "0.0"), Zombie("a", 2, 5, "0.0")},
       PeopleSpec::Veterinar,
       {1, "f", "75.0", "60.0", 2},
       1},
      {"for nothing",
       {Zombie("f", 1, 1, "0.0"), Zombie("a", 1, 1, "0.0")},
       PeopleSpec::None,
       {1, "f", "50.0", "0.0", 1},
       1},
      {"only until the top level",
       {Zombie("f", 1, 99, "50.0"), Zombie("a", 1, 3, "0.0"), Zombie("b", 1, 3, "0.0")},
       PeopleSpec::None,
       {1, "f", "2525.0", "50.0", 100},
       2},
      {"never at the top level",
       {Zombie("f", 1, 100, "0.0"), Zombie("a", 1, 3, "0.0")},
       PeopleSpec::None,
       Zombie("f", 1, 100, "0.0"),
       2},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.what);
    KVMRJSON base;
    base.zmbs = each.pens;
    base.ppl = {{.spec = each.keeper}};
    // The list names the eater itself, which must survive, and may name ids that are not in the
    // pens. When nothing is eaten, as at the top level, no result comes back.
    EXPECT_EQ(FeedZombie(base, "f", {"a", "b", "f"}).has_value(), each.left < Count(each.pens));
    EXPECT_EQ(Count(base.zmbs), each.left);
    EXPECT_TRUE(*base.FindZombie("f") == each.after);
  }
}

TEST(FeedRulesTest, TheBarNeverStepsOverALevel) {
  UpgradeBar bar{.tExp = 14, .zLvl = 7, .value = 97};
  std::vector<float> shown;
  while (!bar.IsDone()) {
    // From 97 a step of 5 would pass 100, so the bar climbs by 1 and spends 3 of the 14. After
    // LevelUp the other 11 go as 5, 5 and 1.
    bar.Step();
    shown.push_back(bar.value);
    if (bar.IsFull()) bar.LevelUp();
  }
  EXPECT_EQ(shown, (std::vector<float>{98, 99, 100, 5, 10, 11}));
  EXPECT_EQ(bar.zLvl, 8);
}

}  // namespace
}  // namespace dunmere
