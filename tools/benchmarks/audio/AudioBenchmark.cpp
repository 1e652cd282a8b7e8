#include <benchmark/benchmark.h>

#include <deque>

#include "core/Folders.h"
#include "engine/audio/AudioSource.h"

namespace dunmere {
namespace {

/// One frame of a horde in which every zombie runs a loop and groans without pause.
void HordeFrame(benchmark::State& state) {
  Audio audio(AssetFolder(), Audio::Output::Silent);
  std::deque<AudioSource> loops, throats;
  for (int i = 0; i < state.range(); ++i) {
    AudioSource& feet = loops.emplace_back(audio, audio.effects);
    feet.SetClip("zombie/run");
    feet.loop = true;
    feet.Play();
    feet.x = throats.emplace_back(audio, audio.effects).x = static_cast<float>(i % 40 - 20);
  }
  for (auto _ : state) {
    for (AudioSource& throat : throats) {
      if (!throat.IsSounding()) throat.PlayOneShot("zombie/voice");
    }
    audio.Update(1.f / 30);
  }
}
BENCHMARK(HordeFrame)->Arg(300)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace dunmere
