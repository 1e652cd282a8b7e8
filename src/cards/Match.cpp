/*
 * Runs a match from the deal to the outcome as a set of calls that each check the phase, change
 * both sides and hand back the events to show. A player's call also plays the enemy's answer, and
 * when both sides have passed it goes on through the battle, the scoring and the opening of the
 * next round before it returns. Hands, piles and table cards hold numbers that index the side's
 * own cards list, so a number means nothing without its side. Choices that affect play use
 * random_, while decoration_ serves the looks and must be set before a helper that draws from it
 * runs.
 */
#include "cards/Match.h"

#include <algorithm>
#include <limits>
#include <numeric>

#include "cards/Battle.h"
#include "core/Math.h"

namespace dunmere {
namespace {

// What a side needs at least: one hand and one pile, dealt without overlap.
constexpr int kDeckCards = Match::kHandSize + Match::kPileSize;
constexpr float kCoin = 0.5f;
constexpr float kMaxSpin = 5.01f;

// Added up in 64 bits and then held between 0 and the largest int, so huge health values cannot
// wrap round. Units with 4 and 7 give 11, an empty line gives 0.
int UnitHealth(const Side& side) {
  std::int64_t sum = 0;
  for (const TableCard& card : side.units) sum += card.hl;
  return static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max()));
}

float EffectPitch(Random& decoration) { return decoration.Range(0.851f, 1.151f); }

}  // namespace

// ---- Opening

Match::Events Match::OpenGame(std::span<const CardOptions> deck, MatchOptions options, Random& decoration) {
  // Nothing of the last match stays: its selection, its table, its outcome. The generator goes on.
  const Random random = random_;
  *this = Match(*cardData_, 0);
  random_ = random;
  // Kept as a pointer for the private helpers, so the generator must live at least until the call
  // that passed it returns.
  decoration_ = &decoration;
  options_ = options;
  // A refused deck yields no events; the phase is the only sign of it.
  if (!CardData::CardPackIsGood(deck)) {
    phase_ = MatchPhase::DeckRefused;
    return {};
  }
  // Only the four types that a deck holds; anything else, which a forged record alone could hold, is not dealt.
  for (const CardOptions& card : deck) {
    if (ToIndex(card.tp) <= ToIndex(CardType::Additional)) player_.cards.push_back(card);
  }
  // Outside training the enemy's deck is made from the player's, so the player's cards have to be
  // filled in first.
  enemy_.cards = options.isTraining ? CardData::DefaultCardsPack(random_)
                                    : CardData::EnemyCardsPack(player_.cards, *cardData_, random_);

  std::vector<int> order(kDeckCards);
  std::iota(order.begin(), order.end(), 0);
  for (Side* side : {&player_, &enemy_}) {
    // The second side reshuffles the first one's order, which is still every number once, so no
    // card is dealt twice within a side.
    ShuffleInts(order);
    side->hand.assign(order.begin(), order.begin() + kHandSize);
    side->pile.assign(order.begin() + kHandSize, order.end());
  }
  for (const int card : player_.hand) {
    Emit({.type = MatchEventType::Deal,
          .card = card,
          .seconds = decoration.Range(0.151f, 0.351f),
          .pitch = decoration.Range(1.75f, 2.51f)});
  }
  phase_ = MatchPhase::OpeningHand;
  // Moving the list out leaves events_ empty, so the next call starts with none of these.
  return std::move(events_);
}

Match::Events Match::GAME_ChangeStartCard(int card, Random& decoration) {
  // The argument is a card number, not a position in the hand.
  const auto given = std::ranges::find(player_.hand, card);
  if (phase_ != MatchPhase::OpeningHand || changesLeft() <= 0 || given == player_.hand.end()) return {};
  decoration_ = &decoration;
  ++gamestartChangesCount_;
  const int position = static_cast<int>(given - player_.hand.begin());
  player_.hand.erase(given);
  player_.pile.push_back(card);
  // The card just given back is last, and never drawn again at once.
  const int drawn = random_.Range(0, Count(player_.pile) - 1);
  // The replacement goes to the end of the hand, while the event below carries the place that the
  // old card left. With five cards in the pile, indices 0 to 3 can be drawn and 4 is the card just
  // returned.
  player_.hand.push_back(player_.pile[drawn]);
  player_.pile.erase(player_.pile.begin() + drawn);
  Emit({.type = MatchEventType::Exchange, .card = card, .other = player_.hand.back(), .value = position});
  return std::move(events_);
}

