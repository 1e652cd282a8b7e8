/*
 * Reads the sound manifest into a table by name, then groups numbered sounds into families.
 * Lookups by an unknown name throw, for single sounds and families alike.
 */
#include "engine/audio/SoundLibrary.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "core/Json.h"
#include "core/Result.h"

namespace dunmere {
namespace {

FatalError Missing(std::string_view name) { return FatalError(fmt::format("There is no sound \"{}\"", name)); }

}  // namespace

SoundLibrary::SoundLibrary(const std::filesystem::path& assetFolder) {
  const auto folder = assetFolder / "sound";
  const auto manifestFile = folder / "sounds.json";
  const Json manifest = OrFatal(ReadJsonFile(manifestFile));
  try {
    for (const auto& [name, entry] : manifest.items()) {
      const float length = entry.at("length");
      if (length <= 0) throw FatalError(fmt::format("{} gives \"{}\" no length", manifestFile.string(), name));
      sounds_[name] = {name, folder / (name + ".ogg"), length};
    }
  } catch (const Json::exception& error) {
    throw FatalError(manifestFile.string() + " is damaged: " + error.what());
  }
  // The families hold pointers into the sound table, so they are gathered once it is complete.
  GatherFamilies();
}

void SoundLibrary::GatherFamilies() {
  for (const auto& [name, sound] : sounds_) {
    variants_[name] = {&sound};
    // Starting from the first member gathers a family once. With door_1, door_2 and door_4, "door"
    // gets the first two, because counting stops at the gap.
    if (!name.ends_with("_1")) continue;
    const std::string family = name.substr(0, name.rfind('_'));
    // A sound that bears the family's bare name wins, and stays its own single variant.
    if (sounds_.contains(family)) continue;
    for (int number = 1;; ++number) {
      const auto member = sounds_.find(fmt::format("{}_{}", family, number));
      if (member == sounds_.end()) break;
      variants_[family].push_back(&member->second);
    }
  }
}

const Sound& SoundLibrary::Get(std::string_view name) const {
  const auto found = sounds_.find(name);
  if (found == sounds_.end()) throw Missing(name);
  return found->second;
}

std::span<const Sound* const> SoundLibrary::Variants(std::string_view name) const {
  const auto found = variants_.find(name);
  if (found == variants_.end()) throw Missing(name);
  // The span views the stored list, so it is valid no longer than the library.
  return found->second;
}

}  // namespace dunmere
