#pragma once

#include <filesystem>
#include <optional>
#include <utility>

#include "core/Random.h"
#include "engine/Time.h"
#include "engine/audio/Audio.h"
#include "engine/draw/Atlases.h"
#include "engine/draw/Fonts.h"

namespace dunmere {

/// What every scene shares for the whole run. It needs no window: a `Screen` only shows what it draws.
class Engine {
 public:
  Engine(const std::filesystem::path& assetFolder, Audio::Output output, std::uint64_t seed)
      : random(seed), decoration(~seed), atlases(assetFolder), fonts(assetFolder), audio(assetFolder, output) {}

  Time time;
  /// For everything that decides the game. The same seed, clock and input give the same game.
  Random random;
  /// For sparks, pitches and the like, so that they change no outcome. Not for use while drawing.
  Random decoration;
  Atlases atlases;
  Fonts fonts;
  Audio audio;
  /// In pixels.
  Vec2 screenSize{1920, 1080};

  /// The scene of that name replaces the present one when this frame ends.
  void LoadScene(std::string name) { nextScene_ = std::move(name); }
  std::optional<std::string> TakeNextScene() { return std::exchange(nextScene_, std::nullopt); }
  bool IsChangingScene() const { return nextScene_.has_value(); }

  void Quit() { isQuitting_ = true; }
  bool IsQuitting() const { return isQuitting_; }

 private:
  std::optional<std::string> nextScene_;
  bool isQuitting_ = false;
};

}  // namespace dunmere
