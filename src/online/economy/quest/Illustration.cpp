/*
 * Builds a story page from a backdrop and the figures that the cast table lists for it, then
 * animates and draws them. The constructor fixes each figure's place in the backdrop's own units.
 * Draw fits the backdrop into the given rectangle and carries the figures along with the same
 * transform. Owners call Advance each frame to keep the figures moving.
 */
#include "online/economy/quest/Illustration.h"

#include "engine/draw/Atlases.h"
#include "ui/Ui.h"

namespace dunmere {
namespace {

constexpr Vec2 kSize{780, 624};

enum class Role { Stands, Armed, Works, Lurks, Walks };

/// Someone in a picture. `feet` is in the drawing's own units, and a negative `size` faces right.
struct Extra {
  // The value of `gle` the picture belongs to, or kFinalPage.
  int page;
  Role role;
  // An index into `zombieData` for those who lurk or walk, and into `peopleData` for the rest.
  int look;
  Vec2 feet;
  float size;
};

// The order within a page matters: figures of the same kind are drawn in table order, so later
// ones cover earlier ones. People are drawn after all zombies, wherever their rows stand.
constexpr std::array<Extra, 25> kCast = {{
    {0, Role::Stands, 7, {560, 610}, 2.7f},
    {0, Role::Stands, 3, {715, 625}, 2.7f},
    {1, Role::Lurks, 2, {470, 590}, 1.8f},
    {1, Role::Lurks, 17, {590, 615}, 1.9f},
    {1, Role::Lurks, 21, {715, 600}, 1.8f},
    {1, Role::Armed, 7, {130, 625}, -2},
    {2, Role::Lurks, 6, {330, 545}, 1.4f},
    {2, Role::Lurks, 19, {560, 545}, 1.4f},
    {2, Role::Lurks, 25, {720, 560}, 1.5f},
    {2, Role::Lurks, 2, {460, 615}, 1.8f},
    {2, Role::Lurks, 17, {640, 625}, 1.8f},
    {2, Role::Armed, 3, {130, 630}, -2},
    {3, Role::Stands, kScientistLook, {250, 590}, -2.6f},
    {3, Role::Works, 7, {560, 610}, -2.5f},
    {4, Role::Lurks, 1, {130, 630}, -1.9f},
    {4, Role::Stands, kScientistLook, {690, 630}, 2.3f},
    {5, Role::Works, kScientistLook, {620, 610}, 2.8f},
    {6, Role::Walks, 9, {110, 530}, 1.2f},
    {6, Role::Walks, 22, {260, 560}, 1.5f},
    {6, Role::Walks, 36, {440, 600}, 1.9f},
    {6, Role::Stands, kScientistLook, {720, 625}, 2.1f},
    {7, Role::Stands, 7, {150, 610}, -2},
    {7, Role::Stands, kScientistLook, {300, 620}, -2.1f},
    {7, Role::Stands, 9, {540, 615}, 2},
    {7, Role::Stands, 22, {680, 605}, 1.9f},
}};

Transform PlaceOf(const Extra& extra) {
  // The sign of the size mirrors the figure across x only, so the height uses the absolute value.
  // Feet at {130, 625} with size -2 give x 1.3 and scale {-2, 2}. The y is -6.25 less kFeet times
  // 2, which cancels the scaled offset of the feet and leaves them standing at -6.25.
  const float size = std::abs(extra.size);
  return Transform::At({extra.feet.x / 100, -extra.feet.y / 100 - Figure::kFeet * size}, 0, {extra.size, size});
}

}  // namespace

Illustration::Illustration(Atlases& atlases, const Tables& tables, int page)
    : backdrop_(atlases.Get(page == kFinalPage ? "quest/final" : "quest/episode" + std::to_string(page + 1))) {
  // The Advance at the end of each round moves every figure added so far. On a page with three
  // figures the first starts 1.11 seconds in, the second 0.74 and the third 0.37.
  for (const Extra& extra : kCast) {
    if (extra.page != page) continue;
    if (extra.role == Role::Lurks || extra.role == Role::Walks) {
      zombies_.emplace_back(ZombieFigure(atlases, tables.zombieData[extra.look], Gait::Shamble), PlaceOf(extra));
      if (extra.role == Role::Walks) zombies_.back().first.Walk();
    } else {
      const BodyParts& look = tables.peopleData[extra.look];
      people_.emplace_back(extra.role == Role::Armed ? SurvivorFigure(atlases, look, tables.gunsData[GunType::AK47])
                                                     : SurvivorFigure(atlases, look),
                           PlaceOf(extra));
      if (extra.role == Role::Works) people_.back().first.Pass(SurvivorFigure::Pastime::Work);
    }
    // So that they do not all move in step.
    Advance(0.37f);
  }
}

void Illustration::Advance(float seconds) {
  for (auto& [figure, place] : zombies_) figure.Advance(seconds);
  for (auto& [figure, place] : people_) figure.Advance(seconds);
}

ui::Box Illustration::View() const {
  return ui::Stack(ui::Painting([this](DrawList& list, const Rect& rect) { Draw(list, rect); }).Sized(kSize.x, kSize.y))
      .On(ui::Surface::Steel)
      .Pad(10)
      .At(ui::kTop);
}

void Illustration::Draw(DrawList& list, const Rect& rect) const {
  // The picture is collected in a list of its own, so that its clip can be narrowed to the
  // rectangle and cut off figures that reach past the edge. The caller's clip still applies
  // through the intersection, and its own list keeps the clip it had.
  DrawList picture({});
  picture.view = list.view;
  picture.clip = list.clip.Intersection({list.view * rect.min, list.view * rect.max});
  const Transform frame = ui::FitInto(backdrop_.box, rect);
  picture.Add(backdrop_, frame, list.tint);
  for (const auto& [figure, place] : zombies_) figure.Draw(picture, frame * place);
  for (const auto& [figure, place] : people_) figure.Draw(picture, frame * place);
  list.Append(picture);
}

}  // namespace dunmere
