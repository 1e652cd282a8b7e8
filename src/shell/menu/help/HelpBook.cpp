/*
 * Shows one page of a list at a time, with arrows to step through it. Opening and stepping both go
 * through TurnTo, which changes the page number and the picture together, and Layout reads that
 * number. The pages are viewed, not copied, so they must outlive the book.
 */
#include "shell/menu/help/HelpBook.h"

#include <fmt/core.h>

#include "ui/Ui.h"

namespace dunmere {

// The base is built before the members, so `subject` is read for the panel's name before it is
// moved from. `pages` must not be empty, as its front is taken.
HelpBook::HelpBook(Carrier& carrier, std::string subject, std::span<const HelpPage> pages)
    : Panel(carrier.canvas, "help" + subject + "Panel"),
      subject_(std::move(subject)),
      pages_(pages),
      picture_(carrier, pages.front().picture) {}

void HelpBook::OpenAtStart() {
  TurnTo(0);
  Open();
}

void HelpBook::TurnTo(int page) {
  // The arrows are not disabled at the ends and rely on this check: "Prev" on page 0 asks for -1,
  // and nothing changes.
  if (page < 0 || page >= Count(pages_)) return;
  page_ = page;
  picture_.Show(pages_[page].picture);
}

ui::Nodes HelpBook::Layout() {
  const std::string code = pages_[page_].code;
  const auto turn = [this](const std::string& way, std::string picture, int by) {
    return ui::IconButton("Help" + subject_ + way, std::move(picture), [this, by] { TurnTo(page_ + by); }).Width(200);
  };
  const std::string counter = fmt::format("{} {} {} {}", Tr("page"), page_ + 1, Tr("of"), pages_.size());
  const bool hasNext = page_ + 1 < Count(pages_);
  return ui::Dialog(code + "title", ui::CloseButton("CloseHelp" + subject_, [this] { Close(); }),
                    picture_.Picture().Height(470),
                    // The same height for every text keeps the buttons under the finger.
                    ui::Stack(ui::Caption(code).Named(code).Size(38).Centred().Animate(ui::RiseIn())).Height(150),
                    ui::Row(turn("Prev", "ui/left", -1).Inked(page_ > 0 ? ui::kLightPaper : ui::kFadedInk),
                            ui::Label("pageText", counter).Bold().Centred().Grow(),
                            turn("Next", "ui/right", 1)
                                .Face(hasNext ? ui::kAmber : ui::kSteel, hasNext ? ui::kInk : ui::kFadedInk)))
      .Width(1500);
}

}  // namespace dunmere
