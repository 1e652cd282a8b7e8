/*
 * Draws the operator's screens: a report beside its controls, an overlay for waiting, and simple
 * dialogs. A change of text is stored and followed by Refresh, and Layout builds its nodes from
 * the stored text. The overlay's life hangs on a shared token, which the callers own and the panel
 * merely watches.
 */
#include "apps/tools/console/ConsolePanel.h"

#include <ranges>

#include "ui/Ui.h"

namespace dunmere {

void PaintDesk(DrawList& list, const Rect& frame) {
  list.AddGradient(frame, Color::Hex(0x1d1a16), Color::Hex(0x3a332a));
}

ConsolePanel::ConsolePanel(ui::Canvas& canvas, std::string title, std::function<ui::Nodes()> controls)
    : Panel(canvas, "consolePanel", ui::Level::Hud), title_(std::move(title)), controls_(std::move(controls)) {}

void ConsolePanel::Show(std::string text) {
  debugText = std::move(text);
  Refresh();
}

void ConsolePanel::Append(std::string_view text) {
  debugText += text;
  Refresh();
}

ui::Nodes ConsolePanel::Layout() {
  // A line of the report is a label of its own, as a label keeps to one paragraph.
  ui::Nodes lines;
  // Empty lines are kept as blank labels: "a\n\nb" gives three labels, the middle one empty. An
  // empty report gives none.
  for (const auto line : std::views::split(std::string_view(debugText), '\n')) {
    lines.Add(ui::Label(Literal(std::string_view(line.begin(), line.end()))).Typed().Size(30));
  }
  return ui::Nodes::Of(
      ui::Painting(PaintDesk).Fill(),
      ui::Column(ui::Label("consoleTitle", Literal(title_)).Heading().Inked(ui::kLightPaper),
                 ui::Row(ui::Column(controls_()).Gap(18).Width(560).On(ui::Surface::Sheet).Pad(28),
                         ui::Column(ui::Scroll("debugText", ui::Nodes::Of(ui::Column(std::move(lines)).Gap(6))))
                             .Grow()
                             .On(ui::Surface::Well)
                             .Pad(28))
                     .Gap(32)
                     // The report keeps the whole height, however short it is.
                     .Stretch()
                     .Grow())
          .Gap(24)
          .Pad(48)
          .Fill());
}

WaitPanel::Wait WaitPanel::WaitStart(std::string text) {
  Wait wait = wait_.lock();
  // The token's value is unused; its owners are what counts. The member is a weak pointer, so the
  // panel doesn't keep itself open. A second routine that starts during the first gets the same
  // token, and its text replaces the one shown. The caller must hold the result in a variable
  // until its work ends.
  if (!wait) wait_ = wait = std::make_shared<char>();
  SetText(std::move(text));
  Open();
  return wait;
}

void WaitPanel::SetText(std::string text) {
  text_ = std::move(text);
  Refresh();
}

void WaitPanel::OnUpdate() {
  // The token is polled, so the panel closes on an update after the last owner lets go, and a wait
  // started before that update keeps it open.
  if (wait_.expired()) Close();
}

ui::Nodes WaitPanel::Layout() {
  return ui::Nodes::Of(ui::Column(ui::Label("wrapperText", Literal(text_)).Size(64).Outlined().Centred())
                           .On(ui::Surface::Steel)
                           .Pad(60, 32)
                           .At(ui::kCentre));
}

ui::Nodes ToolButton(std::string name, std::string text, std::function<void()> action) {
  return ui::Nodes::Of(
      ui::Button(std::move(name), ui::Nodes::Of(ui::Label(Literal(text)).Bold().Centred()), std::move(action)));
}

}  // namespace dunmere

namespace dunmere {

ui::Nodes ToolDialog::Layout() {
  // An empty title gives the bare body, without the dialog around it.
  if (title_.empty()) return body_();
  return ui::DialogOf(ui::Label(Literal(title_)), {}, body_());
}

}  // namespace dunmere
