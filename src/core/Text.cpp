/*
 * Converts between UTF-8 and whole characters, and builds upper-casing and the cleaning of typed
 * text on that. TakeCharacter does all the decoding; DecodeUtf8 and IsUtf8 loop over it, and both
 * end because it takes at least one byte each time.
 */
#include "core/Text.h"

#include <algorithm>
#include <bit>

namespace dunmere {
namespace {

/// Takes one character off the front of a text that is not empty.
char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  if (lead < 0x80) return lead;

  // The lead byte's run of 1 bits is the length of the sequence: 0xC3 has two, so one follower,
  // and 0xC3 0xA9 gives 3 << 6 | 0x29 = 0xE9. A stray follower byte has a run of one, which gives
  // 0 and is refused.
  const std::size_t followers = std::countl_one(lead) - 1;
  if (followers < 1 || followers > 3 || followers > text.size()) return kReplacementMark;
  char32_t value = lead & (0x3F >> followers);
  for (const char byte : text.substr(0, followers)) {
    if ((byte & 0xC0) != 0x80) return kReplacementMark;
    value = value << 6 | (byte & 0x3F);
  }
  // The least value that needs each number of followers. A longer spelling, such as 0xC0 0xAF for
  // "/", is refused.
  constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
  const bool isSurrogate = value >= 0xD800 && value <= 0xDFFF;
  if (value < kSmallest[followers] || value > 0x10FFFF || isSurrogate) return kReplacementMark;
  // The followers go only now: after a refusal just the lead byte is gone, so a good character
  // right behind it is still read.
  text.remove_prefix(followers);
  return value;
}

char32_t UpperOf(char32_t c) {
  // The division sign lies among these letters, and less 0x20 it would become the multiplication
  // sign.
  if ((c >= U'a' && c <= U'z') || (c >= U'à' && c <= U'þ' && c != U'÷') || (c >= U'а' && c <= U'я')) return c - 0x20;
  if (c >= U'ѐ' && c <= U'џ') return c - 0x50;
  if (c == U'œ') return U'Œ';
  if (c == U'ÿ') return U'Ÿ';
  return c;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string decoded;
  while (!text.empty()) decoded += TakeCharacter(text);
  return decoded;
}

bool IsUtf8(std::string_view text) {
  while (!text.empty()) {
    const std::size_t before = text.size();
    // A replacement mark that is really in the text takes three bytes; one that stands for a bad byte, one.
    if (TakeCharacter(text) == kReplacementMark && before - text.size() == 1) return false;
  }
  return true;
}

std::string EncodeUtf8(std::u32string_view text) {
  constexpr unsigned char kLead[] = {0, 0xC0, 0xE0, 0xF0};
  std::string encoded;
  for (const char32_t c : text) {
    const int followers = (c >= 0x80) + (c >= 0x800) + (c >= 0x10000);
    encoded += static_cast<char>(kLead[followers] | c >> (6 * followers));
    for (int i = followers - 1; i >= 0; --i) encoded += static_cast<char>(0x80 | ((c >> (6 * i)) & 0x3F));
  }
  return encoded;
}

std::string ToUpper(std::string_view text) {
  std::u32string upper;
  for (const char32_t c : DecodeUtf8(text)) {
    if (c == U'ß') {
      upper += U"SS";
    } else {
      upper += UpperOf(c);
    }
  }
  return EncodeUtf8(upper);
}

std::string Literal(std::string_view typed) {
  std::u32string text = DecodeUtf8(typed);
  // Control characters below the space, line breaks among them, become spaces, so the number of
  // characters stays the same.
  for (char32_t& c : text) c = c == U'<' ? kLiteralBracket : std::max(c, U' ');
  return EncodeUtf8(text);
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kSpaces = " \t\r\n";
  const std::size_t first = text.find_first_not_of(kSpaces);
  // Without this, substr would throw for a text that is all white space.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpaces) - first + 1);
}

}  // namespace dunmere
