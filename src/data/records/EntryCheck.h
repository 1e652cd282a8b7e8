#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <set>
#include <string>

// Tools for the records' `Sanitize`.

namespace dunmere::entry_check {

template <class Number, class... More>
void Bound(Number min, Number max, More&... values) {
  ((values = std::clamp(values, min, max)), ...);
}

/// Ids for those in a list that have none, or one that another has already.
class UniqueIds {
 public:
  explicit UniqueIds(int length) : length_(length) {}

  void Claim(std::string& id) {
    while (id.empty() || !taken_.insert(id).second) id = fmt::format("{:0{}}", ++made_, length_);
  }

 private:
  std::set<std::string> taken_;
  int length_;
  int made_ = 0;
};

}  // namespace dunmere::entry_check
