/*
 * Chooses which station the stream player holds and answers its failures by retrying, moving on or
 * stopping. The active index links the station list to the player, and LoadStation carries a
 * change of it across. The list must not be empty.
 */
#include "online/radio/RadioHelper.h"

#include "core/Log.h"
#include "online/radio/TunerRules.h"

namespace dunmere {
namespace {

/// A failed stream is tried again after this long.
constexpr float kRestartSeconds = 0.3f;

}  // namespace

RadioHelper::RadioHelper(std::unique_ptr<StreamPlayer> player, RadioStations stations)
    : radioPlayer_(std::move(player)), radioStations_(std::move(stations)) {
  // The callback keeps a pointer to this object, so the helper must stay at its address while the
  // player can report errors.
  radioPlayer_->onError = [this](const StreamPlayer::Station& station, const std::string& message) {
    OnError(station, message);
  };
}

void RadioHelper::RandomStation(Random& random) {
  activeStation_ = random.Range(0, Count(radioStations_.channels));
  LoadStation(false);
}

void RadioHelper::LoadStation(bool withRestart) {
  const RadioStations::Channel& channel = radioStations_.channels[activeStation_];
  radioPlayer_->station = {channel.name, channel.url};
  // Without a restart the station is only set, and starting it is left to the caller.
  if (!withRestart) return;
  radioPlayer_->Restart(kRestartSeconds);
  LogStation();
}

void RadioHelper::NextStation() {
  // The last station wraps to the first; a lone station follows itself.
  activeStation_ = (activeStation_ + 1) % Count(radioStations_.channels);
  LoadStation(true);
}

void RadioHelper::OnError(const StreamPlayer::Station& /*station*/, const std::string& /*message*/) {
  // The count rises first, so the first failure is number 1. It runs on across stations.
  switch (RetryAfter(++errorsCount_)) {
    case StreamRetry::SameStation: radioPlayer_->Restart(kRestartSeconds); break;
    case StreamRetry::NextStation: NextStation(); break;
    case StreamRetry::Stop: radioPlayer_->Stop(); break;
  }
}

void RadioHelper::LogStation() const {
  Log("radio: {}/{}. {}", activeStation_ + 1, radioStations_.channels.size(),
      radioStations_.channels[activeStation_].name);
}

}  // namespace dunmere
