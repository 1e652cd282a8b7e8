#pragma once

namespace dunmere {

/// The default output device, made current for OpenAL for as long as this lives. Opening one can take seconds.
class SoundCard {
 public:
  /// Stops the drivers from complaining on the standard error stream when there is no card. Main thread only.
  static void QuietenDrivers();

  SoundCard();
  ~SoundCard();
  SoundCard(const SoundCard&) = delete;
  SoundCard& operator=(const SoundCard&) = delete;

  bool IsOpen() const { return isOpen_; }

 private:
  bool isOpen_ = false;
};

}  // namespace dunmere
