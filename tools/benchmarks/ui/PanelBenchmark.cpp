/*
 * Measures a frame of a panel of 100 rows in which nothing changes. The panel is opened and drawn
 * once before the timing, which leaves its first layout out.
 */
#include <benchmark/benchmark.h>

#include "core/Folders.h"
#include "ui/Ui.h"

namespace dunmere::ui {
namespace {

class LongList : public Panel {
 public:
  explicit LongList(Canvas& canvas) : Panel(canvas, "longList") {}

 protected:
  Nodes Layout() override {
    Nodes rows;
    for (int i = 0; i < 100; ++i) {
      rows.Add(Button("row", Row(Image("icons/gun", 64), Label("Rifle <color=blue>+2</color>").Grow()), {}).Paper());
    }
    return Dialog("ok", {}, Scroll("list", Column(rows)));
  }
};

void IdlePanel(benchmark::State& state) {
  Engine engine(AssetFolder(), Audio::Output::Silent, 1);
  Canvas canvas(engine);
  LongList panel(canvas);
  const auto frame = [&] {
    canvas.Update();
    DrawList list(engine.screenSize);
    canvas.Draw(list);
  };
  panel.Open();
  frame();
  // Both counts are read after the first frame, so the counters below hold only what the timed
  // frames added, summed over all of them and not per frame.
  const int layouts = canvas.LayoutCount();
  const int glyphs = engine.fonts.RenderCount();
  for (auto _ : state) frame();
  state.counters["layouts"] = canvas.LayoutCount() - layouts;
  state.counters["glyphs_rendered"] = engine.fonts.RenderCount() - glyphs;
}
BENCHMARK(IdlePanel)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dunmere::ui