Match::Events Match::GAME_StartGame(Random& decoration) {
  if (phase_ != MatchPhase::OpeningHand) return {};
  decoration_ = &decoration;
  for (const Who who : {Who::Player, Who::Enemy}) {
    for (int chip = 0; chip < kChips; ++chip) {
      // Chip 0 takes 0.26 to 0.51 seconds and chip 1 takes 0.52 to 0.76, so the ranges do not
      // overlap and the chips land in order.
      const float slowest = 0.25f * static_cast<float>(chip) + 0.51f;
      Emit({.type = MatchEventType::ChipIn,
            .who = who,
            .value = chip,
            .seconds = decoration.Range(0.26f * static_cast<float>(chip + 1), slowest),
            .pitch = EffectPitch(decoration),
            .spin = decoration.Range(0.f, 360.f)});
    }
  }
  Message("cardgmrnd", gameRound_);
  // The only coin of the match that sets the order of the battles, in every round.
  playerFirstTurn_ = random_.Value() <= kCoin;
  Message(playerFirstTurn_ ? "cardgmplturnfrst" : "cardgmenturnfrst");
  for (const Who who : {Who::Enemy, Who::Player}) {
    for (const int card : side(who).hand) {
      Emit({.type = MatchEventType::TakeHand,
            .who = who,
            .card = card,
            .spin = who == Who::Enemy ? decoration.Range(-kMaxSpin, kMaxSpin) : 0});
    }
  }
  // Either branch leaves the phase at the player's turn or further on, so this call cannot be
  // repeated.
  if (playerFirstTurn_) {
    RaisePlayerHand();
  } else {
    GAME_EnemyTurn();
  }
  return std::move(events_);
}

// ---- Card play

bool Match::CanPlay(int position) const {
  if (phase_ != MatchPhase::PlayerTurn || position < 0 || position >= Count(player_.hand)) return false;
  // An additional card needs something to be attached to; the others can be played onto an empty
  // table.
  return player_.cards[player_.hand[position]].tp != CardType::Additional || !Targets(position).empty();
}

std::vector<int> Match::Targets(int position) const {
  std::vector<int> targets;
  if (position < 0 || position >= Count(player_.hand)) return targets;
  const CardOptions& card = player_.cards[player_.hand[position]];
  if (card.tp != CardType::Additional) return targets;
  // Repair is for defences, and the other abilities are for units.
  const auto& line = card.ab == CardAbility::Repair ? player_.defences : player_.units;
  for (const TableCard& target : line) {
    // The result holds card numbers, which stay right when the line shifts.
    if (CardData::CanAddAdditional(card.ab, player_.cards[target.card])) targets.push_back(target.card);
  }
  return targets;
}

Match::Events Match::GAME_PlayerTurn(int position, int target, Random& decoration) {
  if (!CanPlay(position)) return {};
  const bool isAdditional = player_.cards[player_.hand[position]].tp == CardType::Additional;
  // Checked again here, since the target comes from outside and PlayCard follows it without a
  // check. For other cards the target is ignored.
  if (isAdditional && std::ranges::count(Targets(position), target) == 0) return {};
  decoration_ = &decoration;
  Emit({.type = MatchEventType::LowerHand, .pitch = EffectPitch(decoration)});
  PlayCard(Who::Player, position, isAdditional ? target : -1);
  // After the enemy's pass the player goes on alone, card after card, until he passes too.
  if (enemy_.passed) {
    RaisePlayerHand();
  } else {
    Message("cardgmenturn");
    GAME_EnemyTurn();
  }
  return std::move(events_);
}

