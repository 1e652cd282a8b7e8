#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/audio/StreamSource.h"

namespace dunmere {

/// An internet-radio player: it plays the MP3 stream at an address, of `http`, `https` or a local `file`. It never
/// holds up a frame. Main thread only.
class StreamPlayer {
 public:
  struct Station {
    std::string name;
    std::string url;
  };
  /// The station that failed, and why, in English for the log.
  using ErrorHandler = std::function<void(const Station& station, const std::string& message)>;

  virtual ~StreamPlayer() = default;

  /// What `Play` plays next.
  Station station;
  /// Called from `Update` when a stream cannot be reached, read or decoded, or ends. Playback has then stopped.
  ErrorHandler onError;

  virtual void Play() = 0;
  virtual void Stop() = 0;
  /// Stops, and plays the current station again after that many real seconds.
  virtual void Restart(float delaySeconds) = 0;
  /// Whether sound came out in the last frame.
  virtual bool IsAudioPlaying() const = 0;
  /// Whether a stream has been started and not stopped, which may still be connecting.
  virtual bool IsPlaybackRunning() const = 0;
  /// Its volume, and its distortion.
  virtual StreamSource& Source() = 0;
  /// Once a frame: reports errors and keeps the time of a restart.
  virtual void Update(float realSeconds) = 0;
};

/// Fetches with libcurl and decodes with libmpg123 on a thread of its own, with certificates checked and no more than
/// a few seconds of sound held. A local file plays in a loop.
std::unique_ptr<StreamPlayer> MakeStreamPlayer(Audio& audio);

}  // namespace dunmere
