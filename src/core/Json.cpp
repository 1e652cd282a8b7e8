/*
 * Parses, checks and prints JSON on top of the nlohmann library, turning its exceptions into
 * failed results. ParseJson first scans the text for its nesting depth and only then lets the
 * library build a tree. IsJson and JsonValueLength build nothing: they run a recursive-descent
 * Validator whose cursor moves forward only. Both routes share one depth limit, and the Validator
 * has to accept the same texts as the library, so a change to one side needs the other checked.
 */
#include "core/Json.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdlib>

#include "core/Files.h"

namespace dunmere {
namespace {

constexpr int kMaxDepth = 64;

// Counts brackets outside strings and checks no other syntax, leaving malformed text to the
// parser. 64 open brackets pass and the 65th is refused.
bool IsTooDeep(std::string_view text) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') {
      inString = !inString;
    } else if (inString) {
      // Skips the escaped character, so that \" does not end the string.
      if (c == '\\') ++i;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxDepth) return true;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return false;
}

/// Reads one JSON value with no trees or texts built, refusing exactly what `ParseJson` refuses: nesting too deep and,
/// as the library's parser does, bad UTF-8, control characters and unpaired surrogates in strings, and numbers beyond
/// a double. It is the server's check of every value that it is sent, so it stays a single pass.
class Validator {
 public:
  explicit Validator(std::string_view text) : text_(text) {}

  // Space is allowed around the value, but anything else left over, as in "1 2", fails the final
  // comparison.
  bool IsOneValue() {
    SkipSpace();
    if (!Value()) return false;
    SkipSpace();
    return at_ == text_.size();
  }

  // Skips no leading space and ignores what follows the value: "12,3" gives 2 and " 12" gives 0.
  // The cursor is never rewound, so a Validator serves one call.
  std::size_t ValueLength() { return Value() ? at_ : 0; }

 private:
  // Expects the cursor on the first character and leaves it just behind the value. After a failure
  // its position means nothing, as every caller gives up at once.
  bool Value() {
    if (at_ == text_.size()) return false;
    switch (text_[at_]) {
      case '{': return Object();
      case '[': return Array();
      case '"': return String();
      case 't': return Word("true");
      case 'f': return Word("false");
      case 'n': return Word("null");
      default: return Number();
    }
  }

  bool Object() {
    // Bounds the recursion through Value as well as the nesting. Only a successful end calls
    // Leave, since a failure ends the whole check.
    if (++depth_ > kMaxDepth) return false;
    ++at_;
    SkipSpace();
    if (Take('}')) return Leave();
    do {
      SkipSpace();
      // Runs again after each comma, so the trailing comma in {"a":1,} is refused.
      if (Peek() != '"' || !String()) return false;
      SkipSpace();
      if (!Take(':')) return false;
      SkipSpace();
      if (!Value()) return false;
      SkipSpace();
    } while (Take(','));
    return Take('}') && Leave();
  }

  bool Array() {
    if (++depth_ > kMaxDepth) return false;
    ++at_;
    SkipSpace();
    if (Take(']')) return Leave();
    do {
      SkipSpace();
      // After a trailing comma this meets the ']' and fails in Number.
      if (!Value()) return false;
      SkipSpace();
    } while (Take(','));
    return Take(']') && Leave();
  }

  bool Leave() {
    --depth_;
    return true;
  }

  // Starts on the opening quote, which the caller has seen but not consumed.
  bool String() {
    ++at_;
    while (at_ < text_.size()) {
      const auto c = static_cast<unsigned char>(text_[at_++]);
      if (c == '"') return true;
      if (c < 0x20) return false;
      if (c == '\\') {
        if (!Escape()) return false;
      } else if (c >= 0x80 && !Utf8(c)) {
        return false;
      }
    }
    return false;
  }

  bool Escape() {
    if (at_ == text_.size()) return false;
    const char c = text_[at_++];
    if (c != 'u') return std::string_view("\"\\/bfnrt").find(c) != std::string_view::npos;
    const int unit = Hex4();
    if (unit < 0) return false;
    if (unit >= 0xDC00 && unit <= 0xDFFF) return false;
    if (unit < 0xD800 || unit > 0xDBFF) return true;
    if (!Take('\\') || !Take('u')) return false;
    const int low = Hex4();
    return low >= 0xDC00 && low <= 0xDFFF;
  }

