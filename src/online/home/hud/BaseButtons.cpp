/*
 * Lays out the base's buttons in coloured groups and links each one by name to an action that
 * another feature connects. Connect stores the action and refreshes, and Layout then looks it up
 * to decide whether the button is enabled and what its badge says. ButtonsActivate switches the
 * whole set between the full form and a small, faded one that takes no presses.
 */
#include "online/home/hud/BaseButtons.h"

#include "online/home/hud/TopBar.h"
#include "ui/Ui.h"

namespace dunmere {

// The name is the key that Connect and Press use, and tutorial stages point at some of these names
// too, so a rename has to be made in all those places.
struct BaseButtons::Entry {
  const char* name;
  const char* icon;
  const char* caption;
  bool isOnlineOnly = false;
};

namespace {

constexpr Vec2 kButtonSize{138, 126};
constexpr Vec2 kRestingSize{44, ui::kSmallestControl};
constexpr float kRestingOpacity = 0.5f;
constexpr Color kHomeFace = Color::Hex(0x4a4a3c);
constexpr Color kTradeFace = Color::Hex(0x55423a);
constexpr Color kSortieFace = Color::Hex(0x5c3835);
constexpr Color kGoalFace = Color::Hex(0x38485a);

}  // namespace

void BaseButtons::Connect(std::string_view button, BaseButtonAction action) {
  // Connecting the same name again replaces the earlier action.
  actions_[std::string(button)] = std::move(action);
  Refresh();
}

void BaseButtons::Press(std::string_view button) const {
  // A name with no action is passed over quietly. Neither isEnabled nor the resting state is asked
  // here; they govern only the drawn button.
  if (const auto found = actions_.find(button); found != actions_.end()) found->second.open();
}

void BaseButtons::ButtonsActivate(bool isEnabled) {
  isActive_ = isEnabled;
  Refresh();
}

ui::Nodes BaseButtons::Layout() {
  const auto group = [&](Color face, std::initializer_list<Entry> entries) {
    ui::Nodes buttons;
    for (const Entry& entry : entries) {
      // Online-only entries are left out altogether when offline, not greyed, so their group
      // closes up.
      if (!entry.isOnlineOnly || !scene_.offlineMode) buttons.Add(ButtonOf(entry, face));
    }
    return ui::Row(buttons).Gap(6);
  };
  ui::Box home = group(kHomeFace, {{"buildButton", "icons/build", "basebuild"},
                                   {"repairButton", "icons/repair", "baserepair"},
                                   {"peopleButton", "icons/survivors", "basepeople"},
                                   {"gunrepairButton", "icons/gunrepair", "baseguns"},
                                   {"craftButton", "icons/craft", "basecraft"},
                                   {"zombiesButton", "icons/pen", "basepen"}});
  ui::Box trade = group(kTradeFace, {{"changeButton", "icons/trader", "basetrader"},
                                     {"storeButton", "icons/store", "basestore"},
                                     {"lotteryButton", "icons/lottery", "baselottery"},
                                     {"marketButton", "icons/market", "basemarket", true}});
  ui::Box sorties = group(kSortieFace, {{"raidButton", "icons/raid", "baseraid"},
                                        {"carmodesButton", "icons/car", "basecar"},
                                        {"zombokerButton", "icons/cards", "basecards"}});
  ui::Box goals = group(kGoalFace, {{"dailyButton", "icons/daily", "basedaily"},
                                    {"tasksButton", "icons/tasks", "basetasks"},
                                    {"wantedButton", "icons/wanted", "basewanted"},
                                    {"globalButton", "icons/quest", "basequest"}});
  ui::Box others = group(ui::kSteel, {{"ratingButton", "icons/rating", "baserating", true},
                                      {"radioButton", "icons/radio", "baseradio", true}});
  // At rest the rows move closer together and everything is drawn at half opacity. The animation
  // ignores its progress and returns the same pose throughout, so the fade holds instead of
  // playing.
  if (!isActive_) {
    return ui::Column(ui::Row(home, trade).Gap(6), ui::Row(sorties, goals, others).Gap(6))
        .Gap(0)
        .Pad(24, TopBar::kExtent.y, 0, 0)
        .At(ui::kTopLeft)
        .Animate([](float) { return ui::Pose{.opacity = kRestingOpacity}; });
  }
  return ui::Column(ui::Row(home, trade).Gap(24), ui::Row(sorties, goals, others).Gap(24))
      .Gap(12)
      .Pad(24, TopBar::kExtent.y, 0, 0)
      .At(ui::kTopLeft)
      .Named("baseButtons")
      .Animate(ui::RiseIn());
}

ui::Nodes BaseButtons::ButtonOf(const Entry& entry, Color face) const {
  // Returns before the lookup, so a resting button has no action and its badge is not counted.
  if (!isActive_) {
    return ui::Button(entry.name, ui::Image(entry.icon, kRestingSize.x), {})
        .Plain()
        .Sized(kRestingSize.x, kRestingSize.y)
        .Enabled(false);
  }
  const auto found = actions_.find(entry.name);
  // A button that nothing has connected gets an empty action: it is still drawn, but disabled and
  // with a badge count of 0.
  const BaseButtonAction action = found == actions_.end() ? BaseButtonAction{} : found->second;
  const int badge = action.badge ? action.badge() : 0;
  ui::Box content =
      ui::Column(ui::Image(entry.icon, 72), ui::Caption(entry.caption).Size(ui::kSmallText).Bold().Centred().OneLine());
  // Enabled needs an open action; a missing isEnabled counts as yes. Only counts above 0 are
  // turned into text, so 3 due tasks show as "3".
  return ui::Badged(ui::Button(entry.name, content.Gap(0), action.open)
                        .Face(face, ui::kLightPaper)
                        .Sized(kButtonSize.x, kButtonSize.y)
                        .Pad(6, 8, 6, 12)
                        .Enabled(action.open && (!action.isEnabled || action.isEnabled())),
                    action.badgeName, badge > 0 ? std::to_string(badge) : "", action.counterName);
}

}  // namespace dunmere