Match::Events Match::GAME_PlayerPass(Random& decoration) {
  if (phase_ != MatchPhase::PlayerTurn) return {};
  decoration_ = &decoration;
  Emit({.type = MatchEventType::LowerHand, .pitch = EffectPitch(decoration)});
  player_.passed = true;
  Emit({.type = MatchEventType::Pass, .who = Who::Player});
  // The second pass starts the battle; after a first one the enemy plays on until it passes.
  if (enemy_.passed) {
    GAME_BattleProcess();
  } else {
    GAME_EnemyTurn();
  }
  return std::move(events_);
}

void Match::PlayCard(Who who, int position, int target) {
  Side& side = Of(who);
  // Remembered as a number, because a draw further down changes the hand before the card leaves
  // it.
  const int played = side.hand[position];
  const CardOptions& card = side.cards[played];
  // Which of the enemy's backs leaves its hand.
  const int back = who == Who::Enemy ? decoration_->Range(0, Count(side.hand)) : 0;
  if (card.tp == CardType::Additional) {
    // The target has to be on this side's table, as the callers' choices ensure for the player
    // through Targets.
    TableCard& onto = *Find(who, target);
    // A card whose two slots are full has its second one replaced.
    const int slot = onto.abils[0] == CardAbility::None ? 0 : 1;
    onto.abils[slot] = card.ab;
    Emit({.type = MatchEventType::Attach,
          .who = who,
          .card = played,
          .other = target,
          .value = slot,
          .ability = card.ab,
          .clip = back});
  } else {
    std::vector<TableCard>& line = card.tp == CardType::Defend ? side.defences : side.units;
    // The line is counted with the new card in it, so the place is always within the line or at
    // its end.
    const int place = MiddleOf(Count(line) + 1);
    line.insert(line.begin() + place, OnTable(side, played, *cardData_));
    Emit({.type = MatchEventType::Play, .who = who, .card = played, .value = place, .clip = back});
    // Battle order follows the order of play, not the place in the line. Defences get no turn.
    if (card.tp == CardType::Survivor || card.tp == CardType::Zombie) side.turns.push_back(played);
    if (card.tp == CardType::Survivor && card.sp == CardSpec::Shuler) DrawCard(who);
  }
  // Sought by number, which occurs once in a side's hand. The card drawn above joins while the
  // played one is still there.
  side.hand.erase(std::ranges::find(side.hand, played));
}

// Goes round again only when the player has passed; otherwise one card ends the enemy's turn. A
// pass leaves at once, because by then the battle and even a new round may already have been
// played.
void Match::GAME_EnemyTurn() {
  while (true) {
    // A value from 1 to 3, drawn from the decoration and without effect on the move.
    Emit({.type = MatchEventType::Think, .who = Who::Enemy, .value = decoration_->Range(1, 4)});
    const MatchMove move = ChooseMove(Who::Enemy, random_);
    if (move.pass) {
      Message("cardgmendraw");
      GAME_EnemyPass();
      return;
    }
    PlayCard(Who::Enemy, move.hand, move.target);
    if (!player_.passed) {
      Message("cardgmplturn");
      RaisePlayerHand();
      return;
    }
  }
}

void Match::GAME_EnemyPass() {
  enemy_.passed = true;
  Emit({.type = MatchEventType::Pass, .who = Who::Enemy});
  if (player_.passed) {
    GAME_BattleProcess();
  } else {
    RaisePlayerHand();
  }
}

// Opens the player's turn: this phase is what lets his calls through.
void Match::RaisePlayerHand() {
  Emit({.type = MatchEventType::RaiseHand, .pitch = EffectPitch(*decoration_)});
  phase_ = MatchPhase::PlayerTurn;
}

