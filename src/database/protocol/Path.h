#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dunmere::db {

/// The way from the root to a node. It stays a list everywhere, so that no id can lead to another node.
using Path = std::vector<std::string>;

/// Short valid UTF-8 that is not empty and holds no "/", "." or control character.
bool IsValidSegment(std::string_view segment);
bool IsValidPath(const Path& path);

/// Also true for the same path.
bool IsWithin(const Path& path, const Path& ancestor);
Path Child(Path path, std::string key);
Path Parent(Path path);

}  // namespace dunmere::db
