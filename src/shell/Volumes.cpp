/*
 * Keeps the two volumes in step with the mixers: the constructor and the sliders both go through
 * the same two setters. Moving a slider leaves the preferences alone until `Store` is called.
 */
#include "shell/Volumes.h"

#include "ui/Ui.h"

namespace dunmere {
namespace {

constexpr const char* kMusicKey = "MusicVol";
constexpr const char* kEffectsKey = "SFXVol";

ui::Box SliderRow(std::string icon, std::string code, ui::Slider slider) {
  return ui::Row(ui::Image(std::move(icon), 56), ui::Caption(std::move(code)).Bold().OneLine().Width(200),
                 slider.Grow());
}

}  // namespace

// A missing key counts as full volume, and a stored value outside 0 to 1 is clamped by the
// setters.
Volumes::Volumes(Audio& audio, Preferences& preferences) : audio_(audio), preferences_(preferences) {
  VolumeMusic(preferences.GetFloat(kMusicKey, 1));
  VolumeSFX(preferences.GetFloat(kEffectsKey, 1));
}

// `Store` writes both keys together, so one stands for both.
bool Volumes::AreStored(const Preferences& preferences) { return preferences.Has(kMusicKey); }

void Volumes::VolumeMusic(float value) {
  music_ = Clamp01(value);
  audio_.music.SetSlider(music_);
}

void Volumes::VolumeSFX(float value) {
  effects_ = Clamp01(value);
  audio_.effects.SetSlider(effects_);
}

void Volumes::Store() const {
  preferences_.SetFloat(kMusicKey, music_);
  preferences_.SetFloat(kEffectsKey, effects_);
  preferences_.Save();
}

// The sliders' callbacks hold `this`, so the object must outlive the boxes it returns.
ui::Box Volumes::Sliders() {
  return ui::Column(
      SliderRow("ui/music", "uimusic", ui::Slider("musicSlider", music_, [this](float value) { VolumeMusic(value); })),
      SliderRow("ui/sound", "uisounds", ui::Slider("sfxSlider", effects_, [this](float value) { VolumeSFX(value); })));
}

}  // namespace dunmere
