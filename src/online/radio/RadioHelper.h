#pragma once

#include "core/Random.h"
#include "online/radio/RadioStations.h"
#include "platform/stream/StreamPlayer.h"
#include "shell/RadioObject.h"

namespace dunmere {

/// The radio's player object: it picks the stream among the stations, and retries one that fails.
class RadioHelper : public RadioObject {
 public:
  RadioHelper(std::unique_ptr<StreamPlayer> player, RadioStations stations);

  /// The stream, its volume and its distortion.
  StreamPlayer& radioPlayer() { return *radioPlayer_; }
  StreamSource& filter() { return radioPlayer_->Source(); }
  /// Failures since it was made; never reset.
  int errorsCount() const { return errorsCount_; }

  void RandomStation(Random& random);
  /// The player takes the active station; with a restart it plays it after a moment.
  void LoadStation(bool withRestart);
  void NextStation();

  void Update(float realSeconds) override { radioPlayer_->Update(realSeconds); }

 private:
  void OnError(const StreamPlayer::Station& station, const std::string& message);
  void LogStation() const;

  std::unique_ptr<StreamPlayer> radioPlayer_;
  RadioStations radioStations_;
  int activeStation_ = 0;
  int errorsCount_ = 0;
};

}  // namespace dunmere
