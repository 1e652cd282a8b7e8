#include "engine/audio/Speaker.h"

#include <algorithm>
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

void Speaker::Play(const std::vector<Voice>& voices, std::vector<StreamChunk> chunks) {
  {
    const std::lock_guard lock(mutex_);
    wanted_ = voices;
    // Chunks are never dropped between two wake-ups, or the stream would skip; a stream that went quiet is.
    std::erase_if(chunks_, [&](const StreamChunk& old) {
      return std::ranges::none_of(chunks, [&](const StreamChunk& chunk) { return chunk.id == old.id; });
    });
    for (StreamChunk& chunk : chunks) chunks_.push_back(std::move(chunk));
    // With no card nothing takes them, and two seconds' worth is plenty to catch up on.
    constexpr std::size_t kMostWaiting = 64;
    if (chunks_.size() > kMostWaiting) chunks_.erase(chunks_.begin(), chunks_.end() - kMostWaiting);
  }
  changed_.notify_one();
}

void Speaker::Run() {
  const SoundCard card;
  if (!card.IsOpen()) return;
  Channels channels;
  while (auto wanted = WaitForVoices()) {
    channels.Play(wanted->voices);
    channels.Stream(wanted->chunks);
  }
}

std::optional<Speaker::Wanted> Speaker::WaitForVoices() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return wanted_ || isClosing_; });
  if (isClosing_) return std::nullopt;
  return Wanted{*std::exchange(wanted_, std::nullopt), std::exchange(chunks_, {})};
}

}  // namespace dunmere
