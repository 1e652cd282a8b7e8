#pragma once

#include <optional>
#include <vector>

#include "Balance.h"

namespace dunmere {

/// The outings that the car opens, in the order that a night takes them: the city first, whose price is the
/// night's and who goes is the choice, then the battle, and the ride with the fuel that is left.
std::vector<Outing> CarOutings();

/// The road that a careful driver takes: the longest that the fuel pays for; none when none is open or paid for.
std::optional<int> ChooseRoad(const std::vector<int>& prices, int fuel);
/// The opponent with the fewest fighters, the first of them on a tie.
int ChooseOpponent(const std::vector<int>& fighters);
/// Who goes out, by the worth of each survivor's gun: everybody but the one with the worst, who keeps the base, the
/// best armed first and at most `most` of them.
std::vector<int> ChooseSquad(const std::vector<float>& worths, int most);

}  // namespace dunmere
