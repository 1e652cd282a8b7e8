#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cards/Match.h"
#include "engine/routine/Routines.h"

namespace dunmere {

/// A fighting card as the table shows it.
struct ShownCard {
  int card = -1;  ///< Its place in its side's deck.
  int health = 0;
  std::array<CardAbility, 2> abils{CardAbility::None, CardAbility::None};
  float scale = 1;     ///< Up to 1.5 while it attacks.
  float dissolve = 0;  ///< Of its back while it dies: 1 is not seen yet, 0 whole.
  bool isDying = false;
};

struct ShownSide {
  std::vector<int> hand;  ///< The player's faces; the enemy's backs.
  std::vector<ShownCard> defences;
  std::vector<ShownCard> units;
  int cemetery = 0;
  int chips = 0;
  float chipFall = 0;  ///< The last chip's way off the table, from 0 to 1, while it is being lost.
  bool passed = false;
};

/// A card on its way across the table, from its hand, its pile or its line, to where the event sends it.
struct Flight {
  Who who = Who::Player;
  int card = -1;
  MatchEventType type = MatchEventType::Deal;
  float progress = 0;
};

/// All that the table shows, for its panel to draw.
struct ShownTable {
  ShownSide& side(Who who) { return who == Who::Player ? player : enemy; }
  ShownCard* Find(Who who, int card);

  ShownSide player;
  ShownSide enemy;
  std::vector<int> openingHand;
  std::optional<Flight> flight;
  std::string_view message;  ///< A text code, shown while `messageAlpha` is above 0.
  int messageValue = 0;
  float messageAlpha = 0;
  std::optional<std::pair<int, int>> score;  ///< The player's and the enemy's, while shown.
  int round = 0;                             ///< As last announced.
  bool isHandRaised = false;
  bool isThinking = false;
  float shake = 0;  ///< How far the table shakes, falling by 0.01 a frame.
  std::vector<int> trophies;
  std::optional<int> takenTrophy;
  std::optional<MatchOutcome> outcome;  ///< Once the match is over.
};

/// Plays what a match did, one event after another, at the table's pace: cards fly, flip, punch and dissolve,
/// messages rise and fade, chips drop. The table takes the player's input only once everything queued is shown.
/// Its waits count its own motions alone, so nothing that moves elsewhere on the screen can hold a match up.
class TableShow {
 public:
  /// Plays a sound by name at a pitch.
  using PlaySound = std::function<void(std::string_view name, float pitch)>;

  TableShow(const Time& time, const Match& match, const CardData& cardData, PlaySound playSound)
      : match_(match), cardData_(cardData), playSound_(std::move(playSound)), routines_(time) {}

  /// What a command returned, to be shown after what is queued already.
  void Play(Match::Events events);
  /// Drops everything, for a new match.
  void Clear();
  /// Once a frame.
  void Update() { routines_.Update(); }
  bool TakesInput() const { return queue_.empty() && !playing_.IsRunning(); }

  ShownTable shown;

 private:
  Routine PlayQueue();
  Routine Show(MatchEvent event);
  Routine Fly(MatchEvent event, float seconds);
  Routine ShowMessage(std::string_view text, int value);
  Routine Dissolve(Who who, int card);
  Routine Punch(Who who, int card);
  Routine ShakeTable(float intensity);
  Routine TripleShoot(std::string sound, float pitch);

  void Sound(std::string_view name, float pitch = 1) const;
  void Drop(float pitch = 1) const;
  void AttackSound(const MatchEvent& event);
  void HitSound(const MatchEvent& event) const;
  void StrikeBackSound(const MatchEvent& event);
  void AbilitySound(const MatchEvent& event) const;
  void HealSound(const MatchEvent& event) const;
  const CardOptions& CardOf(Who who, int card) const { return match_.side(who).cards[card]; }

  const Match& match_;
  const CardData& cardData_;
  PlaySound playSound_;
  Routines routines_;
  std::deque<MatchEvent> queue_;
  RoutineHandle playing_;
  std::vector<RoutineHandle> dissolving_;
};

}  // namespace dunmere
