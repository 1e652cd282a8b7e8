#pragma once

#include "ui/widgets/Button.h"
#include "ui/widgets/Label.h"

namespace dunmere::ui {

/// The red cross of a dialog, which Escape presses too.
Button CloseButton(std::string name, Action action);

/// A sheet of paper under a steel title, with its `body` in a column. It is 960 wide unless it is given a `Width`, and
/// as tall as its body up to the screen's height. `corner` is a `CloseButton`, or `{}` when it has no way to close.
Box DialogOf(Label title, Nodes corner, Nodes body);

/// The same, titled with the text of a code.
template <class... Body>
Box Dialog(std::string title, Nodes corner, Body&&... body) {
  return DialogOf(UpperCaption(std::move(title)), std::move(corner), Nodes::Of(body...));
}

/// What stands in for an empty list: a picture of what would be there, and the text of `code` that says why there is
/// nothing. The text is the widget named `name`.
Box EmptyNote(std::string name, std::string picture, std::string code);

/// A row of buttons of equal width, for the foot of a dialog.
template <class... Buttons>
Box ButtonRow(Buttons&&... buttons) {
  return Row(buttons.Grow()...);
}

}  // namespace dunmere::ui
