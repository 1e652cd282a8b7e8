#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dunmere {

/// With a decimal point and exactly `decimals` digits after it, in every language. Never "-0.00".
std::string FormatFixed(float value, int decimals);

/// Nothing unless the whole text, apart from spaces around it, is a finite number.
std::optional<float> ParseFloat(std::string_view text);
std::optional<int> ParseInt(std::string_view text);

}  // namespace dunmere
