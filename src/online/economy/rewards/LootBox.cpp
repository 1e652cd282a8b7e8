/*
 * Animates and draws a loot box that rattles until it is opened and then releases its prize. Two
 * clips drive a shared set of channels, and the drawing code reads poses from those channels
 * alone, apart from the running age. Advance moves the clip on, and the opening clip also sends
 * out named events that others use for sounds and for revealing the prize.
 */
#include "online/economy/rewards/LootBox.h"

#include "online/economy/Showcase.h"
#include "online/economy/rewards/LootboxEvents.h"
#include "ui/widgets/Image.h"

namespace dunmere {
namespace {

/// The last four run from 0 to 1.
enum Channel { kTilt, kSquash, kLockFall, kLidFlight, kSparks, kPrizeRise, kChannelCount };

constexpr float kBodyHeight = 178;
constexpr float kPrizeHeight = 270;
constexpr Vec2 kPrizeSize{560, 260};
constexpr int kSparkCount = 22;

// The box stands still for the first 0.6 seconds of each round, then squashes and tilts.
const AnimationClip kWaiting{.length = 1.6f,
                             .loops = true,
                             .tracks = {{kTilt, {{0.9f, 0}, {1.5f, 5, Ease::Punch}}},
                                        {kSquash, {{0.6f, 0}, {0.9f, 0.05f}, {1.05f, -0.04f}, {1.3f, 0}}}}};

// The box shakes, the lock drops from 0.4 seconds, and the lid and sparks fly from 0.75. The prize
// follows at 0.9, once the lid is on its way. Event times are matched to these keys: kOpen falls
// on the lid's start, and kChorus comes just before the prize settles at 1.35.
const AnimationClip kOpening{
    .length = 2,
    .tracks = {{kTilt, {{0, 0}, {0.08f, -6}, {0.16f, 7}, {0.24f, -8}, {0.32f, 8}, {0.42f, 0}}},
               {kSquash, {{0.4f, 0}, {0.72f, 0.2f}, {0.82f, -0.16f, Ease::Out}, {1.2f, 0, Ease::OutBounce}}},
               {kLockFall, {{0.4f, 0}, {0.9f, 1, Ease::Linear}}},
               {kLidFlight, {{0.75f, 0}, {1.45f, 1, Ease::Linear}}},
               {kSparks, {{0.75f, 0}, {2, 1, Ease::Out}}},
               {kPrizeRise, {{0.9f, 0}, {1.35f, 1, Ease::OutBack}}}},
    .events = {{0.02f, LootboxEvents::kLocks},
               {0.75f, LootboxEvents::kOpen},
               {0.92f, LootboxEvents::kWooh2},
               {1.25f, LootboxEvents::kChorus}}};

}  // namespace

LootBox::LootBox(Atlases& atlases, int stars, std::string prizeIcon)
    : atlases_(atlases), stars_(stars), prizeIcon_(std::move(prizeIcon)), lootAnim_(kChannelCount) {
  lootAnim_.Play(kWaiting);
}

void LootBox::Open(std::function<void(std::string_view)> onEvent) {
  // The listener is set before the clip starts, so that even the event at 0.02 seconds finds it.
  lootAnim_.onEvent = std::move(onEvent);
  lootAnim_.Play(kOpening);
}

void LootBox::Advance(float seconds) {
  age_ += seconds;
  lootAnim_.Advance(seconds);
}

void LootBox::Draw(DrawList& list, const Rect& rect) const {
  const Vec2 foot{rect.Centre().x, rect.max.y - 20};
  const Vec2 mouth = foot - Vec2{0, kBodyHeight};
  // Later additions cover earlier ones, so the prize rises from behind the box and the sparks.
  list.Add(atlases_.Get("effects/glow"), OnCanvas(mouth, 9), ui::kAmber.Faded(0.45f));
  if (const float rise = lootAnim_[kPrizeRise]; rise > 0) {
    // Height and size both grow with `rise`, so the prize swells out of the mouth. At a rise of 1
    // it hovers between 264 and 276 above it.
    const Vec2 centre = mouth - Vec2{0, (kPrizeHeight + 6 * std::sin(age_ * 3)) * rise};
    const Sprite& prize = atlases_.Get(prizeIcon_);
    DrawRays(list, atlases_, centre, 520 * rise, age_);
    list.Add(prize, ui::FitInto(prize.box, Rect::FromCentre(centre, kPrizeSize * rise)));
  }
  DrawSparks(list, mouth);
  DrawBox(list, foot);
}

void LootBox::DrawSparks(DrawList& list, Vec2 mouth) const {
  const float flight = lootAnim_[kSparks];
  if (flight <= 0 || flight >= 1) return;
  for (int i = 0; i < kSparkCount; ++i) {
    // The y axis points down, so these angles fan upwards, from far left to far right in 21 equal
    // steps.
    const Vec2 direction = Vec2::FromAngle(Lerp(-165.f, -15.f, static_cast<float>(i) / (kSparkCount - 1)));
    // Runs through 0, 2, 4, 1, 3 and repeats, which gives neighbouring sparks different reach and
    // size without any random numbers. The reach goes from 420 to 740.
    const auto variety = static_cast<float>(i * 7 % 5);
    const Vec2 position = mouth + direction * (flight * (420 + 80 * variety)) + Vec2{0, 160 * flight * flight};
    list.Add(atlases_.Get("effects/star"), OnCanvas(position, 2.2f - 0.25f * variety, 300 * flight * direction.x),
             (i % 2 ? ui::kAmber : ui::kLightPaper).Faded(Clamp01(4 * (1 - flight))));
  }
}

void LootBox::DrawBox(DrawList& list, Vec2 foot) const {
  const float squash = lootAnim_[kSquash];
  // What is squashed in height is gained in width: 0.2 gives 1.2 by 0.8. The origin is the foot,
  // so the box keeps its place on the ground.
  const Transform box = Transform::At(foot, lootAnim_[kTilt], {1 + squash, 1 - squash});
  const std::string finish = std::to_string(stars_);
  list.Add(atlases_.Get("rewards/base" + finish), box * OnCanvas({}));
  if (stars_ > 0) list.Add(atlases_.Get("rewards/stars" + finish), box * OnCanvas({0, -58}, 0.75f));

  const auto thrown = [&](const std::string& picture, float flight, Vec2 speed, float fall, float turn) {
    // At a flight of 0 the piece sits at the top of the body, so lid and lock need no separate
    // resting pose. Halfway, the lid is at {310, -578}. Pieces stay opaque until a flight of 0.75
    // and are gone at 1.
    const Vec2 position = Vec2{0, fall * flight * flight - kBodyHeight} + speed * flight;
    list.Add(atlases_.Get(picture), box * OnCanvas(position, 1, turn * flight),
             kWhite.Faded(Clamp01(4 * (1 - flight))));
  };
  thrown("rewards/lid" + finish, lootAnim_[kLidFlight], {620, -1300}, 1000, 200);
  thrown("rewards/lock", lootAnim_[kLockFall], {-300, -400}, 640, -260);
}

}  // namespace dunmere