  // Gives -1 for fewer than four characters or a non-hex digit, which no real unit can equal;
  // "00e9" gives 233.
  int Hex4() {
    if (text_.size() - at_ < 4) return -1;
    int value = 0;
    for (int i = 0; i < 4; ++i) {
      const char c = text_[at_++];
      const int digit = c >= '0' && c <= '9'   ? c - '0'
                        : c >= 'a' && c <= 'f' ? c - 'a' + 10
                        : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                               : -1;
      if (digit < 0) return -1;
      value = value * 16 + digit;
    }
    return value;
  }

  /// The rest of a character whose first byte was `lead`, as RFC 3629 allows it.
  bool Utf8(unsigned char lead) {
    // The bounds for the next byte. Only the first continuation byte can have narrower ones, so
    // the loop resets them after each round.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    int more = 0;
    // C0 and C1 are left out because they could only begin overlong forms.
    if (lead >= 0xC2 && lead <= 0xDF) {
      more = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      more = 2;
      // Bars overlong forms: E0 80 80 would spell a zero in three bytes.
      if (lead == 0xE0) low = 0xA0;
      // Bars the encoded surrogates, U+D800 to U+DFFF.
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      more = 3;
      if (lead == 0xF0) low = 0x90;
      // Stops at U+10FFFF, the last code point.
      if (lead == 0xF4) high = 0x8F;
    } else {
      return false;
    }
    for (; more > 0; --more, low = 0x80, high = 0xBF) {
      if (at_ == text_.size()) return false;
      const auto next = static_cast<unsigned char>(text_[at_++]);
      if (next < low || next > high) return false;
    }
    return true;
  }

  // Also receives every character that starts no other value, and refuses it for want of digits.
  bool Number() {
    const std::size_t start = at_;
    Take('-');
    // For "01" this stops behind the 0 and succeeds; the leftover 1 then makes the caller fail.
    if (Take('0')) {
      // No leading zeros.
    } else if (!Digits()) {
      return false;
    }
    bool isInteger = true;
    if (Take('.')) {
      if (!Digits()) return false;
      isInteger = false;
    }
    if (Take('e') || Take('E')) {
      // Takes one sign at most, so "1e+-5" is refused.
      if (!Take('+')) Take('-');
      if (!Digits()) return false;
      isInteger = false;
    }
    // Any integer that fits 64 bits is kept as one; anything else must fit a double.
    constexpr std::size_t kSafeDigits = 18;
    const std::size_t length = at_ - start;
    // 18 characters stay below 10^18, well within 64 bits, so short integers skip the copy and the
    // conversion.
    if (isInteger && length <= kSafeDigits) return true;
    // strtod needs a terminating zero, which a view does not promise. It gives infinity for 1e999,
    // which is refused.
    const std::string number(text_.substr(start, length));
    return std::isfinite(std::strtod(number.c_str(), nullptr));
  }

  bool Digits() {
    const std::size_t start = at_;
    while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') ++at_;
    return at_ > start;
  }

  bool Word(std::string_view word) {
    if (!text_.substr(at_).starts_with(word)) return false;
    at_ += word.size();
    return true;
  }

  void SkipSpace() {
    while (at_ < text_.size()) {
      const char c = text_[at_];
      if (c != ' ' && c != '\t' && c != '\n' && c != '\r') return;
      ++at_;
    }
  }

  char Peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }
  bool Take(char c) {
    if (Peek() != c || at_ == text_.size()) return false;
    ++at_;
    return true;
  }

  std::string_view text_;
  // Never passes text_.size(), which the subtraction in Hex4 and the substr in Word depend on.
  std::size_t at_ = 0;
  int depth_ = 0;
};

}  // namespace

Result<Json> ParseJson(std::string_view text) {
  if (IsTooDeep(text)) return Failure("JSON is nested too deeply");
  try {
    return Json::parse(text);
  } catch (const Json::exception& error) {
    return Failure(error.what());
  }
}

bool IsJson(std::string_view text) {
  // The library skips a byte-order mark and stops at a zero byte.
  if (text.starts_with('\xEF') || text.find('\0') != std::string_view::npos) return false;
  return Validator(text).IsOneValue();
}

std::size_t JsonValueLength(std::string_view text) { return Validator(text).ValueLength(); }

Result<Json> ReadJsonFile(const std::filesystem::path& file) {
  const auto text = ReadFile(file);
  // ReadFile's message already names the file, unlike the parser's below.
  if (!text) return Failure(text.error().message);
  auto json = ParseJson(*text);
  if (!json) return Failure(file.string() + " is not valid JSON: " + json.error());
  return json;
}

// With the default handler, dump would throw on invalid UTF-8.
std::string DumpJson(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace dunmere
