/*
 * Checks the mixer without a sound card, on clips known just by name and length from a manifest in
 * a temporary folder. The tests set up sources, step the clock by hand with Audio::Update, and
 * then ask the sources or Audio::Heard what is sounding. The last test feeds a StreamSource raw
 * samples and follows its free room as the same clock drains it.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <deque>
#include <set>

#include "core/Files.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/StreamSource.h"
#include "support/TempFolder.h"

namespace dunmere {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr float kFrame = 1.f / 30;
constexpr int kGroans = 12;

class AudioTest : public testing::Test {
 protected:
  // Runs while the fixture is still being built, as an argument to the constructor of audio, so it
  // may use folder but nothing declared after it.
  const std::filesystem::path& WriteManifest() {
    std::string manifest = R"({"reload": {"length": 1.19}, "cry": {"length": 3}, "tune": {"length": 60})";
    for (int n = 1; n <= kGroans; ++n) manifest += fmt::format(R"(, "groan_{}": {{"length": 1}})", n);
    std::filesystem::create_directories(folder / "sound");
    OrFatal(WriteFileAtomic(folder / "sound/sounds.json", manifest + "}"));
    return folder.Path();
  }

  // Gives up after 1000 frames, which is the count that a looping clip yields.
  int FramesUntilStopped(const AudioSource& source) {
    int frames = 0;
    for (; source.IsPlaying() && frames < 1000; ++frames) audio.Update(kFrame);
    return frames;
  }

  // Compares addresses, so a voice counts only if it points at the very Sound that Get returns for
  // the name.
  int CopiesHeard(std::string_view name) const {
    return static_cast<int>(std::ranges::count(audio.Heard(), &audio.Get(name), &Voice::sound));
  }

  // Has to stay declared above audio, whose initialiser writes the manifest into it.
  TempFolder folder;
  Audio audio{WriteManifest(), Audio::Output::Silent};
};

TEST_F(AudioTest, AClipLastsItsLengthAtItsPitchWhateverIsPlayedOverIt) {
  const struct {
    float pitch, start;
    bool loop;
    // The clip lasts 1.19 s, which is 35.7 frames and so ends in the 36th. At pitch 2.5 it takes
    // 14.3 frames, at half pitch 71.4, and started one second in it has 0.19 s or 5.7 frames left.
    int frames;
  } cases[] = {{1, 0, false, 36}, {2.5f, 0, false, 15}, {0.5f, 0, false, 72}, {1, 1, false, 6}, {1, 0, true, 1000}};
  for (const auto& [pitch, start, loop, frames] : cases) {
    AudioSource source(audio, audio.effects);
    source.SetClip("reload");
    source.startPosition = start;
    source.loop = loop;
    source.Play();
    source.PlayOneShot("cry");
    audio.SetAllPitches(pitch);
    EXPECT_EQ(FramesUntilStopped(source), frames) << "pitch " << pitch;
    // IsPlaying followed the clip alone. The one-shot, 3 s long, outlasts it in the cases that
    // end, and in the looping case the clip itself still sounds.
    EXPECT_TRUE(source.IsSounding());
  }
}

TEST_F(AudioTest, GameSpeedReachesLivingSourcesButNotTheRadio) {
  auto first = std::make_unique<AudioSource>(audio, audio.effects);
  AudioSource radio(audio, audio.music), gun(audio, audio.effects);
  radio.ignoresGameSpeed = true;
  // The oldest source goes before the pitch is set, so the change has to reach the later ones with
  // the first gone.
  first.reset();
  audio.SetAllPitches(2.5f);
  EXPECT_EQ(radio.pitch, 1);
  EXPECT_EQ(gun.pitch, 2.5f);
}

TEST_F(AudioTest, OneShotsOutliveTheirSourceButItsClipDoesNot) {
  {
    AudioSource source(audio, audio.effects);
    source.SetClip("tune");
    source.Play();
    source.PlayOneShot("cry");
  }
  // A step as long as the cry still has it heard, and the next one drops it. The tune would last
  // 60 s, so its absence comes from the end of its source.
  audio.Update(3);
  EXPECT_EQ(CopiesHeard("cry"), 1);
  EXPECT_EQ(CopiesHeard("tune"), 0);
  audio.Update(kFrame);
  EXPECT_TRUE(audio.Heard().empty());
}

TEST_F(AudioTest, AHordeIsCappedAndDrownsNeitherMusicNorAFreshSound) {
  AudioSource band(audio, audio.music);
  band.SetClip("tune");
  band.volume = 0.05f;
  band.Play();
  // A deque leaves its elements where they are as it grows, so the sources never have to move.
  std::deque<AudioSource> horde;
  for (int i = 0; i < 300; ++i) {
    AudioSource& zombie = horde.emplace_back(audio, audio.effects);
    zombie.SetClip("groan");
    zombie.loop = true;
    zombie.Play();
    zombie.PlayOneShot("cry");
  }
  audio.Update(kFrame);
  EXPECT_EQ(Count(audio.Heard()), kMaxVoices);
  EXPECT_EQ(CopiesHeard("tune"), 1);
  // All 300 cries begin in the same frame and are heard as one.
  EXPECT_EQ(CopiesHeard("cry"), 1);
  EXPECT_EQ(audio.Heard().front().gain, band.volume);
  EXPECT_LT(audio.Heard().back().gain, 0.6f);
  for (const Sound* groan : audio.Variants("groan")) EXPECT_LE(CopiesHeard(groan->name), kMaxCopiesOfOneSound);
  // Being left out of the voices does not stop a source, so one that goes unheard now still counts
  // as playing.
  EXPECT_TRUE(std::ranges::all_of(horde, &AudioSource::IsPlaying));
}

TEST_F(AudioTest, SliderAndDistanceSetWhatIsHeard) {
  AudioSource source(audio, audio.effects);
  source.PlayOneShot("cry", 0.8f);
  audio.music.SetSlider(0);
  audio.effects.SetSlider(0.5f);
  audio.Update(kFrame);
  EXPECT_EQ(audio.music.Vol(), -80);
  // Half the slider gives a quarter of the gain: 0.8 * 0.25 = 0.2.
  EXPECT_NEAR(audio.Heard().at(0).gain, 0.2f, 1e-5);

  source.x = 0;
  // The listener now stands 20 to the right of the source, so the cry gets quieter and moves to
  // the left, where pan is negative.
  audio.SetListenerX(20);
  audio.Update(kFrame);
  EXPECT_LT(audio.Heard().at(0).gain, 0.15f);
  EXPECT_LT(audio.Heard().at(0).pan, 0);
}

TEST_F(AudioTest, AFamilyGivesAllItsMembersAndWhatIsMissingIsNamed) {
  std::set<const Sound*> picked;
  for (int i = 0; i < 300; ++i) picked.insert(&audio.Pick("groan"));
  EXPECT_EQ(Count(picked), kGroans);
  // The tenth member is groan_10, so the variants are in the order of their numbers. Sorted as
  // text, groan_10 would come second.
  EXPECT_EQ(audio.Variants("groan")[9]->name, "groan_10");

  EXPECT_THAT([&] { audio.Pick("kazoo"); }, ThrowsMessage<FatalError>(HasSubstr("kazoo")));
  EXPECT_THAT([&] { Audio(folder / "nowhere", Audio::Output::Silent); },
              ThrowsMessage<FatalError>(HasSubstr("sounds.json")));
}

}  // namespace
}  // namespace dunmere

namespace dunmere {
namespace {

TEST(StreamSourceTest, TakesNoMoreThanItHoldsAndIsHeardAtTheFrameClocksPace) {
  TempFolder folder;
  std::filesystem::create_directories(folder / "sound");
  OrFatal(WriteFileAtomic(folder / "sound/sounds.json", "{}"));
  Audio audio(folder.Path(), Audio::Output::Silent);
  StreamSource stream(audio, audio.music, 1);
  // Left and right samples alternate, so the vector has two for each moment, while Push and Room
  // count such pairs.
  const std::vector<std::int16_t> second(2 * StreamSource::kRate, 100);

  // A moment of sound waits for more, so that a slow stream does not stutter.
  EXPECT_EQ(stream.Push(std::span(second).first(2 * StreamSource::kRate / 10)), StreamSource::kRate / 10u);
  audio.Update(kFrame);
  EXPECT_FALSE(stream.IsSounding());

  // A tenth of a second is still waiting, so of this whole second only nine tenths fit.
  EXPECT_EQ(stream.Push(second), StreamSource::kRate * 9u / 10);
  EXPECT_EQ(stream.Room(), 0u);
  for (int frame = 0; frame < 15; ++frame) audio.Update(kFrame);
  EXPECT_TRUE(stream.IsSounding());
  EXPECT_TRUE(audio.IsStreaming());
  EXPECT_NEAR(static_cast<double>(stream.Room()), StreamSource::kRate / 2.0, 2);

  // With the 15 before, 31 frames make 1.03 s, just past the one second held. Exactly 30 could
  // leave a remainder from rounding.
  for (int frame = 0; frame < 16; ++frame) audio.Update(kFrame);
  EXPECT_FALSE(stream.IsSounding());
  EXPECT_EQ(stream.Room(), static_cast<std::size_t>(StreamSource::kRate));
  stream.Push(second);
  const std::uint64_t stopped = stream.Clear();
  EXPECT_EQ(stream.Room(), static_cast<std::size_t>(StreamSource::kRate));

  // What a stopped fetch still hands over after the stop is dropped, and the new one's sound is kept.
  const std::uint64_t playing = stream.Clear();
  // The old number from Clear marks these samples as belonging to the stopped sound. Push still
  // reports all 100 as taken, but the room shows that none were kept.
  EXPECT_EQ(stream.Push(std::span(second).first(200), stopped), 100u);
  EXPECT_EQ(stream.Room(), static_cast<std::size_t>(StreamSource::kRate));
  EXPECT_EQ(stream.Push(std::span(second).first(200), playing), 100u);
  EXPECT_EQ(stream.Room(), StreamSource::kRate - 100u);
}

}  // namespace
}  // namespace dunmere
