#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "core/Result.h"

struct sf_private_tag;

namespace dunmere {

/// A long sound, such as a piece of music, read from its file a piece at a time instead of decoded whole. When it
/// loops it goes on from the start within the same piece, so the seam is as smooth as the sound itself.
class SoundStream {
 public:
  static Result<SoundStream> Open(const std::filesystem::path& file);

  int Channels() const { return channels_; }
  int Rate() const { return rate_; }

  /// From this many seconds in, within the sound's length.
  void Seek(double seconds);
  /// Up to `frames` frames (a sample for each channel). Fewer only at the end of a sound that does not loop, and
  /// none once it is over.
  std::vector<std::int16_t> Read(std::int64_t frames, bool loops);

 private:
  using File = std::unique_ptr<sf_private_tag, int (*)(sf_private_tag*)>;
  SoundStream(File file, int channels, int rate, std::int64_t frames)
      : file_(std::move(file)), channels_(channels), rate_(rate), frames_(frames) {}

  File file_;
  int channels_;
  int rate_;
  std::int64_t frames_;
};

}  // namespace dunmere
