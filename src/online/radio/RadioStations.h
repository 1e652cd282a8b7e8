#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/Result.h"

namespace dunmere {

/// The stations the radio's stream may play: a data file of names and MP3 stream addresses. An address without a
/// scheme is a file among the game's assets, so the shipped stations need no network.
struct RadioStations {
  struct Channel {
    std::string name;
    std::string url;
  };

  /// "radio.json" of the data folder when there is one, else the shipped list. Never empty.
  static Result<RadioStations> Load(const std::filesystem::path& assetFolder, const std::filesystem::path& dataFolder);
  static Result<RadioStations> Parse(std::string_view json, const std::filesystem::path& assetFolder);

  std::vector<Channel> channels;
};

}  // namespace dunmere
