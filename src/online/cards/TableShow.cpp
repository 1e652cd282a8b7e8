/*
 * Turns a match's events into timed changes of `shown`, which the panel draws. Play appends events
 * to a queue, and a single PlayQueue routine takes them off in order, awaiting Show for each.
 * Inside Show, an awaited motion holds the queue up, while one started with `routines_.Run` goes
 * on beside the events that follow. Motions keep a card's side and deck index and look it up again
 * at each step, because the lines can change between frames. Sounds are chosen from the card's
 * kind and handed to the caller's `playSound_`.
 */
#include "online/cards/TableShow.h"

#include <algorithm>

#include "cards/CardRows.h"
#include "core/Math.h"
#include "engine/anim/Tween.h"

namespace dunmere {
namespace {

using enum MatchEventType;

constexpr float kMessageIn = 0.25f;
constexpr float kMessageHold = 1;
constexpr float kScoreHold = 2;
constexpr float kMessageAlpha = 1;
constexpr float kFlight = 0.25f;
constexpr float kEnemyHold = 1;  ///< The enemy's card is held up for the player to see.
constexpr float kHand = 0.35f;
constexpr float kThinkPulse = 0.5f;
constexpr float kHitPause = 0.25f;
constexpr float kAttackScale = 1.5f;
constexpr float kChipFall = 1;
// TableArt.cpp has a constant of the same name and value for drawing the chip's shake. The two
// must change together, or the sound no longer falls on the moment the chip is flung aside.
constexpr float kChipShake = 0.25f;
constexpr float kChipStarted = 1e-4f;  ///< A fall that has begun, even before its first frame.
constexpr float kExchange = 0.5f;
constexpr float kTrophyReveal = 2;  ///< The gold's glow and its fade.
constexpr float kTrophyFade = 0.5f;
constexpr float kShotPause = 0.1f;
// The steps times the step's size must make 1, so that a dying card's back goes from unseen to
// whole: 50 * 0.02 = 1. With 0.01 s after each step, the waits add up to 0.5 s.
constexpr int kDissolveSteps = 50;
constexpr float kDissolveStep = 0.02f;
constexpr float kDissolvePause = 0.01f;
// Taken off once a frame, not once a second, so a shake of 0.3 lasts about 30 frames whatever the
// frame rate.
constexpr float kShakeFall = 0.01f;
constexpr int kMaxHealthShown = 1000;

constexpr std::string_view kDrop = "cards/drop";
constexpr std::string_view kChip = "cards/chip";
constexpr std::string_view kChipLost = "cards/chip_lost";
constexpr std::string_view kShuffle = "cards/shuffle";
constexpr std::string_view kHandSound = "cards/hand";
constexpr std::string_view kHeal = "cards/heal";
constexpr std::string_view kRepair = "cards/repair";
constexpr std::string_view kTrophySound = "cards/trophy";
constexpr std::string_view kFlip = "cards/flip";
constexpr std::string_view kDeal = "cards/deal";
constexpr std::string_view kSwap = "cards/swap";
constexpr std::string_view kAttach = "cards/attach";
constexpr std::string_view kPassSound = "cards/pass";
constexpr std::string_view kThink = "cards/think";
constexpr std::string_view kZoom = "cards/zoom";
constexpr std::string_view kScoreSound = "cards/score";
constexpr std::string_view kRound = "cardgmrnd";

/// The sting that goes with a message of the round's or the match's end; none for the others.
std::string_view MessageSound(std::string_view text) {
  // An empty result is passed on to Sound, which plays nothing for it.
  if (text == kRound) return "cards/round";
  if (text == "cardgmwinrnd") return "cards/round_won";
  if (text == "cardgmlosernd") return "cards/round_lost";
  if (text == "cardgmwin") return "cards/match_won";
  if (text == "cardgmlose" || text == "cardgmdraw") return "cards/match_lost";
  return {};
}

// Automatic fire is read off the gun's count of targets: exactly 2 makes AttackSound play three
// shots instead of one.
bool IsAutomatic(const CardOptions& card) {
  return card.tp == CardType::Survivor && CardData::GunTargetsCount(card.tp, card.gn) == 2;
}

// Everything but a defence stands in the units' line. The result refers into `side`, so an
// insertion through it changes the table shown.
std::vector<ShownCard>& LineOf(ShownSide& side, const CardOptions& card) {
  return card.tp == CardType::Defend ? side.defences : side.units;
}

// Returns a reference, so the empty name for an empty list has to be static to outlive the call.
const std::string& Pick(const std::vector<std::string>& clips, int clip) {
  static const std::string kNone;
  return clips.empty() ? kNone : clips[RowNumber(clips, clip)];
}

}  // namespace

void TableShow::Play(Match::Events events) {
  // PlayQueue takes an event off before showing it, so an empty queue can still mean that the last
  // event is playing. Both the queue and the routine are checked: a second PlayQueue would show
  // two events at once. When one is running, its loop picks up the events added here.
  const bool idle = queue_.empty();
  queue_.insert(queue_.end(), events.begin(), events.end());
  if (idle && !playing_.IsRunning() && !queue_.empty()) playing_ = routines_.Run(PlayQueue());
}

void TableShow::Clear() {
  // Routines stop before the state is reset, because they write into it: the tween in Fly, for
  // one, dereferences `shown.flight`, which the reset leaves empty.
  routines_.StopAll();
  queue_.clear();
  dissolving_.clear();
  playing_ = {};
  shown = {};
}

// Gives null for a card not on the table, which callers check. The pointer is into a vector and
// holds only until that line gains or loses a card, so it must not be kept across a wait.
ShownCard* ShownTable::Find(Who who, int card) {
  ShownSide& shown = side(who);
  for (auto* line : {&shown.units, &shown.defences}) {
    const auto found = std::ranges::find(*line, card, &ShownCard::card);
    if (found != line->end()) return &*found;
  }
  return nullptr;
}

Routine TableShow::PlayQueue() {
  while (!queue_.empty()) {
    // Copied before the pop, which destroys the queue's own element. The queue may grow during the
    // wait below, and the loop then carries on with the new events.
    const MatchEvent event = queue_.front();
    queue_.pop_front();
    co_await Show(event);
  }
}

// The event is taken by value so that it lives in the coroutine through its waits. `side` stays
// valid too, as it refers to a member of `shown` and not to an element of a vector.
Routine TableShow::Show(MatchEvent event) {
  ShownSide& side = shown.side(event.who);
  switch (event.type) {
    case Deal:
      // Only the first card dealt finds the opening hand empty, so the shuffle is heard once,
      // ahead of the whole deal.
      if (shown.openingHand.empty()) {
        Sound(kShuffle);
        co_await Seconds(1.5f);
      }
      Sound(kDeal, event.pitch);
      co_await Fly(event, event.seconds);
      shown.openingHand.push_back(event.card);
      Drop(event.pitch);
      break;
    case Exchange:
      std::ranges::replace(shown.openingHand, event.card, event.other);  // in the given card's place
      Sound(kSwap, event.pitch);
      co_await Seconds(kExchange);
      Sound(kFlip, event.pitch);
      break;
    case ChipIn:
      co_await Seconds(event.seconds);
      // Counted after the wait, so the chip appears together with its sound.
      ++side.chips;
      if (event.who == Who::Player) Sound(kChip, event.pitch);
      break;
    case Message:
      if (event.text == kRound) shown.round = event.value;
      Sound(MessageSound(event.text));
      co_await ShowMessage(event.text, event.value);
      break;
    case TakeHand: side.hand.push_back(event.card); break;
    case Draw:
      co_await Fly(event, kFlight);
      side.hand.push_back(event.card);
      Drop();
      if (event.who == Who::Player) Sound(kFlip, event.pitch);
      break;
    case Think:
      shown.isThinking = true;
      Sound(kThink, event.pitch);
      // The event's value counts pulses: 3 keeps the enemy thinking for 1.5 s.
      co_await Seconds(kThinkPulse * static_cast<float>(event.value));
      shown.isThinking = false;
      break;
    case RaiseHand:
    case LowerHand:
      shown.isHandRaised = event.type == RaiseHand;
      Sound(kHandSound, event.pitch);
      co_await Seconds(kHand);
      break;
    case MatchEventType::Play:
    case Attach: {
      // The card leaves the hand before it flies, or it would be shown in both places.
      std::erase(side.hand, event.card);
      // The enemy's card is lifted up to be read before it goes down.
      if (event.who == Who::Enemy) Sound(kZoom, event.pitch);
      // The player's card takes 0.25 s; the enemy's takes 2 * 0.25 + 1 = 1.5 s, for the lift, the
      // hold and the way down.
      co_await Fly(event, event.who == Who::Enemy ? 2 * kFlight + kEnemyHold : kFlight);
      Sound(event.type == Attach ? kAttach : kDrop, event.pitch);
      if (event.type == Attach) {
        // Here `other` is the card that receives the ability and `value` the slot, 0 or 1; `at`
        // throws for another slot. The attached card itself joins no line.
        if (ShownCard* onto = shown.Find(event.who, event.other)) onto->abils.at(event.value) = event.ability;
        break;
      }
      const CardOptions& card = CardOf(event.who, event.card);
      std::vector<ShownCard>& line = LineOf(side, card);
      const TableCard dealt = OnTable(match_.side(event.who), event.card, cardData_);
      // The place is clamped to the line as shown: a value of 5 with two cards there puts the new
      // card at the end.
      line.insert(line.begin() + std::clamp(event.value, 0, Count(line)), {.card = event.card, .health = dealt.hl});
      break;
    }
    case Pass:
      side.passed = true;
      Sound(kPassSound, event.pitch);
      break;
    case Rise:
      // Looked up at every step, so a card that is no longer there is passed over. The attacker
      // stays enlarged until Settle brings it back.
      co_await Tween(kFlight, Ease::Linear, [this, event](float t) {
        if (ShownCard* attacker = shown.Find(event.who, event.card)) attacker->scale = Lerp(1.f, kAttackScale, t);
      });
      break;
    case Attack:
      // With a value of 0 there is neither a sound nor a pause.
      if (event.value > 0) {
        AttackSound(event);
        co_await Seconds(2 * kHitPause);
      }
      break;
    case Hit:
      // A blow that takes health below zero shows 0, and anything over 1000 shows 1000.
      if (ShownCard* hit = shown.Find(event.who, event.card))
        hit->health = std::clamp(event.health, 0, kMaxHealthShown);
      HitSound(event);
      // The punch is not awaited; it lasts 0.25 s, the same as the pause that follows.
      routines_.Run(Punch(event.who, event.card));
      co_await Seconds(kHitPause);
      break;
    case StrikeBack:
      StrikeBackSound(event);
      // For this event `seconds` carries the strength of the shake, not a time, and the queue does
      // not wait for the shake to end.
      if (event.seconds > 0) routines_.Run(ShakeTable(event.seconds));
      break;
    case Ability:
      // `value` is the slot of the ability used, which is emptied on the card.
      if (ShownCard* card = shown.Find(event.who, event.card)) card->abils.at(event.value) = CardAbility::None;
      AbilitySound(event);
      break;
    case Heal:
      if (ShownCard* card = shown.Find(event.who, event.card)) card->health = event.health;
      HealSound(event);
      routines_.Run(Punch(event.who, event.card));
      break;
    case Die:
      if (ShownCard* card = shown.Find(event.who, event.card)) {
        card->isDying = true;
        card->dissolve = 1;
      }
      Sound(cardData_.cardDieClip);
      // The handle is kept instead of awaited, so cards that die one after another dissolve
      // together and Bury can wait for them.
      dissolving_.push_back(routines_.Run(Dissolve(event.who, event.card)));
      break;
    case Bury:
      // The first burial waits for every dissolve under way and forgets them; burials right after
      // it go straight to their flight.
      for (const RoutineHandle& dissolving : dissolving_) co_await dissolving;
      dissolving_.clear();
      co_await Fly(event, kFlight);
      // The card is taken from its line only after its flight, and both lines are searched, so its
      // type is not needed.
      for (auto* line : {&side.defences, &side.units}) {
        std::erase_if(*line, [&event](const ShownCard& card) { return card.card == event.card; });
      }
      ++side.cemetery;
      Drop();
      break;
    case Settle:
      co_await Tween(kFlight, Ease::Linear, [this, event](float t) {
        if (ShownCard* attacker = shown.Find(event.who, event.card)) attacker->scale = Lerp(kAttackScale, 1.f, t);
      });
      Drop();
      co_await Seconds(kHitPause);
      break;
    case Score:
      shown.score = std::pair(event.value, event.health);
      Sound(kScoreSound);
      // The score stands for 2 * 0.25 + 2 = 2.5 s, as long as a message's rise and fade around a
      // longer hold.
      co_await Seconds(2 * kMessageIn + kScoreHold);
      shown.score.reset();
      break;
    case ChipLost: {
      // It shakes where it lies, sounds, and is flung off the table.
      bool isSounded = false;
      // The captured references stay good because Show's frame lives until the awaited tween ends.
      // The flag lets the sound play once, at the first step with `t` at 0.25 or more.
      co_await Tween(kChipFall, Ease::Linear, [this, &side, &isSounded, pitch = event.pitch](float t) {
        // Chips draws a falling chip only for a fall above 0, so even a first step at 0 has to
        // count as begun.
        side.chipFall = std::max(t, kChipStarted);
        if (isSounded || t < kChipShake) return;
        isSounded = true;
        Sound(kChipLost, pitch);
      });
      // Chips takes the last chip counted as the falling one, so the count drops only after the
      // fall. Nothing waits between these two lines, so no frame shows the next chip falling.
      --side.chips;
      side.chipFall = 0;
      break;
    }
    case ClearTable:
      // Both sides are cleared, whichever of them the event names.
      for (ShownSide* each : {&shown.player, &shown.enemy}) {
        each->defences.clear();
        each->units.clear();
        // A new round clears the passes; the match's end its cemeteries.
        if (event.value == 0) each->passed = false;
        if (event.value == 1) each->cemetery = 0;
      }
      break;
    case Trophy:
      shown.trophies.push_back(event.card);
      Sound(event.value == 0 ? kTrophySound : kFlip);
      // Trophies are counted from 0, and only the last one holds the queue, for the reveal.
      if (event.value == Match::kTrophies - 1) co_await Seconds(kTrophyReveal);
      break;
    case TrophyTaken:
      Sound(cardData_.cardDieClip);
      co_await Seconds(kTrophyFade);
      shown.takenTrophy = event.card;
      break;
    case MatchOver: shown.outcome = static_cast<MatchOutcome>(event.value); break;
  }
}

// There is room for one flight, which is enough because Show awaits each one before going on. The
// tween relies on `shown.flight` staying set until it ends.
Routine TableShow::Fly(MatchEvent event, float seconds) {
  shown.flight = Flight{.who = event.who, .card = event.card, .type = event.type};
  co_await Tween(seconds, Ease::Out, [this](float t) { shown.flight->progress = t; });
  shown.flight.reset();
}

Routine TableShow::ShowMessage(std::string_view text, int value) {
  shown.message = text;
  shown.messageValue = value;
  co_await Tween(kMessageIn, Ease::Out, [this](float t) { shown.messageAlpha = kMessageAlpha * t; });
  co_await Seconds(kMessageHold);
  co_await Tween(kMessageIn, Ease::In, [this](float t) { shown.messageAlpha = kMessageAlpha * (1 - t); });
  // Emptied at the end, as `shown` holds only a view of the text. The whole message takes 0.25 + 1
  // + 0.25 = 1.5 s.
  shown.message = {};
}

Routine TableShow::Dissolve(Who who, int card) {
  for (int step = 0; step < kDissolveSteps; ++step) {
    // The steps go on even when the card is not found, so a burial that awaits this routine still
    // gets its turn.
    if (ShownCard* dying = shown.Find(who, card)) dying->dissolve -= kDissolveStep;
    co_await Seconds(kDissolvePause);
  }
}

Routine TableShow::Punch(Who who, int card) {
  co_await Tween(kFlight, Ease::Punch, [this, who, card](float t) {
    if (ShownCard* punched = shown.Find(who, card)) punched->scale = 1 + 0.25f * t;
  });
}

Routine TableShow::ShakeTable(float intensity) {
  // A second routine would take its own 0.01 off each frame and end the shake twice as fast, so a
  // new shake is dropped while one lasts.
  if (shown.shake > 0) co_return;  // one shown.shake at a time
  shown.shake = intensity;
  while (shown.shake > 0) {
    co_await Frames{};
    shown.shake = std::max(0.f, shown.shake - kShakeFall);
  }
}

// Keeps its own copy of the name, since it runs on after its caller has returned. The shots fall
// at about 0, 0.1 and 0.2 s.
Routine TableShow::TripleShoot(std::string sound, float pitch) {
  for (int shot = 0; shot < 3; ++shot) {
    Sound(sound, pitch);
    co_await Seconds(kShotPause);
  }
}

// An empty name or an unset player is silence, so callers can pass on a clip without checking it.
void TableShow::Sound(std::string_view name, float pitch) const {
  if (!name.empty() && playSound_) playSound_(name, pitch);
}

void TableShow::Drop(float pitch) const { Sound(kDrop, pitch); }

void TableShow::AttackSound(const MatchEvent& event) {
  const CardOptions& card = CardOf(event.who, event.card);
  if (card.tp == CardType::Zombie) return Sound(Pick(cardData_.zombieAttacks, event.clip), event.pitch);
  // Melee weapons share the row of `CardGun::None`, so they sound alike. Zombies have returned
  // above and never reach the gun table.
  const GunCards& gun = RowOf(cardData_.gunCards, CardData::GunIsMelee(card.gn) ? CardGun::None : card.gn);
  if (!IsAutomatic(card)) return Sound(gun.shoot, event.pitch);
  routines_.Run(TripleShoot(gun.shoot, event.pitch));
}

// A defence sounds by its material, while any other card makes two sounds at once: the blow on the
// body and its voice.
void TableShow::HitSound(const MatchEvent& event) const {
  const CardOptions& card = CardOf(event.who, event.card);
  using enum CardDefend;
  switch (card.tp) {
    case CardType::Defend:
      switch (card.df) {
        case Mina:
        case MetalWall:
        case Turret: return Sound(cardData_.metalHit, event.pitch);
        case Provoloka:
        case ElectroWall: return Sound(cardData_.metallightHit, event.pitch);
        case WoodWall:
        case Koster: return Sound(cardData_.woodHit, event.pitch);
        case StoneWall:
        case ZhbWall: return Sound(cardData_.stoneHit, event.pitch);
        case None: return;
      }
      // Keeps a value outside the listed kinds from falling through to the zombie's sounds.
      return;
    case CardType::Zombie:
      Sound(Pick(cardData_.bodyHits, event.clip), event.pitch);
      return Sound(Pick(cardData_.zombieAttacks, event.clip), event.pitch);
    default: Sound(Pick(cardData_.bodyHits, event.clip), event.pitch); return Sound(cardData_.survHit, event.pitch);
  }
}

// The event's card is the defence that strikes back. Kinds not listed here are silent, though Show
// may still shake the table for them.
void TableShow::StrikeBackSound(const MatchEvent& event) {
  switch (CardOf(event.who, event.card).df) {
    case CardDefend::Mina: return Sound(cardData_.boomHit, event.pitch);
    case CardDefend::Provoloka: return Sound(cardData_.metallightHit, event.pitch);
    case CardDefend::ElectroWall: return Sound(cardData_.shockHit, event.pitch);
    case CardDefend::Koster: return Sound(cardData_.fireHit, event.pitch);
    case CardDefend::Turret:
      // A turret has no gun of its own to look up here, so it borrows this gun's shot.
      routines_.Run(TripleShoot(RowOf(cardData_.gunCards, CardGun::AK47).shoot, event.pitch));
      return;
    default: return;
  }
}

void TableShow::AbilitySound(const MatchEvent& event) const {
  switch (event.ability) {
    case CardAbility::Energy: return Sound(cardData_.drinkClip, event.pitch);
    case CardAbility::Bullets: return Sound(cardData_.reloadClip, event.pitch);
    case CardAbility::Brains: return Sound(cardData_.eatClip, event.pitch);
    case CardAbility::Armor: return Sound(cardData_.metalHit, event.pitch);
    default: return;  // a medkit or a repair sounds as the healing that follows
  }
}

void TableShow::HealSound(const MatchEvent& event) const {
  switch (CardOf(event.who, event.card).tp) {
    case CardType::Defend: return Sound(kRepair, event.pitch);
    case CardType::Zombie: return Sound(Pick(cardData_.zombieAttacks, event.clip), event.pitch);
    default: return Sound(kHeal, event.pitch);
  }
}

}  // namespace dunmere
