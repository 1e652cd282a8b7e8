#include <benchmark/benchmark.h>

#include "core/Folders.h"
#include "online/cards/CardArt.h"
#include "online/cards/PlayingCard.h"
#include "support/GameData.h"
#include "ui/Ui.h"

namespace dunmere {
namespace {

/// The pictures of a deck's worth of survivors and zombies, as the table's cards, the hand and the deck editor show
/// them.
class Portraits : public ui::Panel {
 public:
  Portraits(ui::Canvas& canvas, const CardData& cardData) : Panel(canvas, "portraits") {
    for (int i = 0; i < 22; ++i) {
      const CardType type = i % 2 == 0 ? CardType::Survivor : CardType::Zombie;
      cards_.push_back(PlayingCard::LoadCard({.sk = (i * 7) % 50, .tp = type}, cardData));
    }
  }

 protected:
  ui::Nodes Layout() override {
    ui::Nodes pictures;
    for (const PlayingCard& card : cards_) pictures.Add(CardPicture(card, 108, 108).Sized(108, 108));
    return ui::Grid(11, pictures).Gap(8);
  }

 private:
  std::vector<PlayingCard> cards_;
};

/// Drawn each frame (`layout` 0), or also laid out anew before it (1), as every tap at the table or in the
/// collection lays its panel out again.
void TwentyTwoPortraits(benchmark::State& state) {
  Engine engine(AssetFolder(), Audio::Output::Silent, 1);
  ui::Canvas canvas(engine);
  Portraits panel(canvas, RealTables().cardData);
  const auto frame = [&] {
    canvas.Update();
    DrawList list(engine.screenSize);
    canvas.Draw(list);
  };
  panel.Open();
  frame();
  const bool isLaidOut = state.range(0) == 1;
  for (auto _ : state) {
    if (isLaidOut) panel.Refresh();
    frame();
  }
}
BENCHMARK(TwentyTwoPortraits)->ArgName("layout")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace dunmere
