/*
 * Packs bitmaps into as few square pages as the size limit allows and paints them there. Pack
 * tries growing page sizes; for each, Arrange places the pictures from tallest to shortest through
 * one Skyline per page. Once everything fits on one page, or the largest size has been tried,
 * PaintPage draws each page from the final placements.
 */
#include "Packer.h"

#include <algorithm>
#include <numeric>
#include <optional>

namespace dunmere::art {
namespace {

/// Keeps neighbours from bleeding into one another in the smaller mipmap levels.
constexpr int kGap = 8;
/// Pictures start on multiples of this.
constexpr int kCell = 4;
constexpr int kSizeStep = 128;
constexpr int kPageMultiple = 8;

int DivideUp(int value, int divisor) { return (value + divisor - 1) / divisor; }

/// A page as the filled height of each column of cells. A picture goes where it lies nearest the top.
class Skyline {
 public:
  // The extra gap lets a picture's own gap hang over the far edge. At size 128 there are 34 cells,
  // just what a picture 128 wide needs: (128 + 8) / 4.
  explicit Skyline(int size) : heights_((size + kGap) / kCell) {}

  std::optional<PixelRect> Place(const Bitmap& bitmap) {
    const int cells = static_cast<int>(heights_.size());
    const int columns = DivideUp(bitmap.width + kGap, kCell);
    const int rows = DivideUp(bitmap.height + kGap, kCell);
    int bestColumn = 0;
    int bestRow = cells;
    for (int column = 0; column + columns <= cells; ++column) {
      const int row = *std::max_element(heights_.begin() + column, heights_.begin() + column + columns);
      // Ties go to the leftmost column, as only a strictly higher place replaces the best.
      if (row >= bestRow) continue;
      bestColumn = column;
      bestRow = row;
    }
    // Also catches a picture wider than the page, for which the loop never ran and bestRow is
    // still `cells`. Nothing has been changed by then.
    if (bestRow + rows > cells) return std::nullopt;
    std::fill_n(heights_.begin() + bestColumn, columns, bestRow + rows);
    return PixelRect{bestColumn * kCell, bestRow * kCell, bitmap.width, bitmap.height};
  }

 private:
  std::vector<int> heights_;
};

Placement PlaceOnAnyPage(const Bitmap& bitmap, std::vector<Skyline>& pages, int size) {
  // Ends only if the picture fits on an empty page, so neither side may exceed `size`.
  for (int page = 0;; ++page) {
    if (page == std::ssize(pages)) pages.emplace_back(size);
    if (const auto rect = pages[page].Place(bitmap)) return {page, *rect};
  }
}

std::vector<Placement> Arrange(const std::vector<Picture>& pictures, int size) {
  std::vector<size_t> order(pictures.size());
  std::iota(order.begin(), order.end(), 0);
  // The index breaks ties between equal heights, which keeps the layout the same from run to run.
  std::ranges::sort(order, {}, [&](size_t i) { return std::pair(-pictures[i].bitmap.height, i); });

  std::vector<Placement> placements(pictures.size());
  std::vector<Skyline> pages;
  for (auto it = order.begin(); it != order.end(); ++it) {
    const Bitmap& bitmap = pictures[*it].bitmap;
    // Searches only the pictures already placed, so the twin's placement is ready to copy.
    const auto twin = std::find_if(order.begin(), it, [&](size_t i) { return pictures[i].bitmap == bitmap; });
    placements[*it] = twin != it ? placements[*twin] : PlaceOnAnyPage(bitmap, pages, size);
  }
  return placements;
}

int PageCount(const std::vector<Placement>& placements) {
  return placements.empty() ? 0 : std::ranges::max(placements, {}, &Placement::page).page + 1;
}

Bitmap PaintPage(int page, const std::vector<Picture>& pictures, const std::vector<Placement>& placements) {
  int width = 0;
  int height = 0;
  for (const Placement& place : placements) {
    if (place.page != page) continue;
    width = std::max(width, place.rect.x + place.rect.width);
    height = std::max(height, place.rect.y + place.rect.height);
  }
  // Pages are trimmed to what they hold, then rounded up: 130 becomes 136.
  const auto rounded = [](int size) { return DivideUp(size, kPageMultiple) * kPageMultiple; };
  Bitmap bitmap = Bitmap::Empty(rounded(width), rounded(height));
  for (size_t i = 0; i < pictures.size(); ++i) {
    const Placement& place = placements[i];
    if (place.page == page) bitmap.Paste(pictures[i].bitmap, place.rect.x, place.rect.y, kGap / 2);
  }
  return bitmap;
}

}  // namespace

Packing Pack(const std::vector<Picture>& pictures) {
  // Starting from 1 gives even an empty input a first size of 128; it then ends with no pages.
  int longestSide = 1;
  for (const Picture& picture : pictures) {
    longestSide = std::max({longestSide, picture.bitmap.width, picture.bitmap.height});
  }

  Packing packing;
  // A longest side of 300 starts at 384. The loop must run at least once to fill the placements,
  // so no side may exceed kMaxPageSize; Render throws for drawings that would.
  for (int size = DivideUp(longestSide, kSizeStep) * kSizeStep; size <= kMaxPageSize; size += kSizeStep) {
    packing.placements = Arrange(pictures, size);
    if (PageCount(packing.placements) <= 1) break;
  }
  for (int page = 0; page < PageCount(packing.placements); ++page) {
    packing.pages.push_back(PaintPage(page, pictures, packing.placements));
  }
  return packing;
}

}  // namespace dunmere::art
