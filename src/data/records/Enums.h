#pragma once

#include <optional>
#include <string_view>
#include <utility>

#include "data/records/Fields.h"

/// Declares an enumeration numbered from 0 whose values can be counted, checked and named.
#define DUNMERE_ENUM(Name, ...)                                      \
  enum class Name { __VA_ARGS__ };                                   \
  constexpr auto NamesOf(Name) {                                     \
    using enum Name;                                                 \
    return SplitNames<std::array{__VA_ARGS__}.size()>(#__VA_ARGS__); \
  }

namespace dunmere {

template <class Enum>
inline constexpr auto kEnumNames = NamesOf(Enum{});

template <class Enum>
inline constexpr int kEnumCount = static_cast<int>(kEnumNames<Enum>.size());

template <class Enum>
constexpr int ToIndex(Enum value) {
  return static_cast<int>(value);
}

/// False for a stored number that is none of the enumeration's values.
template <class Enum>
constexpr bool InRange(Enum value) {
  return ToIndex(value) >= 0 && ToIndex(value) < kEnumCount<Enum>;
}

/// The enumerator as it is spelt in the code; empty when out of range.
template <class Enum>
constexpr std::string_view NameOf(Enum value) {
  return InRange(value) ? kEnumNames<Enum>[ToIndex(value)] : std::string_view{};
}

template <class Enum>
constexpr std::optional<Enum> ParseEnum(std::string_view name) {
  for (int i = 0; i < kEnumCount<Enum>; ++i) {
    if (kEnumNames<Enum>[i] == name) return static_cast<Enum>(i);
  }
  return std::nullopt;
}

template <class Enum>
constexpr std::array<Enum, kEnumCount<Enum>> AllOf() {
  std::array<Enum, kEnumCount<Enum>> values{};
  for (int i = 0; i < kEnumCount<Enum>; ++i) values[i] = static_cast<Enum>(i);
  return values;
}

}  // namespace dunmere
