#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <source_location>
#include <span>
#include <vector>

#include "cards/Match.h"
#include "support/GameData.h"

using namespace dunmere;

namespace {

/// Names the check that failed, as the fuzzer's report of an abort does not.
void Check(bool condition, std::source_location where = std::source_location::current()) {
  if (condition) return;
  std::fprintf(stderr, "check failed at %s:%u\n", where.file_name(), static_cast<unsigned>(where.line()));
  std::abort();
}

/// Reads the input a byte at a time; past its end every byte is 0.
class Bytes {
 public:
  explicit Bytes(std::span<const std::uint8_t> data) : data_(data) {}

  bool IsEmpty() const { return at_ >= data_.size(); }
  int Next() { return at_ < data_.size() ? data_[at_++] : 0; }
  /// A place among `count`, or one just off either end.
  int Place(int count) { return Next() % (count + 2) - 1; }

 private:
  std::span<const std::uint8_t> data_;
  std::size_t at_ = 0;
};

template <class Enum>
Enum AnyOf(Bytes& bytes) {
  return static_cast<Enum>(bytes.Next() % kEnumCount<Enum>);
}

/// The starter deck, each card of it perhaps rewritten into anything that a saved collection lets in: any type,
/// ability, gun, defence, specialisation, picture and level. Most such decks are refused; the rest are played.
std::vector<CardOptions> DeckOf(Bytes& bytes, std::uint64_t seed) {
  Random random(seed);
  std::vector<CardOptions> deck = CardData::DefaultCardsPack(random);
  const int rewrites = bytes.Next() % 8;
  for (int i = 0; i < rewrites; ++i) {
    CardOptions& card = deck[bytes.Next() % deck.size()];
    switch (bytes.Next() % 7) {
      case 0: card.tp = AnyOf<CardType>(bytes); break;
      case 1: card.ab = AnyOf<CardAbility>(bytes); break;
      case 2: card.gn = AnyOf<CardGun>(bytes); break;
      case 3: card.df = AnyOf<CardDefend>(bytes); break;
      case 4: card.sp = AnyOf<CardSpec>(bytes); break;
      case 5: card.sk = bytes.Next() % kLookCount; break;
      default: card.lv = bytes.Next() == 255 ? kMaxCardLevel : bytes.Next() * bytes.Next(); break;
    }
  }
  return deck;
}

bool SameCard(const TableCard& a, const TableCard& b) {
  return a.card == b.card && a.hl == b.hl && a.dm == b.dm && a.baseHealth == b.baseHealth && a.abils == b.abils &&
         a.isDead == b.isDead;
}

bool SameSide(const Side& a, const Side& b) {
  return a.cards == b.cards && a.hand == b.hand && a.pile == b.pile &&
         std::ranges::equal(a.defences, b.defences, SameCard) && std::ranges::equal(a.units, b.units, SameCard) &&
         a.turns == b.turns && a.passed == b.passed && a.chips == b.chips && a.score == b.score &&
         a.cemetery == b.cemetery;
}

/// The trophy taken, by its place in the enemy's deck; -1 for none.
std::ptrdiff_t TakenOf(const Match& match) {
  return match.TakenTrophy() ? match.TakenTrophy() - match.enemy().cards.data() : -1;
}

bool SameMatch(const Match& a, const Match& b) {
  return a.phase() == b.phase() && a.outcome() == b.outcome() && SameSide(a.player(), b.player()) &&
         SameSide(a.enemy(), b.enemy()) && a.gameRound() == b.gameRound() &&
         a.playerFirstTurn() == b.playerFirstTurn() && a.changesLeft() == b.changesLeft() &&
         a.trophies() == b.trophies() && TakenOf(a) == TakenOf(b);
}

/// What the events tell, without their decoration: how long the enemy seems to think is decoration too.
bool SameEvents(const Match::Events& a, const Match::Events& b) {
  return std::ranges::equal(a, b, [](const MatchEvent& x, const MatchEvent& y) {
    const bool isThought = x.type == MatchEventType::Think;
    return x.type == y.type && x.who == y.who && x.card == y.card && x.other == y.other &&
           (isThought || x.value == y.value) && x.health == y.health && x.ability == y.ability && x.text == y.text;
  });
}

bool IsCardOf(const Side& side, int card) { return card >= 0 && card < Count(side.cards); }

/// Each card of the deck is in one place at most: the hand, the pile or a line.
void CheckSide(const Side& side) {
  std::set<int> seen;
  const auto place = [&](int card) { Check(IsCardOf(side, card) && seen.insert(card).second); };
  std::ranges::for_each(side.hand, place);
  std::ranges::for_each(side.pile, place);
  for (const auto* line : {&side.defences, &side.units}) {
    for (const TableCard& card : *line) place(card.card);
  }
  for (const int unit : side.turns) Check(IsCardOf(side, unit));
  Check(side.chips >= 0 && side.chips <= Match::kChips);
  Check(side.score >= 0 && side.cemetery >= 0);
}

void CheckMatch(const Match& match, const Match::Events& events) {
  CheckSide(match.player());
  CheckSide(match.enemy());
  for (const MatchEvent& event : events) {
    Check(InRange(event.type) && InRange(event.who));
    if (event.card >= 0) Check(IsCardOf(match.side(event.who), event.card));
  }
  switch (match.phase()) {
    case MatchPhase::OpeningHand:
      Check(Count(match.player().hand) == Match::kHandSize && match.changesLeft() >= 0);
      break;
    case MatchPhase::PlayerTurn:
      // The player always has a way on: passing.
      Check(match.outcome() == MatchOutcome::Undecided && !match.player().passed);
      break;
    case MatchPhase::Trophy: {
      Check(match.options().inRaid && match.outcome() == MatchOutcome::Won);
      Check(Count(match.trophies()) == Match::kTrophies);
      const std::set<int> offered(match.trophies().begin(), match.trophies().end());
      Check(Count(offered) == Match::kTrophies);
      for (const int trophy : match.trophies()) Check(IsCardOf(match.enemy(), trophy));
      break;
    }
    case MatchPhase::Over: Check(match.outcome() != MatchOutcome::Undecided); break;
    case MatchPhase::Closed:
    case MatchPhase::DeckRefused: break;
  }
  if (match.TakenTrophy()) {
    Check(match.phase() == MatchPhase::Over || match.phase() == MatchPhase::Closed);
    Check(std::ranges::count(match.trophies(), TakenOf(match)) == 1);
  }
}

/// Two copies of the match, given the same commands but decoration of their own, which must never change the match.
struct Twins {
  explicit Twins(std::uint64_t seed)
      : one(RealTables().cardData, seed), two(RealTables().cardData, seed), decorOne(seed) {}

