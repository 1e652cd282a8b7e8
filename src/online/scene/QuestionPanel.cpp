#include "online/scene/QuestionPanel.h"

#include "ui/Ui.h"

namespace dunmere {

void QuestionPanel::Ask(Question question) {
  question_ = std::move(question);
  Open();
}

ui::Nodes QuestionPanel::Layout() {
  const auto button = [this](const Question::Answer& answer, std::string code) {
    return ui::Button(answer.name, std::move(code), [this, action = answer.action] {
      Close();
      if (action) action();
    });
  };
  ui::Button no = button(question_.no, "no");
  ui::Button yes = button(question_.yes, "yes");
  if (question_.yes.quits) yes.Quits();
  if (question_.isDangerous) {
    no.Cancels();
    yes.Danger();
  } else {
    yes.Primary();
  }
  return ui::Dialog(
      question_.title, {},
      ui::Row(ui::Image(question_.picture, 150).Animate(ui::Bob), ui::Caption(question_.text).Size(38).Grow()).Gap(28),
      ui::ButtonRow(no, yes));
}

}  // namespace dunmere
