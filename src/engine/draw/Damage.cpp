#include "engine/draw/Damage.h"

#include <algorithm>
#include <cmath>

namespace dunmere {
namespace {

/// How far ahead in the last picture a shape that is not an anchor is looked for: beyond that it counts as new, so
/// that a shape moved from the back of the order to its front does not make all that lay between count as changed.
constexpr int kLookAhead = 16;

/// Damage is first gathered in squares of this many pixels, and in larger ones while there are more pieces than
/// can be joined in good time.
constexpr int kSquare = 16;
constexpr int kMostPieces = 48;

float AreaOf(const Rect& rect) { return rect.IsEmpty() ? 0 : rect.Width() * rect.Height(); }

Rect Union(const Rect& a, const Rect& b) {
  return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
          {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

/// The rectangles of the squares of `side` pixels that `areas` touch: each row's runs, and runs of the same span in
/// rows one under the other as one.
std::vector<Rect> Squares(std::span<const Rect> areas, Vec2 screen, int side) {
  const int columns = static_cast<int>(std::ceil(screen.x / static_cast<float>(side)));
  const int rows = static_cast<int>(std::ceil(screen.y / static_cast<float>(side)));
  std::vector<bool> isTouched(static_cast<std::size_t>(columns) * rows);
  for (const Rect& area : areas) {
    const int left = static_cast<int>(area.min.x) / side;
    const int top = static_cast<int>(area.min.y) / side;
    const int right = std::min(columns, static_cast<int>(std::ceil(area.max.x / static_cast<float>(side))));
    const int bottom = std::min(rows, static_cast<int>(std::ceil(area.max.y / static_cast<float>(side))));
    for (int y = top; y < bottom; ++y) {
      for (int x = left; x < right; ++x) isTouched[static_cast<std::size_t>(y) * columns + x] = true;
    }
  }
  std::vector<Rect> pieces;
  // The pieces that end on the row above, by their first column.
  std::vector<int> open(columns, -1);
  std::vector<int> stillOpen(columns, -1);
  const float unit = static_cast<float>(side);
  for (int y = 0; y < rows; ++y) {
    std::ranges::fill(stillOpen, -1);
    for (int x = 0; x < columns;) {
      if (!isTouched[static_cast<std::size_t>(y) * columns + x]) {
        ++x;
        continue;
      }
      int end = x;
      while (end < columns && isTouched[static_cast<std::size_t>(y) * columns + end]) ++end;
      const float left = unit * static_cast<float>(x);
      const float right = std::min(screen.x, unit * static_cast<float>(end));
      const float bottom = std::min(screen.y, unit * static_cast<float>(y + 1));
      const int above = open[x];
      if (above >= 0 && pieces[above].min.x == left && pieces[above].max.x == right) {
        pieces[above].max.y = bottom;
        stillOpen[x] = above;
      } else {
        pieces.push_back({{left, unit * static_cast<float>(y)}, {right, bottom}});
        stillOpen[x] = static_cast<int>(pieces.size()) - 1;
      }
      x = end;
    }
    std::swap(open, stillOpen);
  }
  return pieces;
}

}  // namespace

std::vector<Rect> ChangedAreas(std::span<const Footprint> last, std::span<const Footprint> now) {
  // Shapes found once in each picture anchor the pairing, as many of them as keep their order; between anchors,
  // each shape pairs with the next alike, if it is near.
  const auto byPrint = [](std::span<const Footprint> shapes) {
    std::vector<std::pair<std::uint64_t, int>> sorted;
    sorted.reserve(shapes.size());
    for (int i = 0; i < Count(shapes); ++i) sorted.emplace_back(shapes[i].print, i);
    std::ranges::sort(sorted);
    return sorted;
  };
  const auto lastPrints = byPrint(last);
  const auto nowPrints = byPrint(now);
  // For each shape of `now` in turn, its anchor in `last`, or -1.
  std::vector<int> anchorOf(now.size(), -1);
  for (std::size_t i = 0, j = 0; i < lastPrints.size() && j < nowPrints.size();) {
    const std::uint64_t print = lastPrints[i].first;
    if (print != nowPrints[j].first) {
      print < nowPrints[j].first ? ++i : ++j;
      continue;
    }
    std::size_t lastEnd = i;
    std::size_t nowEnd = j;
    while (lastEnd < lastPrints.size() && lastPrints[lastEnd].first == print) ++lastEnd;
    while (nowEnd < nowPrints.size() && nowPrints[nowEnd].first == print) ++nowEnd;
    const int from = lastPrints[i].second;
    const int to = nowPrints[j].second;
    if (lastEnd - i == 1 && nowEnd - j == 1 && last[from].area == now[to].area) anchorOf[to] = from;
    i = lastEnd;
    j = nowEnd;
  }
  // The longest run of anchors in the order of both (patience sorting).
  std::vector<int> tails;  // of runs of each length, the `now` index that ends the one with the lowest end in `last`
  std::vector<int> before(now.size(), -1);
  for (int k = 0; k < Count(now); ++k) {
    if (anchorOf[k] < 0) continue;
    const auto place = std::ranges::lower_bound(tails, anchorOf[k], {}, [&](int t) { return anchorOf[t]; });
    if (place != tails.begin()) before[k] = *(place - 1);
    if (place == tails.end()) {
      tails.push_back(k);
    } else {
      *place = k;
    }
  }
  std::vector<int> kept(now.size(), -1);
  for (int k = tails.empty() ? -1 : tails.back(); k >= 0; k = before[k]) kept[k] = anchorOf[k];

  // For each shape, where the next anchor lies in `last`.
  std::vector<std::size_t> nextAnchor(now.size() + 1, last.size());
  for (std::size_t k = now.size(); k-- > 0;) {
    nextAnchor[k] = kept[k] >= 0 ? static_cast<std::size_t>(kept[k]) : nextAnchor[k + 1];
  }

  std::vector<Rect> changed;
  std::size_t next = 0;
  for (std::size_t k = 0; k < now.size(); ++k) {
    const Footprint& shape = now[k];
    if (kept[k] >= 0) {
      for (; next < static_cast<std::size_t>(kept[k]); ++next) changed.push_back(last[next].area);
      next = static_cast<std::size_t>(kept[k]) + 1;
      continue;
    }
    const std::size_t end = std::min(nextAnchor[k + 1], next + kLookAhead);
    std::size_t found = next;
    while (found < end && last[found] != shape) ++found;
    if (found >= end) {
      changed.push_back(shape.area);
      continue;
    }
    for (; next < found; ++next) changed.push_back(last[next].area);
    next = found + 1;
  }
  for (; next < last.size(); ++next) changed.push_back(last[next].area);
  return changed;
}

Damage::Damage(Vec2 screenSize) : size_(screenSize) {}

void Damage::Add(const Rect& area) {
  const Rect within =
      Rect{{std::floor(area.min.x), std::floor(area.min.y)}, {std::ceil(area.max.x), std::ceil(area.max.y)}}
          .Intersection(Screen());
  if (!within.IsEmpty()) areas_.push_back(within);
}

void Damage::AddAll(std::span<const Rect> areas) {
  for (const Rect& area : areas) Add(area);
}

void Damage::AddWhole() { Add(Screen()); }

std::vector<Rect> Damage::Rectangles() const {
  if (areas_.empty()) return {};
  std::vector<Rect> pieces;
  for (int side = kSquare;; side *= 2) {
    pieces = Squares(areas_, size_, side);
    if (Count(pieces) <= kMostPieces) break;
  }

  // Joins the two whose joining saves the most, while any does, and then while there are too many.
  for (;;) {
    const int count = Count(pieces);
    float bestSaving = 0;
    int first = -1;
    int second = -1;
    for (int i = 0; i < count; ++i) {
      for (int j = i + 1; j < count; ++j) {
        const float saving =
            AreaOf(pieces[i]) + AreaOf(pieces[j]) + kCostOfARectangle - AreaOf(Union(pieces[i], pieces[j]));
        if (first < 0 || saving > bestSaving) {
          bestSaving = saving;
          first = i;
          second = j;
        }
      }
    }
    if (first < 0 || (bestSaving < 0 && count <= kMostRectangles)) break;
    pieces[first] = Union(pieces[first], pieces[second]);
    pieces.erase(pieces.begin() + second);
  }

  // Squares reach past what was added: each rectangle shrinks to the part of the damage that it holds.
  float total = 0;
  for (Rect& piece : pieces) {
    Rect held{piece.max, piece.min};
    for (const Rect& area : areas_) {
      const Rect part = area.Intersection(piece);
      if (!part.IsEmpty()) held = Union(held, part);
    }
    piece = held;
    total += AreaOf(piece);
  }
  std::erase_if(pieces, [](const Rect& piece) { return piece.IsEmpty(); });
  if (total > kWholeShare * AreaOf(Screen())) return {Screen()};
  return pieces;
}

}  // namespace dunmere
