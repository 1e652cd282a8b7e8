/*
 * Holds the fixed table of pictures, collider sizes, chips and sounds for the kinds of defence,
 * and looks up a row by type.
 */
#include "online/combat/defences/FenceKind.h"

namespace dunmere {
namespace {

constexpr Vec2 kWall{0.7f, 1.1f};

// Rows are found by position, so they must stand in the order of FenceType, and a new type needs
// its row in the same place. Clips left out at a row's end stay empty.
constexpr std::array<FenceKind, kEnumCount<FenceType>> kKinds{{
    {"defences/Mina", "", {0.44f, 0.56f}, Effect::Spark, "defence/hit_metal", "defence/mine_blast", "defence/mine_arm"},
    {"defences/Provoloka",
     "defences/Provoloka_damaged",
     {0.9f, 0.6f},
     Effect::WoodChips,
     "defence/hit_metal",
     "defence/break_metal"},
    {"defences/WoodWall", "defences/WoodWall_damaged", kWall, Effect::WoodChips, "defence/hit_wood",
     "defence/break_wood"},
    {"defences/StoneWall", "defences/StoneWall_damaged", kWall, Effect::StoneChips, "defence/hit_stone",
     "defence/break_stone"},
    {"defences/MetalWall", "defences/MetalWall_damaged", kWall, Effect::Spark, "defence/hit_metal",
     "defence/break_metal"},
    {"defences/ZhbWall", "defences/ZhbWall_damaged", kWall, Effect::StoneChips, "defence/hit_stone",
     "defence/break_stone"},
    {"defences/ElectroWall", "defences/ElectroWall_damaged", kWall, Effect::Spark, "defence/hit_metal",
     "defence/break_metal", "defence/zap"},
    {"defences/Koster_logs", "", {0.5f, 0.6f}, Effect::Spark, "defence/hit_wood", "defence/douse", "defence/ignite"},
    {"defences/Turret_base", "", {0.7f, 0.76f}, Effect::Spark, "defence/hit_metal", "defence/break_metal"},
}};

}  // namespace

// The reference points into a constant table and stays valid, so a defence may keep it. An index
// past the table throws std::out_of_range.
const FenceKind& FenceKind::Of(FenceType type) { return kKinds.at(ToIndex(type)); }

}  // namespace dunmere
