#pragma once

#include "ui/Canvas.h"

namespace dunmere {

struct Question {
  struct Answer {
    /// The button's name.
    std::string name;
    ui::Action action;
    bool quits = false;  ///< It ends the scene for the main menu.
  };

  /// Text codes.
  std::string title;
  std::string text;
  std::string picture;
  Answer yes;
  Answer no;
  /// "Yes" gives something up. Otherwise it is "no" that does, and Escape does not answer.
  bool isDangerous = true;
};

/// Asks for a yes or a no, and closes on either.
class QuestionPanel : public ui::Panel {
 public:
  using Panel::Panel;

  void Ask(Question question);

 protected:
  ui::Nodes Layout() override;

 private:
  Question question_;
};

}  // namespace dunmere
