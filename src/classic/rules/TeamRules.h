#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "data/classic/KVMRXML.h"

// Choosing a raid team, its stock and its length, and handing guns between people and storage.

namespace dunmere::classic {

/// The raid lengths on offer, in hours.
inline constexpr std::array<int, 3> kRaidLengths = {2, 4, 6};

/// The candidates of a raid team, the player first and then everyone in order.
std::vector<const People*> Candidates(const KVMRXML& record);
std::vector<People*> Candidates(KVMRXML& record);

void ClearTeam(KVMRXML& record);
/// Everybody whose `inRaid` is set, the player first.
std::vector<const People*> Team(const KVMRXML& record);

/// Marks the ticked candidates as the team, or refuses with a warning code when there are more of them than
/// actions, leaving the flags alone. Ticks beyond the candidates count for nothing.
std::optional<std::string> ChooseTeam(KVMRXML& record, const std::vector<bool>& ticked);

/// One press of a stock button: adds `step` while the stock covers it, else one, else nothing.
int ReserveMore(int reserved, int stock, int step);
/// Takes `step` away while it leaves no debt, else one, else nothing.
int ReserveLess(int reserved, int step);

struct RaidPlan {
  int bullets = 0;
  int medkits = 0;
  int hours = 2;
};

/// The warning that refuses the raid, as a code and an optional number after it.
struct RaidRefusal {
  std::string code;
  std::optional<int> hours;
  bool operator==(const RaidRefusal&) const = default;
};

/// Sends the marked team with its stock; a refusal changes nothing.
std::optional<RaidRefusal> StartRaid(KVMRXML& record, const RaidPlan& plan);

/// Whether the swap row of gun `index` is enabled for the person with `id`.
bool CanSwapGun(const KVMRXML& record, std::string_view id, int index);
/// Gives the person with `id` gun `index`, whose holder (or the storage) takes theirs.
bool SwapGun(KVMRXML& record, std::string_view id, int index);

}  // namespace dunmere::classic
