/*
 * Makes the bases that an outing can be fought against fit to use. A base read from another player
 * is cut down to the limits on survivors, guns, fences and text, and its positions and values are
 * forced into range. A made-up base is drawn at random within similar bounds and does not pass
 * through that cleaning. Numbers kept as text are parsed, bounded and written back with fixed
 * decimals. The integer draws leave out their upper bound, hence the many `+ 1`.
 */
#include "online/outing/opponents/OpponentRules.h"

#include <set>

#include "core/NumberText.h"
#include "core/Text.h"
#include "core/TextLimits.h"
#include "data/records/Countries.h"
#include "data/rules/OnlineHelpers.h"
#include "data/tables/Names.h"
#include "online/combat/house/HouseLayout.h"

namespace dunmere {
namespace {

/// A gun at 0 has only been stored so; it is shown in some condition.
constexpr int kLeastShownCondition = 25;

/// Where a made-up base puts someone: on one of its floors, from the floor's left end on.
struct Floor {
  float y;
  float left;
};
constexpr std::array<Floor, kFloorCount> kFloors{{
    {kFloorY[0] + kStandingHeight, PlacingArea(1).min.x* kPlaceLeftMargin},
    {kFloorY[1] + kStandingHeight, kHouseLeft - 0.06f},
    {kFloorY[2] + kStandingHeight, kHouseLeft - 0.06f},
    {kFloorY[3] + kStandingHeight, kHouseLeft - 0.06f},
}};
constexpr float kRightmost = kHouseRight * kPlaceRightMargin;

Vec2 RandomPlace(int rooms, Random& random) {
  // With two floors the draw is 1 or 2, which less one picks entry 0 or 1 of `kFloors`.
  const Floor& floor = kFloors[random.Range(1, FloorCount(rooms) + 1) - 1];
  return {random.Range(floor.left, kRightmost), floor.y};
}

/// The first of each survivor's guns stays his; any other goes into storage.
void ArmEachOnce(KVMRJSON& base) {
  std::set<std::string, std::less<>> armed;
  for (OnlineGuns& gun : base.guns) {
    if (gun.InStorage()) continue;
    // The insert runs only for an owner who exists, and fails for one already armed. With a single
    // survivor "a", guns owned by "a", "a" and "x" leave the first with him and the other two
    // without an owner.
    if (!base.FindSurvivor(gun.own) || !armed.insert(gun.own).second) gun.own.clear();
  }
}

/// Keeps the survivors' guns first.
void BoundGuns(std::vector<OnlineGuns>& guns) {
  if (Count(guns) <= kMostOpponentGuns) return;
  // Stable, so both groups keep their order and the cut falls on the last stored guns first. Were
  // the limit 3, stored, A, stored, B would become A, B and one stored gun.
  std::stable_partition(guns.begin(), guns.end(), [](const OnlineGuns& gun) { return !gun.InStorage(); });
  guns.resize(kMostOpponentGuns);
}

template <class Placed>
void PlaceInside(Placed& placed, const Rect& area) {
  // The margins narrow the area only sideways; the height is held to the area itself.
  const float x =
      std::clamp(OnlineHelpers::MakeFloat(placed.posx), area.min.x * kPlaceLeftMargin, area.max.x * kPlaceRightMargin);
  const float y = std::clamp(OnlineHelpers::MakeFloat(placed.posy), area.min.y, area.max.y);
  placed.posx = FormatFixed(x, 3);
  placed.posy = FormatFixed(y, 3);
}

void BoundFence(OnlineFences& fence) {
  // The type's own figure is the ceiling: with a maximum of 80, "95" becomes 80 and "-5" becomes
  // 0.
  const auto bound = [](std::string& text, float max) {
    text = FormatFixed(std::clamp(OnlineHelpers::MakeFloat(text), 0.f, max), 1);
  };
  bound(fence.hp, OnlineHelpers::GetMaxHealth(fence.type));
  bound(fence.dmg, OnlineHelpers::GetFenceDamage(fence.type));
}

/// At most `length` characters, none of them cut in half.
void Shorten(std::string& text, int length) {
  // Counted in decoded characters, not bytes: five Cyrillic letters are ten bytes but count as 5.
  // Text within the limit is left as it was.
  const std::u32string decoded = DecodeUtf8(text);
  if (Count(decoded) > length) text = EncodeUtf8(std::u32string_view(decoded).substr(0, length));
}

/// Made one by one while a bound drawn anew each time allows: at least one, and fewer than two a room.
template <class Make>
void MakeSome(int rooms, Random& random, Make make) {
  // `rooms` must be at least 1. One room draws 1 each time, so exactly one is made. Three rooms
  // draw 1 to 5: after the first, a draw of 2 or more goes on, and after the fifth none can.
  // Drawing the bound once beforehand would change how the numbers spread.
  for (int made = 0; made < random.Range(1, 2 * rooms); ++made) make();
}

}  // namespace

std::vector<Keyed<OnlineUser>> RaidableProfiles(std::vector<Keyed<OnlineUser>> profiles, std::string_view myUserID) {
  std::erase_if(profiles, [&](const Keyed<OnlineUser>& profile) { return profile.key == myUserID; });
  return profiles;
}

void CleanOpponent(KVMRJSON& base, Random& random, StoredZero zero) {
  base.Sanitize();
  // Cut before the guns are dealt with, so that guns of survivors who are dropped here lose their
  // owner in `ArmEachOnce`. That in turn must precede `BoundGuns`, which sorts by who still holds
  // a gun.
  if (Count(base.ppl) > kMostOpponentSurvivors) base.ppl.resize(kMostOpponentSurvivors);
  ArmEachOnce(base);
  BoundGuns(base.guns);
  for (OnlineGuns& gun : base.guns) {
    // Under any other `zero` setting a stored 0 stays 0.
    if (gun.hp == 0 && zero == StoredZero::ShownInSomeCondition) {
      gun.hp = random.Range(kLeastShownCondition, kFullCondition + 1);
    }
    gun.lvl = std::clamp(gun.lvl, 0, kTopUpgradeLevel);
  }

  // Depends on the base's own number of rooms, so it is worked out after `Sanitize`.
  const Rect area = PlacingArea(base.rms);
  for (OnlinePeople& survivor : base.ppl) PlaceInside(survivor, area);
  if (Count(base.fncs) > kMostOpponentFences) base.fncs.resize(kMostOpponentFences);
  for (OnlineFences& fence : base.fncs) {
    PlaceInside(fence, area);
    BoundFence(fence);
  }
  Shorten(base.bnt, kBannerLength);
}

void CleanProfile(OnlineUser& user) { Shorten(user.nick, kNameLength); }

Opponent GenerateOpponent(const Names& names, Random& random) {
  Opponent opponent;
  opponent.user = {.nick = names.GenerateName(random),
                   .cntr = random.Range(0, kCountryCount),
                   .indx = FormatFixed(random.Value(), 2)};

  KVMRJSON& base = opponent.kvmrjson;
  base.blts = random.Range(200, 500);
  // Each counter gets its own draw, from 10 to 49.
  for (int* counter : {&base.food, &base.wtr, &base.wood, &base.stn, &base.mtl}) *counter = random.Range(10, 50);
  base.meds = random.Range(5, 20);
  base.fuel = random.Range(3, 12);
  base.tls = random.Range(0, 2);
  base.gen = random.Range(0, 2);
  base.rms = random.Range(1, kMaxRooms + 1);

  MakeSome(base.rms, random, [&] {
    const Vec2 place = RandomPlace(base.rms, random);
    OnlinePeople& survivor = base.ppl.emplace_back();
    survivor.id = OnlineHelpers::GenerateShortID(random);
    survivor.name = names.GenerateName(random);
    survivor.skin = random.Range(0, kLookCount);
    survivor.posx = FormatFixed(place.x, 3);
    survivor.posy = FormatFixed(place.y, 3);
    survivor.st = random.Range(0, kMaxStatPoints + 1);
    survivor.hp = random.Range(0, kMaxStatPoints + 1);
    survivor.lv = random.Range(0, kMaxStatPoints + 1);
    // Level 1 is a survivor with no points, and each point adds a level.
    survivor.lvl = survivor.st + survivor.hp + survivor.lv + 1;
    survivor.exp = FormatFixed(0, 2);
    survivor.spec = OnlineHelpers::GenerateSpec(random);

    const float p = random.Value();
    const float q = random.Value();
    // Every made-up survivor holds one gun. About one in five is drawn by `GetRandomGun` and the
    // rest are pistols; about one in ten, drawn separately, has level 1.
    base.guns.push_back(
        {.gun = q <= 0.2f ? OnlineHelpers::GetRandomGun(random) : OnlineHelpers::GetRandomPistol(random),
         .own = survivor.id,
         .hp = random.Range(0, kFullCondition + 1),
         .lvl = p <= 0.1f ? 1 : 0});
  });

  MakeSome(base.rms, random, [&] {
    const Vec2 place = RandomPlace(base.rms, random);
    const auto type = static_cast<FenceType>(random.Range(0, kEnumCount<FenceType>));
    const float most = OnlineHelpers::GetMaxHealth(type);
    // Between half and all of the type's maximum: 40 to 80 where that is 80.
    base.fncs.push_back({.hp = FormatFixed(random.Range(0.5f * most, most), 1),
                         .dmg = FormatFixed(OnlineHelpers::GetFenceDamage(type), 1),
                         .type = type,
                         .posx = FormatFixed(place.x, 3),
                         .posy = FormatFixed(place.y, 3)});
    // Overrides the earlier draw of `gen`, so a base with either of these fences has it at 1.
    if (type == FenceType::ElectroWall || type == FenceType::Turret) base.gen = 1;
  });
  return opponent;
}

// Builds a fresh gun instead of copying, so the award has no owner, an unknown type becomes a
// Makarov, and condition and level are held within their limits.
OnlineGuns AwardGun(const OnlineGuns& opponentGun) {
  return {.gun = InRange(opponentGun.gun) ? opponentGun.gun : GunType::Makarov,
          .own = "",
          .hp = std::clamp(opponentGun.hp, kBrokenCondition, kFullCondition),
          .lvl = std::clamp(opponentGun.lvl, 0, kTopUpgradeLevel)};
}

}  // namespace dunmere
