/*
 * Lays out what the player sees and presses at a road meeting: the stock, the friendly or hostile
 * group's choice, the trade, its refusal and the results. The layouts take what they show of the
 * group and the stock from BattleOv, and their buttons call back into it, so the rules of trade
 * and toll are not decided here. The results panel instead keeps a copy of the outcome that Show
 * hands it.
 */
#include "classic/meeting/MeetingPanels.h"

#include <fmt/core.h>

#include "classic/meeting/BattleOv.h"
#include "classic/raid/RaidPanels.h"
#include "classic/rules/ClassicGunRules.h"
#include "ui/Ui.h"

namespace dunmere::classic {
namespace {

/// The groups' panels leave the road in sight, since the strangers are what the player chooses about, and the pause
/// and the speed in reach.
constexpr float kRoadDimming = 0.3f;
// Size of a gun's picture at scale 1; each gun's pictureScale multiplies both sides, so 0.5 gives
// 150 by 75.
constexpr Vec2 kGunPicture{300, 150};

/// What the group is: how many, and what they carry.
ui::Box GroupNote(const Meeting& meeting, std::string_view code) {
  // `code` is a text key and not the text itself: Tr looks it up here. The size of the group goes
  // into its own text as an argument, so three strangers pass "3".
  return ui::Row(
             ui::Image("icons/survivors", 90),
             ui::Column(
                 ui::Label("meetinfo", Tr(code)).Size(36).Grow(),
                 ui::Label("enemycount", Tr("meetgroup", {std::to_string(meeting.strangers.size())})).Bold().OneLine())
                 .Gap(6)
                 .Grow())
      .Gap(20);
}

// Gives the text key of the results' title. The switch has no default, so a compiler that warns of
// unhandled enumerators can point at a new MeetingEnd; the return after it gives a value outside
// the list a title too.
std::string_view ResultCode(MeetingEnd end) {
  switch (end) {
    case MeetingEnd::Win: return "meetwin";
    case MeetingEnd::Lose: return "meetlose";
    case MeetingEnd::Draw: return "meetdraw";
  }
  return "meetwin";
}

}  // namespace

MeetingHud::MeetingHud(BattleOv& battle) : Panel(battle.frame.canvas, "meetHud", ui::Level::Hud), battle_(battle) {}

ui::Nodes MeetingHud::Layout() {
  // Taken from BattleOv at layout and not kept in the panel, so each new layout starts from the
  // record as it then stands.
  const KVMRXML& record = battle_.Record();
  return ui::Nodes::Of(RaidStock(record, false),
                       ui::Row(battle_.SpeedButton(), battle_.PauseButton()).Gap(16).At(ui::kTopRight).Shift(-30, 30));
}

FriendsPanel::FriendsPanel(BattleOv& battle)
    : Panel(battle.frame.canvas, "friendsPanel", ui::Level::Hud), battle_(battle) {}

float FriendsPanel::Dimming() const { return kRoadDimming; }

ui::Nodes FriendsPanel::Layout() {
  const Meeting& meeting = battle_.GetMeeting();
  // Only a taken offer closes the trade. With no offer yet, or with one not taken, this is true;
  // once `taken` is set it turns false, the note changes to "meetfriendstraded" and the trade
  // button is disabled, while fighting and leaving stay open. Testing `offer` first keeps an empty
  // one from being dereferenced.
  const bool canTrade = !(meeting.offer && meeting.offer->taken);
  return ui::Dialog(
             "meetfriends", {}, GroupNote(meeting, canTrade ? "meetfriendsinfo" : "meetfriendstraded"),
             ui::ButtonRow(
                 ui::Button("LoadChange", "meettrade", [this] { battle_.LoadChange(); })
                     .Icon("icons/trader")
                     .Enabled(canTrade),
                 ui::Button("StartFight", "meetfight", [this] { battle_.StartFight(); }).Icon("icons/bullets").Danger(),
                 ui::Button("GoHome", "meetleave", [this] { battle_.GoHome(); }).Icon("icons/survivors").Primary()))
      .Width(1040)
      .At(ui::kTop)
      .Shift(0, 110);
}

EnemiesPanel::EnemiesPanel(BattleOv& battle)
    : Panel(battle.frame.canvas, "enemiesPanel", ui::Level::Hud), battle_(battle) {}

float EnemiesPanel::Dimming() const { return kRoadDimming; }

ui::Nodes EnemiesPanel::Layout() {
  const Meeting& meeting = battle_.GetMeeting();
  // The empty second argument stands where ChangePanel passes its close button. Unlike the
  // friendly group's dialog this one has no button for leaving, so its choices are to fight or to
  // pay.
  return ui::Dialog(
             "meethostile", {}, GroupNote(meeting, "meethostileinfo"),
             ui::Row(ui::Caption("meetdemand").Bold().OneLine(),
                     RaidAmount("requestbullets", "icons/bullets", meeting.requestbullets),
                     RaidAmount("requestmeds", "icons/medkits", meeting.requestmeds))
                 .Gap(16)
                 .Centred()
                 .On(ui::Surface::Card)
                 .Pad(12),
             ui::ButtonRow(
                 ui::Button("StartFight", "meetfight", [this] { battle_.StartFight(); }).Icon("icons/bullets").Danger(),
                 ui::Button("Pay", "meetpay", [this] { battle_.Pay(); }).Icon("icons/survivors").Primary()))
      .Width(1040)
      .At(ui::kTop)
      .Shift(0, 110);
}

ChangePanel::ChangePanel(BattleOv& battle) : Panel(battle.frame.canvas, "changePanel"), battle_(battle) {}

ui::Nodes ChangePanel::Layout() {
  const Meeting& meeting = battle_.GetMeeting();
  // Without an offer there is nothing to lay out, and the line below would dereference an empty
  // optional.
  if (!meeting.offer) return {};
  const Meeting::Offer& offer = *meeting.offer;
  const GunSpecs& row = battle_.frame.tables.gunsData[offer.gun];
  // The scale comes from the classic gun rules, while the name and the icon come from the guns
  // table; both are looked up by the same offer.gun.
  const float scale = ClassicGunOf(offer.gun).pictureScale;
  // Two lines: the opening phrase, then the gun's name with its level. The level is the meeting's
  // gamelvl, as the offer itself is not asked for one, so at gamelvl 3 the second line ends in 3.
  const std::string header =
      fmt::format("{}\n{} {} {}", Tr("meetchange1"), Tr(row.gunName), Tr("lvl"), meeting.gamelvl);
  // Closing the dialog is the same as refusing, since both buttons call ChangeNo. The well around
  // the picture is 150 + 24 = 174 high whatever the gun's scale, so the rows below it do not move
  // from one gun to another.
  return ui::Dialog(
      "meettrade", ui::CloseButton("ChangeClose", [this] { battle_.ChangeNo(); }),
      ui::Label("chheader", header).Size(38).Bold().Centred(),
      ui::Stack(ui::Image(row.icon, kGunPicture.x * scale, kGunPicture.y * scale).Named("gunpic"))
          .On(ui::Surface::Well)
          .Height(kGunPicture.y + 24),
      ui::Row(ui::Caption("meetprice").Bold().OneLine(), RaidAmount("chbullets", "icons/bullets", offer.bullets),
              RaidAmount("chmeds", "icons/medkits", offer.medkits))
          .Gap(16)
          .Centred(),
      ui::ButtonRow(
          ui::Button("ChangeNo", "meetrefuse", [this] { battle_.ChangeNo(); }).Cancels(),
          ui::Button("ChangeYes", "meetbuy", [this] { battle_.ChangeYes(); }).Icon("icons/trader").Primary()));
}

MeetingWarningPanel::MeetingWarningPanel(BattleOv& battle)
    : Panel(battle.frame.canvas, "warningPanel"), battle_(battle) {}

ui::Nodes MeetingWarningPanel::Layout() {
  return ui::Dialog(
      "uiwarning", {},
      ui::Row(ui::Image("icons/warning", 140), ui::Label("warningtext", Tr("badchange")).Size(38).Grow()).Gap(28),
      ui::Button("WarningOk", "ok", [this] { battle_.WarningOk(); }).Primary().Cancels().Width(320));
}

MeetingResultsPanel::MeetingResultsPanel(BattleOv& battle)
    : Panel(battle.frame.canvas, "resultsPanel"), battle_(battle) {}

// The result and the end are stored before Open, because Layout reads both. A draw gets the same
// warning sound as a defeat.
void MeetingResultsPanel::Show(const MeetingResult& result, MeetingEnd end) {
  result_ = result;
  end_ = end;
  PlaySound(end == MeetingEnd::Win ? "ui/reward" : "ui/warning");
  Open();
}

ui::Nodes MeetingResultsPanel::Layout() {
  // What was found and what was lost are both laid out whichever way the fight ended; `end_`
  // changes only the title. Going home is the one button here.
  return ui::Dialog(std::string(ResultCode(end_)), {},
                    ui::Column(ui::Caption("raidfound").Bold(),
                               ui::Row(RaidAmount("fbullets", "icons/bullets", result_.foundBullets),
                                       RaidAmount("fmeds", "icons/medkits", result_.foundMedkits))
                                   .Gap(12),
                               ui::Label("fguns", Worded(result_.foundGuns)))
                        .Gap(8)
                        .On(ui::Surface::Card)
                        .Pad(16),
                    LostCard(result_.lostBullets, result_.lostMedkits, result_.lostPeople, result_.lostGuns),
                    ui::Button("GoHome", "raidgohome", [this] { battle_.GoHome(); }).Icon("icons/survivors").Primary());
}

}  // namespace dunmere::classic
