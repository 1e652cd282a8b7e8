#include "ui/Audit.h"

#include <fmt/core.h>

#include "ui/Ui.h"
#include "ui/overlays/TutorialOverlay.h"

namespace dunmere::ui {
namespace {

constexpr float kTolerance = 1;
/// A line's box is taller than its letters.
constexpr float kLineSpace = 5;
/// Widgets larger than this share of the screen are backgrounds, which other panels may lie on.
constexpr float kBackgroundShare = 0.25f;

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

/// Texts whose letters overlap, in widgets given in the order they are drawn. Where an opaque surface drawn after the
/// earlier of two texts covers all of the place where they meet, the earlier one is hidden there, and nobody sees them
/// overlap: the table's cards beneath the raised hand, say.
void AuditOverlaps(const std::vector<Widget*>& widgets, std::vector<std::string>& faults) {
  struct Text {
    const Widget* label;
    Rect letters;
    std::size_t order;
  };
  std::vector<Text> texts;
  std::vector<std::pair<Rect, std::size_t>> opaque;
  for (std::size_t order = 0; order < widgets.size(); ++order) {
    Widget* widget = widgets[order];
    if (const auto* box = dynamic_cast<Box*>(widget); box && box->IsOpaque()) {
      opaque.emplace_back(widget->VisibleRect(), order);
    }
    const auto* label = dynamic_cast<Label*>(widget);
    if (!label || widget->Enclosing<Pinned>()) continue;
    const Rect letters = label->InkRect().Grown(-kLineSpace).Intersection(label->VisibleRect());
    for (const Text& other : texts) {
      if (!letters.Overlaps(other.letters)) continue;
      const Rect where = letters.Intersection(other.letters);
      const bool isHidden = std::ranges::any_of(opaque, [&](const auto& surface) {
        return surface.second > other.order && surface.first.Grown(kTolerance).Contains(where);
      });
      if (!isHidden)
        faults.push_back(fmt::format("texts overlap: {} and {}", Describe(*other.label), Describe(*label)));
    }
    texts.push_back({label, letters, order});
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

/// Panels that leave the world and one another in sight, and so must keep clear of one another's texts and controls.
bool SharesTheScreen(const Panel& panel) { return !panel.IsModal() || panel.GetLevel() == Level::Tutorial; }

bool IsBackground(const Rect& rect, const Rect& screen) {
  return rect.Width() * rect.Height() > kBackgroundShare * screen.Width() * screen.Height();
}

/// What a panel draws: its texts, pictures, controls and surfaces.
std::vector<std::pair<Widget*, Rect>> Drawn(Panel& panel, const Rect& screen) {
  std::vector<std::pair<Widget*, Rect>> drawn;
  for (Widget* widget : panel.Widgets()) {
    const bool draws = widget->IsSolid() || dynamic_cast<Label*>(widget) || dynamic_cast<Image*>(widget);
    const Rect seen = widget->VisibleRect().Intersection(screen);
    if (draws && !seen.IsEmpty() && !IsBackground(seen, screen)) drawn.emplace_back(widget, seen);
  }
  return drawn;
}

/// What a player reads or presses in a panel: the letters of its texts, and its controls.
std::vector<std::pair<Widget*, Rect>> Readable(Panel& panel, const Rect& screen) {
  std::vector<std::pair<Widget*, Rect>> readable;
  for (Widget* widget : panel.Widgets()) {
    const auto* label = dynamic_cast<Label*>(widget);
    if (!label && !widget->IsControl()) continue;
    const Rect seen = (label ? label->InkRect().Grown(-kLineSpace) : widget->rect).Intersection(widget->VisibleRect());
    if (!seen.IsEmpty() && !IsBackground(seen, screen)) readable.emplace_back(widget, seen);
  }
  return readable;
}

/// A panel that shares the screen drawn over a text or a control of another: the top bar, the base buttons, the buttons
/// on things in the world, a tutorial's card.
void AuditCovering(Canvas& canvas, const Rect& screen, std::vector<std::string>& faults) {
  std::vector<Panel*> panels = canvas.OpenPanels();
  std::erase_if(panels, [](const Panel* panel) { return !SharesTheScreen(*panel); });
  for (std::size_t above = 0; above < panels.size(); ++above) {
    const auto drawn = Drawn(*panels[above], screen);
    for (std::size_t below = 0; below < above; ++below) {
      if (panels[below]->GetLevel() == Level::Tutorial) continue;
      for (const auto& [under, underRect] : Readable(*panels[below], screen)) {
        const auto over = std::ranges::find_if(drawn, [&](const auto& widget) {
          return widget.second.Grown(-kTolerance).Overlaps(underRect.Grown(-kTolerance));
        });
        if (over != drawn.end()) {
          faults.push_back(fmt::format("covers another panel: {} over {}", Describe(*over->first), Describe(*under)));
        }
      }
    }
  }
}

/// A tutorial's frame runs off the window, or cuts a text or a picture in two.
void AuditFrames(Canvas& canvas, const Rect& screen, std::vector<std::string>& faults) {
  for (Panel* panel : canvas.OpenPanels()) {
    const auto* tutorial = dynamic_cast<TutorialOverlay*>(panel);
    const std::optional<Rect> frame = tutorial ? tutorial->Opening() : std::nullopt;
    if (!frame) continue;
    if (!screen.Grown(-kTolerance).Contains(*frame)) faults.push_back("the tutorial's frame runs off the screen");
    for (Panel* below : canvas.OpenPanels()) {
      if (below->GetLevel() >= Level::Tutorial) continue;
      for (const auto& [widget, seen] : Drawn(*below, screen)) {
        const bool isCut = frame->Grown(-kTolerance).Overlaps(seen) && !frame->Grown(kTolerance).Contains(seen) &&
                           !seen.Contains(*frame) && (dynamic_cast<Label*>(widget) || dynamic_cast<Image*>(widget));
        if (isCut) faults.push_back("the tutorial's frame cuts across " + Describe(*widget));
      }
    }
  }
}

/// A text or a picture that a list's edge cuts where scrolling cannot bring it whole into view, across the list; or
/// at its start, in a list that was left part-way down: one that nobody has moved, and that rests away from where it
/// starts.
void AuditScrolledTexts(const std::vector<Widget*>& widgets, std::vector<std::string>& faults) {
  for (Widget* widget : widgets) {
    const auto* label = dynamic_cast<Label*>(widget);
    Scroll* scroll = widget->Parent() ? widget->Parent()->Enclosing<Scroll>() : nullptr;
    if (!scroll || (!label && !dynamic_cast<Image*>(widget))) continue;
    const Rect drawn = label ? label->InkRect().Grown(-kLineSpace).Intersection(widget->rect) : widget->rect;
    const Rect seen = drawn.Intersection(widget->VisibleRect());
    if (seen.IsEmpty() || seen.Grown(kTolerance).Contains(drawn)) continue;
    const Vec2 along = scroll->Axis();
    const bool isCutAcross =
        along.y > 0 ? seen.Width() + kTolerance < drawn.Width() : seen.Height() + kTolerance < drawn.Height();
    const bool isLeftPartWay = !scroll->IsTouched() && !scroll->IsMoving() && !scroll->IsAtStart();
    const bool isCutAtStart = (drawn.min - seen.min).Dot(along) < -kTolerance;
    if (isCutAcross || (isCutAtStart && isLeftPartWay)) faults.push_back("a list cuts " + Describe(*widget));
  }
}

}  // namespace

std::vector<std::string> Audit(Canvas& canvas) {
  std::vector<std::string> faults;
  std::vector<Widget*> hud;
  for (Panel* panel : canvas.OpenPanels()) {
    const std::vector<Widget*> widgets = panel->Widgets();
    for (Widget* widget : widgets) AuditWidget(*widget, {{}, canvas.Size()}, faults);
    AuditScrolledTexts(widgets, faults);
    if (panel->IsModal()) {
      AuditOverlaps(widgets, faults);
      AuditPinnedControls(widgets, {{}, canvas.Size()}, faults);
    } else {
      hud.insert(hud.end(), widgets.begin(), widgets.end());
    }
  }
  AuditOverlaps(hud, faults);
  AuditPinnedControls(hud, {{}, canvas.Size()}, faults);
  AuditCovering(canvas, {{}, canvas.Size()}, faults);
  AuditFrames(canvas, {{}, canvas.Size()}, faults);
  for (const std::string& code : Locale::TakeMissingCodes()) faults.push_back("there is no text for \"" + code + '"');
  return faults;
}

}  // namespace dunmere::ui
