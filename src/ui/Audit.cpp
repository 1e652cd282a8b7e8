#include "ui/Audit.h"

#include <fmt/core.h>

#include "ui/Ui.h"

namespace dunmere::ui {
namespace {

constexpr float kTolerance = 1;
/// A line's box is taller than its letters.
constexpr float kLineSpace = 5;

std::string Describe(const Widget& widget) {
  const Widget* named = &widget;
  while (named->name.empty() && named->Parent()) named = named->Parent();
  const std::string text = EncodeUtf8(DecodeUtf8(widget.Text()).substr(0, 40));
  return fmt::format("{}{} \"{}\"", named == &widget ? "" : "a part of ", named->name, text);
}

bool BurstsContainer(Widget& widget) {
  const Widget* parent = widget.Parent();
  const bool isFree = !parent || parent->Clips() || widget.style.shift != Vec2{} || dynamic_cast<Pinned*>(&widget);
  return !isFree && !parent->rect.Grown(kTolerance).Contains(widget.rect);
}

void AuditWidget(Widget& widget, const Rect& screen, std::vector<std::string>& faults) {
  const auto report = [&](bool isWrong, std::string_view fault) {
    if (isWrong) faults.push_back(fmt::format("{}: {}", fault, Describe(widget)));
  };
  report(BurstsContainer(widget), "sticks out of its container");
  if (const auto* label = dynamic_cast<Label*>(&widget)) {
    report(label->IsCut(), "text is cut off");
    report(label->LacksGlyphs(), "a glyph is missing");
  }
  if (!widget.IsControl()) return;
  report(std::max(widget.rect.Width(), widget.rect.Height()) < kSmallestControl - kTolerance, "control is too small");
  const bool canBeBroughtIntoView = widget.Enclosing<Scroll>() || widget.Enclosing<Pinned>();
  report(!canBeBroughtIntoView && !screen.Grown(kTolerance).Contains(widget.rect), "control is off the screen");
}

void AuditOverlaps(const std::vector<Widget*>& widgets, std::vector<std::string>& faults) {
  std::vector<std::pair<const Widget*, Rect>> texts;
  for (Widget* widget : widgets) {
    const auto* label = dynamic_cast<Label*>(widget);
    if (!label || widget->Enclosing<Pinned>()) continue;
    const Rect letters = label->InkRect().Grown(-kLineSpace).Intersection(label->VisibleRect());
    for (const auto& [other, otherLetters] : texts) {
      if (letters.Overlaps(otherLetters)) {
        faults.push_back(fmt::format("texts overlap: {} and {}", Describe(*other), Describe(*label)));
      }
    }
    texts.emplace_back(label, letters);
  }
}

/// Controls pinned to things in the world follow them, so nothing keeps them apart but their owners: two of them
/// over one another, or over a control of the interface, cannot both be pressed.
void AuditPinnedControls(const std::vector<Widget*>& widgets, const Rect& screen, std::vector<std::string>& faults) {
  std::vector<Widget*> controls;
  for (Widget* widget : widgets) {
    if (widget->IsControl() && !widget->Enclosing<Scroll>() && widget->rect.Overlaps(screen)) {
      controls.push_back(widget);
    }
  }
  for (std::size_t i = 0; i < controls.size(); ++i) {
    for (std::size_t j = i + 1; j < controls.size(); ++j) {
      Widget& one = *controls[i];
      Widget& other = *controls[j];
      if (!one.Enclosing<Pinned>() && !other.Enclosing<Pinned>()) continue;
      if (one.rect.Grown(-kTolerance).Overlaps(other.rect.Grown(-kTolerance))) {
        faults.push_back(fmt::format("controls overlap: {} and {}", Describe(one), Describe(other)));
      }
    }
  }
}

}  // namespace

std::vector<std::string> Audit(Canvas& canvas) {
  std::vector<std::string> faults;
  std::vector<Widget*> hud;
  for (Panel* panel : canvas.OpenPanels()) {
    const std::vector<Widget*> widgets = panel->Widgets();
    for (Widget* widget : widgets) AuditWidget(*widget, {{}, canvas.Size()}, faults);
    if (panel->IsModal()) {
      AuditOverlaps(widgets, faults);
      AuditPinnedControls(widgets, {{}, canvas.Size()}, faults);
    } else {
      hud.insert(hud.end(), widgets.begin(), widgets.end());
    }
  }
  AuditOverlaps(hud, faults);
  AuditPinnedControls(hud, {{}, canvas.Size()}, faults);
  for (const std::string& code : Locale::TakeMissingCodes()) faults.push_back("there is no text for \"" + code + '"');
  return faults;
}

}  // namespace dunmere::ui
