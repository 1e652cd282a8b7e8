#pragma once

#include <string>
#include <utility>
#include <vector>

// Texts that rules hand to panels: text codes and words as they stand, which the panel joins after translating
// the codes.

namespace dunmere::classic {

/// One piece of a report: a text code, or words as they stand (a name, a number).
struct ReportPiece {
  std::string text;
  bool code = false;
  bool operator==(const ReportPiece&) const = default;
};
using Report = std::vector<ReportPiece>;

inline ReportPiece Code(std::string code) { return {std::move(code), true}; }
inline ReportPiece Words(std::string words) { return {std::move(words), false}; }
inline ReportPiece Number(int number) { return Words(std::to_string(number)); }

}  // namespace dunmere::classic
