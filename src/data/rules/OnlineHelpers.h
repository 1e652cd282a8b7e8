#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/Random.h"
#include "data/records/KVMRJSON.h"

namespace dunmere {
struct Names;
}

/// The small rules and fixed tables that the online scenes share.
namespace dunmere::OnlineHelpers {

// Survivors

/// The experience that completes a level.
float GetExp(int level);
int GetLevel(float exp);
std::string GenerateShortID(Random& random);
/// One survivor in ten has a specialisation.
PeopleSpec GenerateSpec(Random& random);
bool HaveSpec(PeopleSpec spec, std::span<const OnlinePeople> people);

// Texts

/// 0 for whatever is not a finite number.
float MakeFloat(std::string_view text);
/// A rich-text colour for a gun's condition.
std::string GunHPColor(int hp);
/// The rich-text "+3" after a gun's name; empty without a level.
std::string GunLevel(int level);
/// "01:02:05".
std::string FormatSeconds(float seconds);

// Weapons

/// The display name, which is also the weapon's text code and its name in trade.
std::string_view GunName(GunType gun);
bool GunIsShotgun(GunType gun);
bool GunIsRifle(GunType gun);
bool GunIsMelee(GunType gun);
/// The pose in which it is held.
int GunLayer(GunType gun);
int GunnerRepairCost(GunType gun);
/// The share of a donor's condition that a repair carries over.
float GunRepairKoeff(GunType repaired, GunType donor);

GunType GetRandomPistol(Random& random);
GunType GetRandomShotgun(Random& random);
GunType GetRandomBadGun(Random& random);
GunType GetRandomBestGun(Random& random);
GunType GetRandomGun(Random& random);
/// Any gun in any condition, one in ten upgraded: what traders bring and survivors find.
OnlineGuns UsedGun(Random& random);

/// The value of one unit of an Item or a weapon, by name; 0 for any other name. A trader's goods count for more.
float Price(std::string_view name, bool isTraders, int hp, int level);

// Tasks, numbered from 1

int TaskTarget(int task, int level);
bool TaskCompleted(int task, int level, int value);

// Schemes: the characters of `schm`

bool HaveSchemeFreeSlot(std::string_view schemes);
/// 0 when every scheme is at the top level, where one more changes nothing.
int GetRandomSchemeFreeSlot(std::string_view schemes, Random& random);
/// 0 without a scheme.
int GetSchemeCurrentLevelInt(char scheme);
int GetSchemeNextLevelInt(char scheme);
/// One character, to store in the scheme's place.
std::string GetSchemeNextLevelString(char scheme);

// Defences

float GetMaxHealth(FenceType type);
float GetFenceDamage(FenceType type);

// Bases

/// A survivor of level 1 with a random name, look and specialisation.
OnlinePeople NewSurvivor(std::string id, Vec2 position, const Names& names, Random& random);
/// A new account's base: day 1 with one survivor and a pistol. Its dates are set when it is first loaded.
KVMRJSON CreateEmptyKVMR(const Names& names, Random& random);
/// The offline game's first base, which also has the starter deck.
KVMRJSON FirstBase(const Names& names, Random& random);
/// Leaves what a player keeps after losing the base.
void GameOverData(KVMRJSON& base, const Names& names, Random& random);
/// The new start after the global quest.
void WinData(KVMRJSON& base, const Names& names, Random& random);

/// Signed degrees from `a` to `b`.
float Angle(Vec2 a, Vec2 b);

/// Called by the share buttons. There is nowhere to share to.
inline void ShareResult(int /*score*/) {}

}  // namespace dunmere::OnlineHelpers
