/*
 * Names the events of the opening clip and plays the sounds that belong to them. The clip and the
 * panel use the same constants, so a name has to be changed here and nowhere else.
 */
#pragma once

#include <string_view>

#include "engine/audio/AudioSource.h"

namespace dunmere {

/// Turns the events of the loot box's opening into its sounds.
class LootboxEvents {
 public:
  static constexpr std::string_view kLocks = "LocksEvent";
  static constexpr std::string_view kOpen = "OpenEvent";
  static constexpr std::string_view kWooh2 = "Wooh2Event";
  static constexpr std::string_view kChorus = "ChorusEvent";

  explicit LootboxEvents(Audio& audio) : sound_(audio, audio.effects) { sound_.ignoresGameSpeed = true; }

  // An event with another name plays nothing, and kOpen starts two sounds together.
  void Hear(std::string_view event) {
    if (event == kLocks) sound_.PlayOneShot("lootbox/locks");
    if (event == kOpen) {
      sound_.PlayOneShot("lootbox/open");
      sound_.PlayOneShot("lootbox/wooh1");
    }
    if (event == kWooh2) sound_.PlayOneShot("lootbox/wooh2");
    if (event == kChorus) sound_.PlayOneShot("lootbox/chorus");
  }

 private:
  AudioSource sound_;
};

}  // namespace dunmere
