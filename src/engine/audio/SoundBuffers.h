#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <unordered_map>
#include <vector>

#include "core/Result.h"
#include "engine/audio/SoundLibrary.h"

namespace dunmere {

/// Decodes short sounds into OpenAL buffers when they are first asked for; long ones are streamed (`SoundStream`).
/// Needs an open `SoundCard`.
class SoundBuffers {
 public:
  ~SoundBuffers();

  /// The sound's buffer; 0 for a damaged file.
  unsigned Find(const Sound& sound);

 private:
  struct Samples {
    std::vector<std::int16_t> values;
    int channels = 0;
    int rate = 0;
  };
  struct Entry {
    std::future<Result<Samples>> decoding;
    unsigned buffer = 0;
  };

  static Result<Samples> Decode(const std::filesystem::path& file);
  static unsigned Upload(const Result<Samples>& samples);

  std::unordered_map<const Sound*, Entry> entries_;
};

}  // namespace dunmere
