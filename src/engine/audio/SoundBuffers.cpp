/*
 * A cache from sound to OpenAL buffer, filled on first request by decoding the file and uploading
 * its samples. Entries are keyed by the sound's address, so a `Sound` must stay where it is while
 * this cache is in use.
 */
#include "engine/audio/SoundBuffers.h"

#include <AL/al.h>
#include <sndfile.h>

#include <memory>

#include "core/Log.h"

namespace dunmere {
namespace {

template <class T>
bool IsBusy(const std::future<T>& work) {
  return work.valid() && work.wait_for(std::chrono::seconds(0)) == std::future_status::timeout;
}

}  // namespace

SoundBuffers::~SoundBuffers() {
  for (const auto& [sound, entry] : entries_) alDeleteBuffers(1, &entry.buffer);
}

unsigned SoundBuffers::Find(const Sound& sound) {
  const auto [place, isNew] = entries_.try_emplace(&sound);
  Entry& entry = place->second;
  // Deferred work starts no thread: the file is decoded on the calling thread, inside `get` below.
  if (isNew) entry.decoding = std::async(std::launch::deferred, Decode, sound.file);
  // `get` leaves the future invalid, so a sound is uploaded once. A damaged file is likewise
  // logged once and keeps buffer 0.
  if (entry.decoding.valid() && !IsBusy(entry.decoding)) entry.buffer = Upload(entry.decoding.get());
  return entry.buffer;
}

Result<SoundBuffers::Samples> SoundBuffers::Decode(const std::filesystem::path& file) {
  SF_INFO info{};
  const std::unique_ptr<SNDFILE, decltype(&sf_close)> input(sf_open(file.c_str(), SFM_READ, &info), sf_close);
  if (!input || info.channels > 2 || info.frames == SF_COUNT_MAX) return Failure("Cannot play " + file.string());
  Samples samples{std::vector<std::int16_t>(info.frames * info.channels), info.channels, info.samplerate};
  // Fewer frames may be read than the header promised; shrinking to the count read drops the zeros
  // after them.
  samples.values.resize(sf_readf_short(input.get(), samples.values.data(), info.frames) * info.channels);
  return samples;
}

unsigned SoundBuffers::Upload(const Result<Samples>& samples) {
  if (!samples) {
    Log("{}", samples.error());
    return 0;
  }
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  alBufferData(buffer, samples->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples->values.data(),
               static_cast<ALsizei>(samples->values.size() * sizeof(std::int16_t)), samples->rate);
  return buffer;
}

}  // namespace dunmere
