/*
 * Searches the rooms breadth first from where the squad stands, passing through seen rooms and
 * stopping at the nearest unseen one.
 */
#include "CityWalker.h"

#include <deque>
#include <map>

namespace dunmere {
namespace {

// The order breaks ties between rooms equally far away: with unseen rooms below and to the right,
// it goes down.
constexpr CityMove kMoves[] = {CityMove::DownStairs, CityMove::DoorRight, CityMove::DoorLeft, CityMove::UpStairs};

const OnlineRoom* Beyond(const OnlineRoom& room, CityMove move) {
  switch (move) {
    case CityMove::UpStairs: return room.topRoom;
    case CityMove::DownStairs: return room.bottomRoom;
    case CityMove::DoorLeft: return room.leftRoom;
    case CityMove::DoorRight: return room.rightRoom;
  }
  return nullptr;
}

}  // namespace

std::optional<CityMove> NextMove(const CityTrip& trip, const std::set<const OnlineRoom*>& seen) {
  const OnlineRoom* here = trip.Current();
  if (!here) return std::nullopt;
  // Maps each room reached to the move that leaves the start towards it, and doubles as the
  // visited set, so loops between rooms end.
  std::map<const OnlineRoom*, CityMove> first;
  std::deque<const OnlineRoom*> queue{here};
  while (!queue.empty()) {
    const OnlineRoom* room = queue.front();
    queue.pop_front();
    if (room != here && !seen.contains(room)) return first.at(room);
    for (const CityMove move : kMoves) {
      const OnlineRoom* next = Beyond(*room, move);
      if (!next || next == here || first.contains(next)) continue;
      first[next] = room == here ? move : first.at(room);
      queue.push_back(next);
    }
  }
  return std::nullopt;
}

}  // namespace dunmere
