#pragma once

#include "ui/Panel.h"

namespace dunmere::ui {

struct Choice {
  std::string text;
  std::string picture;
  float pictureWidth = 72;
  Color face = kLightPaper;
};

/// Shows one of several choices, and lists them all when it is pressed. `onChoose` must store the new one.
class Dropdown : public WidgetOf<Dropdown> {
 public:
  /// `title` is the code of the list's heading.
  Dropdown(std::string name, std::string title, std::vector<Choice> choices, int selected,
           std::function<void(int)> onChoose);

  /// The heading is `title` as it stands, for screens whose texts are fixed.
  Dropdown&& TitleText() && {
    offer_.isTitleText = true;
    return std::move(*this);
  }

 protected:
  void OnAttach() override;
  void ArrangeContent(const Rect& inner) override { children[0]->Arrange(inner); }

 private:
  friend class ChoicePanel;

  struct Offer {
    std::string title;
    std::vector<Choice> choices;
    int selected = 0;
    std::function<void(int)> onChoose;
    bool isTitleText = false;
  };

  Offer offer_;
};

/// The open list of a dropdown. The canvas keeps one for all of them.
class ChoicePanel : public Panel {
 public:
  explicit ChoicePanel(Canvas& canvas) : Panel(canvas, "choicePanel") {}

  void Offer(const Dropdown& dropdown);

 protected:
  Nodes Layout() override;

 private:
  void Choose(int index);

  Dropdown::Offer offer_;
};

}  // namespace dunmere::ui
