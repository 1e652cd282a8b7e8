/*
 * Shows the filled wheel, turns a swipe into a spin, and hands the slot that stops at the pointer
 * to the owner's callback. A press and its release give the swipe's length and time, and OnUpdate
 * then steps the spin until it ends. The sprite and the prizes take their angle from the same
 * spin_, which keeps them together. No stake is taken and no prize is paid here.
 */
#include "online/economy/lottery/LotteryWheelPanel.h"

#include "online/economy/Showcase.h"
#include "online/economy/lottery/LotteryWinPanel.h"
#include "ui/Ui.h"

namespace dunmere {

using namespace ui;

namespace {

constexpr float kWheelSize = 860;
constexpr float kPrizeRadius = 280;
constexpr float kPointerRadius = 450;
constexpr float kPointerSwing = 28;
constexpr float kIconSize = 112;

}  // namespace

LotteryWheelPanel::LotteryWheelPanel(SceneContext& scene, OnStop onStop)
    : Panel(scene.canvas, "lotteryWheelPanel"),
      scene_(scene),
      onStop_(std::move(onStop)),
      sound_(scene.engine.audio, scene.engine.audio.effects) {
  sound_.ignoresGameSpeed = true;
}

void LotteryWheelPanel::Show(int playTickets) {
  // Drawn before the panel opens, because the layout reads the slots.
  items_ = LotteryRules::DrawSlots(playTickets, scene_.kvmrjson, scene_.random);
  spin_ = {};
  Open();
}

void LotteryWheelPanel::OnPointer(const PointerEvent& event) {
  // SpinSpeed expects screen pixels, so the canvas position is scaled first.
  const Vec2 position = event.position * canvas.Scale();
  const float now = scene_.engine.time.Now();
  if (event.phase == PointerEvent::Phase::Down) {
    startPos_ = position;
    startTime_ = now;
  } else if (event.phase == PointerEvent::Phase::Up) {
    // Only the straight line from press to release counts. A mere tap also spins the wheel, at the
    // lower bound.
    spin_.TakeSpin(LotteryRules::SpinSpeed((position - startPos_).Length(), now - startTime_, scene_.random));
    // Lays the panel out again, which hides the hint while the wheel turns.
    Refresh();
  }
}

void LotteryWheelPanel::OnUpdate() {
  if (!spin_.IsSpin()) return;
  if (spin_.Step()) DoTook();
  // Asked again because Step may just have ended the spin. The callback thus runs once for a spin,
  // not on each update at rest.
  if (spin_.IsSpin()) return;
  // Closed before the callback, which may open another panel.
  Close();
  onStop_(items_[spin_.SlotAtPointer()]);
}

void LotteryWheelPanel::DoTook() {
  // The ticks drop in pitch as the wheel slows: 1.5 at a speed of 3.33 or more, 1.25 at half that,
  // and 1 at rest.
  sound_.pitch = std::clamp(spin_.Speed() / 6.66f + 1, 1.f, 1.5f);
  sound_.PlayOneShot("lottery/took");
}

Nodes LotteryWheelPanel::Layout() {
  Nodes slots;
  for (int index = 0; index < LotteryRules::kSlotCount; ++index) slots.Add(Slot(index));
  Painting wheel([this](DrawList& list, const Rect& rect) { DrawWheel(list, rect.Centre()); });
  wheel.Touched([this](const PointerEvent& event, const Rect&) { OnPointer(event); });
  const auto swipe = [](float seconds) { return Pose{.offset = {0, 60 * std::sin(seconds * 4)}}; };
  // The wheel's painting takes the touches and lies under the prizes, which are stacked on it.
  return Nodes::Of(
      Stack(wheel.Named("lotteryWheel").Fill(), slots).Sized(kWheelSize, kWheelSize),
      Column(Image("ui/hand", 130).Named("lotteryHand").Animate(swipe), Caption("lottoflick").Heading().Centred())
          .Gap(70)
          .Inked(kLightPaper)
          .Width(340)
          .Shift(kWheelSize / 2 + 190, 0)
          .Visible(!spin_.IsSpin()));
}

void LotteryWheelPanel::DrawWheel(DrawList& list, Vec2 centre) const {
  Atlases& atlases = scene_.engine.atlases;
  DrawRays(list, atlases, centre, kWheelSize, scene_.engine.time.RealNow());
  // The order sets what covers what: the wheel turns above the stand, and the hub and pointer lie
  // over it. Only the wheel takes the spin's angle.
  list.Add(atlases.Get("lottery/stand"), OnCanvas(centre));
  list.Add(atlases.Get("lottery/wheel"), OnCanvas(centre, 1, spin_.Degrees()));
  list.Add(atlases.Get("lottery/hub"), OnCanvas(centre));
  list.Add(atlases.Get("lottery/pointer"),
           OnCanvas(centre - Vec2{0, kPointerRadius}, 1, -kPointerSwing * spin_.Deflection()));
}

/// Laid out where it rests, and carried round by its motion.
Nodes LotteryWheelPanel::Slot(int index) const {
  const OnlineLotteryItem& slot = items_[index];
  const Item* item = std::get_if<Item>(&slot.prize);
  const Tool* tool = std::get_if<Tool>(&slot.prize);
  // A blank leaves its place on the wheel empty.
  if (!item && !tool) return {};

  const bool isGun = item && *item == Item::Gun;
  Image picture = isGun ? Image(scene_.tables.gunsData[slot.guntype].icon, 210, 90)
                        : Image(tool ? ToolIcon(*tool) : ItemIcon(*item), kIconSize);
  const float degrees = OnlineLotterySpin::kSlotDegrees * static_cast<float>(index);
  const Vec2 rest = Vec2{0, -kPrizeRadius}.Rotated(degrees);
  // Guns get a quarter turn more, so their wide pictures lie along the radius.
  const auto carried = [this, rest, turn = isGun ? degrees + 90 : degrees](float) {
    // The offset is counted from the resting place, where Shift has already put the slot. After
    // half a turn slot 0 is moved by (0, 560), from 280 above the middle to 280 below.
    return Pose{.offset = rest.Rotated(spin_.Degrees()) - rest, .rotation = turn + spin_.Degrees()};
  };
  return Column(picture,
                Number("resCount", slot.count).Heading().Centred().Visible(item && scene_.kvmrjson.Counter(*item)))
      .Gap(0)
      .Shift(rest.x, rest.y)
      .Animate(carried);
}

}  // namespace dunmere
