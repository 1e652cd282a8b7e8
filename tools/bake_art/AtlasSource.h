#pragma once

#include <filesystem>
#include <vector>

#include "Drawing.h"
#include "SourceFiles.h"

namespace dunmere::art {

/// Everything that the atlas in `folder` holds, by name. docs/art.md describes the folder.
std::vector<Drawing> ReadAtlas(const std::filesystem::path& folder, SourceFiles& files);

}  // namespace dunmere::art
