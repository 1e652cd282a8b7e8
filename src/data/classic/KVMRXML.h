#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/records/Kinds.h"

// The classic game's record. Field names are the stored elements, and enumerations are stored by name.

namespace dunmere {

DUNMERE_ENUM(BlocksType, Wood, Stone, Iron)
DUNMERE_ENUM(PinsType, Short, Long, Circular)

struct People {
  static constexpr const char* kElement = "People";
  static constexpr int kIdLength = 32;

  std::optional<std::string> Name;  ///< None before the player's character is made. It may be empty after.
  int Head = 0;                     ///< A look, like Body and Legs.
  int Body = 0;
  int Legs = 0;
  int Health = 0;
  std::string ID;
  bool isPlayer = false;
  bool inRaid = false;

  DUNMERE_FIELDS(Name, Head, Body, Legs, Health, ID, isPlayer, inRaid)
  bool operator==(const People&) const = default;
};

struct Guns {
  static constexpr const char* kElement = "Guns";
  /// The owner of a gun whose holder fell on the raid under way.
  static constexpr std::string_view kLeftOnRaid = "RAID";

  GunType Gun = GunType::AK47;
  int Lvl = 0;
  std::string Owner;  ///< A person's ID; empty in storage.

  DUNMERE_FIELDS(Gun, Lvl, Owner)
  bool operator==(const Guns&) const = default;
};

struct KVMRXML {
  static constexpr const char* kElement = "KVMR";

  bool noads = false;
  bool ach1complete = false, ach2complete = false, ach3complete = false, ach4complete = false, ach5complete = false;
  /// The games service has confirmed the achievement.
  bool ach1sent = false, ach2sent = false, ach3sent = false, ach4sent = false, ach5sent = false;
  bool isDay = false;
  bool newhighscore = false;  ///< It has yet to be reported to the leaderboard.
  int day = 0;

  int totalkilled = 0;  ///< The totals are those of finished runs.
  int totaldays = 0;
  int totaldead = 0;
  int highscore = 0;
  int killed = 0;
  int dead = 0;

  int actions = 0;          ///< Left tonight.
  int raidmaxtime = 0;      ///< Raid hours left tonight.
  int raidcurrenttime = 0;  ///< Hours left of the raid under way.

  int bullets = 0;
  int food = 0;
  int water = 0;
  int wood = 0;
  int stone = 0;
  int metal = 0;
  int medkits = 0;

  int beds = 0;   ///< Beyond the first three.
  int tools = 0;  ///< 1 once the workbench is built.
  int traps = 0;
  int filters = 0;
  BlocksType blocksType = BlocksType::Wood;  ///< The barricade, which stands while its health is above 0.
  float blocksHealth = 0;
  PinsType pinsType = PinsType::Short;  ///< The spikes, likewise.
  float pinsHealth = 0;

  int raidmedkits = 0;  ///< Taken along on the outing under way.
  int raidbullets = 0;
  People player;
  std::vector<People> people;  ///< Everybody but the player.
  std::vector<Guns> guns;

  /// The entry check: looks and counters are in range, everybody has a gun, and every gun's owner exists.
  void Sanitize();

  DUNMERE_FIELDS(noads, ach1complete, ach2complete, ach3complete, ach4complete, ach5complete, ach1sent, ach2sent,
                 ach3sent, ach4sent, ach5sent, isDay, newhighscore, day, totalkilled, totaldays, totaldead, highscore,
                 killed, dead, actions, raidmaxtime, raidcurrenttime, bullets, food, water, wood, stone, metal, medkits,
                 beds, tools, traps, filters, blocksType, blocksHealth, pinsType, pinsHealth, raidmedkits, raidbullets,
                 player, people, guns)
  bool operator==(const KVMRXML&) const = default;
};

}  // namespace dunmere
