/*
 * Covers the XML form of the classic save, from exact text to the mending of damaged input, and
 * two small helpers. Records go through ToXml and FromXml and are compared whole, so a field that
 * is lost or altered on the way shows up.
 */
#include <gmock/gmock.h>

#include "data/classic/ClassicXml.h"
#include "data/classic/Helpers.h"

namespace dunmere {
namespace {

TEST(ClassicXml, HasTheStoredForm) {
  const std::string text = ToXml(
      {.blocksType = BlocksType::Iron, .blocksHealth = 600, .pinsHealth = 0.1f, .guns = {{GunType::Makarov, 2, ""}}});
  EXPECT_THAT(text, testing::StartsWith("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<KVMR>\n  <noads>false</noads>"));
  EXPECT_THAT(text, testing::EndsWith(R"(
  <blocksType>Iron</blocksType>
  <blocksHealth>600</blocksHealth>
  <pinsType>Short</pinsType>
  <pinsHealth>0.1</pinsHealth>
  <raidmedkits>0</raidmedkits>
  <raidbullets>0</raidbullets>
  <player>
    <Head>0</Head>
    <Body>0</Body>
    <Legs>0</Legs>
    <Health>0</Health>
    <isPlayer>false</isPlayer>
    <inRaid>false</inRaid>
  </player>
  <people />
  <guns>
    <Guns>
      <Gun>Makarov</Gun>
      <Lvl>2</Lvl>
      <Owner />
    </Guns>
  </guns>
</KVMR>
)"));
}

TEST(ClassicXml, AnyNameComesBackAndNoNameIsNotAnEmptyOne) {
  // 16'777'217 is 2^24 + 1, the first whole number that a float cannot hold, so a detour through
  // float would change the score.
  KVMRXML record{.highscore = 16'777'217,
                 .blocksHealth = -12.345f,
                 .player = {"", 1, 2, 49, 100, "A", true},
                 .people = {{"Bob", 3, 4, 5, 100, "B", false, true}},
                 .guns = {{GunType::DE, 1, "A"}, {GunType::M16, 2, "B"}, {GunType::MP5, 3, "RAID"}}};
  // An XML reader may trim blank text or trip over markup characters, hence names that are empty,
  // all spaces, or full of them.
  for (const char* name : {"", "  ", "<Гай & \"Co\">"}) {
    record.player.Name = name;
    EXPECT_EQ(FromXml(ToXml(record)), record) << name;
  }
  EXPECT_EQ(FromXml("\xEF\xBB\xBF<KVMR xmlns:xsi='x'><player/></KVMR>"), KVMRXML{});
}

TEST(ClassicXml, DamageIsMendedOnTheWayIn) {
  const KVMRXML record =
      OrFatal(FromXml("<KVMR><food>99999999999</food><blocksType>Gold</blocksType><pinsHealth>NaN</pinsHealth>"
                      "<player><Name>Ann</Name><Head>50</Head><ID>A</ID></player>"
                      "<guns><Guns><Gun>Laser</Gun><Owner>A</Owner></Guns><Guns><Gun>DE</Gun><Owner>gone</Owner></"
                      "Guns></guns></KVMR>"));
  // Food stops at its cap, Head 50 at 49, and NaN becomes 0. The Laser entry is dropped and Ann,
  // left unarmed, gets a new Makarov, which is why it follows the DE. That gun stays but loses an
  // owner who does not exist.
  EXPECT_EQ(record, (KVMRXML{.food = 100'000'000,
                             .player = {.Name = "Ann", .Head = 49, .ID = "A", .isPlayer = true},
                             .guns = {{GunType::DE, 0, ""}, {GunType::Makarov, 0, "A"}}}));
}

TEST(ClassicHelpers, LevelsAndIds) {
  // The pairs sit on both sides of a threshold: 128 kills are still level 1, 129 are level 2.
  for (const auto& [kills, level] : {std::pair{0, 1}, {128, 1}, {129, 2}, {255, 2}, {256, 3}, {1000, 4}}) {
    EXPECT_EQ(Helpers::GameLevel(kills), level) << kills;
  }
  Random random(1);
  for (int i = 0; i < 20; ++i) EXPECT_THAT(Helpers::GenerateUniqueID(random), testing::MatchesRegex("[0-9A-F]{32}"));
}

}  // namespace
}  // namespace dunmere
