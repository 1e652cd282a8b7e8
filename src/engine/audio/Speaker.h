#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/audio/Voice.h"

namespace dunmere {

/// Runs the sound card on a thread of its own, so that neither opening it nor decoding holds up a frame.
/// With no card it does nothing.
class Speaker {
 public:
  Speaker();
  ~Speaker();

  /// Makes these the voices that sound: new ones start, and those no longer listed stop.
  void Play(const std::vector<Voice>& voices);

 private:
  void Run();
  /// Empty when it is time to close.
  std::optional<std::vector<Voice>> WaitForVoices();

  std::mutex mutex_;
  std::condition_variable changed_;
  std::optional<std::vector<Voice>> wanted_;
  bool isClosing_ = false;
  std::thread thread_;
};

}  // namespace dunmere
