/*
 * Plays a scripted build of a base, one step a click. A step changes the record shown_, then has
 * the house or the garrison put the new piece on screen, and plays its sound. A step that carries
 * a snapshot number also writes a base file, once the garrison has put the settled positions back
 * into the record. The house, the arena and the snapshots all work from that one record, so it has
 * to be changed before they are called.
 */
#include "apps/tools/trailer/TrailerBuild.h"

#include "core/Files.h"
#include "core/Log.h"
#include "core/NumberText.h"
#include "data/records/RecordJson.h"
#include "online/combat/effects/CombatEffects.h"
#include "online/combat/house/HouseLayout.h"
#include "online/home/hud/HomeFraming.h"
#include "ui/Ui.h"

namespace dunmere {
namespace {

constexpr int kMostRooms = 8;
/// What a defence holds as it is put down; the snapshots write full health.
constexpr const char* kPlacedHealth = "100.0";

/// The sound of a defence landing, before the sound of building.
std::string_view DropSound(FenceType kind) {
  switch (kind) {
    case FenceType::Mina:
    case FenceType::Turret: return "defence/mine_arm";
    case FenceType::Provoloka:
    case FenceType::ElectroWall:
    case FenceType::MetalWall: return "defence/hit_metal";
    case FenceType::WoodWall:
    case FenceType::Koster: return "defence/hit_wood";
    case FenceType::ZhbWall: return "defence/hit_stone";
    case FenceType::StoneWall: return "";
  }
  return "";
}

}  // namespace

// The order of the members matters: arena_ is given shown_, and garrison_ is made from arena_, so
// each is declared after what it uses.
TrailerBuild::TrailerBuild(Carrier& carrier)
    : Scene(carrier.engine),
      carrier_(carrier),
      sky_(world.Spawn<Backdrop>()),
      swipe_(world.Spawn<OnlineSwipe>()),
      house_(world.Spawn<House>()),
      arena_(world, shown_, carrier.tables),
      // The whole screen takes the clicks.
      clicks_(
          carrier.canvas, "trailerClicks", "",
          [this] {
            return ui::Nodes::Of(ui::Painting([](DrawList&, const Rect&) {})
                                     .Touched([this](const ui::PointerEvent& event, const Rect&) {
                                       if (event.phase == ui::PointerEvent::Phase::Up) Click();
                                     })
                                     .Named("trailerClick")
                                     .Fill());
          },
          ui::Level::Hud) {
  sky_.hasDepth = true;
  swipe_.isEnabled = false;
  // Set before the opening step, so that the first survivor is posed this way too.
  garrison_.survivorStyle.poseOf = TrailerPose;
  house_.Load(shown_);
  // The opening step is run directly and leaves stage_ at 0, so the first click runs the first
  // entry of the table. It also writes snapshot 1.
  Run(TrailerOpening());
  clicks_.Open();
}

void TrailerBuild::OnUpdate() {
  arena_.dragArea = house_.RoomCollider();
  const Vec2 window = carrier_.canvas.Size();
  const HomeFrame frame =
      FrameHome({.world = HomeSightOf(kMostRooms, arena_.dragArea.min.x), .aspect = window.x / window.y});
  // The last argument is true on the first frame alone. The right edge is aligned once, then left
  // as it is, while the zoom keeps following the window and the rooms.
  swipe_.Zoom(frame.halfHeight, frame.centreY, !isFramed_);
  if (!isFramed_) swipe_.AlignRight(frame.right);
  isFramed_ = true;
}

void TrailerBuild::Click() {
  const std::span<const TrailerStep> steps = TrailerSteps();
  // stage_ goes on rising when the steps have run out; this check keeps the index within the
  // table.
  if (stage_ < std::ssize(steps)) Run(steps[stage_]);
  ++stage_;
}

void TrailerBuild::Run(const TrailerStep& step) {
  using enum TrailerStep::Kind;
  switch (step.kind) {
    case People: NewPeople(step.x, step.y, step.look, step.gun); break;
    case Fence: NewFence(step.x, step.y, step.fence); break;
    case Room: BuildRoom(); break;
    case Verstak: Build(shown_.tls, Building::Verstak); break;
    case Zagon: Build(shown_.zgn, Building::Pen); break;
    case Generator:
      // The garrison puts up the generator, so the house is not loaded again as it is in Build.
      shown_.gen = 1;
      garrison_.LoadGenerator();
      Show(garrison_.Generator().Position(), "ui/build");
      break;
    case Safe: Build(shown_.safe, Building::Safe); break;
  }
  // Comes after the switch, so the snapshot holds the piece just built.
  if (step.snapshot > 0) SaveJSON(step.snapshot);
}

void TrailerBuild::Build(int& count, Building building) {
  // `count` refers to a field of shown_, so it is set before the house loads that record.
  count = 1;
  house_.Load(shown_);
  Show(house_.buildings.PlaceOf(building), "ui/build");
}

void TrailerBuild::NewPeople(float x, float y, int skin, GunType gun) {
  // The number of people so far makes the id: the opening survivor is trailer0, the next trailer1.
  // Ids stay unique because nobody is removed here.
  const std::string id = "trailer" + std::to_string(shown_.ppl.size());
  shown_.ppl.push_back({.skin = skin, .id = id, .posx = FormatFixed(x, 3), .posy = FormatFixed(y, 3), .lvl = 1});
  // Kept in step with `ppl`: TrailerSnapshot pairs people and guns by index.
  shown_.guns.push_back({gun, id, 100, 0});
  // Those who stand have settled; only the new one drops in.
  garrison_.AddPerson(shown_.ppl.back()).landsAloud = true;
  carrier_.engine.audio.PlayOneShot("survivor/take");
}

void TrailerBuild::NewFence(float x, float y, FenceType kind) {
  shown_.fncs.push_back({kPlacedHealth, kPlacedHealth, kind, FormatFixed(x, 3), FormatFixed(y, 3)});
  garrison_.AddFence(shown_.fncs.back());
  if (const std::string_view drop = DropSound(kind); !drop.empty()) carrier_.engine.audio.PlayOneShot(drop);
  Show({x, y}, "ui/build");
}

void TrailerBuild::BuildRoom() {
  // The script starts with 1 room and adds 6, so it ends at 7, below this limit.
  if (shown_.rms >= kMostRooms) return;
  ++shown_.rms;
  house_.Load(shown_);
  // The dust rises in the room just built.
  Show(RoomArea(shown_.rms - 1).Centre(), "ui/build");
}

void TrailerBuild::Show(Vec2 at, std::string_view sound) {
  carrier_.engine.audio.PlayOneShot(sound);
  arena_.effects.SmokePuff(at);
}

void TrailerBuild::SaveJSON(int n) {
  // Everyone and everything where it has settled, not where it was put down.
  garrison_.SnapshotPeople();
  garrison_.SnapshotFences();
  const KVMRJSON snapshot =
      TrailerSnapshot(n, shown_.ppl, shown_.guns, shown_.fncs, carrier_.tables.names, carrier_.engine.random);
  const std::filesystem::path folder = carrier_.host.dataFolder / "Trailer";
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  const Result<> written = WriteFileAtomic(folder / TrailerSnapshotName(n), ToJson(snapshot));
  if (!written) Log("Trailer snapshot {} was not written: {}", n, written.error());
}

}  // namespace dunmere