  Match one;
  Match two;
  Random decorOne;
  Random decorTwo{~0ull};
};

}  // namespace

/// The input is a seed, a deck and a sequence of commands for a match, in any phase. Each command is either refused,
/// changing nothing, or carried out; either way the match holds together and plays the same whatever its decoration
/// draws, and every card an event names is one of its side's.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Bytes bytes({data, size});
  const int low = bytes.Next();
  const std::uint64_t seed = low | bytes.Next() << 8;
  const std::vector<CardOptions> deck = DeckOf(bytes, seed);
  Twins twins(seed);
  Random choices(seed);
  for (int command = 0; command < 400 && !bytes.IsEmpty(); ++command) {
    const int code = bytes.Next();
    const Match before = twins.one;
    Match::Events one;
    Match::Events two;
    // Either twin is given the same arguments.
    const auto run = [&](auto&& apply) {
      one = apply(twins.one, twins.decorOne);
      two = apply(twins.two, twins.decorTwo);
    };
    bool mayChangeSilently = false;
    switch (code % 8) {
      case 0: {
        const MatchOptions options{.isTraining = (code & 0x10) != 0, .inRaid = (code & 0x20) != 0};
        run([&](Match& match, Random& decoration) { return match.OpenGame(deck, options, decoration); });
        mayChangeSilently = true;
        break;
      }
      case 1: {
        const int card = bytes.Place(Match::kHandSize + Match::kPileSize);
        run([&](Match& match, Random& decoration) { return match.GAME_ChangeStartCard(card, decoration); });
        break;
      }
      case 2: run([](Match& match, Random& decoration) { return match.GAME_StartGame(decoration); }); break;
      case 3: {
        const int position = bytes.Place(Count(twins.one.player().hand));
        const std::vector<int> targets = twins.one.Targets(position);
        const int pick = bytes.Next();
        const int target = targets.empty() || pick >= 200 ? pick % 24 - 1 : targets[pick % targets.size()];
        run([&](Match& match, Random& decoration) { return match.GAME_PlayerTurn(position, target, decoration); });
        break;
      }
      case 4: run([](Match& match, Random& decoration) { return match.GAME_PlayerPass(decoration); }); break;
      case 5: {
        const int position = bytes.Place(Match::kTrophies);
        run([&](Match& match, Random&) { return match.GAME_CloseTrophies(position); });
        break;
      }
      case 6:
        run([](Match& match, Random&) { return match.CloseGame(); });
        mayChangeSilently = true;
        break;
      default: {
        // What the AI would play in the player's seat, so that matches get past their first turns.
        const MatchMove move = twins.one.ChooseMove(Who::Player, choices);
        run([&](Match& match, Random& decoration) {
          return move.pass ? match.GAME_PlayerPass(decoration)
                           : match.GAME_PlayerTurn(move.hand, move.target, decoration);
        });
        break;
      }
    }
    Check(SameEvents(one, two) && SameMatch(twins.one, twins.two));
    if (one.empty() && !mayChangeSilently) Check(SameMatch(before, twins.one));
    CheckMatch(twins.one, one);
  }
  return 0;
}
