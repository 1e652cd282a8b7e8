/*
 * Lays out a dialog of five stars and three answers, and stores the player's choice through
 * AnswerRatePrompt before closing. CountMenuStart reads that stored value on later runs to decide
 * whether to ask again.
 */
#include "shell/menu/FeedbackPanel.h"

#include "shell/menu/MenuRules.h"
#include "ui/Ui.h"

namespace dunmere {

ui::Nodes FeedbackPanel::Layout() {
  constexpr int kStars = 5;
  ui::Nodes stars;
  // The argument of RiseIn grows with the star: 0, 0.1 and so on up to 0.4.
  for (int star = 0; star < kStars; ++star) {
    stars.Add(
        ui::Image("ui/star", 120).Tint(ui::kAmber).Named("star").Animate(ui::RiseIn(0.1f * static_cast<float>(star))));
  }
  return ui::Dialog("menuratetitle", {}, ui::Row(stars).Centred().On(ui::Surface::Steel),
                    ui::Caption("menurateask").Centred(),
                    ui::ButtonRow(ui::Button("FeedbackNever", "menunever", [this] { Answer(false); }),
                                  ui::Button("FeedbackNotNow", "menunotnow", [this] { Answer(true); }).Cancels(),
                                  ui::Button("FeedbackYes", "menurate", [this] { FeedbackYes(); }).Primary().Leaves()));
}

void FeedbackPanel::Answer(bool asksAgain) {
  AnswerRatePrompt(menu_.carrier.preferences, asksAgain);
  Close();
}

void FeedbackPanel::FeedbackYes() {
  // The answer is stored before the game is left for the link.
  Answer(false);
  menu_.OpenLink("StorePageLink");
}

}  // namespace dunmere
