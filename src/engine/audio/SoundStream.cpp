/*
 * Decodes sound files through libsndfile into interleaved 16-bit samples. The handle's own read
 * position is the only playback state: `Open` leaves it at the start, `Seek` moves it and `Read`
 * goes on from there.
 */
#include "engine/audio/SoundStream.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>

namespace dunmere {

Result<SoundStream> SoundStream::Open(const std::filesystem::path& file) {
  SF_INFO info{};
  File input(sf_open(file.c_str(), SFM_READ, &info), sf_close);
  // `Seek` clamps to the length, so a file without a definite one is refused.
  if (!input || info.channels < 1 || info.channels > 2 || info.frames <= 0 || info.frames == SF_COUNT_MAX) {
    return Failure("Cannot play " + file.string());
  }
  return SoundStream(std::move(input), info.channels, info.samplerate, info.frames);
}

void SoundStream::Seek(double seconds) {
  const auto frame = static_cast<sf_count_t>(std::floor(std::max(seconds, 0.0) * rate_));
  // A time past the end lands on the end, where a `Read` that does not loop gives nothing.
  sf_seek(file_.get(), std::min<sf_count_t>(frame, frames_), SEEK_SET);
}

std::vector<std::int16_t> SoundStream::Read(std::int64_t frames, bool loops) {
  std::vector<std::int16_t> samples(static_cast<std::size_t>(std::max<std::int64_t>(frames, 0)) * channels_);
  std::int64_t done = 0;
  // A second empty read in a row means the file gives nothing from its start either.
  for (bool wasEmpty = false; done < frames;) {
    const sf_count_t read = sf_readf_short(file_.get(), samples.data() + done * channels_, frames - done);
    done += read;
    if (read > 0) {
      wasEmpty = false;
      continue;
    }
    if (!loops || wasEmpty) break;
    sf_seek(file_.get(), 0, SEEK_SET);
    wasEmpty = true;
  }
  // Cuts off the zeros left after a short read.
  samples.resize(static_cast<std::size_t>(done) * channels_);
  return samples;
}

}  // namespace dunmere
