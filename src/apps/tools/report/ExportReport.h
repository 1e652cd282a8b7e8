#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/Result.h"

namespace dunmere {

/// Bases that hold this many bullets or more are reported.
inline constexpr int kReportedBullets = 10000;

/// The report's lines on an export of the database, whose root member "kvmr" maps each user id to a base: the stock
/// of every base with `kReportedBullets` or more, a second line where it also has more than one car or a generator of
/// level 3 or more, and "unreadable" for an account whose "blts" is missing or no 32-bit number, or a rich one whose
/// "car" or "gen" is, after its stock. The report goes on past it. What the file holds is written with its control
/// characters escaped.
Result<std::vector<std::string>> FindCheaters(std::string_view exportJson);

/// The same on the export file.
Result<std::vector<std::string>> FindCheatersIn(const std::filesystem::path& file);

}  // namespace dunmere
