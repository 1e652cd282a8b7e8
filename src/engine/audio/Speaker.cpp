#include "engine/audio/Speaker.h"

#include <utility>

#include "engine/audio/Channels.h"
#include "engine/audio/SoundCard.h"

namespace dunmere {

Speaker::Speaker() {
  SoundCard::QuietenDrivers();
  thread_ = std::thread(&Speaker::Run, this);
}

Speaker::~Speaker() {
  {
    const std::lock_guard lock(mutex_);
    isClosing_ = true;
  }
  changed_.notify_one();
  thread_.join();
}

void Speaker::Play(const std::vector<Voice>& voices) {
  {
    const std::lock_guard lock(mutex_);
    wanted_ = voices;
  }
  changed_.notify_one();
}

void Speaker::Run() {
  const SoundCard card;
  if (!card.IsOpen()) return;
  Channels channels;
  while (const auto voices = WaitForVoices()) channels.Play(*voices);
}

std::optional<std::vector<Voice>> Speaker::WaitForVoices() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return wanted_ || isClosing_; });
  if (isClosing_) return std::nullopt;
  return std::exchange(wanted_, std::nullopt);
}

}  // namespace dunmere
