/*
 * Derives the tints of a house from the backdrop: the yard follows the ambient colour, while rooms
 * go from white by day to their own night colour.
 */
#include "online/combat/house/HouseLight.h"

#include "scenery/Backdrop.h"

namespace dunmere {
namespace {

constexpr Color kRoomAtNight = Color::Hex(0xc4b2ac);
constexpr float kSpill = 0.3f;

}  // namespace

HouseLight HouseLight::Under(const Backdrop* backdrop) {
  if (!backdrop) return {};
  const float darkness = 1 - backdrop->daylight;
  const Color outdoors = backdrop->Colors().ambient;
  const Color indoors = Lerp(kWhite, kRoomAtNight, darkness);
  // The walls lie three tenths of the way from the outdoor tint to the indoor one.
  return {outdoors, Lerp(outdoors, indoors, kSpill), indoors, darkness};
}

}  // namespace dunmere
