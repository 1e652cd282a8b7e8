#pragma once

#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace dunmere {

struct Sound {
  std::string name;
  std::filesystem::path file;
  float length = 0;  ///< Seconds at pitch 1.
};

/// Every baked sound, as sound/sounds.json lists them. Opens no sound file.
class SoundLibrary {
 public:
  /// Throws `FatalError` when the list is missing or damaged.
  explicit SoundLibrary(const std::filesystem::path& assetFolder);
  SoundLibrary(const SoundLibrary&) = delete;
  SoundLibrary& operator=(const SoundLibrary&) = delete;

  /// Whether there is a sound or a family of this name.
  bool Has(std::string_view name) const { return variants_.contains(name); }
  /// Throws `FatalError`, naming the sound, when there is none.
  const Sound& Get(std::string_view name) const;
  /// The family "hit/fall" is "hit/fall_1", "hit/fall_2" and so on. A single sound is a family of one.
  std::span<const Sound* const> Variants(std::string_view name) const;

 private:
  void GatherFamilies();

  std::map<std::string, Sound, std::less<>> sounds_;
  std::map<std::string, std::vector<const Sound*>, std::less<>> variants_;
};

}  // namespace dunmere
