/*
 * Holds the look and motion of the particles as data, one table row for each effect, and hands
 * them out as styles. `StyleOf` searches the table by effect and fills in the usual drawing order
 * where a row names none. `RisingIcon` builds its style on the spot instead, since its picture
 * depends on the caller. `CombatEffects` makes its pools from both, asking for an effect's style
 * once, in its constructor, so tuning a row changes that effect wherever it is emitted.
 */
#include "online/combat/effects/EffectStyles.h"

#include "online/combat/DrawOrder.h"

namespace dunmere {
namespace {

// For solid things that fall: chips, shells, drops of blood and sparks. Smoke and flame rows give
// their own pull or none, and smoke's points upwards, so it rises.
constexpr Vec2 kGravity{0, -9};
// Used at both ends of smoke's life with different opacity, so a puff thins out without changing
// its hue.
constexpr Color kSoot = Color::Hex(0x3b3836);
constexpr Color kToxic = Color::Hex(0x9bd63a);
// For the glow and the dying sparks, both of which add their light to what lies behind. The scorch
// uses the glow's picture too, but in black and without `Blend::Add`, since adding black would
// show nothing.
constexpr Color kFirelight = Color::Hex(0xffb347);
// Its opacity is 0, so flames and blasts redden and vanish at the same time.
constexpr Color kEmber = Color::Hex(0xd8402f, 0);
// Given as both start and end colour, so the flash keeps its tint for its whole life. The rest of
// that row repeats the numbers of `Muzzle`; change both together, or the two sides' flashes will
// differ in more than colour.
constexpr Color kDefenderFlash = Color::Hex(0xff8f80);

// Pairs in a row are the two ends of a range from which a particle gets its own value; equal ends
// fix it, as with the ring. Directions are degrees from the emitter's x axis, 90 being up. Rows
// used through `Toward` are written for a shot along +x: a shell's 100 to 125 means up and
// slightly back, and blood's -15 to 55 mostly forward. `Toward` turns and mirrors them for the
// other side.
struct Row {
  // The key for `StyleOf`, so the rows may stand in any order.
  Effect effect;
  // Fields left out keep the defaults of `ParticleStyle`, and those given must follow the order of
  // its declaration, or the row does not compile. The speed and lifetime of `FlameJet` and
  // `ToxicShot` also set their range, because callers stretch them to a distance. A jet's puff
  // covers 1.8 * 0.4 = 0.72 to 2.2 * 0.5 = 1.1 lengths; doubling its speed would carry the flame
  // to about twice the reach asked for.
  ParticleStyle style;
};

// clang-format off
constexpr Row kRows[] = {
    {Effect::Stain, {.picture = "effects/blood_splat", .order = kStainOrder, .lifetime = {7, 9}, .size = {1.1f, 1.6f},
                     .growth = 1.3f, .startColor = kWhite.Faded(0.8f), .endColor = kWhite.Faded(0), .fadeIn = 0.07f}},
    {Effect::Scorch, {.picture = "effects/glow", .order = kStainOrder, .lifetime = {12, 12}, .size = {2.2f, 2.2f},
                      .startColor = kBlack.Faded(0.8f), .endColor = kBlack.Faded(0)}},
    {Effect::Dust, {.picture = "effects/dust", .lifetime = {0.5f, 0.9f}, .speed = {0.4f, 1.6f}, .direction = {0, 180},
                    .area = {0.5f, 0.15f}, .drag = 3, .size = {0.5f, 0.9f}, .growth = 1.8f,
                    .startColor = Color::Hex(0xd9ccb0, 0.8f), .endColor = Color::Hex(0xd9ccb0, 0)}},
    {Effect::Smoke, {.picture = "effects/smoke", .lifetime = {0.7f, 1.5f}, .speed = {0.2f, 1.3f}, .area = {0.3f, 0.3f},
                     .gravity = {0.2f, 1.6f}, .drag = 2, .size = {0.35f, 0.7f}, .growth = 2, .rotation = {0, 360},
                     .spin = {-60, 60}, .startColor = kSoot.Faded(0.55f), .endColor = kSoot.Faded(0), .fadeIn = 0.1f}},
    {Effect::Exhaust, {.picture = "effects/smoke", .lifetime = {0.8f, 1.3f}, .speed = {0.4f, 0.7f},
                       .direction = {70, 100}, .gravity = {0.2f, 0}, .size = {0.14f, 0.22f}, .growth = 3,
                       .rotation = {0, 360}, .spin = {-60, 60}, .startColor = Color::Hex(0x8a8a8a, 0.5f),
                       .endColor = Color::Hex(0xb0b0b0, 0)}},
    {Effect::ToxicSmoke, {.picture = "effects/smoke", .lifetime = {0.9f, 1.4f}, .speed = {0.1f, 0.35f},
                          .direction = {45, 135}, .area = {0.4f, 0.6f}, .size = {0.3f, 0.5f}, .growth = 2,
                          .rotation = {0, 360}, .spin = {-40, 40}, .startColor = kToxic.Faded(0.35f),
                          .endColor = kToxic.Faded(0), .fadeIn = 0.25f}},
    {Effect::ToxicShot, {.picture = "effects/toxic_blob", .lifetime = {0.32f, 0.4f}, .speed = {1.9f, 2.7f},
                         .direction = {-1, 1}, .area = {0, 0.12f}, .gravity = {0, -4}, .size = {0.35f, 0.95f},
                         .alignsToMotion = true, .endColor = kWhite.Faded(0.6f)}},
    {Effect::WoodChips, {.picture = "effects/debris", .lifetime = {0.35f, 0.65f}, .speed = {1, 3.2f},
                         .direction = {20, 160}, .area = {0.5f, 0.6f}, .gravity = kGravity, .size = {0.5f, 1.2f},
                         .spin = {-600, 600}, .startColor = Color::Hex(0xb07a45), .endColor = Color::Hex(0xb07a45, 0)}},
    {Effect::StoneChips, {.picture = "effects/debris", .lifetime = {0.35f, 0.65f}, .speed = {1, 3.2f},
                          .direction = {20, 160}, .area = {0.5f, 0.6f}, .gravity = kGravity, .size = {0.5f, 1.2f},
                          .spin = {-600, 600}, .startColor = Color::Hex(0x9a9a98),
                          .endColor = Color::Hex(0x9a9a98, 0)}},
    {Effect::Shell, {.picture = "effects/shell", .lifetime = {0.55f, 0.6f}, .speed = {1.6f, 2.1f},
                     .direction = {100, 125}, .gravity = kGravity, .size = {0.8f, 0.8f}, .spin = {-900, 900},
                     .endColor = kWhite.Faded(0.5f)}},
    {Effect::Blood, {.picture = "effects/blood_drop", .lifetime = {0.25f, 0.5f}, .speed = {0.6f, 2.6f},
                     .direction = {-15, 55}, .area = {0.1f, 0.3f}, .gravity = kGravity, .size = {0.35f, 0.8f},
                     .endColor = kWhite.Faded(0.3f)}},
    {Effect::HeadshotBlood, {.picture = "effects/blood_drop", .lifetime = {0.4f, 0.8f}, .speed = {0.8f, 3.6f},
                             .direction = {10, 170}, .area = {0.2f, 0.2f}, .gravity = kGravity, .size = {0.4f, 1.1f},
                             .endColor = kWhite.Faded(0.2f)}},
    {Effect::Gore, {.picture = "effects/blood_splat", .lifetime = {0.4f, 0.7f}, .speed = {2, 6},
                    .direction = {0, 180}, .gravity = kGravity, .drag = 1.5f, .size = {0.25f, 0.7f},
                    .spin = {-400, 400}}},
    {Effect::Splat, {.picture = "effects/blood_splat", .lifetime = {0.12f, 0.16f}, .size = {0.3f, 0.45f},
                     .growth = 1.7f, .rotation = {0, 360}}},
    {Effect::Flame, {.picture = "effects/flame", .lifetime = {0.3f, 0.5f}, .speed = {0.5f, 1}, .direction = {80, 100},
                     .area = {0.3f, 0.1f}, .size = {0.55f, 0.95f}, .growth = 0.3f, .rotation = {-12, 12},
                     .endColor = kEmber}},
    {Effect::PilotFlame, {.picture = "effects/flame", .lifetime = {0.15f, 0.25f}, .speed = {0.2f, 0.3f},
                          .direction = {80, 100}, .size = {0.18f, 0.24f}, .growth = 0.5f}},
    {Effect::FlameJet, {.picture = "effects/blast", .lifetime = {0.4f, 0.5f}, .speed = {1.8f, 2.2f},
                        .direction = {-14, 14}, .area = {0.08f, 0}, .gravity = {0, 0.5f}, .size = {0.16f, 0.24f},
                        .growth = 4, .rotation = {0, 360}, .spin = {-300, 300}, .endColor = kEmber}},
    {Effect::Ring, {.picture = "effects/ring", .lifetime = {0.35f, 0.35f}, .size = {1, 1}, .growth = 5,
                    .startColor = kWhite.Faded(0.7f)}},
    {Effect::Blast, {.picture = "effects/blast", .lifetime = {0.3f, 0.55f}, .speed = {0.5f, 4}, .direction = {15, 165},
                     .area = {0.5f, 0.2f}, .drag = 4, .size = {0.5f, 0.95f}, .growth = 1.8f, .rotation = {0, 360},
                     .spin = {-90, 90}, .endColor = kEmber}},
    {Effect::Glow, {.picture = "effects/glow", .blend = Blend::Add, .lifetime = {0.1f, 0.1f},
                    .startColor = kFirelight.Faded(0.45f), .endColor = kFirelight.Faded(0)}},
    {Effect::Muzzle, {.picture = "effects/muzzle", .lifetime = {0.06f, 0.06f}, .size = {0.8f, 1.2f}, .growth = 0.7f,
                      .rotation = {180, 180}, .endColor = kWhite}},
    // Redder, so that one sees at a glance which side fires.
    {Effect::DefenderMuzzle, {.picture = "effects/muzzle", .lifetime = {0.06f, 0.06f}, .size = {0.8f, 1.2f},
                              .growth = 0.7f, .rotation = {180, 180}, .startColor = kDefenderFlash,
                              .endColor = kDefenderFlash}},
    {Effect::Spark, {.picture = "effects/spark", .blend = Blend::Add, .lifetime = {0.2f, 0.45f}, .speed = {1.5f, 4.5f},
                     .direction = {0, 180}, .area = {0.3f, 0.4f}, .gravity = kGravity, .size = {0.5f, 1},
                     .growth = 0.3f, .startColor = Color::Hex(0xffe9a8), .endColor = kFirelight.Faded(0)}},
    {Effect::Bolt, {.picture = "effects/bolt", .lifetime = {0.14f, 0.26f}, .area = {0.8f, 0.8f}, .size = {0.5f, 0.9f},
                    .rotation = {0, 360}}},
    {Effect::Strike, {.picture = "effects/star", .lifetime = {0.15f, 0.15f}, .area = {0.1f, 0.2f}, .size = {0.7f, 0.9f},
                      .growth = 1.8f, .rotation = {0, 360}}},
    {Effect::Heal, {.picture = "effects/star", .lifetime = {0.5f, 0.9f}, .speed = {0.4f, 1}, .direction = {80, 100},
                    .area = {0.6f, 0.9f}, .size = {0.3f, 0.6f}, .growth = 0.4f, .startColor = Color::Hex(0x9dff8a),
                    .endColor = Color::Hex(0x9dff8a, 0)}},
    {Effect::HeadshotTitle, {.picture = "effects/headshot", .order = kOverlayOrder, .lifetime = {0.9f, 0.9f},
                             .speed = {0.6f, 0.6f}, .direction = {90, 90}, .drag = 2, .size = {0.9f, 0.9f},
                             .growth = 1.35f, .rotation = {-10, 10}}},
};
// clang-format on

}  // namespace

ParticleStyle StyleOf(Effect effect) {
  // A new effect without a row stops the build here. Only the number of rows is compared, so keep
  // exactly one row for each effect: the search below relies on finding a match and takes the
  // first.
  static_assert(std::size(kRows) == kEnumCount<Effect>);
  // A copy, so that the order can be filled in while the table stays constant.
  ParticleStyle style = std::ranges::find(kRows, effect, &Row::effect)->style;
  // 0 stands for an order left out. Stains, scorches and the headshot title name theirs and keep
  // it; a row that asked for 0 on purpose would be moved as well.
  if (style.order == 0) style.order = kEffectOrder;
  return style;
}

// Makes the style of an icon that pops up and hangs for a moment, such as collected loot. It
// carries the caller's `picture` on without copying the text, so the name must outlive the style;
// `CombatEffects::Loot` passes the name held by the atlas's sprite.
ParticleStyle RisingIcon(std::string_view picture) {
  // It leaves fast and nearly upright, within 6 degrees of 90, and drag then slows it, so it
  // spends most of its 1.6 seconds near the top, where it can be read. The small spread in speed,
  // direction and tilt keeps icons dropped at one place from covering each other exactly.
  return {.picture = picture,
          .order = kOverlayOrder,
          .lifetime = {1.6f, 1.6f},
          .speed = {3.2f, 3.6f},
          .direction = {84, 96},
          .drag = 2.2f,
          .size = {0.62f, 0.62f},
          .growth = 1.25f,
          .rotation = {-10, 10},
          .fadeIn = 0.06f};
}

}  // namespace dunmere
