/*
 * Shows the question before a copy or a fetch, and then a cover with its progress and outcome. The
 * offer runs the action behind the chosen button; the cover goes from a spinner to a success or
 * failure picture and closes after three seconds.
 */
#include "shell/accounts/CloudPanels.h"

#include "ui/Ui.h"

namespace dunmere {
namespace {

constexpr float kOutcomeSeconds = 3;

}  // namespace

// If it closed afterwards, an answer that opened this panel again would see it shut at once.
void CloudOfferPanel::Answer(const ui::Action& answer) {
  Close();
  answer();
}

// There is no close button, so the player has to pick an answer. The primary button comes last:
// "Yes" for an upload, "No" for a fetch.
ui::Nodes CloudOfferPanel::Layout() {
  ui::Button yes(offer_.operation + "Yes", offer_.yesCode, [this] { Answer(yes_); });
  ui::Button no(offer_.operation + "No", offer_.noCode, [this] { Answer(no_); });
  return ui::Dialog(
             offer_.isUpload ? "cltitle" : "clwelcome", {},
             ui::Row(ui::Stack(ui::Image(offer_.picture, 150).Inked(ui::kSlate).Named("cloudPicture").Animate(ui::Bob))
                         .On(ui::Surface::Well)
                         .Sized(220, 220),
                     ui::Column(ui::Caption(offer_.question).Size(38),
                                ui::Caption("clwhere").Note().Visible(offer_.isUpload))
                         .Grow())
                 .Gap(28),
             offer_.isUpload ? ui::ButtonRow(no.Cancels(), yes.Primary()) : ui::ButtonRow(yes, no.Primary()))
      .Width(1100);
}

void CloudInfoPanel::Show(std::string message, State state) {
  message_ = std::move(message);
  state_ = state;
  Open();
}

void CloudInfoPanel::CloudEnded(std::string message, bool isSuccess) {
  Show(std::move(message), isSuccess ? State::Succeeded : State::Failed);
  PlaySound(isSuccess ? "ui/reward" : "ui/warning");
  Run(CloseLater());
}

// This closes whatever the panel shows when the time is up. CloudCopy starts nothing while the
// panel is open, so the wait can't cut short the cover of a newer copy.
Routine CloudInfoPanel::CloseLater() {
  co_await Seconds{kOutcomeSeconds};
  Close();
}

ui::Nodes CloudInfoPanel::Layout() {
  constexpr float kPictureSize = 72;
  return ui::Row(state_ == State::Working
                     ? ui::Image("ui/spinner", kPictureSize).Named("cloudSpinner").Animate(ui::Spin)
                     : ui::Image(state_ == State::Failed ? "icons/warning" : "ui/check", kPictureSize)
                           .Named("cloudOutcome")
                           .Animate(ui::PopIn),
                 ui::Label("cloudInfo", message_).Heading())
      .On(ui::Surface::Steel)
      .Pad(44, 28)
      .Gap(24);
}

}  // namespace dunmere
