/*
 * Turns the home from day to night and back, and closes a run with its score. Nightfall is the
 * centre: it feeds everyone, stops if the player dies, and only then lets a newcomer in and sets
 * up the night's actions. SettleOuting brings a raid's people, guns and stock back into the home
 * record. Everything works directly on the record, with deaths and arrivals also noted in
 * NightOutcome.
 */
#include "classic/rules/HomeRules.h"

#include <algorithm>

#include "classic/rules/ClassicGunRules.h"
#include "core/Math.h"
#include "data/classic/Helpers.h"
#include "data/records/Limits.h"

namespace dunmere::classic {
namespace {

constexpr int kFirstDayWave = 4;
constexpr int kWavePerDay = 5;
constexpr float kZombieHealthPerDay = 10;
constexpr float kZombieBaseHealth = 50;
constexpr int kAchievementDay = 30;
constexpr int kPersonHealth = 100;

bool AnyoneOut(const KVMRXML& record) {
  return record.player.inRaid || std::ranges::any_of(record.people, &People::inRaid);
}

/// Takes a random survivor; false when none is left, for then it is the player who dies.
bool TakeSurvivor(KVMRXML& record, Random& random, const char* cause, NightOutcome& outcome) {
  if (record.people.empty()) return false;
  const int index = random.Range(0, Count(record.people));
  const People& person = record.people[index];
  // The notice and the freeing of the gun come before the erase, because person refers to the
  // element that is about to go.
  outcome.deaths.push_back({person.Name.value_or(""), person.Head, cause});
  record.dead += 1;
  if (Guns* gun = GunOf(record, person.ID)) gun->Owner.clear();
  record.people.erase(record.people.begin() + index);
  return true;
}

bool Draws(Random& random) { return random.Range(0, 2) == 1; }

}  // namespace

// Day 1 is a gentler special case with 4 zombies; after that the count is five a day, so day 3
// brings 15 with 80 health each.
Wave Wave::Of(int day) {
  return {day == 1 ? kFirstDayWave : kWavePerDay * day,
          kZombieHealthPerDay * static_cast<float>(day) + kZombieBaseHealth};
}

void SettleOuting(KVMRXML& record) {
  // Guns marked as left on the raid come home unowned if anyone is still out to carry them;
  // otherwise they are lost. This must be read before the inRaid flags are cleared below.
  if (AnyoneOut(record)) {
    for (Guns& gun : record.guns)
      if (gun.Owner == Guns::kLeftOnRaid) gun.Owner.clear();
  } else {
    std::erase_if(record.guns, [](const Guns& gun) { return gun.Owner == Guns::kLeftOnRaid; });
  }
  record.player.inRaid = false;
  for (People& person : record.people) person.inRaid = false;
  record.medkits += record.raidmedkits;
  record.bullets += record.raidbullets;
  // Cleared once added to the home stock, so settling again adds nothing.
  record.raidmedkits = record.raidbullets = record.raidcurrenttime = 0;
}

void FeedEveryone(KVMRXML& record, Random& random, NightOutcome& outcome) {
  // The bound is exclusive, so each trap can bring up to two food: two traps give 0 to 4. Filters
  // do the same for water.
  record.food += random.Range(0, 2 * record.traps + 1);
  record.water += random.Range(0, 2 * record.filters + 1);
  // One turn for each survivor and one for the player. A turn is not tied to a person: whoever
  // dies is drawn at random, and each death shortens the loop by one.
  int mouths = Count(record.people) + 1;
  for (int turn = 0; turn < mouths; ++turn) {
    // A mouth takes two units, but a last single unit still feeds one: 5 food serve three mouths
    // as 2, 2 and 1.
    if (record.food == 1) {
      record.food = 0;
    } else if (record.food > 1) {
      record.food -= 2;
    } else if (Draws(random)) {
      // Hunger kills on half of the unfed turns. With no survivor left the player dies, and the
      // night stops before that turn's water.
      if (!TakeSurvivor(record, random, "diedhunger", outcome)) {
        outcome.gameOver = GameOverReason::Food;
        return;
      }
      mouths -= 1;
    }
    if (record.water <= 0) {
      // An empty store stays empty, lucky night or not.
      if (Draws(random)) {
        if (!TakeSurvivor(record, random, "diedthirst", outcome)) {
          outcome.gameOver = GameOverReason::Water;
          return;
        }
        mouths -= 1;
      }
    } else if (record.water == 1) {
      record.water = 0;
    } else {
      record.water -= 2;
    }
  }
}

std::optional<Newcomer> TakeInNewcomer(KVMRXML& record, Random& random, int gamelvl, const Names& names) {
  // The player takes one of the places: with no beds built there are three, so at most two
  // survivors can be housed.
  if (Count(record.people) + 1 >= record.beds + kFirstBeds) return std::nullopt;
  Newcomer newcomer{.name = names.GenerateName(random)};
  newcomer.look = random.Range(0, kLookCount);
  newcomer.gun = kNewcomerPistols[random.Range(0, Count(kNewcomerPistols))];
  People person{.Name = newcomer.name,
                .Head = newcomer.look,
                .Body = newcomer.look,
                .Legs = newcomer.look,
                .Health = kPersonHealth,
                .ID = Helpers::GenerateUniqueID(random)};
  // The gun takes its owner's ID before the person is moved into the list, as the ID may not be
  // read from person afterwards.
  record.guns.push_back({newcomer.gun, gamelvl, person.ID});
  record.people.push_back(std::move(person));
  return newcomer;
}

// Feeding comes first, so a survivor's death can free a place for the newcomer the same night. On
// a game over the record is still in its day state.
NightOutcome Nightfall(KVMRXML& record, Random& random, int gamelvl, const Names& names) {
  NightOutcome outcome;
  FeedEveryone(record, random, outcome);
  if (outcome.gameOver) return outcome;
  outcome.newcomer = TakeInNewcomer(record, random, gamelvl, names);
  record.isDay = false;
  record.raidmaxtime = kNightRaidHours;
  // Counted last, so the dead are left out and the newcomer is included.
  record.actions = Count(record.people) + 1;
  if (record.day >= kAchievementDay) record.ach3complete = true;
  return outcome;
}

bool RollsEvent(Random& random) { return random.Range(0, 4) == 0; }

void NextDay(KVMRXML& record) {
  record.isDay = true;
  record.day += 1;
}

FinalScore ScoreRun(KVMRXML& record) {
  FinalScore run{.days = record.day, .killed = record.killed, .dead = record.dead};
  // Worked out in 64 bits and then limited, so a long run cannot overflow. Day 10 with 50 killed
  // and 5 dead scores 450; more dead than killed gives a negative score.
  run.score =
      Saturate(static_cast<std::int64_t>(record.day) * (static_cast<std::int64_t>(record.killed) - record.dead));
  run.highscore = run.score >= record.highscore;
  if (run.highscore) {
    record.highscore = run.score;
    record.newhighscore = true;
  }
  record.totalkilled = Saturate(static_cast<std::int64_t>(record.totalkilled) + run.killed);
  record.totaldays = Saturate(static_cast<std::int64_t>(record.totaldays) + run.days);
  record.totaldead = Saturate(static_cast<std::int64_t>(record.totaldead) + run.dead);
  return run;
}

Award GiveAward(KVMRXML& record, int gamelvl, Random& random) {
  // Keeps the lower bounds below the upper ones when the level is 0 or less. At level 1 the award
  // is 10 to 49 bullets, 0 or 1 medkits and 0 to 2 food.
  const int g = std::max(gamelvl, 1);
  Award award;
  award.bullets = random.Range(10, 50 * g);
  award.medkits = random.Range(0, 2 * g);
  award.food = random.Range(0, 3 * g);
  award.water = random.Range(0, 3 * g);
  award.wood = random.Range(0, 6 * g);
  award.stone = random.Range(0, 6 * g);
  award.metal = random.Range(0, 6 * g);
  record.bullets += award.bullets;
  record.medkits += award.medkits;
  record.food += award.food;
  record.water += award.water;
  record.wood += award.wood;
  record.stone += award.stone;
  record.metal += award.metal;
  return award;
}

}  // namespace dunmere::classic
