/*
 * Stages a tableau as a small moving picture. Show must come first: it picks the tableau and drops
 * the old cast, and the next Advance builds the new one. Advance then moves the figures and fires
 * the shots, while the painting from Picture draws them as they stand. Both work from `frame_`,
 * which keeps the muzzle flashes in step with the shots.
 */
#include "shell/menu/Diorama.h"

#include "engine/draw/Shapes.h"
#include "scenery/SceneryOrder.h"

namespace dunmere {
namespace {

/// The cast is drawn this much larger than the outdoors behind it.
constexpr float kCloseUp = 2;
constexpr float kViewBottom = kRoadY - 0.55f;
constexpr float kViewTop = kRoadY + 5.2f;

constexpr int kPropOrder = 0;
constexpr int kFigureOrder = 1;
// Figures take up kOrders orders from kFigureOrder on, so this is the first one in front of them.
constexpr int kFrontOrder = kFigureOrder + Figure::kOrders;
constexpr int kPlateOrder = kForegroundOrder + 1;

constexpr int kFramesPerShot = 34;
constexpr int kFramesBetweenShooters = 13;
constexpr int kFlashFrames = 2;

// These are in the cast's doubled scale, where the top of the view is 5.2 / 2 = 2.6 above the
// road. The plate is 0.72 high, so it reaches 2.13 + 0.36 = 2.49 and stays inside.
constexpr float kIconHeight = 2.13f;
constexpr float kIconStep = 0.66f;
constexpr float kIconSize = 0.56f;

Gait GaitOf(const Tableau::Zombie& zombie) {
  switch (zombie.type) {
    case ZombieType::Toxic: return Gait::Toxic;
    case ZombieType::Speedy: return Gait::Speedy;
    case ZombieType::Skeleton: return Gait::Skeleton;
    default: return zombie.look % 2 == 0 ? Gait::Shamble : Gait::Limp;
  }
}

// Places a figure by its feet instead of its origin. Unmirrored figures face left, so facing right
// takes a scale of -1.
Transform Standing(Vec2 feet, bool facesRight) {
  return Transform::At(feet - Vec2{0, Figure::kFeet}, 0, {facesRight ? -1.f : 1.f, 1});
}

}  // namespace

void Diorama::Show(const Tableau& tableau) {
  // Only the address is kept, so the tableau must outlive its time on show.
  tableau_ = &tableau;
  cast_.reset();
}

void Diorama::Assemble() {
  Atlases& atlases = carrier_.engine.atlases;
  const Tables& tables = carrier_.tables;
  cast_.emplace(atlases);
  for (const Tableau::Person& person : tableau_->people) {
    const BodyParts& look = tables.peopleData[person.look];
    if (person.gun) {
      cast_->people.emplace_back(atlases, look, tables.gunsData[*person.gun]);
    } else {
      cast_->people.emplace_back(atlases, look).Pass(SurvivorFigure::Pastime::Work);
    }
    // A random head start keeps the figures from moving in unison.
    cast_->people.back().Advance(carrier_.engine.decoration.Range(1.f, 2.f));
  }
  for (const Tableau::Zombie& zombie : tableau_->zombies) {
    ZombieFigure& figure =
        cast_->zombies.emplace_back(atlases, tables.zombieData.Of(zombie.type, zombie.look), GaitOf(zombie));
    figure.Advance(carrier_.engine.decoration.Range(1.f, 2.f));
  }
}

// Is 0 on the frame of a shot. Person 0 fires when `frame_` is 34, person 1 at 21 (21 + 13 = 34)
// and person 2 at 8 (8 + 26 = 34), so they take turns.
int Diorama::SinceShot(int person) const { return (frame_ + person * kFramesBetweenShooters) % kFramesPerShot; }

void Diorama::Advance() {
  if (!cast_) Assemble();
  ++frame_;
  for (int i = 0; i < Count(cast_->people); ++i) {
    SurvivorFigure& figure = cast_->people[i];
    if (IsFight() && SinceShot(i) == 0) {
      // The target is the last zombie, so IsFight() must not hold for a tableau without any.
      const Vec2 toTarget = Vec2{tableau_->zombies.back().x, 0} - tableau_->people[i].feet;
      // The vector is turned round because figures face left by nature: from feet at {3, 0} to a
      // zombie at -1 it is {-4, 0}, turned {4, 0}, which is a level aim of 0.
      figure.Aim(-(-toTarget).Angle());
      figure.Shoot();
      cast_->zombies.back().Hit();
    }
    figure.Advance(Time::kFrameSeconds);
  }
  for (ZombieFigure& figure : cast_->zombies) figure.Advance(Time::kFrameSeconds);
}

ui::Painting Diorama::Picture() const {
  // The painting keeps `this`, so it must not outlive the diorama.
  return ui::Painting([this](DrawList& list, const Rect& frame) {
    const Rect inside = frame.Grown(-ui::kOutline);
    DrawList scene = list;
    // The scenery and cast may reach beyond the view, and are cut off at the inner edge of the
    // outline.
    scene.clip = list.clip.Intersection({list.view * inside.min, list.view * inside.max});
    if (cast_) Draw(scene, inside);
    AddRoundedRect(list, frame, ui::kOutline, ui::kInk);
    // The scene's copy already carries this tint. White stands in during the append so that it
    // isn't applied twice.
    const Color tint = std::exchange(list.tint, kWhite);
    list.Append(scene);
    list.tint = tint;
  });
}

void Diorama::Draw(DrawList& list, const Rect& frame) const {
  // The height of the view is fixed at 5.75 and the width follows the frame, so a wider frame
  // shows more instead of stretching. A frame of 400 by 200 gives 5.75 to either side.
  const float halfWidth = (kViewTop - kViewBottom) * frame.Width() / frame.Height() / 2;
  const Rect view{{-halfWidth, kViewBottom}, {halfWidth, kViewTop}};
  list.view = list.view * ui::FitInto(view, frame);

  const float daylight = tableau_->isNight ? 0 : 1;
  const Sky::Moment moment{.colors = SkyColors::At(daylight, 0),
                           .daylight = daylight,
                           .seconds = static_cast<float>(frame_) * Time::kFrameSeconds,
                           .hasMoon = false};
  cast_->sky.Draw(list, view, moment);
  cast_->landscape.Draw(list, view, moment.colors, moment.seconds);

  // From here on, positions count from the middle of the road and are drawn at twice the size. The
  // sky and landscape have to be drawn before this.
  list.view = list.view * Transform::At({0, kRoadY}, 0, {kCloseUp, kCloseUp});
  DrawProps(list, tableau_->props, kPropOrder);
  DrawFigures(list);
  DrawProps(list, tableau_->foreground, kFrontOrder);
  DrawIcons(list);
}

void Diorama::DrawProps(DrawList& list, const std::vector<Tableau::Prop>& props, int order) const {
  for (const auto& [picture, at, scale] : props) {
    list.Add(carrier_.engine.atlases.Get(picture), Transform::At(at, 0, {scale, scale}), kWhite, order);
  }
}

void Diorama::DrawFigures(DrawList& list) const {
  for (int i = 0; i < Count(cast_->zombies); ++i) {
    cast_->zombies[i].Draw(list, Standing({tableau_->zombies[i].x, 0}, true), kFigureOrder);
  }
  for (int i = 0; i < Count(cast_->people); ++i) {
    const Transform place = Standing(tableau_->people[i].feet, tableau_->people[i].facesRight);
    cast_->people[i].Draw(list, place, kFigureOrder);
    if (IsFight() && SinceShot(i) < kFlashFrames) {
      // Going through `place` keeps the flash at the muzzle and mirrors it along with the figure.
      const Transform flash = place * cast_->people[i].FirePoint() * Transform::At({}, 180);
      list.Add(carrier_.engine.atlases.Get("effects/muzzle"), flash, kWhite, kFrontOrder);
    }
  }
}

void Diorama::DrawIcons(DrawList& list) const {
  // With no icons the span would be -0.66, and an empty plate 0.24 wide would be drawn.
  if (tableau_->icons.empty()) return;
  // The distance between the first and last centres. Three icons give 1.32, so they stand at
  // -0.66, 0 and 0.66 on a plate 2.22 wide.
  const float span = kIconStep * static_cast<float>(Count(tableau_->icons) - 1);
  const Rect plate = Rect::FromCentre({0, kIconHeight}, Vec2{span + 0.9f, 0.72f});
  AddRoundedRect(list, plate, 0.2f, ui::kPaper.Faded(0.92f), kPlateOrder);
  float x = -span / 2;
  for (const std::string_view icon : tableau_->icons) {
    const Sprite& sprite = carrier_.engine.atlases.Get(icon);
    const bool isGlyph = icon.starts_with("ui/");
    // Scaling by height makes pictures of different sizes equally tall, 0.56, and the "ui/" glyphs
    // 0.336.
    const float scale = kIconSize / sprite.box.Height() * (isGlyph ? 0.6f : 1);
    list.Add(sprite, Transform::At({x, kIconHeight}, 0, {scale, scale}), isGlyph ? ui::kSteel : kWhite, kPlateOrder);
    x += kIconStep;
  }
}

}  // namespace dunmere
