/*
 * Reads a node's JSON text anew on each call, so that a missing node or a wrong type gives an
 * empty result and no exception.
 */
#include "database/protocol/Snapshot.h"

#include <nlohmann/json.hpp>

#include "core/Json.h"
#include "core/NumberText.h"

namespace dunmere::db {
namespace {

/// Not `Json`: its ordered objects take quadratic time to read, and these texts come from strangers.
nlohmann::json Parse(const std::string& text) { return nlohmann::json::parse(text, nullptr, false); }

}  // namespace

std::optional<int> Snapshot::AsInt() const { return ParseInt(json); }

std::optional<double> Snapshot::AsNumber() const {
  // Parse gives a discarded value for bad or empty text, which is no number.
  const auto value = Parse(json);
  return value.is_number() ? std::optional(value.get<double>()) : std::nullopt;
}

std::optional<std::string> Snapshot::AsText() const {
  const auto value = Parse(json);
  return value.is_string() ? std::optional(value.get<std::string>()) : std::nullopt;
}

Snapshot Snapshot::Field(const std::string& name) const {
  const auto value = Parse(json);
  const auto member = value.find(name);
  // `find` gives the end for anything but an object. A `null` member counts as missing.
  return {name, member == value.end() || member->is_null() ? "" : member->dump()};
}

std::string QuoteJson(std::string_view text) { return DumpJson(Json(text)); }

}  // namespace dunmere::db
