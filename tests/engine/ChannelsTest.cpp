/*
 * Plays sounds through Channels on an OpenAL loopback device, which renders into memory when
 * asked, and judges them by the loudest sample on each side. The tests hand Channels the full list
 * of what should sound and then render a thirtieth of a second at a time. The macro has to come
 * before the OpenAL headers, as it makes them declare the extension functions that are called
 * here.
 */
#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>
#include <gtest/gtest.h>

#include "core/Folders.h"
#include "engine/audio/Channels.h"

namespace dunmere {
namespace {

constexpr int kRate = 44100;

// Also the layout of one rendered stereo sample, so it has to remain two floats with the left one
// first.
struct Peaks {
  float left = 0;
  float right = 0;
};

/// Plays the game's own sounds into memory instead of a sound card.
class ChannelsTest : public testing::Test {
 protected:
  // OpenAL calls go to the current context, so it is set before a test makes its Channels.
  ChannelsTest() { alcMakeContextCurrent(context_); }
  ~ChannelsTest() override {
    // A context has to be let go before it is destroyed, and destroyed before its device is
    // closed.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
  }

  Peaks RenderFrame() {
    std::array<Peaks, kRate / 30> frames;
    alcRenderSamplesSOFT(device_, frames.data(), frames.size());
    Peaks peaks;
    for (const auto& [left, right] : frames) {
      peaks = {std::max(peaks.left, std::abs(left)), std::max(peaks.right, std::abs(right))};
    }
    return peaks;
  }

  SoundLibrary library{AssetFolder()};

 private:
  static constexpr ALCint kFormat[] = {
      ALC_FREQUENCY, kRate, ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, 0};
  // Declared before context_, which is created from it.
  ALCdevice* device_ = alcLoopbackOpenDeviceSOFT(nullptr);
  ALCcontext* context_ = alcCreateContext(device_, kFormat);
};

TEST_F(ChannelsTest, AVoiceSoundsOnItsSideUntilItIsDroppedAndItsChannelIsUsedAgain) {
  Channels channels;
  // Each round lists one new voice and so drops the last. Three times kMaxVoices rounds would run
  // out of channels if dropped ones were not used again.
  for (std::uint64_t id = 1; id <= 3 * kMaxVoices; ++id) {
    channels.Play({{.id = id, .sound = &library.Get("generator/run"), .loops = true, .pan = -0.5f}});
    const Peaks peaks = RenderFrame();
    ASSERT_GT(peaks.left, 0.01f) << "voice " << id;
    ASSERT_GT(peaks.left, peaks.right);
  }
  channels.Play({});
  // The first frame may still carry the end of the dropped voice, so it is not measured.
  RenderFrame();
  EXPECT_LT(RenderFrame().left, 1e-4f);
}

TEST_F(ChannelsTest, AMissingFileIsSilentAndSpoilsNoOtherSound) {
  const Sound lost{"lost", "lost.ogg", 1};
  Channels channels;
  channels.Play({{.id = 1, .sound = &lost}, {.id = 2, .sound = &library.Get("ui/click")}});
  EXPECT_GT(RenderFrame().left, 0.01f);
}

}  // namespace
}  // namespace dunmere

namespace dunmere {
namespace {

TEST_F(ChannelsTest, AStreamSoundsOnceAFewChunksHaveComeAndStopsWhenItIsNoLongerListed) {
  Channels channels;
  const auto chunk = [](std::int16_t level) {
    // One frame of stereo sound under a fixed id, so that successive chunks continue the same
    // stream.
    return StreamChunk{.id = 7, .gain = 1, .samples = std::vector<std::int16_t>(2 * kRate / 30, level)};
  };
  channels.Stream({chunk(16000)});
  EXPECT_LT(RenderFrame().left, 1e-4f);
  for (int frame = 0; frame < 4; ++frame) channels.Stream({chunk(16000)});
  const Peaks peaks = RenderFrame();
  // A level of 16000 is about 0.49 of full scale, well above this bound.
  EXPECT_GT(peaks.left, 0.2f);
  EXPECT_GT(peaks.right, 0.2f);

  channels.Stream({});
  EXPECT_LT(RenderFrame().left, 1e-4f);
}

}  // namespace
}  // namespace dunmere
