/*
 * Writes a WAV file whose samples give their own frame number, then reads it back through
 * SoundStream. Any frame lost, repeated or swapped between channels thus shows up as a wrong
 * value.
 */
#include <gtest/gtest.h>
#include <sndfile.h>

#include <fstream>

#include "engine/audio/SoundStream.h"
#include "support/TempFolder.h"

namespace dunmere {
namespace {

constexpr int kFrames = 1000;
// As many frames a second as there are frames, so seconds turn into frame numbers by a factor of
// 1000.
constexpr int kRate = 1000;

/// A second of stereo in which frame i holds i on the left and -i on the right.
std::filesystem::path WriteRamp(const TempFolder& folder) {
  const std::filesystem::path file = folder.Path() / "ramp.wav";
  SF_INFO info{.samplerate = kRate, .channels = 2, .format = SF_FORMAT_WAV | SF_FORMAT_PCM_16};
  SNDFILE* output = sf_open(file.c_str(), SFM_WRITE, &info);
  std::vector<std::int16_t> samples;
  for (int i = 0; i < kFrames; ++i)
    samples.insert(samples.end(), {static_cast<std::int16_t>(i), static_cast<std::int16_t>(-i)});
  sf_writef_short(output, samples.data(), kFrames);
  // Closing completes the file before a stream opens it.
  sf_close(output);
  return file;
}

TEST(SoundStreamTest, ReadsInPiecesAndLoopsWithNothingLostAtTheSeam) {
  TempFolder folder;
  Result<SoundStream> stream = SoundStream::Open(WriteRamp(folder));
  ASSERT_TRUE(stream) << stream.error();
  EXPECT_EQ(stream->Channels(), 2);
  EXPECT_EQ(stream->Rate(), kRate);

  stream->Seek(0.5);
  std::vector<std::int16_t> heard;
  for (int piece = 0; piece < 9; ++piece) {
    // Nine pieces of 300 frames from frame 500 cross the end three times, each time in the middle
    // of a piece.
    const std::vector<std::int16_t> samples = stream->Read(300, true);
    ASSERT_EQ(samples.size(), 600u) << "piece " << piece;
    heard.insert(heard.end(), samples.begin(), samples.end());
  }
  for (int i = 0; i < 2700; ++i) {
    ASSERT_EQ(heard[2 * i], (500 + i) % kFrames) << "frame " << i;
    ASSERT_EQ(heard[2 * i + 1], -((500 + i) % kFrames)) << "frame " << i;
  }
}

TEST(SoundStreamTest, ASoundThatDoesNotLoopEndsAndADamagedOneDoesNotOpen) {
  TempFolder folder;
  Result<SoundStream> stream = SoundStream::Open(WriteRamp(folder));
  ASSERT_TRUE(stream);
  stream->Seek(0.9);
  // From frame 900 only 100 frames are left, which are 200 samples in stereo.
  EXPECT_EQ(stream->Read(300, false).size(), 200u);
  EXPECT_TRUE(stream->Read(300, false).empty());

  const std::filesystem::path damaged = folder.Path() / "damaged.ogg";
  // The temporary stream closes at the end of this statement, so the text is in the file before
  // Open.
  std::ofstream(damaged) << "not a sound";
  EXPECT_FALSE(SoundStream::Open(damaged));
  EXPECT_FALSE(SoundStream::Open(folder.Path() / "missing.ogg"));
}

}  // namespace
}  // namespace dunmere
