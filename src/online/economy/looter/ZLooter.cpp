/*
 * Sends a zombie up from the bottom edge at random moments of the night, and gives out his sack
 * when he is touched. One routine, haunt_, waits and shows him, while another, upDown_, moves him
 * by changing risen_, which the drawing reads. A touch replaces that movement with a retreat, then
 * either grants the sack at once or offers it for an ad.
 */
#include "online/economy/looter/ZLooter.h"

#include "online/economy/Showcase.h"
#include "ui/Ui.h"

namespace dunmere {

using namespace ui;

namespace {

/// How far he rises at a scale of 1. A sixth of that stays below the edge.
constexpr float kFullSize = 512;
constexpr float kShownShare = 5.f / 6;
constexpr float kFarthestX = 840;
constexpr int kMoveFrames = 8;
constexpr float kVideoChance = 0.25f;
constexpr int kDazedStars = 3;

}  // namespace

ZLooter::ZLooter(SceneContext& scene)
    : Panel(scene.canvas, "zlooterPanel", Level::Hud),
      scene_(scene),
      award_(scene),
      offer_(scene.canvas, "zlooterawardaskPanel"),
      reward_(scene.carrier.ads.home.looter, [this] { award_.ZLooterAward(); }) {}

void ZLooter::ZLooterTimer() { timetoZLooter_ = scene_.engine.time.Now() + scene_.random.Range(15.f, 180.f); }

void ZLooter::SetNight(bool isNight) {
  // Stopping first keeps two haunts from running side by side if night is set twice. At dawn a
  // zombie already up still finishes his movement, since upDown_ is left alone.
  haunt_.Stop();
  if (isNight) haunt_ = Run(Haunt());
}

Routine ZLooter::Haunt() {
  while (true) {
    // The time is compared anew each frame, so a click, which sets it again, also puts off the
    // visit this loop is waiting for.
    ZLooterTimer();
    while (scene_.engine.time.Now() < timetoZLooter_) co_await Frames{};
    ZLooterShow();
  }
}

void ZLooter::ZLooterShow() {
  zlooterScale_ = scene_.random.Range(0.25f, 0.75f);
  x_ = scene_.random.Range(-kFarthestX, kFarthestX);
  risen_ = 0;
  zlooterClicked_ = false;
  // Made before the panel opens, because OnUpdate and the drawing use figure_ without checking
  // that it exists.
  figure_.emplace(scene_.engine.atlases, scene_.engine.decoration.Pick(scene_.tables.zombieData.looks), Gait::Shamble);
  Open();
  // Two movements at once would both change risen_, so the old one ends first.
  upDown_.Stop();
  upDown_ = Run(ZLooterUpDown());
}

void ZLooter::ZLooterClick() {
  // Sets the flag and reads its old value in one step, so further touches while he sinks give no
  // second sack.
  if (std::exchange(zlooterClicked_, true)) return;
  ZLooterTimer();
  PlaySound("hit/melee");
  PlaySound("zombie/attack");
  upDown_.Stop();
  upDown_ = Run(ZLooterDown());
  figure_->Hit();
  // When no ad is ready the sack is given outright. When one is offered, declining it grants
  // nothing.
  if (scene_.random.Chance(kVideoChance) && scene_.carrier.ads.HaveReward()) {
    offer_.Ask({.title = "zlootertitle",
                .text = "zlooterask",
                .picture = "rewards/sack",
                .yes = {"ZLooterAwardYes", [this] { scene_.carrier.ads.ShowReward(false, true); }},
                .no = {"ZlooterAwardNo", {}},
                .isDangerous = false});
  } else {
    award_.ZLooterAward();
  }
}

Routine ZLooter::ZLooterUpDown() {
  PlaySound("zombie/attack");
  co_await MoveTo(1);
  co_await Linger(45, 89);
  co_await MoveTo(0);
  Close();
}

Routine ZLooter::ZLooterDown() {
  co_await Linger(10, 24);
  co_await MoveTo(0);
  Close();
}

Routine ZLooter::MoveTo(float risen) {
  // The way is split from wherever he is now, so it takes eight frames from any height: 0.125 a
  // frame from 1 to 0, but 0.0625 from 0.5.
  const float step = (risen - risen_) / kMoveFrames;
  for (int frame = 0; frame < kMoveFrames; ++frame) {
    risen_ += step;
    co_await Frames{};
  }
}

/// The bound is drawn anew each frame, so he seldom stays long.
Routine ZLooter::Linger(int leastFrames, int mostFrames) {
  // With 45 and 89 he waits at least 45 frames and at most 89. The 1 is added because Range leaves
  // out its upper end.
  for (int frame = 0; frame < scene_.random.Range(leastFrames, mostFrames + 1); ++frame) co_await Frames{};
}

Nodes ZLooter::Layout() {
  const float size = kFullSize * zlooterScale_;
  // Keeps his whole width on the canvas: at 1280 wide and a scale of 0.5 he is 256 wide, so an x_
  // of 800 becomes 512.
  const float farthest = (canvas.Size().x - size) / 2;
  return Painting([this](DrawList& list, const Rect& rect) { DrawLooter(list, rect); })
      .Touched([this](const PointerEvent& event, const Rect&) {
        if (event.phase == PointerEvent::Phase::Down) ZLooterClick();
      })
      .Named("zlooter")
      .Sized(size, size * kShownShare)
      .At(kBottom)
      .Shift(std::clamp(x_, -farthest, farthest), 0);
}

void ZLooter::DrawLooter(DrawList& list, const Rect& rect) const {
  Atlases& atlases = scene_.engine.atlases;
  const float size = rect.Width();
  const float seconds = scene_.engine.time.RealNow();
  // He faces the middle of the screen.
  const Vec2 zoom{x_ < 0 ? -size : size, -size};
  // At a risen_ of 1 his top meets the top of the rectangle. At 0 he is a full size lower, which
  // is below it, as it is only five sixths of a size high.
  const Vec2 centre{rect.Centre().x, rect.min.y + size * (Figure::kBounds.max.y + 1 - risen_)};
  const Transform place = Transform::At(centre, 4 * std::sin(seconds * 4), zoom);

  list.Add(atlases.Get("effects/glow"), place * Transform::At({0, 0.2f}, 0, {1.5f, 1.5f}), kAmber.Faded(0.5f * risen_));
  list.Add(atlases.Get("rewards/sack"), place * Transform::At({0.27f, 0.08f}, -20, {0.27f, 0.27f}));
  figure_->Draw(list, place);
  if (!zlooterClicked_) return;
  for (int i = 0; i < kDazedStars; ++i) {
    // The stars stand 120 degrees apart on a flat ellipse, so they seem to circle his head.
    const Vec2 orbit =
        Vec2::FromAngle(seconds * 500 + 360.f * static_cast<float>(i) / kDazedStars) * Vec2{0.28f, 0.07f};
    list.Add(atlases.Get("effects/star"),
             place * Transform::At(figure_->HeadPoint() + Vec2{0, 0.26f} + orbit, 0, {0.5f, 0.5f}), kAmber);
  }
}

}  // namespace dunmere
