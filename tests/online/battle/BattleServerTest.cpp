/*
 * Plays whole online battles from scripts against a test server, then compares what the server
 * stores with what the client holds. The fixture seats three rivals and keeps a copy of each
 * stored base; a test adds them first, then seats Bob, launches his squad and fights. The fight
 * script stops at the award panel, and the tests tap the award away themselves, because Bob's
 * rating must still be the old one until then. Both end by checking that the rivals' stored bases
 * have not changed.
 */
#include <gtest/gtest.h>

#include "data/records/RecordJson.h"
#include "database/protocol/Limits.h"
#include "online/battle/OnlineBattle.h"
#include "support/GameData.h"
#include "support/Seat.h"

namespace dunmere {
namespace {

/// Players on one server, where one squad fights the teams of three other bases.
class BattleServer : public testing::Test {
 protected:
  /// Three other players, each with a team of `fighters` with a bat and no strength, which a seasoned squad beats.
  void AddRivals(int fighters, int batCondition = 100) {
    const std::string_view logins[] = {"ann", "cy", "dee"};
    for (int i = 0; i < 3; ++i) {
      KVMRJSON base = FirstRunBase(static_cast<std::uint64_t>(10 + i));
      base.blts = 10;
      base.meds = 1;
      // One survivor is left as the pattern, and the loop below copies it until the team is
      // complete.
      base.ppl.resize(1);
      base.guns.clear();
      while (Count(base.ppl) < fighters) base.ppl.push_back(base.ppl[0]);
      for (int k = 0; k < fighters; ++k) {
        // The copies share the first one's id, and each bat names its fighter by id, so the ids
        // have to differ before the bats are handed out.
        base.ppl[k].id = fmt::format("fighter{}", k);
        base.ppl[k].st = base.ppl[k].hp = base.ppl[k].lv = 0;
        base.guns.push_back({GunType::Bat, base.ppl[k].id, batCondition, 0});
      }
      rivals.push_back(std::make_unique<Seat>(server, std::string(logins[i]), base));
      // For i = 0, 1, 2 this gives `cntr` 0, 10, 20 and `indx` 0.2, 0.5, 0.8, so no two rivals
      // share either value.
      rivals.back()->Register({.nick = std::string(kNicks[i]), .cntr = 10 * i, .indx = fmt::format("0.{}", 3 * i + 2)});
      // Copied only after registering, as the raw stored text, so that a later comparison notices
      // a change to whatever field it is in.
      before.push_back(server.Get({"kvmr", rivals.back()->UserId()}));
    }
  }

  /// Bob's base at night, with seasoned fighters and the car.
  static KVMRJSON Squad() {
    KVMRJSON base = FirstRunBase(3);
    base.day = 9;
    base.isd = false;
    base.car = base.btl = 1;
    base.blts = 900;
    base.meds = 20;
    base.ppl.resize(1);
    base.ppl[0].st = base.ppl[0].hp = base.ppl[0].lv = 10;
    base.ppl[0].lvl = 31;
    // The only gun of the base. A win over one fighter with a bat must therefore leave two, with
    // the bat at index 1.
    base.guns = {{GunType::AK47, base.ppl[0].id, 100, 4}};
    return base;
  }

  // Ends at the list of opponents with none chosen, so that a test can look at them before
  // `kFight` picks one.
  static constexpr std::string_view kLaunch = R"(pref TutorH3 1
                                                 enter OnlineHome
                                                 until carmodesButton 10
                                                 tap carmodesButton
                                                 tap battleButton
                                                 tap OpenBattleProps
                                                 slide battleBulletsSlider 400
                                                 slide battleMedsSlider 10
                                                 tap CloseBattleProps
                                                 tap OpenBattlePeople
                                                 tap check
                                                 tap CloseBattlePeople
                                                 tap GotoBattle
                                                 until ChooseOpponent 20)";
  // Carries on where `kLaunch` ends and stops with the award still unanswered, which leaves a test
  // the moment between the win and the way home.
  static constexpr std::string_view kFight = R"(tap ChooseOpponent
                                                tap fenceSelector
                                                tap selectorButtons
                                                wait 5
                                                tap readyButton
                                                until counterText0 30
                                                tap attackButton
                                                until awardPanel 300)";
  // In the order of the logins in `AddRivals`, so one index serves the nick, the seat and the copy
  // in `before`.
  static constexpr std::string_view kNicks[] = {"Ann", "Cy", "Dee"};

