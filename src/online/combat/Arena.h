#pragma once

#include <functional>
#include <string>

#include "core/Geometry.h"
#include "data/records/KVMRJSON.h"
#include "data/tables/Tables.h"

namespace dunmere {

class CombatEffects;
class World;

/// All that actors know of their scene. The controller keeps one for as long as its world runs, and fills in the
/// calls that it cares about.
struct Arena {
  /// Adds the shared effects to the world.
  Arena(World& world, KVMRJSON& kvmrjson, const Tables& tables);
  Arena(const Arena&) = delete;
  Arena& operator=(const Arena&) = delete;

  World& world;
  /// The player's live record.
  KVMRJSON& kvmrjson;
  const Tables& tables;
  CombatEffects& effects;

  /// The house's room collider: figures and defences are dragged within it.
  Rect dragArea;
  /// The fight is decided. From then on nobody fires or is hurt, so that no actor changes a record.
  bool isOver = false;

  // What the scene's frame does for its actors, at the base, in a raid and in the lab.

  /// A counter of the top bar has changed. Comes with every shot, so keep it cheap.
  std::function<void()> loadRes = [] {};
  /// Shows a text that the caller has localised.
  std::function<void(std::string message)> warningOpen = [](const std::string&) {};
  /// The scene's save point.
  std::function<void()> saveDataAll = [] {};
  /// Shows the cloud's last error.
  std::function<void()> lostConnectionOpen = [] {};
  /// A headshot's slow motion, unless one is running.
  std::function<void()> slowMotion = [] {};
  /// Stops a slow motion, and sets the game's speed back to 1.
  std::function<void()> defaultSpeed = [] {};
  std::function<void(float intensity)> doShake = [](float) {};
  /// Placement mode turns the camera's drag off, and on again.
  std::function<void(bool isEnabled)> enableSwipe = [](bool) {};
  /// One of the player's survivors, who has already left the record.
  std::function<void(const OnlinePeople&)> survivorDied = [](const OnlinePeople&) {};
  /// A hostile zombie, whose kill has already been counted.
  std::function<void()> zombieDied = [] {};
  /// One of the player's pen zombies, who has already left the record.
  std::function<void(const OnlineZZ&)> zombieLost = [](const OnlineZZ&) {};
};

}  // namespace dunmere
