#pragma once

#include <optional>
#include <string>
#include <vector>

#include "classic/rules/RaidRules.h"
#include "classic/rules/Report.h"
#include "core/Random.h"
#include "data/classic/KVMRXML.h"
#include "data/tables/GunsData.h"

// A meeting on the way home from a raid: an armed group that offers a gun in trade or demands a toll, and the fight
// when the team will neither.

namespace dunmere::classic {

inline constexpr int kMeetingLanes = 3;

/// Where a fighter of the meeting stands; its depth is its height.
struct MeetingSpot {
  int lane = 0;
  float x = 0;
  float y = 0;
};
/// The height of a lane: 0 at the front.
float LaneHeight(int lane, Random& random);
/// The team on the right, the strangers on the left.
MeetingSpot PlaceTeamMember(Random& random);
MeetingSpot PlaceStranger(Random& random);

/// What a stranger carries.
struct Stranger {
  MeetingSpot spot;
  int look = 0;  ///< All six body pictures alike.
  GunType gun = GunType::AK47;
};

/// The group as the meeting opens, and its attitude.
struct Meeting {
  int gamelvl = 1;
  int startbullets = 0;  ///< The team's stock when the meeting began.
  int startmeds = 0;
  int enemybullets = 0;
  int enemymeds = 0;
  std::vector<Stranger> strangers;
  bool friendly = false;
  /// A hostile group's toll.
  int requestbullets = 0;
  int requestmeds = 0;

  /// The friendly group's one offer, made the first time it is asked for.
  struct Offer {
    GunType gun = GunType::AK47;
    int bullets = 0;  ///< Asked; medkits pay for what bullets cannot, one for one.
    int medkits = 0;
    bool taken = false;
  };
  std::optional<Offer> offer;

  std::vector<std::string> deadsurvs;  ///< The team's fallen.
  std::vector<GunType> foundguns;      ///< The guns of fallen strangers.
};

/// Meets a group of two up to three more than the team.
Meeting OpenMeeting(const KVMRXML& record, int gamelvl, int teamSize, Random& random);

/// Pays the hostile group's toll.
void PayToll(KVMRXML& record, const Meeting& meeting);

/// The price of a gun at the meeting, in bullets at a game level.
int MeetingPrice(GunType gun, int gamelvl);
/// Makes the offer the first time; later calls show the same one.
const Meeting::Offer& MakeOffer(const KVMRXML& record, Meeting& meeting, Random& random);
/// Buys the offered gun for the raid; false, with nothing changed, when the stock is short or it was bought.
bool TakeOffer(KVMRXML& record, Meeting& meeting);

/// A member of the team fell: out of the record, named among the fallen, his gun left to the raid.
void FallInMeeting(KVMRXML& record, Meeting& meeting, std::string_view id);
/// A stranger fell: a kill of the run, and his gun lies where he fell.
void StrangerFalls(KVMRXML& record, Meeting& meeting, GunType gun);

enum class MeetingEnd { Win, Lose, Draw };
/// What a check of the fight finds, in the order the results run; more than one may hold at once.
std::vector<MeetingEnd> CheckMeeting(int strangersStanding, int teamStanding, int raidbullets, int enemybullets);

/// The results panel of a fight.
struct MeetingResult {
  int lostBullets = 0, lostMedkits = 0;
  int foundBullets = 0, foundMedkits = 0;
  Report lostPeople, lostGuns, foundGuns;
};
/// Settles one end of the fight into the record.
MeetingResult SettleMeeting(KVMRXML& record, Meeting& meeting, MeetingEnd end, const GunsData& table);

/// Leaves the meeting: home while anybody of the team is left, else the main menu with the raid's stock gone.
NextScene LeaveMeeting(KVMRXML& record);

}  // namespace dunmere::classic
