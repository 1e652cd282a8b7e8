/*
 * Works out the colours of the sky and the land for a given daylight and overcast. `At` blends
 * five fixed palettes, three for clear weather and two for rain, and `Flashed` returns a copy lit
 * by lightning. Neither keeps any state, so equal inputs give equal colours, and a slow change of
 * light is just a run of calls with slightly different values.
 */
#include "scenery/SkyColors.h"

#include <array>

#include "core/Math.h"

namespace dunmere {
namespace {

// In all five palettes the far city is the lightest of the land, then come the city, the woods and
// the foreground, the darkest. That is what makes the layers read as distance, so keep the order
// when changing a colour. The white ambient leaves the road's pictures in their own colours; the
// other palettes tint them.
constexpr SkyColors kDay{.zenith = Color::Hex(0x6ba6c2),
                         .sky = Color::Hex(0xb2d0cc),
                         .horizon = Color::Hex(0xf8e2ae),
                         .clouds = Color::Hex(0xfffaf0, 0.9f),
                         .farCity = Color::Hex(0xcbd8d0),
                         .city = Color::Hex(0xa3b7b6),
                         .woods = Color::Hex(0x82957e),
                         .mist = Color::Hex(0xf2e2b8, 0.75f),
                         .ambient = kWhite,
                         .foreground = Color::Hex(0x2f2c1f)};

constexpr SkyColors kDusk{.zenith = Color::Hex(0x3b4478),
                          .sky = Color::Hex(0xb8707e),
                          .horizon = Color::Hex(0xffb25e),
                          .clouds = Color::Hex(0xf7ac94, 0.85f),
                          .farCity = Color::Hex(0xb57d84),
                          .city = Color::Hex(0x7d5a74),
                          .woods = Color::Hex(0x4d3f55),
                          .mist = Color::Hex(0xf59c66, 0.65f),
                          .ambient = Color::Hex(0xd6a596),
                          .foreground = Color::Hex(0x21181e)};

constexpr SkyColors kNight{.zenith = Color::Hex(0x090f24),
                           .sky = Color::Hex(0x182748),
                           .horizon = Color::Hex(0x3b587e),
                           .clouds = Color::Hex(0x37476c, 0.7f),
                           .farCity = Color::Hex(0x283b60),
                           .city = Color::Hex(0x1d2b4a),
                           .woods = Color::Hex(0x152036),
                           .mist = Color::Hex(0x45648c, 0.6f),
                           .ambient = Color::Hex(0x6576a6),
                           .foreground = Color::Hex(0x0a0d18)};

// Clouds and mist are denser here than on a clear day: 0.95 against 0.9, and 0.85 against 0.75.
// The rainy night does the same to the clear night.
constexpr SkyColors kRainyDay{.zenith = Color::Hex(0x6c7c89),
                              .sky = Color::Hex(0x93a1a6),
                              .horizon = Color::Hex(0xc2c5b8),
                              .clouds = Color::Hex(0x8b97a1, 0.95f),
                              .farCity = Color::Hex(0xa6b1b2),
                              .city = Color::Hex(0x89989d),
                              .woods = Color::Hex(0x687970),
                              .mist = Color::Hex(0xbac1ba, 0.85f),
                              .ambient = Color::Hex(0xc6ced6),
                              .foreground = Color::Hex(0x23241f)};

constexpr SkyColors kRainyNight{.zenith = Color::Hex(0x0c111d),
                                .sky = Color::Hex(0x1b2538),
                                .horizon = Color::Hex(0x37495f),
                                .clouds = Color::Hex(0x28334a, 0.95f),
                                .farCity = Color::Hex(0x29374e),
                                .city = Color::Hex(0x1e293d),
                                .woods = Color::Hex(0x151e2d),
                                .mist = Color::Hex(0x41556e, 0.7f),
                                .ambient = Color::Hex(0x5d6d95),
                                .foreground = Color::Hex(0x0a0d16)};

constexpr Color kFlashGrey{0.5f, 0.5f, 0.5f, 1};
constexpr Color kFlashLight = Color::Hex(0xc9d2e6);

// Holds every colour of `SkyColors` that the palettes set. `Mix` goes by this list, so a new
// colour must be added here too, or it would keep the value of the first palette and not change
// with the light.
constexpr std::array kFields = {&SkyColors::zenith,  &SkyColors::sky,       &SkyColors::horizon, &SkyColors::clouds,
                                &SkyColors::farCity, &SkyColors::city,      &SkyColors::woods,   &SkyColors::mist,
                                &SkyColors::ambient, &SkyColors::foreground};

// `from` is a copy that is changed and returned. A share of 0 gives it back as it was, and 1 gives
// `to`.
SkyColors Mix(SkyColors from, const SkyColors& to, float share) {
  for (const auto field : kFields) from.*field = Lerp(from.*field, to.*field, share);
  return from;
}

}  // namespace

SkyColors SkyColors::At(float daylight, float overcast) {
  // Each half of the daylight range is stretched to a full blend: 0.25 is halfway from night to
  // dusk, 0.75 halfway from dusk to day. At 0.5 both halves give pure dusk, so there is no jump
  // between them.
  const SkyColors clear = daylight < 0.5f ? Mix(kNight, kDusk, daylight * 2) : Mix(kDusk, kDay, daylight * 2 - 1);
  // Rain has no dusk of its own and goes straight from night to day. The more overcast it is, the
  // less of the sunset's colour is left.
  return Mix(clear, Mix(kRainyNight, kRainyDay, daylight), overcast);
}

// The sky's own colours are replaced outright, so a flash looks the same there by day and by
// night. The far city and the ambient light are only partly lit and keep something of the hour.
// Clouds, nearer city, woods, mist and foreground stay as they were, and at night stand dark
// against the bright sky.
SkyColors SkyColors::Flashed() const {
  SkyColors flashed = *this;
  flashed.zenith = kFlashGrey;
  flashed.sky = Lerp(kFlashGrey, kFlashLight, 0.5f);
  flashed.horizon = kFlashLight;
  flashed.farCity = Lerp(farCity, kFlashLight, 0.35f);
  flashed.ambient = Lerp(ambient, kFlashLight, 0.5f);
  return flashed;
}

}  // namespace dunmere
