/*
 * Mixes what the radio plays: static, a channel's carrier and the music stream, with short effects
 * on top. FollowStream starts and stops the stream by distance, while the Hear methods set the
 * volumes for what the tuner is on, trading static against signal. The stream player belongs to
 * the carrier and is reached through Helper, which creates it on first use. A flag here remembers
 * whether the stream was started for the current approach, separately from what the player
 * reports.
 */
#include "online/radio/TunerSound.h"

namespace dunmere {

namespace {

/// Within this distance of the stream's station it plays; beyond it, it stops.
constexpr float kStreamReach = 100;
constexpr float kFadeStep = 0.025f;

}  // namespace

TunerSound::TunerSound(SceneContext& scene)
    : scene_(scene),
      sound_(scene.engine.audio, scene.engine.audio.effects),
      noiseSound_(scene.engine.audio, scene.engine.audio.effects),
      signalSound_(scene.engine.audio, scene.engine.audio.effects),
      radioSound_(scene.engine.audio, scene.engine.audio.effects),
      crackle_(scene.engine.audio, scene.engine.audio.effects) {
  noiseSound_.SetClip("radio/noise");
  noiseSound_.loop = true;
  signalSound_.loop = true;
  radioSound_.SetClip("radio/chime");
}

RadioHelper& TunerSound::Helper() {
  Carrier& carrier = scene_.carrier;
  if (!carrier.radio) {
    carrier.radio =
        std::make_unique<RadioHelper>(MakeStreamPlayer(scene_.engine.audio),
                                      OrFatal(RadioStations::Load(carrier.host.assetFolder, carrier.host.dataFolder)));
  }
  // The cast to a reference throws if the carrier holds another kind of radio object.
  return dynamic_cast<RadioHelper&>(*carrier.radio);
}

void TunerSound::PickStation(Random& random) {
  Helper().RandomStation(random);
  // Clearing the flag lets FollowStream treat the next approach as a new arrival.
  isStreamPlaying_ = false;
}

void TunerSound::Chime() {
  if (!radioSound_.IsPlaying()) radioSound_.Play();
}

void TunerSound::Crackle(float distortion) {
  if (!crackle_.IsSounding()) crackle_.PlayOneShot("radio/crackle", distortion);
}

void TunerSound::StartStatic() {
  if (noiseSound_.IsPlaying()) return;
  noiseSound_.volume = 1;
  noiseSound_.Play();
}

void TunerSound::Hush() {
  noiseSound_.Stop();
  signalSound_.Stop();
}

void TunerSound::StopStream() {
  // The flag is left alone, so FollowStream won't restart the stream while the tuner stays near;
  // DropStream clears it for that.
  if (Player().IsAudioPlaying() || Player().IsPlaybackRunning()) Player().Stop();
}

void TunerSound::DropStream() {
  StopStream();
  isStreamPlaying_ = false;
}

void TunerSound::HearStream(float strength) {
  StreamSource& stream = Helper().filter();
  signalSound_.Stop();
  stream.volume = strength;
  // At strength 0.75 the stream has volume 0.75 and distortion 0.2, with static at 0.25.
  stream.distortion = 0.8f - 0.8f * stream.volume;
  noiseSound_.volume = 1 - stream.volume;
}

float TunerSound::HearChannel(float strength, int antennaLevel) {
  if (!signalSound_.IsPlaying()) {
    signalSound_.SetClip("radio/signal");
    signalSound_.Play();
  }
  signalSound_.volume = strength;
  // Each antenna level below 3 adds 0.2 of static: strength 0.75 at level 2 gives 0.45.
  noiseSound_.volume = 1 - signalSound_.volume + static_cast<float>(3 - antennaLevel) * 0.2f;
  Helper().filter().volume = 0;
  return 0.8f - 0.8f * signalSound_.volume;
}

void TunerSound::HearStatic() {
  signalSound_.Stop();
  Helper().filter().volume = 0;
  // Between stations there is only static, also after a decode has faded it out.
  noiseSound_.volume = 1;
}

void TunerSound::FollowStream(float toStream) {
  StreamSource& stream = Helper().filter();
  // The stream starts well before the antenna's reach of at most 12, and silent, so HearStream can
  // raise it later. At exactly 100 nothing changes.
  if (isStreamPlaying_ && toStream > kStreamReach) {
    isStreamPlaying_ = false;
    stream.volume = 0;
    StopStream();
  } else if (!isStreamPlaying_ && toStream < kStreamReach) {
    isStreamPlaying_ = true;
    stream.volume = 0;
    // A stream already running carries on without a new start.
    if (!(Player().IsAudioPlaying() && Player().IsPlaybackRunning())) Player().Play();
  }
}

Routine TunerSound::FadeSignal() {
  // From full volume each fade takes about 40 frames, and the carrier waits for the static.
  // Setting these volumes elsewhere meanwhile would undo the fade, and both sources keep playing
  // silently afterwards.
  while (noiseSound_.volume > 0) {
    noiseSound_.volume -= kFadeStep;
    co_await Frames{1};
  }
  while (signalSound_.volume > 0) {
    signalSound_.volume -= kFadeStep;
    co_await Frames{1};
  }
}

float TunerSound::StreamLoudness() const {
  // The stream may not be made yet: then there is no music.
  auto* radio = dynamic_cast<RadioHelper*>(scene_.carrier.radio.get());
  return radio && radio->radioPlayer().IsAudioPlaying() ? Clamp01(radio->filter().volume) : 0;
}

}  // namespace dunmere
