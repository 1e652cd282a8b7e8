/*
 * Runs a meeting from the group's arrival to the way out, moving stock between the raid's part of
 * the record and the Meeting. OpenMeeting draws the group and notes the team's starting stock,
 * which SettleMeeting later needs to work out losses. A friendly group trades through MakeOffer
 * and then TakeOffer; a hostile one names a toll for PayToll. In a fight the fallen are gathered
 * in the Meeting, CheckMeeting finds the ends that hold, and SettleMeeting books one of them.
 */
#include "classic/rules/MeetingRules.h"

#include <algorithm>

#include "classic/rules/ClassicGunRules.h"
#include "core/Math.h"

namespace dunmere::classic {
namespace {

struct Band {
  float low, high;
};
// The bands do not overlap, so fighters in different lanes keep their order in depth whatever
// height is drawn.
constexpr Band kLaneHeights[kMeetingLanes] = {{-3.75f, -3.61f}, {-3.99f, -3.85f}, {-4.28f, -4.14f}};
constexpr Band kTeamSide = {0.31f, 1.91f};
constexpr Band kStrangerSide = {-1.91f, -0.31f};

constexpr int kFewestStrangers = 2;
constexpr int kLooks = 50;
/// A gun's price at the meeting is its trade value in this many bullets for each game level.
constexpr float kBulletsPerTradeValue = 30;

MeetingSpot Place(Band side, Random& random) {
  const int lane = random.Range(0, kMeetingLanes);
  const float x = random.Range(side.low, side.high);
  return {lane, x, LaneHeight(lane, random)};
}

// Adds in 64 bits before limiting, so the sum itself cannot overflow.
void Add(int& stock, int more) { stock = Saturate(static_cast<std::int64_t>(stock) + more); }

}  // namespace

float LaneHeight(int lane, Random& random) {
  // A lane outside the range uses the nearest one, so the table is not read past its ends.
  const Band& band = kLaneHeights[std::clamp(lane, 0, kMeetingLanes - 1)];
  return random.Range(band.low, band.high);
}

MeetingSpot PlaceTeamMember(Random& random) { return Place(kTeamSide, random); }
MeetingSpot PlaceStranger(Random& random) { return Place(kStrangerSide, random); }

Meeting OpenMeeting(const KVMRXML& record, int gamelvl, int teamSize, Random& random) {
  Meeting meeting;
  meeting.gamelvl = gamelvl;
  meeting.startbullets = record.raidbullets;
  meeting.startmeds = record.raidmedkits;
  const int strangers = random.Range(kFewestStrangers, teamSize + 4);  // up to three more than the team
  meeting.enemybullets = random.Range(150, 500);
  meeting.enemymeds = random.Range(10, 40);
  random.Range(0, 3);  // Once meant for something; drawn so that a seed gives the same group.
  // All places are drawn before the first look or gun. Joining the two loops would reorder the
  // draws and change the group a seed gives.
  for (int i = 0; i < strangers; ++i) meeting.strangers.push_back({.spot = PlaceStranger(random)});
  for (Stranger& stranger : meeting.strangers) {
    stranger.look = random.Range(0, kLooks);
    stranger.gun = static_cast<GunType>(random.Range(0, kClassicGunCount));
  }
  meeting.friendly = random.Range(0, 2) == 0;
  if (!meeting.friendly) {
    // Asks for at least half of what the team holds: with 40 bullets, 20 to 39. A friendly group
    // leaves both requests at 0.
    meeting.requestbullets = random.Range(record.raidbullets / 2, record.raidbullets);
    meeting.requestmeds = random.Range(record.raidmedkits / 2, record.raidmedkits);
  }
  return meeting;
}

void PayToll(KVMRXML& record, const Meeting& meeting) {
  // The stock may have shrunk since the toll was set, so no more is taken than is there.
  record.raidbullets -= std::min(meeting.requestbullets, record.raidbullets);
  record.raidmedkits -= std::min(meeting.requestmeds, record.raidmedkits);
}

int MeetingPrice(GunType gun, int gamelvl) {
  // The price of one level is rounded before it is multiplied: a trade value of 1.5 gives 45
  // bullets, and 180 at level 4.
  const int bullets = RoundToInt(kBulletsPerTradeValue * ClassicGunOf(gun).tradeValue);
  return Saturate(static_cast<std::int64_t>(bullets) * gamelvl);
}

const Meeting::Offer& MakeOffer(const KVMRXML& record, Meeting& meeting, Random& random) {
  if (!meeting.offer) {
    Meeting::Offer offer;
    offer.gun = random.Pick(kAwardGuns);
    const int price = MeetingPrice(offer.gun, meeting.gamelvl);
    // The split uses the bullets held at the first call and is not worked out again: a price of
    // 100 with 60 bullets asks for 60 bullets and 40 medkits. Whether the team has those medkits
    // is only checked in TakeOffer.
    if (price < record.raidbullets) {
      offer.bullets = price;
    } else {
      offer.bullets = record.raidbullets;
      offer.medkits = price - record.raidbullets;
    }
    meeting.offer = offer;
  }
  return *meeting.offer;
}

bool TakeOffer(KVMRXML& record, Meeting& meeting) {
  if (!meeting.offer || meeting.offer->taken) return false;
  Meeting::Offer& offer = *meeting.offer;
  // Both stocks are checked before either is touched, so a refusal changes nothing.
  if (record.raidbullets < offer.bullets || record.raidmedkits < offer.medkits) return false;
  record.raidbullets -= offer.bullets;
  record.raidmedkits -= offer.medkits;
  // The payment joins the strangers' stock.
  Add(meeting.enemybullets, offer.bullets);
  Add(meeting.enemymeds, offer.medkits);
  // Marked as left on the raid, the gun has no bearer yet, and SettleOuting keeps it only if
  // someone is still out.
  record.guns.push_back({offer.gun, meeting.gamelvl, std::string(Guns::kLeftOnRaid)});
  offer.taken = true;
  return true;
}

void FallInMeeting(KVMRXML& record, Meeting& meeting, std::string_view id) {
  FallOnRaid(record, meeting.deadsurvs, id);
}

void StrangerFalls(KVMRXML& record, Meeting& meeting, GunType gun) {
  record.killed += 1;
  // The gun is only noted here; it enters the record if the fight is settled as a win.
  meeting.foundguns.push_back(gun);
}

// An empty list means the fight goes on. If the last stranger falls as both sides run out of
// bullets, the result is Win and then Draw.
std::vector<MeetingEnd> CheckMeeting(int strangersStanding, int teamStanding, int raidbullets, int enemybullets) {
  std::vector<MeetingEnd> ends;
  if (strangersStanding == 0) ends.push_back(MeetingEnd::Win);
  if (teamStanding == 0) ends.push_back(MeetingEnd::Lose);
  if (raidbullets == 0 && enemybullets == 0) ends.push_back(MeetingEnd::Draw);
  return ends;
}

MeetingResult SettleMeeting(KVMRXML& record, Meeting& meeting, MeetingEnd end, const GunsData& table) {
  MeetingResult result;
  result.lostPeople = PeopleLine(meeting.deadsurvs);
  const Report noGuns = GunsLine({}, table);
  result.lostGuns = noGuns;
  result.foundGuns = noGuns;
  switch (end) {
    case MeetingEnd::Win: {
      // Losses must be taken before the found stock is added below, or the gain would hide them:
      // 50 at the start and 30 now is a loss of 20.
      result.lostBullets = meeting.startbullets - record.raidbullets;
      result.lostMedkits = meeting.startmeds - record.raidmedkits;
      result.foundBullets = meeting.enemybullets;
      result.foundMedkits = meeting.enemymeds;
      std::vector<FoundGun> found;
      for (GunType gun : meeting.foundguns) {
        found.push_back({gun, meeting.gamelvl});
        record.guns.push_back({gun, meeting.gamelvl, std::string(Guns::kLeftOnRaid)});
      }
      result.foundGuns = GunsLine(found, table);
      Add(record.raidmedkits, meeting.enemymeds);
      Add(record.raidbullets, meeting.enemybullets);
      // Emptied once handed over, so the same stock cannot be added twice.
      meeting.enemybullets = 0;
      meeting.enemymeds = 0;
      break;
    }
    case MeetingEnd::Lose: {
      result.lostBullets = meeting.startbullets;
      result.lostMedkits = meeting.startmeds;
      std::vector<FoundGun> lost;
      // Lists the guns that were left on the raid; they are not removed from the record here.
      for (const Guns& gun : record.guns)
        if (gun.Owner == Guns::kLeftOnRaid) lost.push_back({gun.Gun, gun.Lvl});
      result.lostGuns = GunsLine(lost, table);
      // What the team still held passes to the strangers before it is cleared.
      Add(meeting.enemybullets, record.raidbullets);
      Add(meeting.enemymeds, record.raidmedkits);
      record.raidbullets = 0;
      record.raidmedkits = 0;
      break;
    }
    // CheckMeeting finds a draw only when the team has no bullets, so the whole starting stock
    // counts as lost, while unused medkits are kept.
    case MeetingEnd::Draw:
      // The guns of the fallen strangers stay where they fell, so the panel lists none.
      result.lostBullets = meeting.startbullets;
      result.lostMedkits = meeting.startmeds - record.raidmedkits;
      break;
  }
  return result;
}

NextScene LeaveMeeting(KVMRXML& record) {
  if (TeamLeft(record) > 0) return NextScene::Home;
  record.raidmedkits = 0;
  record.raidbullets = 0;
  return NextScene::MainMenu;
}

}  // namespace dunmere::classic
