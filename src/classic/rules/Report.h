#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/Locale.h"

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

/// The report's pieces in the player's language.
inline std::string Worded(const Report& report) {
  std::string text;
  for (const ReportPiece& piece : report) text += piece.code ? Tr(piece.text) : piece.text;
  return text;
}

}  // namespace dunmere::classic
