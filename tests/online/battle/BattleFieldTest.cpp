#include <gtest/gtest.h>

#include "support/BattleField.h"
#include "support/GameData.h"
#include "support/WorldTest.h"

namespace dunmere {
namespace {

constexpr int kBattles = 200;
/// Far longer than any battle takes: one that gets here would go on for ever.
constexpr float kLongestBattle = 600;

// Whatever the teams, their guns, their stocks and their covers, one side is gone at last: nobody waits on a gun that
// cannot fire, those who can only strike walk up to the other side, and covers that blow up hurt whoever is near.
TEST(SeededBattles, EveryOneEndsByItself) {
  Engine engine{AssetFolder(), Audio::Output::Silent, 1};
  int won = 0;
  for (std::uint64_t seed = 1; seed <= kBattles; ++seed) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    Random random(seed);
    engine.random = Random(seed);
    Opponent squad = GenerateBattleTeam(RealTables().names, random);
    Opponent opponent = GenerateBattleTeam(RealTables().names, random);
    World world{engine};
    BattleField field(world, squad.kvmrjson, opponent.kvmrjson, RealTables(), seed);
    BattleCheck check = BattleCheck::GoesOn;
    for (const float end = engine.time.Now() + kLongestBattle;
         check == BattleCheck::GoesOn && engine.time.Now() < end;) {
      engine.time.BeginFrame();
      world.Update();
      engine.audio.Update(Time::kFrameSeconds);
      check = field.Check();
    }
    ASSERT_NE(check, BattleCheck::GoesOn);
    won += check == BattleCheck::Won;
  }
  // Two made-up teams of one strength: each side wins its share.
  EXPECT_GT(won, kBattles / 5);
  EXPECT_LT(won, kBattles * 4 / 5);
}

}  // namespace
}  // namespace dunmere
