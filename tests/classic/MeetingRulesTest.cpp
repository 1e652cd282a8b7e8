/*
 * Checks the rules for meeting a group of strangers on the way home. Returning builds the team's
 * record, OpenMeeting or Meet draws a group, and the outcome is a toll, a trade or a settled
 * fight. The record holds the team's raid stock and the Meeting holds the group's, so the tests
 * watch both sides when stock changes hands. A Meeting must be opened before the raid stock is
 * changed, since losses are reckoned from the stock at its opening.
 */
#include <gtest/gtest.h>

#include "classic/ClassicHome.h"
#include "classic/rules/ClassicGunRules.h"
#include "classic/rules/MeetingRules.h"
#include "support/GameData.h"

namespace dunmere::classic {
namespace {

const GunsData& Table() { return RealTables().gunsData; }

// The player is out as well, so the team is one larger than the members asked for.
KVMRXML Returning(int members, int bullets, int medkits) {
  KVMRXML record = TestHome(members);
  record.player.inRaid = true;
  for (People& person : record.people) person.inRaid = true;
  record.raidbullets = bullets;
  record.raidmedkits = medkits;
  return record;
}

/// A meeting of the given attitude, found by trying seeds.
Meeting Meet(const KVMRXML& record, bool friendly, int gamelvl = 1, int team = 1) {
  // Has no last seed: it returns only once the wanted attitude is drawn, so both attitudes must
  // stay possible for the records passed in.
  for (std::uint64_t seed = 1;; ++seed) {
    Random random(seed);
    Meeting meeting = OpenMeeting(record, gamelvl, team, random);
    if (meeting.friendly == friendly) return meeting;
  }
}

TEST(MeetingRules, TheGroupGrowsWithTheTeam) {
  // In both cases the group has at least two people and at most three more than the team: 1 + 3 =
  // 4 and 4 + 3 = 7.
  const struct {
    int team, fewest, most;
  } cases[] = {{1, 2, 4}, {4, 2, 7}};
  for (const auto& [team, fewest, most] : cases) {
    // One less than the team, because the player is counted in it.
    const KVMRXML record = Returning(team - 1, 100, 10);
    int low = 100, high = 0, friendly = 0;
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
      Random random(seed);
      const Meeting meeting = OpenMeeting(record, 1, team, random);
      low = std::min(low, Count(meeting.strangers));
      high = std::max(high, Count(meeting.strangers));
      friendly += meeting.friendly;
      EXPECT_TRUE(meeting.enemybullets >= 150 && meeting.enemybullets < 500);
      EXPECT_TRUE(meeting.enemymeds >= 10 && meeting.enemymeds < 40);
      for (const Stranger& stranger : meeting.strangers) {
        EXPECT_TRUE(stranger.spot.x >= -1.91f && stranger.spot.x <= -0.31f);
        EXPECT_TRUE(IsClassicGun(stranger.gun));
        EXPECT_TRUE(stranger.look >= 0 && stranger.look < 50);
      }
    }
    EXPECT_EQ(low, fewest);
    EXPECT_EQ(high, most);
    // Either attitude may take up to two thirds of the 300 meetings, which leaves room for an even
    // chance to stray.
    EXPECT_GT(friendly, 100);
    EXPECT_LT(friendly, 200);
  }
}

TEST(MeetingRules, AHostileGroupAsksForHalfOrMore) {
  const struct {
    // A demand runs from half the stock, rounded down, to one less than the whole: 10 bullets give
    // 5 to 9, and 3 medkits give 1 to 2. A stock of one or none therefore gives a demand of 0.
    int bullets, medkits, bulletsMin, bulletsMax, medkitsMin, medkitsMax;
  } cases[] = {{10, 3, 5, 9, 1, 2}, {1, 0, 0, 0, 0, 0}, {0, 1, 0, 0, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.bullets << " bullets, " << c.medkits << " medkits");
    const KVMRXML record = Returning(0, c.bullets, c.medkits);
    // Starting values no demand can take, so the checks below fail if no hostile group is met.
    int bulletsMin = 1000, bulletsMax = -1, medkitsMin = 1000, medkitsMax = -1;
    for (std::uint64_t seed = 1; seed <= 400; ++seed) {
      Random random(seed);
      const Meeting meeting = OpenMeeting(record, 1, 1, random);
      if (meeting.friendly) continue;
      bulletsMin = std::min(bulletsMin, meeting.requestbullets);
      bulletsMax = std::max(bulletsMax, meeting.requestbullets);
      medkitsMin = std::min(medkitsMin, meeting.requestmeds);
      medkitsMax = std::max(medkitsMax, meeting.requestmeds);
    }
    EXPECT_EQ(bulletsMin, c.bulletsMin);
    EXPECT_EQ(bulletsMax, c.bulletsMax);
    EXPECT_EQ(medkitsMin, c.medkitsMin);
    EXPECT_EQ(medkitsMax, c.medkitsMax);
  }
  KVMRXML record = Returning(0, 10, 3);
  const Meeting meeting = Meet(record, false);
  // Paying takes exactly what was asked from the raid stock.
  PayToll(record, meeting);
  EXPECT_EQ(record.raidbullets, 10 - meeting.requestbullets);
  EXPECT_EQ(record.raidmedkits, 3 - meeting.requestmeds);
}

TEST(MeetingRules, GunPricesByName) {
  const struct {
    GunType gun;
    int price;
  } cases[] = {
      {GunType::Makarov, 30},   {GunType::Glock, 33},      {GunType::Colt, 33},     {GunType::SigSauer, 33},
      {GunType::DE, 36},        {GunType::Ingram, 45},     {GunType::MP5, 57},      {GunType::AKS74, 57},
      {GunType::Zastava, 57},   {GunType::AK47, 60},       {GunType::M16, 60},      {GunType::Dragunov, 66},
      {GunType::Remington, 66}, {GunType::M21, 66},        {GunType::Mosin, 66},    {GunType::Tokarev, 66},
      {GunType::Ithaca, 75},    {GunType::Winchester, 75}, {GunType::Mossberg, 75},
  };
  for (const auto& [gun, price] : cases) {
    // These are the prices at level 1; a higher level multiplies them, so an AK47 at level 4 costs
    // 4 * 60 = 240. The table only supplies the name for a failure message.
    EXPECT_EQ(MeetingPrice(gun, 1), price) << Table()[gun].gunName;
    EXPECT_EQ(MeetingPrice(gun, 4), 4 * price) << Table()[gun].gunName;
  }
}

TEST(MeetingRules, TheOfferIsPaidInBulletsAndThenMedkits) {
  KVMRXML record = Returning(0, 100, 85);
  Meeting meeting = Meet(record, true, 3);
  // Ask until the group offers the rifle of the example.
  for (std::uint64_t seed = 1; !meeting.offer || meeting.offer->gun != GunType::AK47; ++seed) {
    // MakeOffer repeats an offer that still stands, so without the reset the loop would see the
    // same gun for ever.
    meeting.offer.reset();
    Random random(seed);
    MakeOffer(record, meeting, random);
  }
  // An AK47 at level 3 costs 3 * 60 = 180. The team's 100 bullets all go towards it, and the
  // remaining 80 are paid in medkits, one for one.
  EXPECT_EQ(meeting.offer->bullets, 100);
  EXPECT_EQ(meeting.offer->medkits, 80);
  Random random(1);
  EXPECT_EQ(MakeOffer(record, meeting, random).gun, GunType::AK47);  // the same offer again

  // One medkit short of the price: the trade must be refused and nothing taken, not even the
  // bullets.
  record.raidmedkits = 79;
  const KVMRXML shortOf = record;
  EXPECT_FALSE(TakeOffer(record, meeting));
  EXPECT_EQ(record, shortOf);

  record.raidmedkits = 85;
  const int enemybullets = meeting.enemybullets;
  ASSERT_TRUE(TakeOffer(record, meeting));
  EXPECT_EQ(record.raidbullets, 0);
  EXPECT_EQ(record.raidmedkits, 5);
  // The bullets paid move into the group's stock, where the group could fire them in a later
  // fight.
  EXPECT_EQ(meeting.enemybullets, enemybullets + 100);
  // The bought gun bears the mark of guns left on the raid, which settling the outing at home
  // turns into storage.
  EXPECT_EQ(record.guns.back(), (Guns{GunType::AK47, 3, std::string(Guns::kLeftOnRaid)}));
  // A sale uses up the offer, so it cannot be taken twice.
  EXPECT_FALSE(TakeOffer(record, meeting));

  // A cheap gun is paid in bullets alone.
  KVMRXML rich = Returning(0, 500, 0);
  Meeting cheap = Meet(rich, true);
  MakeOffer(rich, cheap, random);
  // At level 1 the dearest gun in the price list costs 75, well within 500 bullets.
  EXPECT_EQ(cheap.offer->bullets, MeetingPrice(cheap.offer->gun, 1));
  EXPECT_EQ(cheap.offer->medkits, 0);
}

TEST(MeetingRules, WhatAFightEndsIn) {
  // The first two numbers are the strangers and the team still standing, the last two the stocks
  // of bullets. Each end is tested by itself, so the last case reports both a win and a draw, the
  // win first.
  EXPECT_EQ(CheckMeeting(1, 1, 5, 5), std::vector<MeetingEnd>{});
  EXPECT_EQ(CheckMeeting(0, 2, 5, 5), std::vector<MeetingEnd>{MeetingEnd::Win});
  EXPECT_EQ(CheckMeeting(2, 0, 5, 5), std::vector<MeetingEnd>{MeetingEnd::Lose});
  EXPECT_EQ(CheckMeeting(1, 1, 0, 0), std::vector<MeetingEnd>{MeetingEnd::Draw});
  EXPECT_EQ(CheckMeeting(0, 1, 0, 0), (std::vector<MeetingEnd>{MeetingEnd::Win, MeetingEnd::Draw}));
}

TEST(MeetingRules, AWinTakesTheGroupsStockAndGuns) {
  KVMRXML record = Returning(1, 60, 4);
  Meeting meeting = Meet(record, false, 2, 2);
  meeting.enemybullets = 120;
  meeting.enemymeds = 0;  // a stranger falls only once the group's medkits are gone
  // Stands for what the fight used up since the opening: 60 - 35 = 25 bullets and 4 - 1 = 3
  // medkits are reported as lost.
  record.raidbullets = 35;
  record.raidmedkits = 1;
  meeting.foundguns = {GunType::AK47, GunType::Glock};
  meeting.deadsurvs = {"Ann"};
  const MeetingResult result = SettleMeeting(record, meeting, MeetingEnd::Win, Table());
  EXPECT_EQ(result.lostBullets, 25);
  EXPECT_EQ(result.lostMedkits, 3);
  EXPECT_EQ(result.foundBullets, 120);
  EXPECT_EQ(result.foundMedkits, 0);
  // The 35 bullets left plus the group's 120. The group's own stock then drops to zero, so it
  // cannot be won again.
  EXPECT_EQ(record.raidbullets, 155);
  EXPECT_EQ(meeting.enemybullets, 0);
  EXPECT_EQ(Joined(result.foundGuns), "[eventguns]: " + Table()[GunType::AK47].gunName + " [lvl] 2, " +
                                          Table()[GunType::Glock].gunName + " [lvl] 2");
  EXPECT_EQ(Joined(result.lostPeople), "[eventpeople]: Ann");
  EXPECT_EQ(Joined(result.lostGuns), "[eventguns]: ---");
  ASSERT_GE(Count(record.guns), 2);
  // Found guns join the record in the order they were found, at the level the meeting was opened
  // with.
  EXPECT_EQ(record.guns[record.guns.size() - 2], (Guns{GunType::AK47, 2, std::string(Guns::kLeftOnRaid)}));
  EXPECT_EQ(record.guns.back(), (Guns{GunType::Glock, 2, std::string(Guns::kLeftOnRaid)}));
}

TEST(MeetingRules, ALossGivesUpTheStockAndTheRaidsGuns) {
  KVMRXML record = Returning(1, 60, 4);
  Meeting meeting = Meet(record, true, 1, 2);
  record.guns.push_back({GunType::M16, 3, std::string(Guns::kLeftOnRaid)});
  record.raidbullets = 20;
  record.raidmedkits = 2;
  const int enemybullets = meeting.enemybullets;
  const MeetingResult result = SettleMeeting(record, meeting, MeetingEnd::Lose, Table());
  // A loss reports the whole stock of the opening, not only the 40 bullets fired, because the 20
  // left over go to the group.
  EXPECT_EQ(result.lostBullets, 60);
  EXPECT_EQ(result.lostMedkits, 4);
  // Only the gun marked as left on the raid is listed, not those the people own.
  EXPECT_EQ(Joined(result.lostGuns), "[eventguns]: " + Table()[GunType::M16].gunName + " [lvl] 3");
  EXPECT_EQ(record.raidbullets, 0);
  EXPECT_EQ(record.raidmedkits, 0);
  EXPECT_EQ(meeting.enemybullets, enemybullets + 20);
}

TEST(MeetingRules, ADrawListsNoGunsSinceItAddsNone) {
  KVMRXML record = Returning(0, 30, 6);
  Meeting meeting = Meet(record, true);
  record.raidbullets = 0;
  record.raidmedkits = 2;
  meeting.foundguns = {GunType::Colt};
  // Counted beforehand, because the Colt picked up in the fight must not reach the record on a
  // draw.
  const int guns = Count(record.guns);
  const MeetingResult result = SettleMeeting(record, meeting, MeetingEnd::Draw, Table());
  EXPECT_EQ(Joined(result.foundGuns), "[eventguns]: ---");
  EXPECT_EQ(Count(record.guns), guns);
  // Nothing is handed over, so the losses are only what was used: 30 - 0 bullets and 6 - 2
  // medkits.
  EXPECT_EQ(result.lostBullets, 30);
  EXPECT_EQ(result.lostMedkits, 4);
}

TEST(MeetingRules, LeavingWithNobodyLeftEndsTheRun) {
  KVMRXML record = Returning(1, 30, 6);
  EXPECT_EQ(LeaveMeeting(record), NextScene::Home);
  // Going home keeps the raid stock, which is added to the home's stores later. With nobody left
  // there is no one to carry it, so the second call clears it.
  EXPECT_EQ(record.raidbullets, 30);
  record.player.inRaid = false;
  record.people.clear();
  EXPECT_EQ(LeaveMeeting(record), NextScene::MainMenu);
  EXPECT_EQ(record.raidbullets, 0);
  EXPECT_EQ(record.raidmedkits, 0);
}

}  // namespace
}  // namespace dunmere::classic
