/*
 * Runs the dart sight: it borrows the world's camera, pans it by the stick, and hands darts to the
 * zombies under its centre. Enable saves the camera and loads the darts, OnUpdate pans while
 * isActive holds, and Shoot spends the load. When bullets reach zero, OnUpdate starts
 * LateComplete, which waits, gives the camera back through DisableScope and then calls complete.
 * Layout reads the same bullets and isActive, so the panel has to be refreshed when a dart is
 * spent.
 */
#include "online/raid/catch/Scope.h"

#include <algorithm>

#include "engine/draw/Shapes.h"
#include "engine/world/World.h"
#include "online/combat/Layers.h"
#include "online/economy/quest/QuestRules.h"
#include "online/raid/catch/ZombieCatch.h"
#include "ui/Ui.h"

namespace dunmere {
namespace {

using namespace ui;

constexpr Vec2 kStartView{-8, -3.65f};
constexpr Rect kViewRange{{-15, -4.65f}, {19, 4.55f}};
/// Half the view's height through the sight: close enough to pick one zombie of a crowd.
constexpr float kZoom = 2.2f;
constexpr float kEndSeconds = 3;
constexpr float kRecoilSeconds = 0.3f;
constexpr int kDartIcons = 6;
/// The tube's darkness, beyond the sight's picture where a screen is not as wide as the layout's.
constexpr Color kTube = Color::Hex(0x0e0d0d);
constexpr float kBeyond = 10000;

// Surrounds the layout with four dark bars. The lens is the layout shrunk by one unit, so the bars
// reach slightly into it and leave no gap at its edge.
void PaintTube(DrawList& list, const Rect& layout) {
  const Rect all = layout.Grown(kBeyond);
  const Rect lens = layout.Grown(-1);
  for (const Rect& margin : {Rect{all.min, {all.max.x, lens.min.y}}, Rect{{all.min.x, lens.max.y}, all.max},
                             Rect{all.min, {lens.min.x, all.max.y}}, Rect{{lens.max.x, all.min.y}, all.max}}) {
    const Vec2 corners[] = {margin.min, {margin.max.x, margin.min.y}, margin.max, {margin.min.x, margin.max.y}};
    AddConvex(list, corners, kTube);
  }
}

}  // namespace

Scope::Scope(RaidContext& raid)
    : Panel(raid.scene.canvas, "scope", Level::Hud), raid_(raid), world_(raid.arena.world) {}

// SetDarts, the hints and the callbacks should be in place before this. Call it once for a catch:
// a second call before DisableScope would save the sight's own view as the one to restore.
void Scope::Enable() {
  Camera& cam = world_.camera;
  camOriginalPos_ = cam.position;
  camOriginalSize_ = cam.orthographicSize;
  cam.position = kStartView;
  cam.orthographicSize = kZoom;
  raid_.arena.enableSwipe(false);
  hideMap();
  // Two upgrades, for example, give five darts.
  bullets = darts + CatchRules::kBaseDarts;
  isActive = true;
  // Forgets the last catch's stick and shot, so the view does not drift and the sight does not
  // kick on opening.
  axes_ = {};
  shotAt_ = -1;
  Open();
}

void Scope::OnUpdate() {
  if (!isActive) return;
  Camera& cam = world_.camera;
  // The stick puts the target up to one unit away on each axis, and the clamp keeps it within the
  // field. It sets the direction rather than the pace: at 60 frames a second a step is 0.05,
  // whether the target is 0.2 or 1 away.
  const Vec2 target{std::clamp(cam.position.x + axes_.x, kViewRange.min.x, kViewRange.max.x),
                    std::clamp(cam.position.y + axes_.y, kViewRange.min.y, kViewRange.max.y)};
  const float step = speed * world_.time.Delta();
  const Vec2 way = target - cam.position;
  // Landing on a target within one step avoids overshooting, and also covers a stick at rest,
  // where there is no direction to normalize.
  cam.position = way.Length() <= step ? target : cam.position + way.Normalized() * step;
  world_.engine.audio.SetListenerX(cam.position.x);
  if (bullets > 0) return;
  // Cleared before the routine starts, so later frames return early: the view stands still and the
  // ending is run once.
  isActive = false;
  Run(LateComplete());
}

void Scope::Shoot() {
  if (bullets <= 0) return;
  // A miss costs a dart too.
  --bullets;
  shotAt_ = world_.time.Now();
  PlaySound("raid/dart");
  // Of those under the cross, the one that stands in front takes the dart.
  ZombieCatch* hit = nullptr;
  for (Object* object : world_.physics.OverlapPoint(world_.camera.position, kEnemyLayer)) {
    // Later matches replace earlier ones, so the choice rests on the order in which OverlapPoint
    // lists them. Those already caught are passed over and cannot waste the dart.
    if (auto* zombie = dynamic_cast<ZombieCatch*>(object); zombie && !zombie->IsCaught()) hit = zombie;
  }
  if (hit) hit->TakeDamage();
  // Layout works out the visible dart icons and the fire button's state from bullets, so it has to
  // be built again.
  Refresh();
}

Routine Scope::LateComplete() {
  co_await Seconds(kEndSeconds);
  // The camera and the map are back before complete is called, so its handler finds the ordinary
  // view.
  DisableScope();
  complete();
}

void Scope::DisableScope() {
  Camera& cam = world_.camera;
  cam.position = camOriginalPos_;
  cam.orthographicSize = camOriginalSize_;
  raid_.arena.enableSwipe(true);
  Close();
  showMap();
}

ui::Pose Scope::Recoil() const {
  // The sight breathes, and kicks up at each shot.
  const float now = world_.time.Now();
  // Falls from 1 to 0 over 0.3 seconds, and is squared below so that the kick fades fast: an
  // offset of -40 at the shot, -10 after 0.15 seconds. A negative shotAt_ means that no shot has
  // been fired yet.
  const float kick = shotAt_ < 0 ? 0 : std::max(0.f, 1 - (now - shotAt_) / kRecoilSeconds);
  return {.offset = {0, -40 * kick * kick}, .scale = 1 + 0.008f * std::sin(now * 1.7f)};
}

Box Scope::Hints() const {
  const ZombieData& looks = raid_.scene.tables.zombieData;
  Nodes wanted;
  for (const int look : wantedLooks) wanted.Add(Image(looks[look].head, 72).Trimmed().Named("wantedItems"));
  Nodes global;
  // Pictures stay at their quest index and are merely hidden when the pens have that look, so
  // questMissing must not be longer than kFirstEight.
  for (std::size_t j = 0; j < questMissing.size(); ++j) {
    global.Add(
        Image(looks[QuestRules::kFirstEight[j]].head, 60).Trimmed().Named("globalItems").Visible(questMissing[j]));
  }
  const bool anyMissing = std::ranges::find(questMissing, true) != questMissing.end();
  return Column(
             Column(Label("wantedTitle", Tr("ocatchwanted")).Bold().Outlined().OneLine(),
                    Row(std::move(wanted)).Gap(10))
                 .Gap(6)
                 .Pad(16)
                 .On(Surface::Card)
                 .Named("wanted")
                 .Visible(!wantedLooks.empty()),
             Column(Label("globalTitle", Tr("ocatchquest")).Bold().Outlined().OneLine(), Row(std::move(global)).Gap(8))
                 .Gap(6)
                 .Pad(16)
                 .On(Surface::Card)
                 .Named("global")
                 .Visible(anyMissing))
      .Gap(14);
}

Nodes Scope::Layout() {
  Nodes icons;
  // Makes at least six icons, and more when the load is larger: five upgrades make eight. Those
  // from index bullets upward are hidden, so spent darts vanish from the end of the row.
  for (int i = 0; i < std::max(kDartIcons, darts + CatchRules::kBaseDarts); ++i) {
    icons.Add(Image("catch/dart", 44, 96).Named("bulletsIcons").Visible(i < bullets));
  }
  return Stack(
      Painting(PaintTube).Fill(),
      Image("catch/scope", 1920, 1080).Fill().Named("scopeReticle").Animate([this](float) { return Recoil(); }),
      Hints().Pad(30).At(kTopLeft), raid_.skeleton.PauseButton().At(kTopRight).Shift(-30, 30),
      Row(std::move(icons)).Gap(10).Named("bulletsIconsRow").Pad(0, 0, 0, 40).At(kBottom),
      Joystick("joystick", [this](Vec2 axes) { axes_ = axes; }).At(kBottomLeft).Shift(60, -60),
      Button("Shoot", Nodes(Image("catch/dart", 70, 150)), [this] { Shoot(); })
          .Danger()
          .Silent()
          .Sized(220, 220)
          .Enabled(isActive && bullets > 0)
          .At(kBottomRight)
          .Shift(-70, -70));
}

}  // namespace dunmere
