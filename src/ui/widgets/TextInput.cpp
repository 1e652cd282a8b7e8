/*
 * Edits one line of text held as UTF-32, so the caret and the limit count code points, and UTF-8
 * appears just at the edges. Keys and typed text change `text_` through `Edit` and `Insert`, and
 * `OnKey` compares before and after to decide whom to tell. Drawing, pressing and sliding all
 * measure through `OffsetOf`, which keeps the caret in line with the glyphs.
 */
#include "ui/widgets/TextInput.h"

#include "core/Locale.h"
#include "core/Text.h"
#include "engine/draw/Shapes.h"
#include "ui/Canvas.h"
#include "ui/text/TextBlock.h"

namespace dunmere::ui {
namespace {

constexpr TextStyle kTypedStyle{.size = 38, .minSize = 38, .wraps = false};
constexpr float kCaretWidth = 3;

}  // namespace

TextInput::TextInput(std::string name, std::string_view text, std::function<void(std::string)> onChange)
    : text_(DecodeUtf8(text)), caret_(Count(text_)), onChange_(std::move(onChange)) {
  Named(std::move(name)).Pad(22, 2);
}

void TextInput::OnAttach() { hint_ = Tr(placeholder_); }

void TextInput::Inherit(Widget& namesake) {
  const auto& before = static_cast<TextInput&>(namesake);
  // The namesake has usually cleared its flag by now, so a rebuilt `Focused()` input doesn't seize
  // the keyboard at each refresh.
  wantsFocus_ = before.wantsFocus_;
  // A caret from a different text could lie past the end; the constructor's, at the end, then
  // stays.
  if (before.text_ == text_) caret_ = before.caret_;
}

void TextInput::OnUpdate() {
  if (std::exchange(wantsFocus_, false)) GetCanvas().Focus(this);
}

std::u32string TextInput::Shown() const { return isMasked_ ? std::u32string(text_.size(), U'•') : text_; }

std::string TextInput::Text() const { return EncodeUtf8(Shown()); }

float TextInput::OffsetOf(int character) const {
  // Measures what is shown, so a masked text is measured in bullets.
  return TextBlock(GetEngine().fonts, Literal(EncodeUtf8(Shown().substr(0, character))), kTypedStyle).Size().x;
}

float TextInput::TextStart() const {
  // With 300 of room and the caret at 340, the text slides 43 to the left.
  return Inner().min.x - std::max(0.f, OffsetOf(caret_) + kCaretWidth - Inner().Width());
}

void TextInput::OnPointer(const PointerEvent& event) {
  if (event.phase != PointerEvent::Phase::Down) return;
  GetCanvas().Focus(this);
  // Must come before the caret is reset, because `TextStart` depends on it.
  const float along = event.position.x - TextStart();
  caret_ = 0;
  while (caret_ < Count(text_) && (OffsetOf(caret_) + OffsetOf(caret_ + 1)) / 2 < along) ++caret_;
}

void TextInput::OnKey(const InputEvent& event) {
  const std::u32string before = text_;
  event.kind == InputEvent::Kind::Text ? Insert(event.text) : Edit(event.key);
  if (text_ != before) {
    GetCanvas().RefreshAll();
    onChange_(EncodeUtf8(text_));
  } else if (event.key == Key::Enter && onSubmit_) {
    GetCanvas().RefreshAll();
    onSubmit_();
  }
}

void TextInput::Insert(std::string_view typed) {
  for (const char32_t character : DecodeUtf8(typed)) {
    const bool isControl = character < U' ' || character == 0x7F;
    if (!isControl && Count(text_) < limit_) text_.insert(caret_++, 1, character);
  }
}

void TextInput::Edit(Key key) {
  switch (key) {
    case Key::Backspace:
      if (caret_ > 0) text_.erase(--caret_, 1);
      break;
    // At the end of the text this erases nothing, which `erase` allows.
    case Key::Delete: text_.erase(caret_, 1); break;
    case Key::Left: caret_ = std::max(caret_ - 1, 0); break;
    case Key::Right: caret_ = std::min(caret_ + 1, Count(text_)); break;
    case Key::Home: caret_ = 0; break;
    case Key::End: caret_ = Count(text_); break;
    default: break;
  }
}

void TextInput::OnDraw(DrawList& list) const {
  const bool hasFocus = GetCanvas().HasFocus(*this);
  AddRoundedRect(list, rect, kCorner, hasFocus ? kSlate : kInk);
  AddRoundedRect(list, rect.Grown(hasFocus ? -5 : -3), kCorner - 3, kLightPaper.Shaded(0.96f), Color::Hex(0xfffcf2));

  const Rect clip = list.clip;
  // Narrows the clip so a slid text stays inside the padding; it is put back at the end for
  // whatever is drawn next.
  list.clip = clip.Intersection({list.view * Inner().min, list.view * Inner().max});
  const TextBlock block(GetEngine().fonts, text_.empty() ? hint_ : Literal(Text()), kTypedStyle);
  const Vec2 corner{TextStart(), rect.Centre().y - block.Size().y / 2};
  block.Draw(list, Transform::At(corner), text_.empty() ? kFadedInk.Faded(0.7f) : kInk);
  // Lit for the first 0.6 of each second.
  if (hasFocus && std::fmod(Age(), 1.f) < 0.6f) {
    list.AddRect(Rect::FromSize(corner + Vec2{OffsetOf(caret_), 0}, {kCaretWidth, block.Size().y}), kInk);
  }
  list.clip = clip;
}

}  // namespace dunmere::ui
