#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/audio/StreamSource.h"
#include "engine/audio/Voice.h"

namespace dunmere {

/// Runs the sound card on a thread of its own, so that neither opening it nor decoding holds up a frame.
/// With no card it does nothing.
class Speaker {
 public:
  Speaker();
  ~Speaker();

  /// Makes these the voices that sound: new ones start, and those no longer listed stop. The streams' chunks are
  /// queued behind what they gave before; a stream that is not listed stops.
  void Play(const std::vector<Voice>& voices, std::vector<StreamChunk> chunks = {});

 private:
  void Run();
  /// Empty when it is time to close.
  struct Wanted {
    std::vector<Voice> voices;
    std::vector<StreamChunk> chunks;
  };
  std::optional<Wanted> WaitForVoices();

  std::mutex mutex_;
  std::condition_variable changed_;
  std::optional<std::vector<Voice>> wanted_;
  std::vector<StreamChunk> chunks_;
  bool isClosing_ = false;
  std::thread thread_;
};

}  // namespace dunmere
