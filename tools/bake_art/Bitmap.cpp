/*
 * Works on premultiplied pixels in memory: finds what is drawn, cuts and pastes, and writes PNG
 * files. The largest part fits a convex outline with few corners around the drawn pixels. It
 * collects grown corners row by row, takes their convex hull, then drops edges one at a time until
 * the limit is met. An empty outline means that none was worth having or none could be found.
 */
#include "Bitmap.h"

#include <png.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <optional>

#include "Drawing.h"

namespace dunmere::art {

namespace {

using Corner = std::array<double, 2>;

// Twice the signed area of the triangle: the sign tells which way the path turns at `a`, and 0
// means the three are in line.
double Cross(const Corner& origin, const Corner& a, const Corner& b) {
  return (a[0] - origin[0]) * (b[1] - origin[1]) - (a[1] - origin[1]) * (b[0] - origin[0]);
}

// The shoelace sum, with the modulo joining the last corner to the first. The sign is dropped, so
// the direction of the corners doesn't matter.
double Area(const std::vector<Corner>& polygon) {
  double twice = 0;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Corner& a = polygon[i];
    const Corner& b = polygon[(i + 1) % polygon.size()];
    twice += a[0] * b[1] - b[0] * a[1];
  }
  return std::abs(twice) / 2;
}

/// Counter-clockwise in a y-down frame, as seen on the page, with no three corners in a line.
std::vector<Corner> ConvexHull(std::vector<Corner> points) {
  // Sorted by x, then y. Both sweeps below walk the points in this order, and `unique` finds only
  // neighbouring duplicates.
  std::ranges::sort(points);
  points.erase(std::unique(points.begin(), points.end()), points.end());
  if (points.size() < 3) return points;
  std::vector<Corner> hull(2 * points.size());
  size_t size = 0;
  for (const Corner& point : points) {
    while (size >= 2 && Cross(hull[size - 2], hull[size - 1], point) <= 0) --size;
    hull[size++] = point;
  }
  // The way back along the other side. It begins at the last point but one, as the last is already
  // in the hull, and `lower` keeps it from removing corners of the first sweep.
  for (size_t i = points.size() - 1, lower = size + 1; i-- > 0;) {
    while (size >= lower && Cross(hull[size - 2], hull[size - 1], points[i]) <= 0) --size;
    hull[size++] = points[i];
  }
  // The way back ends on the starting point, which would otherwise be in the hull twice.
  hull.resize(size - 1);
  return hull;
}

/// Where the edges before and after the edge from `polygon[i]` meet, if beyond it: dropping that edge for the two
/// grows the polygon by the triangle between.
std::optional<Corner> Meeting(const std::vector<Corner>& polygon, size_t i) {
  const size_t n = polygon.size();
  const Corner& before = polygon[(i + n - 1) % n];
  const Corner& a = polygon[i];
  const Corner& b = polygon[(i + 1) % n];
  const Corner& after = polygon[(i + 2) % n];
  // `ahead` carries the previous edge on past `a`, and `back` carries the following edge backwards
  // past `b`. With corners (0,0), (2,0), (3,1), (3,3) they are (2,0) and (0,-2), so t = s = 0.5
  // and the edges meet at (3,0).
  const Corner ahead{a[0] - before[0], a[1] - before[1]};
  const Corner back{b[0] - after[0], b[1] - after[1]};
  const double across = ahead[0] * back[1] - ahead[1] * back[0];
  // Parallel edges never meet, and dividing by a value this small would be meaningless.
  if (std::abs(across) < 1e-9) return std::nullopt;
  // a + ahead * t = b + back * s
  const double t = ((b[0] - a[0]) * back[1] - (b[1] - a[1]) * back[0]) / across;
  const double s = ((b[0] - a[0]) * ahead[1] - (b[1] - a[1]) * ahead[0]) / across;
  if (t <= 0 || s <= 0) return std::nullopt;
  return Corner{a[0] + ahead[0] * t, a[1] + ahead[1] * t};
}

}  // namespace

