#pragma once

#include <string>

#include "engine/audio/AudioSource.h"
#include "online/radio/RadioHelper.h"
#include "online/scene/SceneContext.h"

namespace dunmere {

/// What the radio sounds like: its buttons, the static between stations, the carrier of a chat channel, the chime of
/// a message, and the one stream, which lives in the carrier so that it outlasts the scene.
class TunerSound {
 public:
  explicit TunerSound(SceneContext& scene);

  /// The carrier's radio, made on first use.
  RadioHelper& Helper();
  /// The stream's station, chosen afresh with each band; it is not playing on the new band yet.
  void PickStation(Random& random);
  const std::string& StationName() { return Helper().radioPlayer().station.name; }

  void Button() { sound_.PlayOneShot("radio/button"); }
  void PowerOn() { sound_.PlayOneShot("radio/start"); }
  void PowerOff() { sound_.PlayOneShot("radio/stop"); }
  void Chime();
  /// One crackle at a time, as loud as the distortion.
  void Crackle(float distortion);

  /// Full static, unless it already hisses.
  void StartStatic();
  /// The static and the carrier stop; the stream plays on.
  void Hush();
  void StopStream();
  /// The stream stops, and coming near its station starts it again.
  void DropStream();

  /// Tuned to within reach of the stream's station, of a chat channel, or to neither.
  void HearStream(float strength);
  /// The carrier's distortion, which the caller may crackle with.
  float HearChannel(float strength, int antennaLevel);
  void HearStatic();
  /// The stream starts as the tuner comes within reach of its station, and stops as it leaves.
  void FollowStream(float toStream);
  /// A decoded station: the static fades out, then the carrier.
  Routine FadeSignal();

  /// How loud the stream plays, 0 while there is none.
  float StreamLoudness() const;

 private:
  StreamPlayer& Player() { return Helper().radioPlayer(); }

  SceneContext& scene_;
  bool isStreamPlaying_ = false;
  AudioSource sound_;
  AudioSource noiseSound_;
  AudioSource signalSound_;
  AudioSource radioSound_;
  AudioSource crackle_;
};

}  // namespace dunmere
