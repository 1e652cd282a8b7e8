#pragma once

#include <set>

#include "data/records/KVMRJSON.h"

namespace dunmere {

/// The values of `gle`.
DUNMERE_ENUM(Episode, Car, Map, Scientist, Laboratory, Zombies, Vaccine, Epidemic)

/// The global quest: when an episode is done, and what finishing it changes.
namespace QuestRules {

inline constexpr int kMapPieces = 5;
inline constexpr int kLabGuards = 50;
inline constexpr std::array<std::pair<Item, int>, 4> kLaboratoryCost = {
    {{Item::Wood, 84}, {Item::Stone, 128}, {Item::Metal, 240}, {Item::Details, 16}}};
/// The looks of the eight who fell ill first.
inline constexpr std::array kFirstEight = {1, 9, 15, 22, 28, 33, 36, 49};
inline constexpr int kFinalBonus = 1'000'000;
inline constexpr int kFinalRating = 5000;

inline Episode EpisodeOf(const KVMRJSON& base) { return static_cast<Episode>(base.gle); }
bool IsPenned(const KVMRJSON& base, int look);
bool IsEpisodeDone(const KVMRJSON& base);

/// Pays for a finished episode and begins the next. False, with nothing changed, for an unfinished one and the last.
bool NextEpisode(KVMRJSON& base);
/// Whether guards are left in the lab to storm it for.
inline bool CanStormLab(const KVMRJSON& base) { return base.gl3 > 0; }
/// Takes the raid time for an assault on the lab. False, with nothing changed, when there is none.
bool LaunchLab(KVMRJSON& base);
/// The zombies with these ids leave the pens to carry the cure.
void SendZombies(KVMRJSON& base, const std::set<std::string>& ids);
int FinalScore(const KVMRJSON& base);

}  // namespace QuestRules
}  // namespace dunmere
