/*
 * Drives the trailer scene by scripted taps and compares the numbered snapshot files it writes
 * with expected figures and with the live world. The fixture brings up a server and a desk whose
 * scene starts at once, so snapshot 1 exists before a test's first tap. 26 taps then carry the
 * script to its end, after which the snapshots are parsed back into base records. One test checks
 * their contents, another loads them as playable bases, and a third checks that recorded positions
 * match where figures came to rest.
 */
#include "ToolDesk.h"
#include "apps/tools/trailer/TrailerBuild.h"
#include "apps/tools/trailer/TrailerScript.h"
#include "core/NumberText.h"
#include "data/rules/OnlineHelpers.h"
#include "online/combat/defences/OnlineFence.h"
#include "online/home/actors/OnlineSurv.h"

namespace dunmere {
namespace {

class TrailerTest : public testing::Test {
 protected:
  std::filesystem::path Snapshot(int n) { return desk.Folder() / "Trailer" / TrailerSnapshotName(n); }
  KVMRJSON Read(int n) { return OrFatal(FromJson<KVMRJSON>(ReadFile(Snapshot(n)).value(), Kinds::Require)); }

  // Declared before `desk`, whose initialiser takes the server's address. Members are destroyed in
  // reverse order, so the server outlives the program pointed at it.
  TestServer server;
  ToolDesk desk{server, "trailer-build"};
};

TEST_F(TrailerTest, TheScriptBuildsABaseAndSnapshotsItFourTimes) {
  ASSERT_TRUE(std::filesystem::exists(Snapshot(1))) << "written as the scene starts, into a folder of its own";
  ASSERT_FALSE(std::filesystem::exists(Snapshot(2)));
  const KVMRJSON first = Read(1);
  EXPECT_EQ(std::tuple(first.day, first.blts, first.rms, first.ppl.size(), first.fncs.size()),
            std::tuple(1, 200, 1, 1u, 0u));
  // The trader's stock is held to a range, not a figure: 5 to 61 bolts and 2 to 15 meds.
  EXPECT_TRUE(first.trdr.blts >= 5 && first.trdr.blts < 62 && first.trdr.meds >= 2 && first.trdr.meds < 16);
  desk.Shot("trailer_build_start");

  for (int click = 0; click < 26; ++click) ASSERT_TRUE(desk.Play("tap trailerClick"));
  desk.Shot("trailer_build_end");
  struct Expected {
    int day;
    std::size_t survivors, defences;
    int rooms, safe;
  };
  const Expected expected[] = {{1, 1, 0, 1, 0}, {5, 4, 1, 3, 0}, {10, 5, 6, 5, 0}, {15, 8, 9, 7, 1}};
  // Snapshots are numbered from 1 and the rows from 0, so a further snapshot needs a further row
  // here.
  for (int n = 1; n <= kTrailerSnapshots; ++n) {
    const KVMRJSON base = Read(n);
    const Expected& want = expected[n - 1];
    // `std::tie` binds to variables, which the record's fields are; the sizes are returned by
    // value and get checks of their own.
    EXPECT_EQ(std::tie(base.day, base.rms, base.safe), std::tie(want.day, want.rooms, want.safe)) << n;
    ASSERT_EQ(base.ppl.size(), want.survivors) << n;
    ASSERT_EQ(base.fncs.size(), want.defences) << n;
    // Asserted, not merely expected, because the loop below indexes both lists with the same `i`.
    ASSERT_EQ(base.guns.size(), base.ppl.size()) << n;
    for (std::size_t i = 0; i < base.ppl.size(); ++i) {
      EXPECT_EQ(base.guns[i].own, base.ppl[i].id);
      EXPECT_EQ(base.guns[i].hp, 100);
    }
    // Full health from the table, although the defences on screen hold 100.
    for (const OnlineFences& fence : base.fncs) {
      EXPECT_EQ(fence.hp, FormatFixed(OnlineHelpers::GetMaxHealth(fence.type), 3)) << n;
    }
  }
  EXPECT_EQ(Read(4).fncs.back().type, FenceType::Turret);
  // Index 3 is the last of the four survivors that the table expects in snapshot 2; the loop above
  // has already asserted that size.
  EXPECT_EQ(Read(2).ppl[3].skin, 4);
  EXPECT_EQ(Read(2).guns[3].gun, GunType::Dragunov);

  // Clicks past the script change nothing.
  const std::string last = ReadFile(Snapshot(4)).value();
  const auto shown = desk.GetGame().CurrentScene().world.FindByTag(kFenceTag).size();
  ASSERT_TRUE(desk.Play("tap trailerClick\ntap trailerClick"));
  EXPECT_EQ(ReadFile(Snapshot(4)).value(), last);
  EXPECT_EQ(desk.GetGame().CurrentScene().world.FindByTag(kFenceTag).size(), shown);
  // 28 is the 26 taps of the script and the two idle ones.
  EXPECT_EQ(desk.Scene<TrailerBuild>().Stage(), 28);
}

TEST_F(TrailerTest, EachSnapshotLoadsAsABase) {
  for (int click = 0; click < 26; ++click) ASSERT_TRUE(desk.Play("tap trailerClick"));
  for (int n = 1; n <= kTrailerSnapshots; ++n) {
    const KVMRJSON snapshot = Read(n);
    // A new folder for each turn, so a base loaded from one snapshot can't meet what the last one
    // left behind.
    TempFolder folder;
    Playtest game({.dataFolder = folder.Path()});
    ASSERT_TRUE(game.RunScript(fmt::format("base {}\nenter OfflineHome\nuntil PauseOpen 10\nexpect count Fence == {}",
                                           ToJson(snapshot), snapshot.fncs.size())))
        << n;
    const KVMRJSON& live = *game.player.Record();
    EXPECT_EQ(live.ppl.size(), snapshot.ppl.size()) << n;
    EXPECT_EQ(live.rms, snapshot.rms) << n;
  }
}

TEST_F(TrailerTest, FiguresStayWhereTheySettleAndTheSnapshotsSaySo) {
  const World& world = desk.GetGame().CurrentScene().world;
  const Audio& audio = desk.GetGame().carrier.engine.audio;
  const auto heard = [&](std::string_view sound) {
    return std::ranges::any_of(audio.Heard(), [&](const Voice& voice) { return voice.sound->name == sound; });
  };
  // Positions are compared as text with three decimals, the form in which the snapshot holds them.
  const auto where = [](const Object& figure) {
    return std::pair(FormatFixed(figure.Position().x, 3), FormatFixed(figure.Position().y, 3));
  };
  // The first survivor must have come to rest before his place is noted, or the comparison at the
  // end would fail.
  ASSERT_TRUE(desk.Play("wait 1"));
  const OnlineSurv& first = *world.FindAll<OnlineSurv>().at(0);
  const std::uint64_t firstId = first.Id();
  const auto settled = where(first);

  ASSERT_TRUE(desk.Play("tap trailerClick"));
  EXPECT_TRUE(heard("survivor/take"));
  bool landed = false;
  // Polls in short waits, at most 40 x 0.05 = 2 in all, and stops as soon as the landing is heard.
  for (int frame = 0; frame < 40 && !landed; ++frame) {
    ASSERT_TRUE(desk.Play("wait 0.05"));
    landed = heard("survivor/land");
  }
  EXPECT_TRUE(landed) << "the new survivor is heard landing";

  // Counts from 1 because one tap is already made: 1 + 25 = 26. The wait before each tap lets the
  // figures settle.
  for (int click = 1; click < 26; ++click) ASSERT_TRUE(desk.Play("wait 1\ntap trailerClick"));
  // Nobody was made anew, so nobody went back to where he was put down.
  const std::vector<OnlineSurv*> survs = world.FindAll<OnlineSurv>();
  ASSERT_EQ(survs.size(), 8u);
  EXPECT_EQ(survs[0]->Id(), firstId);
  EXPECT_EQ(where(*survs[0]), settled);

  // Defences settle too: the turret put at -0.769 stands lower.
  const KVMRJSON last = Read(4);
  const std::vector<Object*> fences = world.FindByTag(kFenceTag);
  ASSERT_EQ(fences.size(), last.fncs.size());
  // Relies on the world listing its fences in the order the snapshot does, as the loop over
  // survivors below does too.
  for (std::size_t i = 0; i < fences.size(); ++i) {
    EXPECT_EQ(where(*fences[i]), std::pair(last.fncs[i].posx, last.fncs[i].posy)) << i;
  }
  EXPECT_NE(last.fncs[7].posy, "-0.769");
  for (std::size_t i = 0; i < survs.size(); ++i) {
    EXPECT_EQ(where(*survs[i]), std::pair(last.ppl[i].posx, last.ppl[i].posy)) << i;
  }
}

// Pose 0 stands for no pose, while the bat and the wrench share pose 7.
TEST(TrailerPose, MeleeWeaponsHaveAPoseAndTheFlamethrowerAndLaterGunsNone) {
  for (const auto& [gun, pose] :
       {std::pair(GunType::Makarov, 1), std::pair(GunType::Tokarev, 3), std::pair(GunType::Bat, 7),
        std::pair(GunType::Wrench, 7), std::pair(GunType::Flamethrower, 0), std::pair(GunType::XM21, 0)}) {
    EXPECT_EQ(TrailerPose(gun), pose) << NameOf(gun);
  }
}

}  // namespace
}  // namespace dunmere
