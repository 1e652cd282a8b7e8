/*
 * Lays out looks, weapons, animation strips and atlas sprites in sheets of captioned cells and
 * saves each as a PNG in the output folder. Render stores the name prefix and then runs the
 * methods that describe the sheets; each hands Add a name, a cell count and a filler, and Add
 * decides whether the sheet is made. Fillers run before Add returns, so they can capture locals by
 * reference. A filler takes its cells in order through NextCell, so the number of its calls has to
 * match the count given to Add.
 */
#include "ContactSheets.h"

#include <fmt/core.h>

#include <utility>

#include "data/rules/OnlineHelpers.h"
#include "engine/Time.h"
#include "figures/ZombieFigure.h"

namespace dunmere {
namespace {

// Also the column count of the strip sheets, so that each Strip fills exactly one row.
constexpr int kStripFrames = 10;
// The caption takes 18 pixels, which leaves 192 by 156 for kStage's 1.75 by 1.42 units. Both
// directions then give a zoom of about 110, so hardly any space is lost; change the cell and the
// stage together.
constexpr Vec2 kStripCell{192, 174};
constexpr Rect kStage{{-0.85f, -0.74f}, {0.9f, 0.68f}};
constexpr float kSettleSeconds = 0.5f;

/// One row: a copy of the figure is given `order` and shown over the next `seconds`.
template <class T, class Order>
void Strip(Sheet& sheet, std::string_view name, T figure, float seconds, Order order) {
  // The figure is a copy, so the caller's stays as it was. It runs for half a second before the
  // order, which therefore doesn't start from a newly built figure.
  figure.Advance(kSettleSeconds);
  // std::invoke lets an order be either a pointer to a member function, such as
  // &SurvivorFigure::Shoot, or a lambda that takes the figure.
  std::invoke(order, figure);
  // The first cell is one step after the order and the last is at the full time: 2 seconds give
  // cells at 0.20, 0.40 and so on to 2.00.
  const float step = seconds / kStripFrames;
  for (int frame = 1; frame <= kStripFrames; ++frame) {
    figure.Advance(step);
    figure.Draw(sheet.List(), Fitted(kStage, sheet.NextCell(fmt::format("{} {:.2f} s", name, step * frame))));
  }
}

// Lets the walk run for half a second before the strip begins, so the row shows the walk under way
// and not its start. The captions count from after that half second.
auto Walking(float speed) {
  return [=](auto& figure) {
    figure.Walk(speed);
    figure.Advance(kSettleSeconds);
  };
}

// Cuts off what comes before the first slash: "a/b" gives "b". Without a slash, find returns npos,
// and adding 1 wraps round to 0, which keeps the whole name.
std::string_view ShortName(std::string_view name) { return name.substr(name.find('/') + 1); }

}  // namespace

ContactSheets::ContactSheets(const std::filesystem::path& assetFolder, std::filesystem::path output)
    : assetFolder_(assetFolder),
      output_(std::move(output)),
      tables_(OrFatal(Tables::Load(assetFolder))),
      atlases_(assetFolder),
      fonts_(assetFolder) {}

void ContactSheets::Render(std::string_view prefix) {
  // Has to be set before the first Add, which compares every sheet's name with it. An empty prefix
  // matches all of them.
  prefix_ = prefix;
  std::filesystem::create_directories(output_);
  AddLooks();
  AddWeapons();
  AddHandling();
  AddSurvivorMoves();
  AddGaits();
  for (const std::filesystem::path& file : std::filesystem::directory_iterator(assetFolder_ / "art")) {
    if (file.extension() == ".json" && file.stem() != "people" && file.stem() != "zombies") AddAtlas(file.stem());
  }
}

void ContactSheets::Add(const std::string& name, int cells, int columns, Vec2 cellSize, const Filler& fill) {
  // Returns before a Sheet exists, so an unwanted one costs no drawing. The prefix "moves-s", for
  // example, lets through both moves-shoot and moves-survivor.
  if (!name.starts_with(prefix_) || cells == 0) return;
  Sheet sheet(fonts_, cells, columns, cellSize);
  fill(sheet);
  const auto file = output_ / (name + ".png");
  sheet.Save(screen_, file);
  fmt::print("{}\n", file.string());
}

SurvivorFigure ContactSheets::Armed(int look, GunType gun) {
  return {atlases_, tables_.peopleData[look], tables_.gunsData[gun]};
}

void ContactSheets::AddLooks() {
  const std::vector<BodyParts>& people = tables_.peopleData.looks;
  const ZombieData& zombieData = tables_.zombieData;
  // A copy, so that the three special looks can be added at the end without changing the tables.
  std::vector<BodyParts> zombies = zombieData.looks;
  zombies.insert(zombies.end(), {zombieData.toxic, zombieData.speedy, zombieData.skeleton});

  Add("looks-people", Count(people), 13, {148, 260}, [&](Sheet& sheet) {
    for (const BodyParts& look : people) {
      const Rect cell = sheet.NextCell(ShortName(look.folder));
      SurvivorFigure(atlases_, look).Draw(sheet.List(), Fitted(Figure::kBounds, cell));
    }
  });
  Add("looks-zombies", Count(zombies), 14, {137, 260}, [&](Sheet& sheet) {
    for (const BodyParts& look : zombies) {
      const Rect cell = sheet.NextCell(ShortName(look.folder));
      ZombieFigure(atlases_, look, Gait::Shamble).Draw(sheet.List(), Fitted(Figure::kBounds, cell));
    }
  });
  // The card pictures, at the size of a table's card and of a card drawn large.
  for (const auto& [name, size] : {std::pair{"looks-cards-small", Vec2{106, 108}}, {"looks-cards-large", {384, 300}}}) {
    // The extra 8 by 30 pixels hold the caption and a gap: a 106 by 108 card gets a 114 by 138
    // cell, of which 114 by 120 is left for the picture, so 4 pixels stay free at each side and 6
    // above and below.
    Add(name, Count(people) + Count(zombies), size.x < 200 ? 17 : 10, size + Vec2{8, 30}, [&](Sheet& sheet) {
      for (const std::vector<BodyParts>& looks : {people, zombies}) {
        const bool isZombie = &looks == &zombies;
        for (const BodyParts& look : looks) {
          const Rect cell = sheet.NextCell(ShortName(look.folder));
          const Rect box = Rect::FromSize(cell.Centre() - size / 2, size);
          sheet.List().AddRect(box, isZombie ? Color::Hex(0xa9bb95) : Color::Hex(0xa0b3c0), -1);
          // Clips the figure to its card, as ChestUp may leave parts of it outside. The old clip
          // has to come back before the next cell, or its caption and card would be clipped to
          // this one.
          const Rect kept = std::exchange(sheet.List().clip, box);
          if (isZombie) {
            const ZombieFigure figure(atlases_, look, Gait::Shamble);
            figure.Draw(sheet.List(), figure.ChestUp(box));
          } else {
            const SurvivorFigure figure(atlases_, look);
            figure.Draw(sheet.List(), figure.ChestUp(box));
          }
          sheet.List().clip = kept;
        }
      }
    });
  }
  Add("looks-heads", Count(people) + Count(zombies), 17, {112, 130}, [&](Sheet& sheet) {
    for (const std::vector<BodyParts>& looks : {people, zombies}) {
      for (const BodyParts& look : looks) {
        const Sprite& head = atlases_.Get(look.head);
        // Each head is fitted by its own box, so sizes can't be compared between cells.
        sheet.List().Add(head, Fitted(head.box, sheet.NextCell(look.folder)));
      }
    }
  });
}

void ContactSheets::AddWeapons() {
  constexpr std::array kShownLarge = {GunType::AK47, GunType::DE, GunType::Mossberg, GunType::Katana};
  Add("weapons-large", Count(kShownLarge), Count(kShownLarge), {480, 600}, [&](Sheet& sheet) {
    for (const GunType gun : kShownLarge) {
      const Rect cell = sheet.NextCell(OnlineHelpers::GunName(gun));
      Armed(ToIndex(gun), gun).Draw(sheet.List(), Fitted({{-0.7f, -0.74f}, {0.4f, 0.68f}}, cell));
    }
  });
  Add("weapons", kGunCount, 9, {213, 226}, [&](Sheet& sheet) {
    for (const GunSpecs& gun : tables_.gunsData.gunspecs) {
      // The remainder lets there be more guns than looks: with 40 looks, gun 43 would go to look
      // 3.
      SurvivorFigure figure = Armed(ToIndex(gun.type) % Count(tables_.peopleData.looks), gun.type);
      figure.Aim(0);
      figure.Draw(sheet.List(), Fitted({{-0.9f, kStage.min.y}, {0.4f, kStage.max.y}}, sheet.NextCell(gun.gunName)));
    }
  });
}

void ContactSheets::AddHandling() {
  using enum GunType;
  // The layer of each gun also picks the look that holds it, so GunLayer's result has to be a
  // valid index into the people's looks.
  constexpr std::array kOnePerLayer = {Glock, Ingram, Dragunov, AK47, M16, Mossberg, FireAxe};
  const auto addSheet = [&](const std::string& name, float seconds, const auto& order) {
    Add("moves-" + name, Count(kOnePerLayer) * kStripFrames, kStripFrames, kStripCell, [&](Sheet& sheet) {
      for (const GunType gun : kOnePerLayer) {
        Strip(sheet, name, Armed(OnlineHelpers::GunLayer(gun), gun), seconds, order);
      }
    });
  };
  // Ten frames' time over ten cells makes each step one frame of the game, so a short movement
  // isn't skipped over.
  addSheet("shoot", kStripFrames * Time::kFrameSeconds, &SurvivorFigure::Shoot);
  addSheet("reload", 2, [](SurvivorFigure& figure) { figure.Reload(2); });
  Add("moves-aim", Count(kOnePerLayer) * kStripFrames, kStripFrames, kStripCell, [&](Sheet& sheet) {
    for (const GunType gun : kOnePerLayer) {
      SurvivorFigure figure = Armed(OnlineHelpers::GunLayer(gun), gun);
      figure.Draw(sheet.List(), Fitted(kStage, sheet.NextCell("at rest")));
      for (int step = 1; step < kStripFrames; ++step) {
        // The first cell of the row is the figure at rest, so nine are left for the aim: steps 1
        // to 9 go from -50 to 50 degrees by 12.5, with 0 at step 5.
        const float degrees = Lerp(-50.f, 50.f, (step - 1.f) / (kStripFrames - 2));
        figure.Aim(degrees);
        figure.Draw(sheet.List(), Fitted(kStage, sheet.NextCell(fmt::format("aim {}", degrees))));
      }
    }
  });
}

void ContactSheets::AddSurvivorMoves() {
  // Eight rows: seven strips, then five pastimes with two figures each, which fill the last row. A
  // new strip or pastime has to change this count.
  Add("moves-survivor", 8 * kStripFrames, kStripFrames, kStripCell, [&](Sheet& sheet) {
    Strip(sheet, "idle", Armed(8, GunType::Remington), 2.6f, &SurvivorFigure::Stop);
    Strip(sheet, "walk", Armed(13, GunType::Winchester), 0.87f, Walking(0.6f));
    Strip(sheet, "run", Armed(24, GunType::MP5), 0.59f, Walking(1.5f));
    Strip(sheet, "punch", Armed(39, GunType::Colt), 0.33f, &SurvivorFigure::Punch);
    SurvivorFigure held = Armed(21, GunType::AK47);
    Strip(sheet, "take", held, 1.1f, &SurvivorFigure::Take);
    // The strip above worked on a copy, so `held` hasn't taken anything yet; Drop needs a figure
    // that has.
    held.Take();
    Strip(sheet, "drop", held, 0.56f, &SurvivorFigure::Drop);
    Strip(sheet, "die", Armed(14, GunType::M16), 0.83f, &SurvivorFigure::Die);
    using enum SurvivorFigure::Pastime;
    for (const auto pastime : {Sit, Kneel, Slump, Work, Cower}) {
      // Both figures are built anew for each pastime, one without a gun and one with, so no pose
      // carries over from the one before.
      for (SurvivorFigure figure : {SurvivorFigure(atlases_, tables_.peopleData[25]), Armed(45, GunType::AKS74)}) {
        figure.Pass(pastime);
        figure.Advance(kSettleSeconds);
        figure.Draw(sheet.List(), Fitted(kStage, sheet.NextCell("pastime")));
      }
    }
  });
}

void ContactSheets::AddGaits() {
  const ZombieData& looks = tables_.zombieData;
  const std::array<ZombieFigure, 6> zombies = {{{atlases_, looks[0], Gait::Shamble},
                                                {atlases_, looks[10], Gait::Limp},
                                                {atlases_, looks[5], Gait::Stagger},
                                                {atlases_, looks.toxic, Gait::Toxic},
                                                {atlases_, looks.speedy, Gait::Speedy},
                                                {atlases_, looks.skeleton, Gait::Skeleton}}};
  const auto addSheet = [&](const std::string& name, float seconds, const auto& order) {
    Add("zombie-" + name, Count(zombies) * kStripFrames, kStripFrames, kStripCell, [&](Sheet& sheet) {
      // Strip copies the zombie, so every sheet starts from the same untouched six.
      for (const ZombieFigure& zombie : zombies) Strip(sheet, name, zombie, seconds, order);
    });
  };
  addSheet("idle", 3, &ZombieFigure::Stop);
  addSheet("walk", 1.5f, Walking(1));
  addSheet("attack", 0.5f, &ZombieFigure::Attack);
  addSheet("die", 1, &ZombieFigure::Die);
}

void ContactSheets::AddAtlas(const std::string& atlas) {
  constexpr float kWidth = 1920;
  constexpr float kMargin = 5;
  const std::vector<const Sprite*> sprites = atlases_.All(atlas);
  // Gives about twice as many columns as rows: 50 sprites make 10 columns and 5 rows, with cells
  // 192 pixels wide.
  const int columns = CeilToInt(std::sqrt(2.f * Count(sprites)));
  // Counting at least 4 columns keeps the cells of a small atlas to 480 pixels, and avoids a
  // division by zero for an empty one, which Add then leaves out.
  const float side = std::floor(kWidth / std::max(columns, 4));
  Add("atlas-" + atlas, Count(sprites), columns, {side, side}, [&](Sheet& sheet) {
    for (const Sprite* sprite : sprites) {
      sheet.List().Add(*sprite, Fitted(sprite->box, sheet.NextCell(ShortName(sprite->name)).Grown(-kMargin)));
    }
  });
}

}  // namespace dunmere
