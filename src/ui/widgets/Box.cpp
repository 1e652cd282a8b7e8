/*
 * Lays out children in two passes: measuring reports the size a box would like within a limit,
 * arranging gives each child its rectangle. Rows and columns share one code path, with axis 0 for
 * x and 1 for y, and both passes get their lengths from the same function. Grids use equal cells,
 * and stacks give every child the whole inner area.
 */
#include "ui/widgets/Box.h"

#include <numeric>

#include "ui/text/TextBlock.h"

namespace dunmere::ui {
namespace {

float& Along(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Along(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

Vec2 With(Vec2 v, int axis, float value) {
  Along(v, axis) = value;
  return v;
}

float Sum(const std::vector<float>& lengths) { return std::accumulate(lengths.begin(), lengths.end(), 0.f); }

/// Takes `excess` off the longest of those that may give, so that a short caption keeps its size beside a long text.
void Shorten(std::vector<float*> lengths, float excess) {
  std::ranges::sort(lengths, std::greater{}, [](const float* length) { return *length; });
  float total = 0;
  for (int count = 1; count <= Count(lengths); ++count) {
    total += *lengths[count - 1];
    const float level = std::max((total - excess) / static_cast<float>(count), 0.f);
    if (count < Count(lengths) && level < *lengths[count]) continue;
    for (int i = 0; i < count; ++i) *lengths[i] = level;
    return;
  }
}

}  // namespace

// The column count is a divisor later, so it is at least 1.
Box::Box(Flow flow, Nodes content, int columns) : flow_(flow), columns_(std::max(columns, 1)) {
  children = content.Take();
  if (flow == Flow::Row || flow == Flow::Stack) align_ = kCentre;
}

Box&& Box::On(Surface surface, std::optional<Color> color) {
  const bool isDark = surface == Surface::Header || surface == Surface::Steel || surface == Surface::Pill;
  Inked(isDark ? kPaper : kInk);
  surface == Surface::Pill ? Pad(22, 8) : Pad(surface == Surface::Sheet ? 2 * kGap : kGap);
  surfaceColor_ = color;
  return Set(surface_, surface);
}

Vec2 Box::MeasureContent(Vec2 limit) {
  if (flow_ == Flow::Stack) return Widget::MeasureContent(limit);
  if (flow_ != Flow::Grid) return MeasureLine(limit);
  // Rounds the rows up: 7 children in 3 columns make (7 + 2) / 3 = 3 rows.
  const Vec2 cells{static_cast<float>(columns_), static_cast<float>((Count(children) + columns_ - 1) / columns_)};
  const Vec2 size = (CellSize(limit.x) + Vec2{gap_, gap_}) * cells - Vec2{gap_, gap_};
  // Without children there are no rows, and the gap taken off would leave a negative height.
  return {size.x, std::max(size.y, 0.f)};
}

void Box::ArrangeContent(const Rect& inner) {
  if (flow_ == Flow::Grid) return ArrangeGrid(inner);
  if (flow_ != Flow::Stack) return ArrangeLine(inner);
  for (const auto& child : children) child->ArrangeWithin(inner, align_);
}

// Gives each child's length along the axis. Growing children share what the fixed ones leave;
// `fillsRoom` is set when arranging, to use up all the room, and clear when measuring, to ask for
// no more than needed.
std::vector<float> Box::Lengths(Vec2 room, bool fillsRoom) {
  const int axis = Axis();
  const float available = Along(room, axis) - Gaps();
  // A column measures its children at their full height, and then has those give way that can.
  const Vec2 limit = With(room, axis, axis == 0 ? available : kUnlimited);

  std::vector<float> lengths;
  float fixed = 0;
  float shares = 0;
  float perShare = 0;
  for (const auto& child : children) {
    const float length = lengths.emplace_back(Along(child->Measure(limit), axis));
    const float share = child->style.grow;
    shares += share;
    // The neediest child sets the share, so that none falls below its measured length while there
    // is room.
    if (share > 0) perShare = std::max(perShare, length / share);
    if (share == 0) fixed += length;
  }

  if (shares > 0) {
    const float spare = (available - fixed) / shares;
    // With 300 available, 100 fixed and two growers of share 1 measuring 40 and 80, measuring
    // gives each 80, but arranging gives each the spare 100.
    perShare = fillsRoom || perShare > spare ? spare : perShare;
  }
  std::vector<float*> yielding;
  for (int i = 0; i < Count(children); ++i) {
    const Widget& child = *children[i];
    const bool canShrink = child.CanShrink(axis);
    // If no room is left to share, a child that can shrink keeps its measured length here and is
    // cut together with the others below.
    if (child.style.grow > 0 && (perShare > 0 || !canShrink)) {
      lengths[i] = std::max(perShare * child.style.grow, canShrink ? 0 : lengths[i]);
    }
    // These pointers rely on `lengths` no longer growing.
    if (canShrink) yielding.push_back(&lengths[i]);
  }
  if (const float excess = Sum(lengths) - available; excess > 0.01f) Shorten(std::move(yielding), excess);
  return lengths;
}

Vec2 Box::MeasureLine(Vec2 limit) {
  const int axis = Axis();
  const std::vector<float> lengths = Lengths(limit, false);
  float across = 0;
  for (int i = 0; i < Count(children); ++i) {
    // Measured again at the final length, because a text made narrower in a row may wrap and
    // become taller.
    const Vec2 size = children[i]->Measure(With(limit, axis, axis == 0 ? lengths[i] : kUnlimited));
    across = std::max(across, Along(size, 1 - axis));
  }
  return With({across, across}, axis, Sum(lengths) + Gaps());
}

void Box::ArrangeLine(const Rect& inner) {
  const int axis = Axis();
  const int across = 1 - axis;
  const std::vector<float> lengths = Lengths(inner.Size(), true);
  // Justifying splits only leftover room; an overfull line begins at its start.
  float pen = Along(inner.min, axis) + std::max(Along(inner.Size(), axis) - Sum(lengths) - Gaps(), 0.f) * justify_;
  for (int i = 0; i < Count(children); ++i) {
    Widget& child = *children[i];
    const Vec2 room = With(inner.Size(), axis, lengths[i]);
    // A child's own anchor or fill overrides the box's alignment. No anchor means stretching
    // across, unless the child has a fixed size there, which is then centred.
    const std::optional<Vec2> anchor = child.style.anchor || child.style.fills ? child.style.anchor : align_;
    const bool keepsSize = anchor || (across == 0 ? child.style.width : child.style.height);
    const Vec2 size = keepsSize ? With(child.Measure(room), axis, lengths[i]) : room;
    child.Arrange(Rect::FromSize(With(inner.min, axis, pen) + (room - size) * anchor.value_or(kCentre), size));
    pen += lengths[i] + gap_;
  }
}

Vec2 Box::CellSize(float width) {
  // Adding one gap before dividing counts a gap for every column: 340 wide with gaps of 20 and 3
  // columns gives 360 / 3 - 20 = 100.
  return Widget::MeasureContent({(width + gap_) / static_cast<float>(columns_) - gap_, kUnlimited});
}

void Box::ArrangeGrid(const Rect& inner) {
  // The width is an even split of the real room; only the height comes from measuring.
  const Vec2 cell{(inner.Width() + gap_) / static_cast<float>(columns_) - gap_, CellSize(inner.Width()).y};
  for (int i = 0; i < Count(children); ++i) {
    const Vec2 index{static_cast<float>(i % columns_), static_cast<float>(i / columns_)};
    children[i]->ArrangeWithin(Rect::FromSize(inner.min + (cell + Vec2{gap_, gap_}) * index, cell), align_);
  }
}

void Box::OnDraw(DrawList& list) const {
  DrawSurface(list, surface_, rect, surfaceColor_);
  DrawChildren(list);
}

}  // namespace dunmere::ui
