/*
 * Checks the segments of paths and compares paths segment by segment, so that `ab` is not within
 * `a`.
 */
#include "database/protocol/Path.h"

#include <algorithm>

#include "core/Text.h"
#include "database/protocol/Limits.h"

namespace dunmere::db {

bool IsValidSegment(std::string_view segment) {
  const auto isForbidden = [](char32_t c) {
    const bool isControl = c < U' ' || (c >= 0x7F && c <= 0x9F);
    // DecodeUtf8 puts the replacement mark for bad bytes, so refusing it refuses invalid UTF-8
    // too.
    return isControl || c == U'/' || c == U'.' || c == kReplacementMark;
  };
  return !segment.empty() && segment.size() <= kMaxSegmentBytes &&
         std::ranges::none_of(DecodeUtf8(segment), isForbidden);
}

bool IsValidPath(const Path& path) {
  return !path.empty() && path.size() <= kMaxPathDepth && std::ranges::all_of(path, IsValidSegment);
}

bool IsWithin(const Path& path, const Path& ancestor) {
  // The size comes first, as `equal` would read past the end of a shorter path.
  return path.size() >= ancestor.size() && std::equal(ancestor.begin(), ancestor.end(), path.begin());
}

Path Child(Path path, std::string key) {
  path.push_back(std::move(key));
  return path;
}

Path Parent(Path path) {
  // `path` must not be empty.
  path.pop_back();
  return path;
}

}  // namespace dunmere::db
