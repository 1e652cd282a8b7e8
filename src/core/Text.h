#pragma once

#include <string>
#include <string_view>

namespace dunmere {

inline constexpr char32_t kReplacementMark = 0xFFFD;

/// Every byte that is not part of valid UTF-8 becomes the replacement mark.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
/// Whether every byte is part of valid UTF-8. Quicker than decoding, and builds nothing.
bool IsUtf8(std::string_view text);

/// Upper case for the alphabets of the game's languages.
std::string ToUpper(std::string_view text);

/// Stands for a "<" that opens no tag.
inline constexpr char32_t kLiteralBracket = 0xE000;

/// What a player typed, made safe to join into a rich text: it is drawn as typed, on one line.
std::string Literal(std::string_view typed);

/// Without ASCII white space at either end.
std::string_view Trim(std::string_view text);

/// Lets a map with string keys be searched by `std::string_view`.
struct TextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

}  // namespace dunmere
