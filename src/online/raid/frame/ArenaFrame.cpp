/*
 * Fills the arena's callbacks with lambdas that pass each call on to the scene's context, its
 * speed control or the swipe. They hold references, so the skeleton and the swipe must outlive
 * every call made through the arena.
 */
#include "online/raid/frame/ArenaFrame.h"

#include "core/Locale.h"

namespace dunmere {

void ConnectArenaFrame(Arena& arena, SceneSkeleton& skeleton, OnlineSwipe& swipe) {
  SceneContext& context = skeleton.context;
  arena.loadRes = [&context] { context.LoadRes(); };
  arena.warningOpen = [&context](std::string message) { context.WarningOpen(std::move(message)); };
  arena.saveDataAll = [&context] { context.SaveDataAll(); };
  // The text is looked up at the moment of the call, not when the frame is connected.
  arena.lostConnectionOpen = [&context] { context.LostConnectionOpen(Tr("lostconnection")); };
  arena.slowMotion = [&skeleton] { skeleton.speed.SlowMotion(); };
  arena.defaultSpeed = [&skeleton] { skeleton.speed.DefaultSpeed(); };
  arena.doShake = [&swipe](float intensity) { swipe.DoShake(intensity); };
}

}  // namespace dunmere
