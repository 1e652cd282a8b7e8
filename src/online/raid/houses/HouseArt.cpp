/*
 * Builds the picture names of ruins and of military houses once, on first use, and hands out
 * references to those shared sets. Whoever wants to shuffle a set must copy it first, as
 * `FurnishRooms` does. The military set has no graffiti, which makes the planner skip painting
 * there.
 */
#include "online/raid/houses/HouseArt.h"

namespace dunmere {
namespace {

/// Each prop twice: the second time it stands the other way round.
std::vector<std::string> Props(std::string_view folder, std::initializer_list<std::string_view> names) {
  // Eight names give sixteen entries, the last eight ending in `~`, which `RaidFurnishing` cuts
  // off and turns into a flipped picture. Sixteen is just enough for a house of eight rooms to
  // fill its two slots a room without using an entry twice.
  std::vector<std::string> props;
  for (const bool isMirrored : {false, true}) {
    for (const std::string_view name : names) {
      props.push_back(std::string(folder) + std::string(name) + (isMirrored ? std::string(kMirroredProp) : ""));
    }
  }
  return props;
}

HouseArt RuinArt() {
  // Four pictures a side cover the largest house, whose eight rooms are four left and four right,
  // so no room picture has to repeat.
  return {
      .roomsLeft = Numbered("house/ruin/left", 4),
      .roomsRight = Numbered("house/ruin/right", 4),
      .props = Props("house/props/", {"armchair", "bed", "boxes", "cabinet", "fridge", "rubble", "table", "tyres"}),
      // Painted by hand, so never translated: what survivors wrote on the walls in English or in Russian.
      .graffitiEN = {"RUN", "NO HOPE", "THEY HEAR YOU", "GOD LEFT", "DON'T OPEN", "ANNA WAS HERE", "EAST IS SAFE",
                     "HELP"},
      .graffitiRU = {"БЕГИ", "НАДЕЖДЫ НЕТ", "ОНИ СЛЫШАТ", "НЕ ОТКРЫВАТЬ", "ПОМОГИТЕ", "ТУТ БЫЛА АНЯ", "НА ВОСТОК",
                     "ЖИВЫЕ ЕСТЬ"},
      .graffitiWW = {"house/graffiti/skull", "house/graffiti/arrow", "house/graffiti/cross", "house/graffiti/tally"},
      .barricades = {"house/barricade/boards", "house/barricade/furniture"}};
}

HouseArt MilitaryArt() {
  return {
      .roomsLeft = Numbered("house/military/left", 4),
      .roomsRight = Numbered("house/military/right", 4),
      .props = Props("house/props/", {"ammo", "bunk", "crates", "desk", "locker", "radio", "sandbags", "stretcher"})};
}

}  // namespace

const HouseArt& ArtOf(RaidHouseKind kind) {
  static const HouseArt kRuin = RuinArt();
  static const HouseArt kMilitary = MilitaryArt();
  return kind == RaidHouseKind::Military ? kMilitary : kRuin;
}

std::vector<std::string> Numbered(std::string_view prefix, int count) {
  std::vector<std::string> names;
  for (int i = 1; i <= count; ++i) names.push_back(std::string(prefix) + std::to_string(i));
  return names;
}

}  // namespace dunmere
