#pragma once

#include <memory>

#include "core/Math.h"
#include "core/Random.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/audio/Voice.h"

namespace dunmere {

class AudioSource;
class Speaker;
class StreamSource;
struct StreamChunk;

/// Keeps time for every `AudioSource` and hands what is worth hearing to the sound card. Nothing that the game can
/// ask depends on there being one. Main thread only; outlives its sources.
class Audio {
 public:
  enum class Output { Device, Silent };

  Audio(const std::filesystem::path& assetFolder, Output output);
  ~Audio();

  Mixer music;
  Mixer effects;

  /// Once a frame, after the frame's logic.
  void Update(float realSeconds);

  /// Overwrites the pitch of every source that exists now, except those that ignore the game speed.
  void SetAllPitches(float pitch);
  void SetListenerX(float x) { listenerX_ = x; }

  bool Has(std::string_view name) const { return library_.Has(name); }
  /// Throws `FatalError`, naming the sound, when there is none.
  const Sound& Get(std::string_view name) const { return library_.Get(name); }
  std::span<const Sound* const> Variants(std::string_view name) const { return library_.Variants(name); }
  /// A random member of a family, or the sound of that name. Draws nothing from the game's generator.
  const Sound& Pick(std::string_view name);

  /// Plays an effect that belongs to no source, such as a button's click.
  void PlayOneShot(std::string_view name, float volume = 1);

  /// What the last `Update` chose for the speaker.
  const std::vector<Voice>& Heard() const { return heard_; }

  /// Whether any stream gave sound in the last `Update`.
  bool IsStreaming() const;

 private:
  friend class AudioSource;
  friend class StreamSource;

  std::uint64_t AddStream(StreamSource& stream);
  void RemoveStream(StreamSource& stream);

  Voice NewVoice(const Sound& sound) { return {.id = ++lastVoiceId_, .sound = &sound}; }

  SoundLibrary library_;
  Random decoration_{0};
  float listenerX_ = 0;
  std::uint64_t lastVoiceId_ = 0;
  std::vector<AudioSource*> sources_;
  std::vector<StreamSource*> streams_;
  std::vector<Voice> ownerless_;
  std::vector<Voice> heard_;
  std::unique_ptr<Speaker> speaker_;
};

}  // namespace dunmere
