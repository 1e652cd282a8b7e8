/*
 * Finds what a path leads to by trying a fixed table of patterns from top to bottom and taking the
 * first that fits. A pattern may cover just the start of a path; what is left over becomes the
 * fields inside a document. The pattern's kind and query field go into the result.
 */
#include "database/server/Layout.h"

#include <algorithm>

#include "core/Locale.h"

namespace dunmere::db {
namespace {

constexpr std::string_view kAnyKey = "*";
constexpr std::string_view kLanguage = "<language>";

struct Shape {
  std::vector<std::string_view> pattern;
  NodeKind kind;
  std::string_view order;
};

const std::vector<Shape>& Shapes() {
  using enum NodeKind;
  static const std::vector<Shape> shapes = {
      {{"kvmr", kAnyKey}, Base},
      {{"users"}, ProfileList, "indx"},
      {{"users", kAnyKey}, Profile, "indx"},
      {{"rtngs"}, ProfileList, "sc"},
      {{"rtngs", kAnyKey}, Profile, "sc"},
      {{"market"}, LotList, "lot"},
      {{"market", kAnyKey}, Lot, "lot"},
      {{"va"}, Version},
      {{"vi"}, Version},
      {{"radio", "chats", kLanguage}, ChatList},
      {{"radio", "chats", kLanguage, kAnyKey}, ChatCounter},
      {{"radio", kLanguage, kAnyKey}, Chat},
      {{"radio", kLanguage, kAnyKey, "usrs"}, ListenerCount},
      {{"radio", kLanguage, kAnyKey, "online"}, PresenceList},
      {{"radio", kLanguage, kAnyKey, "online", kAnyKey}, Presence},
      {{"radio", kLanguage, kAnyKey, "msgs"}, MessageList},
      {{"radio", kLanguage, kAnyKey, "msgs", kAnyKey}, Message},
  };
  return shapes;
}

bool Matches(std::string_view pattern, std::string_view segment) {
  if (pattern == kLanguage) return std::ranges::count(Locale::kCodes, segment) > 0;
  return pattern == kAnyKey || pattern == segment;
}

}  // namespace

std::optional<Place> Locate(const Path& path) {
  for (const auto& [pattern, kind, order] : Shapes()) {
    // The length is checked first because `std::equal` reads as many segments of the path as the
    // pattern has.
    if (path.size() < pattern.size() || !std::equal(pattern.begin(), pattern.end(), path.begin(), Matches)) continue;
    const auto end = path.begin() + std::ssize(pattern);
    Place place{kind, Path(path.begin(), end), Path(end, path.end()), std::string(order)};
    if (place.fields.empty() || place.IsDocument()) return place;
  }
  return std::nullopt;
}

}  // namespace dunmere::db
