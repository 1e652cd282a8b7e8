/*
 * Fights out the units on the two lines and reports every step as an event, while changing both
 * sides in place. The turn loop takes a card from the front of its side's queue; that unit attacks
 * once or more, and every attack ends with the dead leaving their lines. Damage, strike-backs,
 * abilities and healing call one another: a hit leads to the death check, which may spend an
 * ability that heals the card instead. Targets are picked with random_, while pitches, clips and
 * spins come from decoration_, so a new sound effect should draw from the latter to leave the
 * course of a fight alone.
 */
#include "cards/Battle.h"

#include <algorithm>

#include "core/Math.h"
#include "core/Random.h"

namespace dunmere {
namespace {

constexpr int kMinHit = 1;
constexpr int kMaxHit = 100;
constexpr int kSpecBonus = 3;

bool IsUnit(CardType type) { return type == CardType::Survivor || type == CardType::Zombie; }

// The defences that hurt whoever hits them.
bool StrikesBack(CardDefend kind) {
  using enum CardDefend;
  return kind == Mina || kind == Provoloka || kind == ElectroWall || kind == Koster || kind == Turret;
}

// An index into the clips, from 0 to one below their count.
int SoundOf(const std::vector<std::string>& clips, Random& decoration) { return decoration.Range(0, Count(clips)); }

}  // namespace

void Battle::GAME_BattleProcess(Who first) {
  // A side that once has no unit to act is not asked again, which holds because nothing in a
  // battle adds turns. With three living units against one, and the three's side first, the order
  // is first, second, first, first.
  std::array<bool, 2> canAct{true, true};
  while (canAct[0] || canAct[1]) {
    for (const Who who : {first, OtherSide(first)}) {
      bool& can = canAct[ToIndex(who)];
      if (can) can = GAME_BattleCanTurn(who);
    }
  }
}

bool Battle::GAME_BattleCanTurn(Who who) {
  Side& side = Of(who);
  while (!side.turns.empty()) {
    const int card = side.turns.front();
    // Taken out before the attack, so a card gets one turn for being played, however many extra
    // attacks it makes in it.
    side.turns.erase(side.turns.begin());
    // A unit that died before its turn loses it.
    const TableCard* unit = FindUnit(who, card);
    // The pointer is null once the unit has been buried.
    if (unit && unit->hl >= 1) {
      GAME_BattleTurnProcess(who, card);
      return true;
    }
  }
  return false;
}

// The pointer goes straight into the line, so it holds only until a card is added to or erased
// from it.
TableCard* Battle::FindUnit(Who who, int card) {
  std::vector<TableCard>& units = Of(who).units;
  const auto found = std::ranges::find(units, card, &TableCard::card);
  return found == units.end() ? nullptr : &*found;
}

float Battle::Pitch() { return decoration_.Range(0.851f, 1.151f); }

void Battle::GAME_BattleTurnProcess(Who who, int card) {
  const Who foe = OtherSide(who);
  Side& self = Of(who);
  Side& opponent = Of(foe);
  bool again = true;
  // Each pass is one attack. The lines keep their cards until it is over, so that the pointers hold.
  while (again) {
    // There is a unit to find: the caller has just seen it alive, and a further pass needs it to
    // have at least 1 health, so it was not buried.
    TableCard& attacker = *FindUnit(who, card);
    const CardOptions& options = self.cards[card];
    const int count = CardData::GunTargetsCount(options.tp, options.gn);

    std::vector<TableCard*> targets;
    // With too few defences, each is hit once and random units fill the rest, perhaps the same one
    // twice. Three targets against two defences and four units make both defences and one unit.
    if (count > Count(opponent.defences)) {
      for (TableCard& defence : opponent.defences) targets.push_back(&defence);
      while (Count(targets) < count && !opponent.units.empty()) targets.push_back(&random_.Pick(opponent.units));
    } else {
      // Enough defences shield the units wholly. The picks are independent, so one defence may be
      // hit several times while another is spared.
      for (int i = 0; i < count; ++i) targets.push_back(&random_.Pick(opponent.defences));
    }

    Emit({.type = MatchEventType::Rise, .who = who, .card = card});
    int damage = attacker.dm;
    if (options.tp == CardType::Survivor) {
      const auto needsHealing = [](const TableCard& t) { return t.hl < t.baseHealth; };
      switch (options.sp) {
        case CardSpec::Mechanic:
          // The first hurt defence in line order, not the worst hurt, gets back its full health.
          if (const auto hurt = std::ranges::find_if(self.defences, needsHealing); hurt != self.defences.end()) {
            GAME_HealCard(who, *hurt);
          }
          break;
        case CardSpec::Medic:
          // The medic stands in this line too, so he may be the one healed.
          if (const auto hurt = std::ranges::find_if(self.units, needsHealing); hurt != self.units.end()) {
            GAME_HealCard(who, *hurt);
          }
          break;
        case CardSpec::Sniper: damage += CardData::GunIsRifle(options.gn) ? kSpecBonus : 0; break;
        case CardSpec::Strong: damage += CardData::GunIsMelee(options.gn) ? kSpecBonus : 0; break;
        case CardSpec::None:
        case CardSpec::Shuler: break;
      }
    }

    // The specialists' healing shows before the blow.
    Emit({.type = MatchEventType::Attack,
          .who = who,
          .card = card,
          .value = Count(targets),
          .pitch = Pitch(),
          .clip = SoundOf(cardData_.zombieAttacks, decoration_)});
    // Split by the gun's count even when fewer cards stood to be hit.
    const int hit = std::clamp(damage / count, kMinHit, kMaxHit);
    // Each entry is a full share of the damage: 7 over three targets is 2 each, and 2 over three
    // would be 0 but is raised to 1. A card listed twice is hit twice.
    for (TableCard* target : targets) {
      // One already below 0 gives way to the first that is not; one at exactly 0 takes the hit for nothing.
      if (target->hl < 0) {
        const auto standing = [](const TableCard& t) { return t.hl >= 0; };
        const auto defence = std::ranges::find_if(opponent.defences, standing);
        const auto unit = std::ranges::find_if(opponent.units, standing);
        target = defence != opponent.defences.end() ? &*defence : unit != opponent.units.end() ? &*unit : nullptr;
        // Everything on the other side is below 0, so this hit is dropped.
        if (!target) continue;
      }
      // The attacker lands every hit, even once a strike-back has killed it.
      GAME_TakeDamage(foe, *target, hit, &attacker);
    }
    if (attacker.hl >= 1) Emit({.type = MatchEventType::Settle, .who = who, .card = card});

    // An extra attack is used up even by an attacker that died or had nothing to hit.
    bool extra = false;
    if (options.tp == CardType::Survivor) {
      extra =
          GAME_HaveAbility(who, attacker, CardAbility::Bullets) || GAME_HaveAbility(who, attacker, CardAbility::Energy);
    } else if (options.tp == CardType::Zombie) {
      extra = GAME_HaveAbility(who, attacker, CardAbility::Brains);
    }
    // Read before the burial, which may erase the attacker from its line and leave the reference
    // dangling.
    again = extra && attacker.hl >= 1;
    BuryTheDead();
  }
}

void Battle::GAME_TakeDamage(Who who, TableCard& card, int damage, TableCard* damagingCard) {
  // Armor swallows the whole hit, whatever its size, and is spent by it. The attacker is then not
  // struck back either.
  if (GAME_HaveAbility(who, card, CardAbility::Armor)) return;
  if (card.hl < 1) {
    CheckCardDie(who, card);
    return;
  }
  // Health may fall below 0 and is not held at 0: the attack loop tells a card below 0 from one at
  // exactly 0. The event below shows this value, before any rescue.
  card.hl -= damage;
  Emit({.type = MatchEventType::Hit,
        .who = who,
        .card = card.card,
        .other = damagingCard ? damagingCard->card : -1,
        .value = damage,
        .health = card.hl,
        .pitch = Pitch(),
        .clip = SoundOf(cardData_.bodyHits, decoration_)});
  CardOptions& options = Of(who).cards[card.card];
  // An attacker at exactly 0 is still struck, one below 0 is not. The defence's own health does
  // not matter here, so it answers even the blow that destroys it.
  if (options.tp == CardType::Defend && StrikesBack(options.df) && damagingCard && damagingCard->hl >= 0) {
    const bool isMine = options.df == CardDefend::Mina;
    Emit({.type = MatchEventType::StrikeBack,
          .who = who,
          .card = card.card,
          .other = damagingCard->card,
          .seconds = isMine ? decoration_.Range(0.11f, 0.21f) : 0,
          .pitch = Pitch()});
    // The null attacker ends the exchange, as a strike-back cannot be answered by another. The
    // blow is at least 1 even for a defence without damage.
    GAME_TakeDamage(OtherSide(who), *damagingCard, std::clamp(card.dm, kMinHit, kMaxHit), nullptr);
    // A turret fires a rifle that it keeps for the match.
    if (options.df == CardDefend::Turret) options.gn = CardGun::AK47;
  }
  // Comes after the strike-back, so the events show the answer before the death or the rescue.
  CheckCardDie(who, card);
}

// Asking spends: the first matching slot is emptied and true returned, so call it only when the
// ability is to be used now.
bool Battle::GAME_HaveAbility(Who who, TableCard& card, CardAbility someAbility) {
  const bool melee = CardData::GunIsMelee(Of(who).cards[card.card].gn);
  for (int slot = 0; slot < Count(card.abils); ++slot) {
    if (card.abils[slot] != someAbility) continue;
    // Bullets need a gun that is not melee, and energy a melee one; otherwise the ability stays in
    // its slot unspent.
    if ((someAbility == CardAbility::Bullets && melee) || (someAbility == CardAbility::Energy && !melee)) continue;
    card.abils[slot] = CardAbility::None;
    Emit({.type = MatchEventType::Ability,
          .who = who,
          .card = card.card,
          .value = slot,
          .ability = someAbility,
          .pitch = Pitch()});
    // The rescue heals right here, so the death check needs only the answer.
    if (someAbility == CardAbility::Medkit || someAbility == CardAbility::Repair) GAME_HealCard(who, card);
    return true;
  }
  return false;
}

void Battle::GAME_HealCard(Who who, TableCard& card) {
  card.hl = card.baseHealth;
  Emit({.type = MatchEventType::Heal,
        .who = who,
        .card = card.card,
        .health = card.hl,
        .pitch = Pitch(),
        .clip = SoundOf(cardData_.zombieAttacks, decoration_)});
}

void Battle::CheckCardDie(Who who, TableCard& card) {
  // A dead card can be hit again within the same attack; the flag keeps it from dying twice or
  // spending a rescue afterwards.
  if (card.hl >= 1 || card.isDead) return;
  const CardType type = Of(who).cards[card.card].tp;
  const CardAbility rescue = type == CardType::Defend ? CardAbility::Repair : CardAbility::Medkit;
  // A rescued card is back at full health and keeps its place in the line.
  if ((IsUnit(type) || type == CardType::Defend) && GAME_HaveAbility(who, card, rescue)) return;
  card.isDead = true;
  Emit({.type = MatchEventType::Die, .who = who, .card = card.card, .seed = decoration_.Range(0.01f, 0.99f)});
}

// Run between attacks only, since erasing moves the cards that the attack's pointers name. The
// events go out first, while the cards are still there.
void Battle::BuryTheDead() {
  for (const Who who : {Who::Player, Who::Enemy}) {
    Side& side = Of(who);
    for (auto* line : {&side.defences, &side.units}) {
      for (const TableCard& card : *line) {
        if (!card.isDead) continue;
        ++side.cemetery;
        Emit({.type = MatchEventType::Bury,
              .who = who,
              .card = card.card,
              .spin = decoration_.Range(-15.01f, 15.01f),
              .spot = decoration_.InsideUnitSphere() * 15.f});
      }
      std::erase_if(*line, [](const TableCard& card) { return card.isDead; });
    }
  }
}

}  // namespace dunmere
