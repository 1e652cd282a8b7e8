/*
 * Applies numbered night events straight to the record and returns what the screen needs to tell
 * of them. RandomEvent draws a number with DrawEvent and passes it to ApplyEvent, whose switch
 * handles the case itself or hands it to a helper above. An empty result means the event could not
 * happen: each check comes before the first write, so the record is then untouched, though draws
 * may already have been taken from the shared Random. Because all draws come from that one
 * generator, changing their order changes what a seed gives.
 */
#include "classic/rules/EventRules.h"

#include <array>

#include "classic/rules/ClassicGunRules.h"
#include "core/Math.h"

namespace dunmere::classic {
namespace {

constexpr int kMildEventCount = 6;

// Ties a stock's field in the record to its text code for the report and the plain name that goes
// into EventOutcome::stock. The pointer to member lets one piece of code raise or lower whichever
// stock was drawn.
struct Stock {
  int KVMRXML::* field;
  const char* code;
  const char* name;
};

/// Drawn as 1 to 7.
constexpr std::array<Stock, 7> kStocks = {{
    {&KVMRXML::bullets, "eventbullets", "bullets"},
    {&KVMRXML::food, "eventfood", "food"},
    {&KVMRXML::water, "eventwater", "water"},
    {&KVMRXML::wood, "eventwood", "wood"},
    {&KVMRXML::stone, "eventstone", "stone"},
    {&KVMRXML::metal, "eventmetal", "metal"},
    {&KVMRXML::medkits, "eventmedkits", "medkits"},
}};

// The upper bound of Range is exclusive, so Range(1, 8) gives 1 to 7, and taking one off makes it
// an index: a 7 picks medkits at index 6.
const Stock& DrawStock(Random& random) { return kStocks[random.Range(1, Count(kStocks) + 1) - 1]; }

// Gives an index into record.people. An empty list has no valid index, so callers check for that
// first.
int PickPerson(const KVMRXML& record, Random& random) { return random.Range(0, Count(record.people)); }
std::string NameOf(const People& person) { return person.Name.value_or(""); }

// The gun stays in the record with no owner, free for someone else. Nothing happens when the
// person carries none.
void FreeGun(KVMRXML& record, const People& person) {
  if (Guns* gun = GunOf(record, person.ID)) gun->Owner.clear();
}

// The id must not be a view into record.people, because erasing moves the remaining people over
// the removed one while ids are still being compared. Callers pass the ID of a copy.
void RemovePerson(KVMRXML& record, std::string_view id) {
  std::erase_if(record.people, [id](const People& person) { return person.ID == id; });
}

// Serves events 4 and 5, which differ only in the wording of the report. The gun is added without
// an owner, so the finder does not take it up.
std::optional<EventOutcome> FoundGun(KVMRXML& record, int event, int gamelvl, const GunsData& guns, Random& random) {
  if (record.people.empty()) return std::nullopt;
  const People& finder = record.people[PickPerson(record, random)];
  const std::string name = NameOf(finder);
  const Concerned found{finder.Head};
  // The classic guns fill the indexes from 0 to kClassicGunCount - 1, so a number drawn below the
  // count can be cast straight to a type.
  const auto type = static_cast<GunType>(random.Range(0, kClassicGunCount));
  // With the exclusive bound a found gun is at most two levels above the game level: at game level
  // 1 the draw is 1 to 3.
  const int level = random.Range(1, gamelvl + 3);
  record.guns.push_back({type, level, ""});
  Report report{Words(name), Words(" ")};
  if (event == 4) {
    report.insert(report.end(), {Code("event4"), Words("+ ")});
  } else {
    report.push_back(Code("event5"));
  }
  report.insert(report.end(), {Words(guns[type].gunName), Words(" "), Code("lvl"), Words(" "), Number(level)});
  return EventOutcome{.event = event, .report = std::move(report), .people = {found}, .gun = type};
}

std::optional<EventOutcome> Windfall(KVMRXML& record, int event, Random& random) {
  const Stock& stock = DrawStock(random);
  // A reference into the record, so the addition below changes the drawn stock itself.
  int& field = record.*stock.field;
  // The gain stays below half of what is there: a stock of 20 draws from 1 to 9.
  const int amount = random.Range(1, field / 2);
  field += amount;
  return EventOutcome{
      .event = event,
      .report = {Code(event == 2 ? "event2" : "event3"), Code(stock.code), Words(": +"), Number(amount)},
      .stock = stock.name};
}

std::optional<EventOutcome> Death(KVMRXML& record, Random& random) {
  if (record.people.empty()) return std::nullopt;
  // A copy, not a reference: the person is erased below, yet the name and head are still needed
  // for the report.
  const People person = record.people[PickPerson(record, random)];
  FreeGun(record, person);
  RemovePerson(record, person.ID);
  record.dead += 1;
  // Nightfall counts one action for each survivor and one for the player, so a death takes one
  // away.
  record.actions -= 1;
  return EventOutcome{
      .event = 10,
      .report = {Words(NameOf(person)), Words(" "), Code("event10"), Code("eventpeople"), Words(": -1")},
      .peopleChanged = true,
      .people = {{person.Head, true}}};
}

std::optional<EventOutcome> TwoDeaths(KVMRXML& record, Random& random) {
  // With fewer than two people the redraw below could never find a second index and would not end.
  if (Count(record.people) < 2) return std::nullopt;
  const int first = PickPerson(record, random);
  int second = PickPerson(record, random);
  while (second == first) second = PickPerson(record, random);
  // Both are copied before either is removed, since the first removal shifts the list and the
  // second index could then point at someone else or past the end.
  const People one = record.people[first];
  const People other = record.people[second];
  FreeGun(record, one);
  FreeGun(record, other);
  RemovePerson(record, one.ID);
  RemovePerson(record, other.ID);
  record.dead += 2;
  record.actions -= 2;
  return EventOutcome{.event = 11,
                      .report = {Words(NameOf(one)), Words(" "), Code("event11"), Words(" "), Words(NameOf(other)),
                                 Words(".\r\n"), Code("eventpeople"), Words(": -2")},
                      .peopleChanged = true,
                      .people = {{one.Head, true}, {other.Head, true}}};
}

// The deserter leaves alive, so unlike Death this neither raises record.dead nor marks the person
// as died.
std::optional<EventOutcome> Desertion(KVMRXML& record, Random& random) {
  if (record.people.empty()) return std::nullopt;
  const People person = record.people[PickPerson(record, random)];
  // Each theft stays below a quarter of its stock, after integer division: 43 bullets give a bound
  // of 10, so 0 to 9 are taken.
  const int bullets = random.Range(0, record.bullets / 4);
  const int food = random.Range(0, record.food / 4);
  const int water = random.Range(0, record.water / 4);
  record.bullets -= bullets;
  record.food -= food;
  record.water -= water;
  // The gun leaves with its owner, so it is erased here, where a death would only free it.
  std::erase_if(record.guns, [&](const Guns& gun) { return gun.Owner == person.ID; });
  RemovePerson(record, person.ID);
  record.actions -= 1;
  return EventOutcome{.event = 12,
                      .report = {Words(NameOf(person)), Words(" "), Code("event12"), Code("eventpeople"),
                                 Words(": -1\r\n"), Code("eventguns"), Words(": -1\r\n"), Code("eventbullets"),
                                 Words(": -"), Number(bullets), Words("\r\n"), Code("eventfood"), Words(": -"),
                                 Number(food), Words("\r\n"), Code("eventwater"), Words(": -"), Number(water)},
                      .peopleChanged = true,
                      .people = {{person.Head}}};
}

}  // namespace

// Both bounds are exclusive: up to day 7 the draw is 0 to 5, and from day 8 it is 0 to 12.
int DrawEvent(const KVMRXML& record, Random& random) {
  return random.Range(0, record.day < kHarshEventsDay ? kMildEventCount : kEventCount);
}

// The event number must match the cases below and the text codes; a number outside 0 to 12 gives
// an empty result.
std::optional<EventOutcome> ApplyEvent(KVMRXML& record, int event, int gamelvl, const GunsData& guns, Random& random) {
  switch (event) {
    case 0: {
      if (record.people.empty()) return std::nullopt;
      const People& worker = record.people[PickPerson(record, random)];
      const int count = Count(record.people);
      // One extra action for each survivor, the player not counted: four survivors add 4. The
      // drawn worker only lends a name and a face to the report.
      record.actions += count;
      return EventOutcome{.event = 0,
                          .report = {Words(NameOf(worker)), Words(" "), Code("event0"), Code("eventfreepeople"),
                                     Words(": +"), Number(count)},
                          .people = {{worker.Head}}};
    }
    case 1: {
      const int amount = random.Range(2, 40);
      record.food += amount;
      return EventOutcome{
          .event = 1, .report = {Code("event1"), Code("eventfood"), Words(": +"), Number(amount)}, .stock = "food"};
    }
    // Both are the same gain, and the number only chooses the opening text.
    case 2:
    case 3: return Windfall(record, event, random);
    case 4:
    case 5: return FoundGun(record, event, gamelvl, guns, random);
    case 6:
      record.actions = 0;
      return EventOutcome{
          .event = 6, .report = {Code("event6"), Code("eventfreepeople"), Words(": -"), Number(Count(record.people))}};
    case 7: {
      if (record.food < 1) return std::nullopt;
      // The exclusive bound leaves some food over: with 10 in store, 1 to 9 are lost.
      const int amount = random.Range(1, record.food);
      record.food -= amount;
      return EventOutcome{
          .event = 7, .report = {Code("event7"), Code("eventfood"), Words(": -"), Number(amount)}, .stock = "food"};
    }
    case 8: {
      if (record.bullets < 1) return std::nullopt;
      // Less than half is lost: 30 bullets draw from 1 to 14.
      const int amount = random.Range(1, record.bullets / 2);
      record.bullets -= amount;
      return EventOutcome{.event = 8,
                          .report = {Code("event8"), Code("eventbullets"), Words(": -"), Number(amount)},
                          .stock = "bullets"};
    }
    case 9: {
      const Stock& stock = DrawStock(random);
      int& field = record.*stock.field;
      // The stock is drawn before it is checked, so an empty one ends the event and no other stock
      // is tried.
      if (field < 1) return std::nullopt;
      const int amount = random.Range(1, field / 2);
      field -= amount;
      return EventOutcome{
          .event = 9, .report = {Code("event9"), Code(stock.code), Words(": -"), Number(amount)}, .stock = stock.name};
    }
    case 10: return Death(record, random);
    case 11: return TwoDeaths(record, random);
    case 12: return Desertion(record, random);
    default: return std::nullopt;
  }
}

// An event that cannot apply is not replaced by another draw, so the caller must be ready for an
// empty result.
std::optional<EventOutcome> RandomEvent(KVMRXML& record, int gamelvl, const GunsData& guns, Random& random) {
  return ApplyEvent(record, DrawEvent(record, random), gamelvl, guns, random);
}

}  // namespace dunmere::classic