void Match::DrawCard(Who who) {
  Side& side = Of(who);
  // A valid deck never runs out: three rounds and six specialists take at most twelve.
  if (side.pile.empty()) return;
  // Any card of the pile may come, not the top one, so the order of the pile carries no meaning.
  const int drawn = random_.Range(0, Count(side.pile));
  side.hand.push_back(side.pile[drawn]);
  side.pile.erase(side.pile.begin() + drawn);
  Emit({.type = MatchEventType::Draw,
        .who = who,
        .card = side.hand.back(),
        .spin = who == Who::Enemy ? decoration_->Range(-kMaxSpin, kMaxSpin) : 0});
}

// ---- The battle and the round's end

void Match::GAME_BattleProcess() {
  // The battle works on the same sides and adds to the same event list, so its events follow the
  // pass that started it.
  Battle(player_, enemy_, *cardData_, random_, *decoration_, events_)
      .GAME_BattleProcess(playerFirstTurn_ ? Who::Player : Who::Enemy);
  GAME_CheckWinner();
}

TableCard* Match::Find(Who who, int card) {
  Side& side = Of(who);
  // Both lines belong to one side, where a number names one card. The pointer holds until the line
  // changes.
  for (auto* line : {&side.units, &side.defences}) {
    const auto found = std::ranges::find(*line, card, &TableCard::card);
    if (found != line->end()) return &*found;
  }
  return nullptr;
}

// Only surviving units count; defences add nothing to the score.
void Match::GAME_CheckWinner() {
  player_.score = UnitHealth(player_);
  enemy_.score = UnitHealth(enemy_);
  // One event carries both scores: the player's in value, the enemy's in health.
  Emit({.type = MatchEventType::Score, .value = player_.score, .health = enemy_.score});
  // The index names the loser: 0 the player, 1 the enemy, 2 both. Scores of 5 to 3 give 1, and 4
  // to 4 gives 2.
  GAME_LoseChip(player_.score == enemy_.score ? 2 : enemy_.score < player_.score ? 1 : 0);
}

void Match::GAME_LoseChip(int loserIndex) {
  // Written as "not the other one", so that 2 makes both true.
  const bool playerLoses = loserIndex != 1;
  const bool enemyLoses = loserIndex != 0;
  for (const Who who : {Who::Player, Who::Enemy}) {
    Side& side = Of(who);
    if (!(who == Who::Player ? playerLoses : enemyLoses)) continue;
    // Chip 1 goes first, then the last one, chip 0.
    --side.chips;
    // The count after the loss is also the number of the chip: from 2 chips down to 1, chip 1
    // goes.
    Emit({.type = MatchEventType::ChipLost, .who = who, .value = side.chips, .pitch = EffectPitch(*decoration_)});
  }
  const bool playerOut = player_.chips <= 0;
  const bool enemyOut = enemy_.chips <= 0;
  if (loserIndex == 2) Message("cardgmdrawrnd");
  // Tested before the single cases: a drawn round with one chip left on each side ends the match
  // as a draw, not as a loss.
  if (playerOut && enemyOut) {
    outcome_ = MatchOutcome::Drawn;
    Message("cardgmdraw");
  } else if (playerOut) {
    outcome_ = MatchOutcome::Lost;
    Message("cardgmlose");
  } else if (enemyOut) {
    outcome_ = MatchOutcome::Won;
    Message("cardgmwin");
  } else {
    GAME_RoundFinished(loserIndex);
    return;
  }
  // Reached only with a decided outcome, as a match that goes on has returned above.
  GAME_Finished(outcome_ == MatchOutcome::Won);
}

