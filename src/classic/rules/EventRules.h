#pragma once

#include <optional>
#include <string>
#include <vector>

#include "classic/rules/Report.h"
#include "core/Random.h"
#include "data/classic/KVMRXML.h"
#include "data/tables/GunsData.h"

// The night's random events: windfalls, found guns, losses, mishaps, deaths and desertion.

namespace dunmere::classic {

inline constexpr int kEventCount = 13;
/// The first six are the mild ones; the harsh ones join on this day.
inline constexpr int kHarshEventsDay = 8;

/// Someone an event is about: who found, worked, died or left.
struct Concerned {
  int head = 0;  ///< A look of the look table.
  bool died = false;
  bool operator==(const Concerned&) const = default;
};

struct EventOutcome {
  int event = 0;
  Report report;
  /// People died or left, so the figures are loaded again.
  bool peopleChanged = false;
  std::vector<Concerned> people;
  /// The stock it changed, by its field's name ("food", "bullets"), if it changed one.
  std::string stock;
  /// The gun it brought.
  std::optional<GunType> gun;
};

int DrawEvent(const KVMRXML& record, Random& random);
/// Applies one event; none when its precondition fails, which leaves the record as it was.
std::optional<EventOutcome> ApplyEvent(KVMRXML& record, int event, int gamelvl, const GunsData& guns, Random& random);
/// Draws one event and applies it.
std::optional<EventOutcome> RandomEvent(KVMRXML& record, int gamelvl, const GunsData& guns, Random& random);

}  // namespace dunmere::classic
