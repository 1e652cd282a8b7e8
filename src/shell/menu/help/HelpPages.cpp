/*
 * Holds the contents of two help books as tables, where each page pairs a text code with a scene
 * of props, people, zombies and icons. The two public functions return views of tables that are
 * built on the first call and kept until the program ends, so a caller may hold the span but not
 * change the pages. Small helpers supply what several scenes share: a framed room, the tree house
 * and the signs between icons. A page's place in its table is its place in the book, so reordering
 * the entries reorders the pages.
 */
#include "shell/menu/help/HelpPages.h"

namespace dunmere {
namespace {

// These signs are picture paths like the icons around them and go into the same list, so that it
// reads as a sentence: on "helpsupplies" the trap gives food and the filter gives water.
constexpr const char* kGives = "ui/right";
constexpr const char* kAnd = "ui/plus";
constexpr const char* kSwaps = "ui/swap";

// Seven of the nine tree pages share this prop, so a change here moves it in all of them, while
// the people and props placed by hand on those pages stay where they are.
constexpr Tableau::Prop kTreeHouse{"menu/treehouse", {2.9f, 0}};
// Stands 0.6 to the left of the tree house's position and one unit up, so the two have to be moved
// together. Pages that want person 0 on the ground, such as "helptreetrade", leave this one out
// and place their own, which keeps that person from appearing twice.
constexpr Tableau::Person kMarksman{0, GunType::Mosin, {2.3f, 1}};

/// Rooms side by side under one roof.
std::vector<Tableau::Prop> Rooms(float left, std::initializer_list<const char*> rooms) {
  // The width places both the right pillar and the next room, so a change moves them together. A
  // room that starts at -2.2, minus half the width, is centred: its pillars stand at -2.2 and 2.2.
  constexpr float kRoomWidth = 4.4f;
  constexpr float kRoomHeight = 1.56f;
  std::vector<Tableau::Prop> props;
  for (const char* room : rooms) {
    // Each room adds four props: itself, its left and right pillars, and the slab. For "helpdays",
    // which starts at 1.2, the room and one pillar are at 1.2, the other pillar is at 5.6, and the
    // slab is at 1.2, raised by 1.56.
    props.insert(props.end(), {{room, {left, 0}},
                               {"house/frame/pillar", {left, 0}},
                               {"house/frame/pillar", {left + kRoomWidth, 0}},
                               {"house/frame/slab", {left, kRoomHeight}}});
    // `left` is the function's own copy, used as a cursor: after a room at 0 the next one starts
    // at 4.4, where its left pillar falls on the first room's right one. An empty list skips the
    // loop and gives no props.
    left += kRoomWidth;
  }
  return props;
}

// Takes the list by value, so the vector from Rooms is handed on without copying its props, and
// the added ones come after them. On "helpworkshop" four props from Rooms and two more make six.
std::vector<Tableau::Prop> With(std::vector<Tableau::Prop> props, std::initializer_list<Tableau::Prop> more) {
  props.insert(props.end(), more);
  return props;
}

}  // namespace

// A new page needs two texts, since HelpBook looks up the code for the body and the code with
// "title" for the heading. At least one page must stay, because HelpBook takes the front one when
// it is built.
std::span<const HelpPage> HelpHomePages() {
  // Static, so that the returned span stays valid after the call: HelpBook keeps it and reads it
  // at each layout. Scenes name only the fields they use, and C++ wants those in the order in
  // which Tableau declares them, so `.icons` goes after `.zombies` and `.foreground`.
  static const HelpPage kPages[] = {
      {"helpdays",
       {.props = With(Rooms(1.2f, {"house/rooms/lounge"}), {{"defences/WoodWall", {-0.6f, 0}}}),
        .people = {{3, GunType::AK47, {2, 0}}, {8, GunType::Mossberg, {3.3f, 0}}},
        .zombies = {{4, -3.6f}, {9, -2.5f}, {14, -1.35f}},
        .icons = {"icons/sun", "icons/zombie", kSwaps, "icons/moon", "icons/build"}}},
      {"helpwave",
       {.zombies = {{1, -3.7f},
                    {6, -2.8f},
                    {13, -1.9f},
                    {22, -1},
                    {0, 0.5f, ZombieType::Toxic},
                    {0, 2, ZombieType::Speedy},
                    {0, 3.5f, ZombieType::Skeleton}},
        .icons = {"icons/sun", kGives, "icons/zombie", "icons/zombie", "icons/zombie"}}},
      {"helpsupplies",
       {.isNight = true,
        .props = Rooms(-2.2f, {"house/rooms/kitchen"}),
        .people = {{5, GunType::Makarov, {-0.9f, 0}, true}, {17, GunType::Colt, {1.1f, 0}}},
        .icons = {"icons/trap", kGives, "icons/food", kAnd, "icons/filter", kGives, "icons/water"}}},
      {"helprooms",
       {.isNight = true,
        .props = Rooms(-0.6f, {"house/rooms/bunks"}),
        .people = {{21, GunType::Glock, {-2.3f, 0}, true}, {3, GunType::AK47, {1.6f, 0}}},
        .icons = {"icons/build", kGives, "icons/survivors"}}},
      {"helpsurvivors",
       {.isNight = true,
        .props = Rooms(-2.2f, {"house/rooms/infirmary"}),
        .people = {{12, GunType::M16, {0, 0}}},
        .icons = {"icons/experience", kGives, "icons/strength", "icons/heart", "icons/dodge"}}},
      {"helpspecs",
       {.people = {{2, GunType::Winchester, {-2.6f, 0}},
                   {15, GunType::MP5, {-1.3f, 0}},
                   {27, GunType::Colt, {0, 0}},
                   {33, GunType::Wrench, {1.3f, 0}},
                   {41, GunType::Dragunov, {2.6f, 0}}},
        .icons = {"icons/spec_Hunter", "icons/spec_Scout", "icons/spec_Trader", "icons/spec_Mechanic",
                  "icons/spec_Sniper"}}},
      {"helpguns",
       {.people = {{9, GunType::Ithaca, {0.6f, 0}},
                   {18, GunType::FNMinimi, {2.1f, 0}},
                   {30, GunType::ASVAL, {3.6f, 0}}},
        .zombies = {{19, -3.4f}, {27, -2.2f}},
        .icons = {"icons/gun", kAnd, "icons/bullets", kGives, "icons/damage"}}},
      {"helpworkshop",
       {.isNight = true,
        .props = With(Rooms(-2.2f, {"house/rooms/workshop"}),
                      {{"house/built/verstak2", {-3.3f, 0}}, {"house/built/stanok", {3.3f, 0}}}),
        .people = {{33, {}, {0, 0}}},
        .icons = {"icons/gun", "icons/gun", "icons/gun", kAnd, "icons/scheme", kGives, "icons/gunrepair"}}},
      {"helpdefences",
       {.props = {{"defences/Mina", {-2.7f, 0}},
                  {"defences/Koster", {-1.8f, 0}},
                  {"defences/Provoloka", {-0.6f, 0}},
                  {"defences/WoodWall_damaged", {0.6f, 0}},
                  {"defences/StoneWall", {1.6f, 0}},
                  {"defences/MetalWall", {2.6f, 0}}},
        .people = {{8, GunType::Mossberg, {3.9f, 0}}},
        .zombies = {{31, -3.7f}},
        .icons = {"icons/wood", "icons/stone", "icons/metal", kGives, "icons/repair"}}},
      {"helppower",
       {.props = {{"defences/ElectroWall", {-1.3f, 0}, 1.2f},
                  {"defences/Turret", {0.6f, 0}, 1.4f},
                  {"defences/generator", {2.8f, 0}, 1.4f}},
        .zombies = {{16, -3.3f}, {35, -2.1f}},
        .foreground = {{"effects/bolt", {-1.7f, 0.8f}}}}},
      {"helptrade",
       {.isNight = true,
        .props = {{"house/built/car", {-2.7f, 0}, 1.2f}, {"house/built/safe", {2.2f, 0}, 1.2f}},
        .people = {{27, GunType::Colt, {-0.7f, 0}, true}, {5, GunType::Makarov, {0.7f, 0}}},
        .icons = {"icons/wood", "icons/metal", kSwaps, "icons/bullets", "icons/medkits"}}},
      {"helpsorties",
       {.isNight = true,
        .props = {{"house/built/car", {2.6f, 0}, 1.3f}},
        .people = {{3, GunType::AK47, {-1.7f, 0}}, {12, GunType::M16, {-0.6f, 0}}, {24, GunType::FireAxe, {0.4f, 0}}},
        .zombies = {{38, -3.6f}},
        .icons = {"icons/raid", kAnd, "icons/clock", kGives, "icons/food", "icons/gun", "icons/fuel"}}},
      {"helpworkers",
       {.props = {{"icons/wood", {-2.6f, 0.3f}, 0.9f}, {"icons/stone", {2.6f, 0.3f}, 0.9f}},
        .people = {{14, {}, {-1.7f, 0}}, {36, {}, {1.7f, 0}, true}},
        .icons = {"icons/worker", kGives, "icons/food", "icons/water", "icons/wood", "icons/metal"}}},
      {"helppens",
       {.isNight = true,
        .props = {{"house/built/pen_back", {-1.5f, 0}}},
        .people = {{2, GunType::Winchester, {1.8f, 0}}},
        .zombies = {{8, -2.3f}, {21, -1.5f}, {44, -0.7f}},
        .foreground = {{"house/built/pen_front", {-1.5f, 0}}},
        .icons = {"icons/zombie", kAnd, "icons/brains", kGives, "icons/wanted"}}},
      {"helprewards",
       {.isNight = true,
        .props = {{"effects/rays", {0, 0.6f}, 1.2f}, {"icons/lootbox", {0, 0.5f}, 1.3f}},
        .people = {{17, GunType::Colt, {-1.7f, 0}, true}, {21, GunType::Glock, {1.7f, 0}}},
        .icons = {"icons/tickets", "icons/lottery", "icons/daily", "icons/tasks", "icons/clover"}}},
      {"helpcure",
       {.isNight = true,
        .props = Rooms(-1, {"house/rooms/laboratory"}),
        .people = {{45, {}, {1.4f, 0}}},
        .zombies = {{11, -3.3f}, {29, -2.2f}},
        .icons = {"icons/car", kGives, "icons/quest", kGives, "icons/trophy"}}},
  };
  // The span takes its length from the array, so HelpBook's counter and limits follow when a page
  // is added.
  return kPages;
}

// Has a table of its own, built apart from the other book's. With nine pages, the last one is
// index 8 and is counted as page 9.
std::span<const HelpPage> HelpTreePages() {
  static const HelpPage kPages[] = {
      {"helptreegoal",
       {.props = {kTreeHouse, {"defences/WoodWall", {-0.7f, 0}}},
        .people = {kMarksman, {8, GunType::Makarov, {0.7f, 0}}},
        .zombies = {{4, -3.8f}, {9, -2.7f}, {14, -1.5f}}}},
      {"helptreeactions",
       {.isNight = true,
        .props = {kTreeHouse, {"defences/Koster", {-0.9f, 0}}},
        .people = {kMarksman, {8, {}, {-1.8f, 0}, true}, {21, GunType::Glock, {0.2f, 0}}},
        .icons = {"icons/survivors", kGives, "icons/build", "icons/trader", "icons/raid"}}},
      {"helptreesupplies",
       {.isNight = true,
        .props = {kTreeHouse, {"icons/trap", {-2.8f, 0.35f}, 0.9f}, {"icons/filter", {-0.9f, 0.42f}, 0.9f}},
        .people = {{0, GunType::Mosin, {0.8f, 0}}},
        .icons = {"icons/food", kAnd, "icons/water"}}},
      {"helptreepeople",
       {.isNight = true,
        .props = {kTreeHouse},
        .people = {kMarksman, {17, GunType::Colt, {-2.4f, 0}, true}, {8, GunType::Makarov, {0.4f, 0}}},
        .icons = {"icons/build", kGives, "icons/survivors"}}},
      {"helptreedefences",
       {.props = {kTreeHouse, {"defences/StoneWall", {0.5f, 0}}},
        .people = {kMarksman},
        .zombies = {{13, -3.2f}, {22, -1.9f}},
        .foreground = {{"menu/spikes", {-0.8f, 0}, 1.2f}},
        .icons = {"icons/wood", "icons/stone", "icons/metal"}}},
      {"helptreeguns",
       {.isNight = true,
        .props = {kTreeHouse, {"house/built/verstak", {-1.2f, 0}, 1.2f}},
        .people = {{0, {}, {-0.2f, 0}}},
        .icons = {"icons/wood", "icons/metal", kGives, "icons/gun", "icons/bullets"}}},
      {"helptreetrade",
       {.isNight = true,
        .props = {kTreeHouse},
        .people = {{27, GunType::Colt, {-1, 0}, true}, {0, GunType::Mosin, {1, 0}}},
        .icons = {"icons/stone", kSwaps, "icons/food"}}},
      {"helptreeraids",
       {.isNight = true,
        .props = Rooms(-4.2f, {"house/rooms/store"}),
        .people = {{8, GunType::Makarov, {1.5f, 0}}, {0, GunType::Mosin, {2.9f, 0}}},
        .zombies = {{31, -3.1f}, {38, -1.5f}},
        .icons = {"icons/clock", kGives, "icons/food", "icons/gun", "icons/survivors"}}},
      {"helptreemeetings",
       {.isNight = true,
        .people = {{30, GunType::AKS74, {-3.2f, 0}, true},
                   {39, GunType::Ithaca, {-1.8f, 0}, true},
                   {0, GunType::Mosin, {1.8f, 0}},
                   {8, GunType::Makarov, {3.1f, 0}}},
        .icons = {"icons/gun", kSwaps, "icons/bullets", "icons/medkits"}}},
  };
  return kPages;
}

}  // namespace dunmere
