#pragma once

#include "engine/draw/Camera.h"
#include "ui/Widget.h"

namespace dunmere::ui {

/// A widget that stands on a point of the world and follows it, such as a wall's repair button. Put it in a stack.
class Pinned : public WidgetOf<Pinned> {
 public:
  /// `where` is asked every frame; when it gives nothing, the widget is out of sight and reach.
  Pinned(const Camera& camera, std::function<std::optional<Vec2>()> where, Nodes content);

 protected:
  void ArrangeContent(const Rect& inner) override;
  void OnUpdate() override;

 private:
  const Camera* camera_;
  std::function<std::optional<Vec2>()> where_;
};

}  // namespace dunmere::ui
