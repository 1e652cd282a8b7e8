#pragma once

#include <filesystem>
#include <map>
#include <memory>

#include "engine/draw/Sprite.h"

namespace dunmere {

/// Every baked picture, by name: "icons/food" is assets/art/icons/food.svg. An atlas is read when it is first named.
class Atlases {
 public:
  explicit Atlases(const std::filesystem::path& assetFolder);
  ~Atlases();

  /// A missing picture is fatal. The reference is good for the whole run.
  const Sprite& Get(std::string_view name);
  bool Has(std::string_view name);
  /// All of one atlas, sorted by name.
  std::vector<const Sprite*> All(std::string_view atlas);

  /// Has the atlas's pixels read in the background, so that its first frame does not wait for them.
  void Preload(std::string_view atlas);
  /// Off for programs that seldom draw.
  bool allowsPreloading = true;

 private:
  struct Atlas {
    std::vector<std::unique_ptr<Texture>> pages;
    std::map<std::string, Sprite, std::less<>> sprites;
  };

  Atlas& AtlasOf(std::string_view name);
  Atlas Read(std::string_view atlas) const;

  std::filesystem::path folder_;
  std::map<std::string, Atlas, std::less<>> atlases_;
};

}  // namespace dunmere
