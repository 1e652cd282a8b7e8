#pragma once

#include "core/TextLimits.h"
#include "ui/Widget.h"

namespace dunmere::ui {

/// One line to type in. It shows the text that it is given: `onChange` must store the new one.
class TextInput : public WidgetOf<TextInput> {
 public:
  TextInput(std::string name, std::string_view text, std::function<void(std::string)> onChange);

  /// In characters.
  TextInput&& Limit(int length) { return Set(limit_, length); }
  /// The code of what it shows while it is empty.
  TextInput&& Placeholder(std::string code) { return Set(placeholder_, std::move(code)); }
  TextInput&& Masked() { return Set(isMasked_, true); }
  /// What Enter does.
  TextInput&& OnSubmit(Action action) { return Set(onSubmit_, std::move(action)); }
  /// Takes the keyboard as soon as it appears.
  TextInput&& Focused() { return Set(wantsFocus_, true); }

  /// As it is shown, so never a password.
  std::string Text() const override;
  bool CanShrink(int axis) const override { return axis == 0 && !style.width; }
  bool IsControl() const override { return true; }
  void OnPointer(const PointerEvent& event) override;
  void OnKey(const InputEvent& event) override;

 protected:
  void OnAttach() override;
  void Inherit(Widget& namesake) override;
  Vec2 MeasureContent(Vec2 limit) override { return {std::min(limit.x, 420.f), kSmallestControl}; }
  void OnUpdate() override;
  void OnDraw(DrawList& list) const override;

 private:
  std::u32string Shown() const;
  /// From the start of the text to the left edge of a character.
  float OffsetOf(int character) const;
  /// Where the text starts, once it has slid to keep the caret in view.
  float TextStart() const;
  void Insert(std::string_view typed);
  void Edit(Key key);

  std::u32string text_;
  int caret_;
  int limit_ = kNameLength;
  std::string placeholder_;
  std::string hint_;
  bool isMasked_ = false;
  bool wantsFocus_ = false;
  std::function<void(std::string)> onChange_;
  Action onSubmit_;
};

}  // namespace dunmere::ui
