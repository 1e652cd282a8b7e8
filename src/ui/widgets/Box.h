#pragma once

#include "ui/Widget.h"

namespace dunmere::ui {

/// What a container is drawn on.
enum class Surface {
  None,
  Sheet,   ///< The paper of a dialog, with its shadow.
  Header,  ///< The steel strip across the top of a sheet.
  Well,    ///< Darker paper, sunk into a sheet: around a picture or a list.
  Card,    ///< Lighter paper, lying on a sheet or in a well.
  Steel,   ///< A dark plate with light text.
  Pill,    ///< Dark, round and translucent, over the world.
};

void DrawSurface(DrawList& list, Surface surface, const Rect& rect, std::optional<Color> color = {});

/// Lays out other widgets. Make one with `Row`, `Column`, `Stack` or `Grid`.
class Box : public WidgetOf<Box> {
 public:
  enum class Flow { Row, Column, Stack, Grid };

  Box(Flow flow, Nodes content, int columns = 1);

  Box&& Gap(float gap) { return Set(gap_, gap); }
  /// Where the children of a row or column sit when none of them grows: 0 at its start, 0.5, or 1 at its end.
  Box&& Justify(float share) { return Set(justify_, share); }
  Box&& Centred() { return Justify(0.5f); }
  /// Where the children sit across it. By default a row centres them, and a column stretches them.
  Box&& Align(Vec2 anchor) { return Set(align_, anchor); }
  Box&& Stretch() { return Set(align_, std::nullopt); }
  /// Also gives it the padding and the ink that suit the surface; set your own after this.
  Box&& On(Surface surface, std::optional<Color> color = {});

  bool IsSolid() const override { return surface_ != Surface::None; }
  /// Whether its surface hides all that was drawn beneath it: any but none and the see-through pill, in an opaque
  /// colour.
  bool IsOpaque() const;

 protected:
  Vec2 MeasureContent(Vec2 limit) override;
  void ArrangeContent(const Rect& inner) override;
  void OnDraw(DrawList& list) const override;

 private:
  int Axis() const { return flow_ == Flow::Row ? 0 : 1; }
  float Gaps() const { return gap_ * static_cast<float>(std::max(Count(children) - 1, 0)); }
  std::vector<float> Lengths(Vec2 room, bool fillsRoom);
  Vec2 MeasureLine(Vec2 limit);
  void ArrangeLine(const Rect& inner);
  Vec2 CellSize(float width);
  void ArrangeGrid(const Rect& inner);

  Flow flow_;
  int columns_;
  float gap_ = kGap;
  float justify_ = 0;
  std::optional<Vec2> align_;
  Surface surface_ = Surface::None;
  std::optional<Color> surfaceColor_;
};

/// Side by side. When they are too wide, the texts among them wrap or shrink.
template <class... Content>
Box Row(Content&&... content) {
  return Box(Box::Flow::Row, Nodes::Of(content...));
}

/// One below another. When they are too tall, the scrolling lists among them give way.
template <class... Content>
Box Column(Content&&... content) {
  return Box(Box::Flow::Column, Nodes::Of(content...));
}

/// On top of one another, each centred unless it says `At` or `Fill`.
template <class... Content>
Box Stack(Content&&... content) {
  return Box(Box::Flow::Stack, Nodes::Of(content...));
}

/// Equal cells, row by row.
template <class... Content>
Box Grid(int columns, Content&&... content) {
  return Box(Box::Flow::Grid, Nodes::Of(content...), columns);
}

/// Pushes its neighbours apart.
inline Box Spacer() { return Stack().Grow(); }

}  // namespace dunmere::ui
