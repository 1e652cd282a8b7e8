/*
 * Keeps a widget's bottom centre on a world point by moving it on every update.
 */
#include "ui/widgets/Pinned.h"

#include "ui/Canvas.h"

namespace dunmere::ui {

Pinned::Pinned(const Camera& camera, std::function<std::optional<Vec2>()> where, Nodes content)
    : camera_(&camera), where_(std::move(where)) {
  children = content.Take();
}

void Pinned::ArrangeContent(const Rect& inner) {
  Widget::ArrangeContent(inner);
  // Places it at once, without waiting for the next update.
  OnUpdate();
}

void Pinned::OnUpdate() {
  const std::optional<Vec2> point = where_();
  // Without a point it goes beyond the canvas's top left.
  const Vec2 foot = point ? camera_->ToPixels(*point) / GetCanvas().Scale() : -GetCanvas().Size();
  Move(foot - Vec2{rect.Centre().x, rect.max.y});
}

}  // namespace dunmere::ui