  // Asks the server and not Bob's game, so a rating raised only on the client does not count.
  int Score(Seat& seat) { return OrFatal(FromJson<OnlineUser>(server.Get({"users", seat.UserId()}))).sc; }
  void ExpectRivalsUnchanged() {
    for (std::size_t i = 0; i < rivals.size(); ++i) {
      EXPECT_EQ(server.Get({"kvmr", rivals[i]->UserId()}), before[i]) << kNicks[i] << "'s base was written";
    }
  }

  // Declared before the seats built on it, and so destroyed after them.
  TestServer server;
  std::vector<std::unique_ptr<Seat>> rivals;
  std::vector<std::string> before;
};

// Their bats are stored at 0, which the battle keeps until it settles a won one.
TEST_F(BattleServer, ARealTeamIsBeatenAndTheRatingIsWrittenOnlyOnTheWayHome) {
  AddRivals(1, 0);
  Seat bob(server, "bob", Squad());
  bob.Register({.nick = "Bob", .cntr = 1, .indx = "0.00", .sc = 40});
  ASSERT_TRUE(bob.Play(kLaunch));
  // The three other bases, never Bob's own, each with its one fighter.
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(bob.Play(fmt::format("expect get oppoPeoples#{} == {{\"text\":\"1\"}}", i)));
  }
  // The cast to a reference throws if the game has left the battle scene, which fails the test.
  // The count is asserted first so that `guns[0]` exists.
  for (const Opponent& opponent : dynamic_cast<const OnlineBattle&>(bob.GetGame().CurrentScene()).Opponents()) {
    ASSERT_EQ(Count(opponent.kvmrjson.guns), 1);
    EXPECT_EQ(opponent.kvmrjson.guns[0].hp, 0) << opponent.user.nick;
  }
  ASSERT_TRUE(bob.Play("expect audit == []"));
  bob.Shot("battle_opponents");

  ASSERT_TRUE(bob.Play(kFight));
  bob.Shot("battle_result");
  // The live game already knows of the win here, while the rating on the server is still the old
  // 40.
  EXPECT_EQ(bob.Live().t10p, 1) << "the battle was won";
  EXPECT_EQ(Score(bob), 40) << "nothing is written before the way home";
  ExpectRivalsUnchanged();

  ASSERT_TRUE(bob.Play("tap AwardOK\nuntil peopleButton 20"));
  // One fighter beaten, squared.
  EXPECT_EQ(Score(bob), 41);
  // Read back from the server, to show that the base went home along with the rating.
  const KVMRJSON stored = OrFatal(FromJson<KVMRJSON>(server.Get({"kvmr", bob.UserId()})));
  EXPECT_EQ(stored.t10p, 1);
  ASSERT_EQ(stored.guns.size(), 2u) << "the beaten fighter's bat";
  EXPECT_EQ(stored.guns[1].gun, GunType::Bat);
  // Unless it broke on its first blow.
  EXPECT_TRUE(stored.guns[1].hp == kBrokenCondition || (stored.guns[1].hp >= 1 && stored.guns[1].hp <= 99));
  ExpectRivalsUnchanged();
}

TEST_F(BattleServer, ARefusedBaseShowsTheLostConnectionAndWritesNoRating) {
  AddRivals(5);
  // As full a storage as a base can load: with the five guns of the beaten team it is past what the server keeps.
  KVMRJSON full = Squad();
  full.rms = kMaxRooms;
  // The new places are copies of the first survivor, id included. The loop renames them from index
  // 1 on, because the rifle belongs to the id at index 0.
  full.ppl.resize(db::kMaxBaseSurvivors, full.ppl[0]);
  for (int k = 1; k < db::kMaxBaseSurvivors; ++k) full.ppl[k].id = fmt::format("stayer{:02}", k);
  // Keeps the rifle in front and stops one gun short of the limit: five captured bats would make
  // it `kMaxBaseGuns` + 4.
  full.guns.resize(db::kMaxBaseGuns - 1, {GunType::Makarov, "", 50, 0});
  Seat bob(server, "bob", full);
  bob.Register({.nick = "Bob", .cntr = 1, .indx = "0.00", .sc = 40});
  ASSERT_TRUE(bob.Play(kLaunch));
  ASSERT_TRUE(bob.Play(kFight));
  ASSERT_EQ(bob.Live().t10p, 1) << "the battle was won";
  // Without this the server would have no surplus to refuse, and the checks below would prove
  // nothing.
  ASSERT_GT(Count(bob.Live().guns), db::kMaxBaseGuns);
  ASSERT_TRUE(bob.Play(R"(tap AwardOK
                          until lostConnectText 20
                          expect scene == "OnlineBattle"
                          expect audit == [])"));
  EXPECT_EQ(Score(bob), 40) << "the rating is not written after a refused base";
  ExpectRivalsUnchanged();
}

}  // namespace
}  // namespace dunmere
