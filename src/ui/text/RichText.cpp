/*
 * Turns markup into a flat list of letters, each with the colour in force where it stands. The
 * text is eaten from the front: an opening tag pushes a colour, a closing tag pops one, and
 * whatever is neither becomes a letter, so malformed tags show as typed.
 */
#include "ui/text/RichText.h"

#include <charconv>

#include "core/Text.h"

namespace dunmere::ui {
namespace {

constexpr std::u32string_view kOpen = U"<color=";
constexpr std::u32string_view kClose = U"</color>";

std::optional<Color> ParseColor(const std::string& value) {
  // Dark enough to be read on paper.
  if (value == "green") return Color::Hex(0x2c7a1c);
  if (value == "red") return Color::Hex(0xbf2618);
  if (value == "blue") return Color::Hex(0x1f4fc8);
  if (value.size() != 7 || value[0] != '#') return std::nullopt;
  std::uint32_t rgb = 0;
  const char* end = value.data() + value.size();
  // Parsing stops at the first character that is no hex digit, so "#12g456" ends early and is
  // refused.
  if (std::from_chars(value.data() + 1, end, rgb, 16).ptr != end) return std::nullopt;
  return Color::Hex(rgb);
}

/// Takes an opening tag off the front of the text.
std::optional<Color> TakeColor(std::u32string_view& text) {
  if (!text.starts_with(kOpen)) return std::nullopt;
  const std::size_t end = text.find(U'>');
  if (end == std::u32string_view::npos) return std::nullopt;
  const std::optional<Color> color = ParseColor(EncodeUtf8(text.substr(kOpen.size(), end - kOpen.size())));
  // The text is shortened only on success; the caller relies on that to show an unknown tag letter
  // by letter.
  if (color) text.remove_prefix(end + 1);
  return color;
}

}  // namespace

std::vector<Letter> ParseRichText(std::string_view markup) {
  // Needs a name of its own, because `rest` only views it.
  const std::u32string decoded = DecodeUtf8(markup);
  std::vector<Letter> letters;
  std::vector<Color> open;
  for (std::u32string_view rest = decoded; !rest.empty();) {
    if (const std::optional<Color> color = TakeColor(rest)) {
      // Colours nest: after an inner tag closes, the outer colour is back on top.
      open.push_back(*color);
    } else if (!open.empty() && rest.starts_with(kClose)) {
      open.pop_back();
      rest.remove_prefix(kClose.size());
    } else {
      const char32_t character = rest[0] == kLiteralBracket ? U'<' : rest[0] == U'\t' ? U' ' : rest[0];
      // Dropping carriage returns leaves one line break of a "\r\n" pair.
      if (character != U'\r') letters.push_back({character, open.empty() ? std::nullopt : std::optional(open.back())});
      rest.remove_prefix(1);
    }
  }
  return letters;
}

}  // namespace dunmere::ui
