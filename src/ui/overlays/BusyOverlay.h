#pragma once

#include <memory>

#include "ui/Panel.h"

namespace dunmere::ui {

/// Blocks all input while any routine waits for the cloud:
///
///     const auto waiting = busy.WaitStart();
///     const CloudRequest saved = co_await cloud.CreateKVMRData(base);
class BusyOverlay : public Panel {
 public:
  /// The overlay stays while any of these lives.
  using Wait = std::shared_ptr<void>;

  explicit BusyOverlay(Canvas& canvas) : Panel(canvas, "busyOverlay", Level::Busy) {}

  [[nodiscard]] Wait WaitStart();

 protected:
  Nodes Layout() override;
  void OnUpdate() override;
  float Dimming() const override;

 private:
  void WaitStop() { Close(); }

  std::weak_ptr<void> wait_;
  int frames_ = 0;
};

}  // namespace dunmere::ui
