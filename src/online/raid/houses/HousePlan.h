#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Geometry.h"
#include "core/Random.h"
#include "data/records/KVMRJSON.h"
#include "data/tables/Names.h"

namespace dunmere {

/// The three kinds of house that a raid fights in, besides other players' bases.
enum class RaidHouseKind { Destroyed, Military, People };

/// Ends the name of a prop that stands the other way round.
inline constexpr std::string_view kMirroredProp = "~";

/// The pictures that one kind of house is furnished from. Each set is shuffled for every house.
struct HouseArt {
  std::vector<std::string> roomsLeft;
  std::vector<std::string> roomsRight;
  /// Two for each room, so at least 16.
  std::vector<std::string> props;
  /// Graffiti are only painted where `graffitiEN` is not empty. Painted words, one per room after a shuffle.
  std::vector<std::string> graffitiEN;
  std::vector<std::string> graffitiRU;
  /// Signs without words, for any language.
  std::vector<std::string> graffitiWW;
  std::vector<std::string> barricades;
};

enum class GraffitiTint { White, Black, Red };

struct GraffitiPlan {
  int room = 0;
  /// Painted words, or else the picture of a sign.
  std::string words;
  std::string picture;
  float degrees = 0;
  GraffitiTint tint = GraffitiTint::White;
};

struct PropPlan {
  int slot = 0;  ///< Two per room: 2i and 2i + 1.
  std::string picture;
};

/// A zombie that waits in the house. Positions are in the house's own space.
struct DefenderPlan {
  int floor = 0;  ///< From 0, the ground floor.
  Vec2 position;
  /// 2 to 4: the further back, the lower.
  int depth = 2;
  float zhealth = 0;
  float damage = 0;
  ZombieType ztype = ZombieType::Normal;
  bool isMilitary = false;
  /// A guard of the lab, whom even a defence's hit can take in the head.
  bool isLab = false;
  /// The ends of its patrol.
  float minX = 0;
  float maxX = 0;
};

struct LockedPlan {
  OnlinePeople person;
  OnlineGuns gun;
  Vec2 position;
  bool isMirrored = false;
};

struct BarricadePlan {
  std::string picture;
  Vec2 position;
  bool isMirrored = false;
};

/// Everything that makes one generated house: its rooms and their furniture, its zombies and, in a house of
/// locked survivors, who waits on its roof.
struct HousePlan {
  RaidHouseKind kind = RaidHouseKind::Destroyed;
  int rooms = 1;
  /// The picture of each room, by room.
  std::vector<std::string> roomPictures;
  std::vector<PropPlan> props;
  std::vector<GraffitiPlan> graffiti;
  std::vector<DefenderPlan> defenders;
  std::vector<LockedPlan> locked;
  std::vector<BarricadePlan> barricades;
};

template <class T>
void Shuffle(std::vector<T>& values, Random& random) {
  random.Shuffle(values);
}

struct HouseDraw {
  const HouseArt& art;
  int day = 1;
  bool isRussian = false;
  const Names& names;
};

/// One builder for every kind, each with its own rules.
HousePlan PlanHouse(RaidHouseKind kind, const HouseDraw& draw, Random& random);

/// Where a defender may stand on a floor (from 0) of a house of `rooms` rooms.
struct FloorSpan {
  float minY;
  float maxY;
  float minX;
  float maxX;
};
FloorSpan SpanOfFloor(int floor, int rooms);
/// The far end of every defender's patrol.
float PatrolEnd(RaidHouseKind kind, int rooms);

}  // namespace dunmere
