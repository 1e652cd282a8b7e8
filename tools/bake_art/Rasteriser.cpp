/*
 * Renders drawings to bitmaps on a few threads and trims their transparent margins. Each worker in
 * Rasterise takes the next free index and stores the result of RenderTrimmed in the slot of that
 * number, which keeps the input's order. RenderTrimmed crops what Render drew and converts the
 * crop back into the drawing's own units.
 */
#include "Rasteriser.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <future>
#include <memory>

#include "Packer.h"

namespace dunmere::art {
namespace {

/// The build bakes several atlases at once, so one takes only a few threads.
constexpr int kThreads = 3;

/// An outline of eight corners takes six triangles where the bitmap's rectangle takes two: worth it for a tenth less
/// of the rectangle to fill.
constexpr int kOutlineCorners = 8;
constexpr double kLeastSaving = 0.1;

// Takes ownership of `error`, which may be null, and frees it while the exception unwinds.
[[noreturn]] void Fail(const Drawing& drawing, GError* error) {
  const std::unique_ptr<GError, decltype(&g_error_free)> owned(error, g_error_free);
  throw BakeError(drawing.origin, error != nullptr ? error->message : "cannot be rendered");
}

Bitmap Render(const Drawing& drawing) {
  // Each side is rounded by itself and is at least one pixel: 10.3 units at scale 2 give 21.
  const auto pixels = [&](double units) { return std::max(1.0, std::round(units * drawing.scale)); };
  const RsvgRectangle viewport{0, 0, pixels(drawing.box[2]), pixels(drawing.box[3])};
  if (std::max(viewport.width, viewport.height) > kMaxPageSize) {
    throw BakeError(drawing.origin, "is larger than a page at its scale");
  }

  // GLib expects an error pointer to be null before a call that may set it.
  GError* error = nullptr;
  const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(drawing.svg.data()), drawing.svg.size(), &error),
      g_object_unref);
  if (!handle) Fail(drawing, error);

  Bitmap bitmap = Bitmap::Empty(static_cast<int>(viewport.width), static_cast<int>(viewport.height));
  // Cairo draws straight into the bitmap's memory, so the surface must be gone before the bitmap
  // is handed on.
  cairo_surface_t* surface = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(bitmap.pixels.data()), CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height,
      bitmap.width * static_cast<int>(sizeof(std::uint32_t)));
  cairo_t* context = cairo_create(surface);
  const bool rendered = rsvg_handle_render_document(handle.get(), context, &viewport, &error) != 0;
  // Both are released before the check, because Fail throws.
  cairo_destroy(context);
  cairo_surface_destroy(surface);
  if (!rendered) Fail(drawing, error);
  return bitmap;
}

Picture RenderTrimmed(const Drawing& drawing) {
  const Bitmap whole = Render(drawing);
  const PixelRect used = whole.UsedArea();
  if (used.width == 0) throw BakeError(drawing.origin, "draws nothing inside its viewBox");
  const auto [left, top, width, height] = drawing.box;
  // Units per pixel, taken from the rounded size. A box 50 wide drawn on 100 pixels gives 0.5, so
  // a crop at x = 10 and 60 wide covers 30 units from 5 on.
  const double unitX = width / whole.width;
  const double unitY = height / whole.height;
  Bitmap cropped = whole.Cropped(used);
  // Must be taken before the bitmap is moved into the result.
  std::vector<std::array<double, 2>> outline = cropped.Outline(kOutlineCorners, kLeastSaving);
  return {std::move(cropped),
          {left + used.x * unitX, top + used.y * unitY, used.width * unitX, used.height * unitY},
          std::move(outline)};
}

}  // namespace

std::vector<Picture> Rasterise(const std::vector<Drawing>& drawings) {
  std::vector<Picture> pictures(drawings.size());
  std::atomic<size_t> next = 0;
  const auto work = [&] {
    // The vector has its full size already and no two workers get the same index, so the writes
    // need no lock.
    for (size_t i = next++; i < drawings.size(); i = next++) pictures[i] = RenderTrimmed(drawings[i]);
  };
  std::array<std::future<void>, kThreads> workers;
  for (auto& worker : workers) worker = std::async(std::launch::async, work);
  // Rethrows a worker's exception. The remaining futures, made by std::async, then wait in their
  // destructors, so no thread outlives the locals that it uses.
  for (auto& worker : workers) worker.get();
  return pictures;
}

}  // namespace dunmere::art
