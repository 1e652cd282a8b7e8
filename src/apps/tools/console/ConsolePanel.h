#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ui/Panel.h"

namespace dunmere {

/// The screen of an operator's scene that reports in text: its controls on the left, its report on the right.
/// Its texts are the operator's, in no other language.
class ConsolePanel : public ui::Panel {
 public:
  ConsolePanel(ui::Canvas& canvas, std::string title, std::function<ui::Nodes()> controls);

  /// What the scene has reported.
  std::string debugText;

  void Show(std::string text);
  void Append(std::string_view text);

 protected:
  ui::Nodes Layout() override;

 private:
  std::string title_;
  std::function<ui::Nodes()> controls_;
};

/// Keeps the operator's hands off while requests are under way, and says how far they have got. It stays while any
/// wait that it gave lives.
class WaitPanel : public ui::Panel {
 public:
  using Wait = std::shared_ptr<void>;

  explicit WaitPanel(ui::Canvas& canvas) : Panel(canvas, "busyOverlay", ui::Level::Busy) {}

  [[nodiscard]] Wait WaitStart(std::string text = "Ждёмс!");
  void SetText(std::string text);

 protected:
  ui::Nodes Layout() override;
  void OnUpdate() override;

 private:
  std::weak_ptr<void> wait_;
  std::string text_;
};

/// The dark ground of the operator's screens that show no world.
void PaintDesk(DrawList& list, const Rect& frame);

/// A button with a fixed text of the operator's.
ui::Nodes ToolButton(std::string name, std::string text, std::function<void()> action);

}  // namespace dunmere

namespace dunmere {

/// A dialog of an operator's scene, titled with a fixed text, whose body the scene declares.
class ToolDialog : public ui::Panel {
 public:
  ToolDialog(ui::Canvas& canvas, std::string name, std::string title, std::function<ui::Nodes()> body,
             ui::Level level = ui::Level::Modal)
      : Panel(canvas, std::move(name), level), title_(std::move(title)), body_(std::move(body)) {}

 protected:
  ui::Nodes Layout() override;

 private:
  std::string title_;
  std::function<ui::Nodes()> body_;
};

}  // namespace dunmere
