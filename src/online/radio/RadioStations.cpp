/*
 * Reads the list of stream stations from JSON and turns it into names and complete addresses. Load
 * picks the file and adds its path to any error, while Parse checks the content and resolves local
 * files.
 */
#include "online/radio/RadioStations.h"

#include <cctype>
#include <nlohmann/json.hpp>

#include "core/Files.h"
#include "core/Json.h"
#include "fmt/format.h"

namespace dunmere {
namespace {

constexpr std::string_view kFileName = "radio.json";

// Escapes each byte outside the plain set, so a space becomes %20. The unsigned byte matters: a
// negative char is not valid input for isalnum.
std::string FileUrl(const std::filesystem::path& file) {
  std::string url = "file://";
  for (const char c : file.lexically_normal().string()) {
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) || std::string_view("/-._~").find(c) != std::string_view::npos) {
      url += c;
    } else {
      url += fmt::format("%{:02X}", byte);
    }
  }
  return url;
}

}  // namespace

Result<RadioStations> RadioStations::Load(const std::filesystem::path& assetFolder,
                                          const std::filesystem::path& dataFolder) {
  std::filesystem::path file = dataFolder / kFileName;
  std::error_code error;
  // Only a missing file leads to the shipped list. One that exists but can't be read or parsed
  // makes the load fail. The error code keeps the check from throwing.
  if (!std::filesystem::exists(file, error)) file = assetFolder / "data" / kFileName;
  auto text = ReadFile(file);
  if (!text) return Failure(fmt::format("{} cannot be read", file.string()));
  auto stations = Parse(*text, assetFolder);
  if (!stations) return Failure(fmt::format("{}: {}", file.string(), stations.error()));
  return stations;
}

Result<RadioStations> RadioStations::Parse(std::string_view json, const std::filesystem::path& assetFolder) {
  const Result<Json> parsed = ParseJson(json);
  if (!parsed) return Failure(parsed.error());
  RadioStations stations;
  if (!parsed->is_object() || !parsed->contains("channels") || !parsed->at("channels").is_array()) {
    return Failure("has no list of channels");
  }
  const Json& channels = parsed->at("channels");
  for (const Json& channel : channels) {
    // A missing key yields a null value, which fails the string test just as a wrong type does.
    // One bad channel refuses the whole list.
    if (!channel.is_object() || !channel.value("name", Json()).is_string() ||
        !channel.value("url", Json()).is_string()) {
      return Failure("has a channel without a name or an address");
    }
    std::string url = channel["url"].get<std::string>();
    // A local path counts from the asset folder, even when the list itself came from the data
    // folder.
    if (url.find("://") == std::string::npos) url = FileUrl(std::filesystem::absolute(assetFolder / url));
    stations.channels.push_back({channel["name"].get<std::string>(), std::move(url)});
  }
  // RadioHelper picks an index and wraps by the count, so it needs at least one channel.
  if (stations.channels.empty()) return Failure("lists no channel");
  return stations;
}

}  // namespace dunmere
