#pragma once

#include <string_view>

#include "core/Geometry.h"
#include "data/records/CardOptions.h"

namespace dunmere {

/// The two sides of a match.
DUNMERE_ENUM(Who, Player, Enemy)

constexpr Who OtherSide(Who who) { return who == Who::Player ? Who::Enemy : Who::Player; }

/// What the table shows, in the order the match did it. A card is named by its side and its place in that side's
/// deck for the match, which no other card of the side shares.
DUNMERE_ENUM(MatchEventType,
             Deal,         ///< `card` flies into the player's opening hand: `seconds`, then a drop at `pitch`.
             Exchange,     ///< `card`, at place `value` of the hand, is given back; `other` takes its place.
             ChipIn,       ///< Chip `value` of `who` flies in, face turned by `spin`, over `seconds`.
             Message,      ///< The text `text`, followed by `value` when it is not 0.
             TakeHand,     ///< `card` joins `who`'s hand where it lies; the enemy's backs turned by `spin`.
             Draw,         ///< `card` flies from `who`'s pile to the end of the hand, then a drop at `pitch`.
             Think,        ///< The enemy's thinking shows, pulsing `value` times.
             RaiseHand,    ///< The player's hand comes up: the player is to choose; `pitch` of its sound.
             LowerHand,    ///< The player's hand goes down.
             Play,         ///< `card` leaves `who`'s hand onto its line at place `value`, then a drop.
             Attach,       ///< Additional `card` goes onto `who`'s `other` into slot `value`, then a drop.
             Pass,         ///< `who` passes for the round.
             Rise,         ///< `card` rises to attack.
             Attack,       ///< `card` strikes `value` targets: `clip` picks a zombie's sound.
             Hit,          ///< `card` takes `value` from `other` and is left at `health`, sounds at `pitch`.
             StrikeBack,   ///< Defence `card` strikes back at `other`, shaking the table by `seconds` when a mine.
             Ability,      ///< `card` uses `ability` from slot `value`.
             Heal,         ///< `card` is back at `health`.
             Die,          ///< `card` starts to dissolve under a back of seed `seed`.
             Bury,         ///< `card` leaves its line for the cemetery, landing at `spot`, its back at `spin`.
             Settle,       ///< Attacker `card` sinks back when its attack is over, then a drop.
             Score,        ///< The round's score: the player's `value`, the enemy's `health`.
             ChipLost,     ///< `who` loses chip `value`, sounding at `pitch`.
             ClearTable,   ///< The lines empty, and the cemeteries too when `value` is 1.
             Trophy,       ///< The enemy's `card` is offered as a trophy, at place `value`.
             TrophyTaken,  ///< The player takes the enemy's `card`; the other two dissolve.
             MatchOver)    ///< The match is over; `value` is its `MatchOutcome`.

struct MatchEvent {
  MatchEventType type = MatchEventType::Message;
  Who who = Who::Player;
  int card = -1;
  /// The other card: of the same side for an exchange or an attachment, of the opponent for a hit or a strike-back.
  int other = -1;
  int value = 0;
  int health = 0;
  CardAbility ability = CardAbility::None;
  std::string_view text;  ///< A text code.

  // Decoration, which changes nothing in the match.
  float seconds = 0;
  float pitch = 1;
  float spin = 0;  ///< Degrees.
  float seed = 0;
  int clip = 0;
  Vec2 spot;
};

}  // namespace dunmere
