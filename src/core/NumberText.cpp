/*
 * Formats and parses numbers independently of the system's locale, with both parsers sharing one
 * strict template over std::from_chars.
 */
#include "core/NumberText.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

#include "core/Text.h"

namespace dunmere {
namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text) {
  text = Trim(text);
  // from_chars accepts no plus sign. "+-5" keeps its plus, so that it is refused rather than read
  // as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // Refuses empty text, values out of range and leftovers, as in "12abc" or "3.5" read as an int.
  if (error != std::errc{} || stop != end) return std::nullopt;
  return value;
}

}  // namespace

std::string FormatFixed(float value, int decimals) {
  std::string text = fmt::format("{:.{}f}", value, decimals);
  // -0.001 with two decimals prints as "-0.00" and becomes "0.00"; "-0.50" has another digit and
  // keeps its sign.
  if (text.starts_with('-') && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
  return text;
}

std::optional<float> ParseFloat(std::string_view text) {
  const auto value = Parse<float>(text);
  // from_chars also reads "inf" and "nan".
  return value && std::isfinite(*value) ? value : std::nullopt;
}

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }

}  // namespace dunmere
