/*
 * Shows the current choice as a button, and lists all choices in a panel shared between dropdowns.
 * Pressing the button hands the dropdown's offer to the panel, which lays out one row per choice
 * and reports a new pick through `onChoose`.
 */
#include "ui/widgets/Dropdown.h"

#include "ui/Ui.h"

namespace dunmere::ui {
namespace {

/// More choices than this are listed in several columns.
constexpr int kLongList = 16;

Nodes Describe(const Choice& choice) {
  return Nodes::Of(Image(choice.picture, choice.pictureWidth, 54).Visible(!choice.picture.empty()),
                   Label(choice.text).Bold().Grow());
}

}  // namespace

Dropdown::Dropdown(std::string name, std::string title, std::vector<Choice> choices, int selected,
                   std::function<void(int)> onChoose)
    : offer_{std::move(title), std::move(choices), selected, std::move(onChoose)} {
  Named(std::move(name));
}

void Dropdown::OnAttach() {
  // An index outside the list shows a blank choice instead of reading past the end.
  const bool isValid = offer_.selected >= 0 && offer_.selected < Count(offer_.choices);
  const Choice current = isValid ? offer_.choices[offer_.selected] : Choice{};
  Box shown = Row(Describe(current), Image("ui/down", 40));
  // The button is what a script or a tutorial presses.
  children = Nodes(Button(std::exchange(name, ""), std::move(shown), [this] { GetCanvas().Choices().Offer(*this); })
                       .Face(current.face, kInk))
                 .Take();
}

void ChoicePanel::Offer(const Dropdown& dropdown) {
  // Copied before Open, because Layout builds its rows from it.
  offer_ = dropdown.offer_;
  Open();
  if (const Widget* current = Find("choice", offer_.selected)) Find<Scroll>("choiceScroll")->Reveal(*current);
}

// Closes first, then reports; picking the current choice again only closes the list.
void ChoicePanel::Choose(int index) {
  Close();
  if (index != offer_.selected) offer_.onChoose(index);
}

Nodes ChoicePanel::Layout() {
  Nodes rows;
  for (int i = 0; i < Count(offer_.choices); ++i) {
    // The rows share one name, and Offer finds the current one by its index.
    Button row("choice", Row(Describe(offer_.choices[i])), [this, i] { Choose(i); });
    rows.Add(i == offer_.selected ? row.Primary() : row.Face(offer_.choices[i].face, kInk));
  }
  // 16 choices still stand in two columns; 17 take three and a wider dialog.
  const bool isLong = Count(offer_.choices) > kLongList;
  Label title = offer_.isTitleText ? Label(ToUpper(offer_.title)) : UpperCaption(offer_.title);
  return DialogOf(std::move(title), CloseButton("ChoiceClose", [this] { Close(); }),
                  Nodes::Of(Scroll("choiceScroll", Grid(isLong ? 3 : 2, rows).Gap(10))))
      .Width(isLong ? 1760 : 1200);
}

}  // namespace dunmere::ui
