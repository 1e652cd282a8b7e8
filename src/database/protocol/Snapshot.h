#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dunmere::db {

/// A node as it was read.
struct Snapshot {
  std::string key;
  std::string json;                ///< Empty for a missing node and for a list.
  std::vector<Snapshot> children;  ///< Of a list, in the query's order.

  bool Exists() const { return !json.empty() || !children.empty(); }

  /// These give nothing when the node is missing or of another type.
  std::optional<int> AsInt() const;
  std::optional<double> AsNumber() const;
  std::optional<std::string> AsText() const;

  /// A member of a JSON object.
  Snapshot Field(const std::string& name) const;
};

/// A text as a JSON value.
std::string QuoteJson(std::string_view text);

}  // namespace dunmere::db
