#pragma once

#include "engine/audio/AudioSource.h"
#include "online/economy/lottery/OnlineLotterySpin.h"
#include "online/scene/SceneContext.h"

namespace dunmere {

/// The wheel, which only a finished spin closes.
class LotteryWheelPanel : public ui::Panel {
 public:
  using OnStop = std::function<void(const OnlineLotteryItem&)>;

  LotteryWheelPanel(SceneContext& scene, OnStop onStop);

  /// With ten fresh prizes for that stake.
  void Show(int playTickets);

 protected:
  ui::Nodes Layout() override;
  void OnUpdate() override;
  float Dimming() const override { return 0.8f; }

 private:
  void OnPointer(const ui::PointerEvent& event);
  void DoTook();
  void DrawWheel(DrawList& list, Vec2 centre) const;
  ui::Nodes Slot(int index) const;

  SceneContext& scene_;
  OnStop onStop_;
  AudioSource sound_;
  LotteryRules::Slots items_;
  OnlineLotterySpin spin_;
  Vec2 startPos_;
  float startTime_ = 0;
};

}  // namespace dunmere