std::vector<std::array<double, 2>> Bitmap::Outline(int corners, double leastSaving) const {
  // Each row's outermost pixels, grown by the spare pixel.
  std::vector<Corner> points;
  const auto add = [&](int x, int y) {
    points.push_back({static_cast<double>(std::clamp(x, 0, width)), static_cast<double>(std::clamp(y, 0, height))});
  };
  for (int y = 0; y < height; ++y) {
    int left = width;
    int right = -1;
    for (int x = 0; x < width; ++x) {
      if (At(x, y) == 0) continue;
      left = std::min(left, x);
      right = x;
    }
    if (right < 0) continue;
    // A pixel x covers x to x + 1, hence the 2 on the far side. A lone pixel at (5,5) gives the
    // square from 4 to 7. Pixels between the outermost two can't affect a convex hull.
    for (const int x : {left - 1, right + 2}) {
      add(x, y - 1);
      add(x, y + 2);
    }
  }
  std::vector<Corner> outline = ConvexHull(std::move(points));
  if (outline.size() < 3) return {};
  // Fewer corners, by dropping each time the edge whose neighbours meet closest outside it.
  while (std::ssize(outline) > corners) {
    std::optional<std::pair<double, size_t>> best;
    std::optional<Corner> bestMeeting;
    for (size_t i = 0; i < outline.size(); ++i) {
      const std::optional<Corner> meeting = Meeting(outline, i);
      // The outline has to stay within the bitmap, so an edge whose neighbours meet outside it
      // can't be dropped.
      if (!meeting || (*meeting)[0] < 0 || (*meeting)[0] > width || (*meeting)[1] < 0 || (*meeting)[1] > height) {
        continue;
      }
      // The area of the triangle gained; the edge that adds least goes first.
      const double growth = std::abs(Cross(outline[i], *meeting, outline[(i + 1) % outline.size()])) / 2;
      if (!best || growth < best->first) {
        best = {growth, i};
        bestMeeting = meeting;
      }
    }
    // No edge can be dropped and there are still too many corners, so there is no outline at all.
    if (!best) return {};
    const size_t i = best->second;
    // The meeting point replaces both ends of the edge. For the last edge the second end is corner
    // 0, hence the modulo; one corner fewer each turn ends the loop.
    outline[i] = *bestMeeting;
    outline.erase(outline.begin() + static_cast<std::ptrdiff_t>((i + 1) % outline.size()));
  }
  // With `leastSaving` 0.25, a 100 by 100 bitmap gets no outline above an area of 7500.
  if (Area(outline) > (1 - leastSaving) * width * height) return {};
  return outline;
}

PixelRect Bitmap::UsedArea() const {
  int left = width, top = height, right = 0, bottom = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (At(x, y) == 0) continue;
      left = std::min(left, x - 1);
      top = std::min(top, y - 1);
      right = std::max(right, x + 2);
      // Needs no `max`, since y only grows.
      bottom = y + 2;
    }
  }
  // A drawn pixel makes `right` at least 2, so 0 means that nothing was found.
  if (right == 0) return {};
  left = std::max(left, 0);
  top = std::max(top, 0);
  return {left, top, std::min(right, width) - left, std::min(bottom, height) - top};
}

Bitmap Bitmap::Cropped(const PixelRect& area) const {
  Bitmap cropped = Empty(area.width, area.height);
  // The negative offset shifts the source: with `area.x` 3, column 0 of the result reads column 3
  // here.
  cropped.Paste(*this, -area.x, -area.y, 0);
  return cropped;
}

bool Bitmap::IsOpaque() const {
  // Alpha is the top byte. The test for emptiness is needed because `all_of` is true of no pixels.
  return !pixels.empty() && std::ranges::all_of(pixels, [](std::uint32_t pixel) { return pixel >> 24 == 255; });
}

void Bitmap::Paste(const Bitmap& source, int left, int top, int extrusion) {
  const int right = std::min(left + source.width + extrusion, width);
  const int bottom = std::min(top + source.height + extrusion, height);
  for (int y = std::max(top - extrusion, 0); y < bottom; ++y) {
    for (int x = std::max(left - extrusion, 0); x < right; ++x) {
      // Clamping is what repeats the edge: at `left` 4 and extrusion 1, column 3 asks for source
      // column -1 and gets 0. Pixels are replaced, not blended.
      At(x, y) = source.At(std::clamp(x - left, 0, source.width - 1), std::clamp(y - top, 0, source.height - 1));
    }
  }
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = width;
  image.height = height;
  // A pixel is one number, 0xAARRGGBB, whose bytes lie in memory as B, G, R, A on a little-endian
  // machine and the other way round on a big-endian one.
  image.format = std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
  image.flags = PNG_IMAGE_FLAG_FAST;  // Unfiltered rows decode fastest, and flat colours pack well without.
  if (png_image_write_to_file(&image, file.c_str(), 0, pixels.data(), 0, nullptr) == 0) {
    throw BakeError(file, image.message);
  }
}

}  // namespace dunmere::art
