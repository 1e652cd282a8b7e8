#pragma once

#include <array>
#include <string_view>
#include <tuple>
#include <type_traits>

/// Lists a record's stored fields in their stored order. Every format, read or written, works from this one list.
#define DUNMERE_FIELDS(...)                                     \
  static constexpr std::string_view kFieldNames = #__VA_ARGS__; \
  auto Fields() { return std::tie(__VA_ARGS__); }               \
  auto Fields() const { return std::tie(__VA_ARGS__); }

namespace dunmere {

template <class T>
concept Record = requires { std::remove_cvref_t<T>::kFieldNames; };

/// "a, b" as {"a", "b"}.
template <std::size_t count>
constexpr std::array<std::string_view, count> SplitNames(std::string_view list) {
  std::array<std::string_view, count> names;
  for (std::string_view& name : names) {
    const std::size_t comma = list.find(", ");
    name = list.substr(0, comma);
    if (comma != std::string_view::npos) list.remove_prefix(comma + 2);
  }
  return names;
}

/// Calls `visit(name, field)` for each stored field in order.
template <Record T, class Visit>
void ForEachField(T& record, Visit visit) {
  static constexpr auto kNames = SplitNames<std::tuple_size_v<decltype(record.Fields())>>(T::kFieldNames);
  std::size_t index = 0;
  std::apply([&](auto&... fields) { (visit(kNames[index++], fields), ...); }, record.Fields());
}

}  // namespace dunmere