void Match::GAME_RoundFinished(int loserIndex) {
  if (loserIndex == 1) Message("cardgmwinrnd");
  if (loserIndex == 0) Message("cardgmlosernd");
  ++gameRound_;
  // Hands, piles, chips and the cemetery count carry over into the next round.
  for (Side* side : {&player_, &enemy_}) {
    side->passed = false;
    side->score = 0;
    side->defences.clear();
    side->units.clear();
    side->turns.clear();
  }
  Emit({.type = MatchEventType::ClearTable});
  // Drawn after the table is cleared and before anyone may act. A side whose pile is empty simply
  // gets fewer cards.
  for (const Who who : {Who::Player, Who::Enemy}) {
    for (int i = 0; i < kRoundDraws; ++i) DrawCard(who);
  }
  Message("cardgmrnd", gameRound_);
  // The loser starts; after a draw, a coin. The battles keep the first round's order.
  const bool playerStarts = loserIndex == 2 ? random_.Value() <= kCoin : loserIndex == 0;
  Message(playerStarts ? "cardgmplturnfrst" : "cardgmenturnfrst");
  if (playerStarts) {
    RaisePlayerHand();
  } else {
    // The enemy's opening move runs inside this same call, so the caller receives it together with
    // the end of the last round.
    Emit({.type = MatchEventType::LowerHand, .pitch = EffectPitch(*decoration_)});
    GAME_EnemyTurn();
  }
}

void Match::GAME_Finished(bool playerWinner) {
  for (Side* side : {&player_, &enemy_}) {
    side->defences.clear();
    side->units.clear();
    side->cemetery = 0;
  }
  Emit({.type = MatchEventType::ClearTable, .value = 1});
  // Trophies are offered only for a raid that the player won; any other match ends here.
  if (!(options_.inRaid && playerWinner)) {
    phase_ = MatchPhase::Over;
    Emit({.type = MatchEventType::MatchOver, .value = ToIndex(outcome_)});
    return;
  }
  // Numbers of the enemy's cards, of which there must be at least kTrophies. Shuffling them first
  // makes the trophies differ from one another.
  std::vector<int> order(Count(enemy_.cards));
  std::iota(order.begin(), order.end(), 0);
  ShuffleInts(order);
  trophies_.assign(order.begin(), order.begin() + kTrophies);
  for (int position = 0; position < kTrophies; ++position) {
    Emit({.type = MatchEventType::Trophy, .who = Who::Enemy, .card = trophies_[position], .value = position});
  }
  // MatchOver is held back until a trophy is taken or the match is closed.
  phase_ = MatchPhase::Trophy;
}

Match::Events Match::GAME_CloseTrophies(int position) {
  // The position counts among the offered trophies. The change of phase below makes a second
  // choice impossible.
  if (phase_ != MatchPhase::Trophy || position < 0 || position >= Count(trophies_)) return {};
  takenTrophy_ = trophies_[position];
  Emit({.type = MatchEventType::TrophyTaken, .who = Who::Enemy, .card = takenTrophy_});
  phase_ = MatchPhase::Over;
  Emit({.type = MatchEventType::MatchOver, .value = ToIndex(outcome_)});
  return std::move(events_);
}

Match::Events Match::CloseGame() {
  const MatchPhase phase = phase_;
  if (phase == MatchPhase::Closed) return {};
  // Set before the early return, so every later call finds the match closed and reports nothing.
  phase_ = MatchPhase::Closed;
  // A match still being played is lost; one decided keeps its outcome, without a trophy.
  if (phase == MatchPhase::DeckRefused || phase == MatchPhase::Over) return {};
  // This includes leaving at the opening hand. A raid closed while its trophies are on offer is
  // already won and still gets its MatchOver here.
  if (outcome_ == MatchOutcome::Undecided) outcome_ = MatchOutcome::Lost;
  Emit({.type = MatchEventType::MatchOver, .value = ToIndex(outcome_)});
  return std::move(events_);
}

// ---- Services

void Match::Message(std::string_view text, int value) {
  Emit({.type = MatchEventType::Message, .value = value, .text = text});
}

void Match::ShuffleInts(std::vector<int>& values) {
  // Each place swaps with itself or a later one, which leaves every number in the list exactly
  // once. For three values the picks come from 0 to 2, then 1 to 2, then 2 alone.
  for (int i = 0; i < Count(values); ++i) std::swap(values[i], values[random_.Range(i, Count(values))]);
}

}  // namespace dunmere
