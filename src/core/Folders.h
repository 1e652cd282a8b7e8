#pragma once

#include <filesystem>

#include "core/Result.h"

namespace dunmere {

/// The baked assets: share/dunmere beside the folder of the running program, in a build and an installation alike.
std::filesystem::path AssetFolder();

/// The per-user folder for everything that the game writes.
Result<std::filesystem::path> DefaultDataFolder();

/// Creates the folder if need be, and makes sure that files can be written in it.
Result<> PrepareDataFolder(const std::filesystem::path& folder);

}  // namespace dunmere
