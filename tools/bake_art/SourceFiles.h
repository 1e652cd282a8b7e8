#pragma once

#include <filesystem>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <pugixml.hpp>
#include <string>

namespace dunmere::art {

/// Reads sources and remembers which, so that the build knows when to bake an atlas again.
class SourceFiles {
 public:
  const std::string& Text(const std::filesystem::path& file);
  nlohmann::ordered_json Json(const std::filesystem::path& file);
  pugi::xml_document Svg(const std::filesystem::path& file);

  /// A rule in Make's syntax that makes `target` depend on everything read so far.
  std::string DependencyRule(const std::filesystem::path& target) const;

 private:
  std::map<std::filesystem::path, std::string> texts_;
};

}  // namespace dunmere::art
