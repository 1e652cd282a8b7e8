/*
 * Lets an operator put together a bot's profile and base on screen and save them to the cloud as a
 * new account. The records in bot are the source of what is shown: building changes them first and
 * then reloads the house or garrison from them. The player, resources and survivor panels edit
 * drafts, which reach the records only on OK. Moving works the other way round, as positions are
 * changed in the scene and copied into the records when it ends. Save sends copies of the records
 * through a routine that takes one cloud request after another.
 */
#include "apps/tools/bots/BotsGenerator.h"

#include <fmt/format.h>

#include "apps/tools/console/OperatorCloud.h"
#include "core/Log.h"
#include "core/NumberText.h"
#include "data/rules/OnlineHelpers.h"
#include "online/combat/house/HouseLayout.h"
#include "online/home/hud/HomeFraming.h"
#include "ui/Ui.h"

namespace dunmere {
namespace {

constexpr int kStockFields = 7;
// Names, icons and the numbers of a Stock share one order, so that one index picks all three; a
// change to one list must be made in the others.
constexpr std::array<std::string_view, kStockFields> kStockNames = {"bullets", "food",  "water",  "wood",
                                                                    "stone",   "metal", "medkits"};
constexpr std::array<std::string_view, kStockFields> kStockIcons = {
    "icons/bullets", "icons/food", "icons/water", "icons/wood", "icons/stone", "icons/metal", "icons/medkits"};
// The upper bound of the random level, itself left out: levels 1 to 6 are offered.
constexpr int kLevelsOffered = 7;
constexpr float kTopBarHeight = 104;

// A counter of the top bar. The name goes to the label, not the row, so that it is the text that
// can be found by it.
ui::Box Pill(std::string name, std::string_view icon, std::string text) {
  return ui::Row(ui::Image(std::string(icon), 60),
                 ui::Label(std::move(name), std::move(text)).Size(38).Bold().Centred().OneLine().Typed().Grow())
      .On(ui::Surface::Pill)
      .Pad(8, 3, 14, 3)
      .Gap(2)
      .Grow();
}

ui::Box Field(std::string_view label, ui::Nodes input) {
  return ui::Column(ui::Label(Literal(label)).Note(), std::move(input)).Gap(4).Grow();
}

/// The defences that the builder offers: all but the turret.
constexpr std::array kBotFences = {FenceType::Mina,        FenceType::Provoloka, FenceType::WoodWall,
                                   FenceType::StoneWall,   FenceType::MetalWall, FenceType::ZhbWall,
                                   FenceType::ElectroWall, FenceType::Koster};

}  // namespace

// The panels are given callbacks rather than finished contents, so a layout reads the members as
// they stand when it is built. The callbacks hold this object's address.
BotsGenerator::BotsGenerator(Carrier& carrier)
    : Scene(carrier.engine),
      carrier_(carrier),
      random_(carrier.engine.random),
      sky_(world.Spawn<Backdrop>()),
      swipe_(world.Spawn<OnlineSwipe>()),
      house_(world.Spawn<House>()),
      arena_(world, bot.jsonData, carrier.tables),
      top_(
          carrier.canvas, "topPanel", "", [this] { return TopLayout(); }, ui::Level::Hud),
      playerPanel_(carrier.canvas, "playerPanel", "Player", [this] { return PlayerLayout(); }),
      resPanel_(carrier.canvas, "resPanel", "Resources", [this] { return ResLayout(); }),
      buildPanel_(carrier.canvas, "buildPanel", "Build", [this] { return BuildLayout(); }),
      peoplePanel_(carrier.canvas, "peoplePanel", "Survivor", [this] { return PeopleLayout(); }),
      wait_(carrier.canvas),
      warning_(carrier.canvas, "WarningOK") {
  // Comes before the loads below, which show what the records hold.
  bot = NewBot(random_);
  sky_.hasDepth = true;
  arena_.enableSwipe = [this](bool isEnabled) { swipe_.isEnabled = isEnabled; };
  Locale::SetLocale(Locale::Lang::RU);
  // Set before the people are first loaded, so that the first survivors take their poses from it
  // too.
  garrison_.survivorStyle.poseOf = BotPose;
  LoadRooms();
  garrison_.ReloadFences();
  garrison_.ReloadPeople();
  top_.Open();
  // An empty text means no problem. Otherwise the warning opens, and the builder is still set up
  // behind it.
  if (const std::string problem = StartOperatorCloud(carrier); !problem.empty()) warning_.WarningOpen(problem);
}

void BotsGenerator::OnUpdate() {
  // Taken anew in each frame, since the house may have gained a room.
  arena_.dragArea = house_.RoomCollider();
  // The view must reach the leftmost thing on the ground. The search starts from the ground's
  // right end, or while moving from a place left of the house, so that there is room to drag
  // things to. With a fence at -6 and a survivor at -3, both left of the start, the result is -6.
  float leftmost = isMoveMode_ ? arena_.dragArea.min.x * kPlaceLeftMargin : kGroundRight;
  for (const OnlineFence* fence : garrison_.Fences()) leftmost = std::min(leftmost, fence->Position().x);
  for (const OnlineSurv* surv : garrison_.Survs()) leftmost = std::min(leftmost, surv->Position().x);
  const Vec2 window = carrier_.canvas.Size();
  const HomeFrame frame = FrameHome({.world = HomeSightOf(house_.Rooms(), leftmost),
                                     .coveredShare = kTopBarHeight / window.y,
                                     .aspect = window.x / window.y});
  // The last argument is true in the first frame only, as is the alignment to the right below.
  // Later frames adjust the zoom but leave the view where the operator has swiped it.
  swipe_.Zoom(frame.halfHeight, frame.centreY, !isFramed_);
  if (!isFramed_) swipe_.AlignRight(frame.right);
  isFramed_ = true;
}

ui::Nodes BotsGenerator::TopLayout() {
  const KVMRJSON& base = bot.jsonData;
  const Stock stock = StockOf(base);
  ui::Nodes counters;
  for (int i = 0; i < kStockFields; ++i) {
    counters.Add(Pill(std::string(kStockNames[i]) + "Text", kStockIcons[i], std::to_string(stock[i])));
  }
  // Shows the survivors against the number that the rooms hold, so it changes with a new room as
  // well as with a new survivor.
  counters.Add(Pill("brainsText", "icons/survivors", fmt::format("{}/{}", base.ppl.size(), MostSurvivors(base))));
  // Blank until the player panel is first confirmed, whatever its nick.
  const std::string info =
      hasPlayer_
          ? Literal(fmt::format("{} ({})", bot.userData.nick, carrier_.tables.countriesData[bot.userData.cntr].name))
          : "";

  ui::Nodes buttons;
  // While things are being moved, Done is the only button. Their new places are not in the records
  // until MoveClose, so Save is not offered before that.
  if (isMoveMode_) {
    buttons.Add(ToolButton("MoveClose", "Done", [this] { MoveClose(); }));
  } else {
    buttons.Add(ToolButton("PlayerOpen", "Player", [this] { PlayerOpen(); }));
    buttons.Add(ToolButton("ResOpen", "Resources", [this] { ResOpen(); }));
    buttons.Add(ToolButton("BuildOpen", "Build", [this] { buildPanel_.Open(); }));
    buttons.Add(ToolButton("PeopleOpen", "Survivor", [this] { PeopleOpen(); }));
    buttons.Add(ToolButton("MoveOpen", "Move", [this] { MoveOpen(); }));
    buttons.Add(ToolButton("Save", "Save", [this] { Save(); }));
  }
  return ui::Nodes::Of(
      ui::Row(std::move(counters)).Gap(10).Pad(24, 18, 24, 18).Height(kTopBarHeight).At(ui::kTopLeft).Width(1500),
      ui::Label("infoText", info).Size(40).Outlined().At(ui::kTopRight).Pad(0, 130, 40, 0),
      ui::Row(std::move(buttons)).Gap(16).Pad(24).At(ui::kBottom));
}

// The player

void BotsGenerator::PlayerOpen() {
  // Fills the draft from the present values; the fields change player_ alone until PlayerClose
  // copies it back.
  player_.login = login;
  player_.pass = pass;
  player_.nick = bot.userData.nick;
  player_.country = bot.userData.cntr;
  playerPanel_.Open();
}

void BotsGenerator::PlayerRandom() {
  // The locale is switched before the names are drawn, and it stays on the chosen language
  // afterwards.
  Locale::SetLocale(player_.isRussian ? Locale::Lang::RU : Locale::Lang::EN);
  const Names& names = carrier_.tables.names;
  player_.login = names.GenerateLogin(random_);
  player_.nick = names.GenerateName(random_);
  player_.pass = OnlineHelpers::GenerateShortID(random_);
  // The count itself is left out of the draw, so the result is a valid index into the countries.
  player_.country = random_.Range(0, Count(carrier_.tables.countriesData.countrydata));
}

void BotsGenerator::PlayerClose() {
  login = player_.login;
  pass = player_.pass;
  bot.userData.nick = player_.nick;
  bot.userData.cntr = player_.country;
  // From now on the top bar shows the nick and country, which is why it is refreshed below.
  hasPlayer_ = true;
  playerPanel_.Close();
  top_.Refresh();
}

ui::Nodes BotsGenerator::PlayerLayout() {
  // The callback keeps a reference to the field and runs long after this function has returned, so
  // only members may be passed here, not local strings.
  const auto input = [](std::string name, std::string& field) {
    return ui::TextInput(std::move(name), field, [&field](std::string text) { field = std::move(text); });
  };
  // Listed in the order of the table, so that the chosen row is the country's index and needs no
  // translation.
  std::vector<ui::Choice> countries;
  for (const CountryData& country : carrier_.tables.countriesData.countrydata) {
    countries.push_back({Literal(country.name), country.flag});
  }
  // The two buttons act as a pair: the one that matches the draft is highlighted. The choice takes
  // effect at the next Random.
  const auto language = [this](std::string name, const char* text, bool isRussian) {
    ui::Button toggle = ui::Button(std::move(name), ui::Nodes::Of(ui::Label(Literal(text)).Bold().Centred()),
                                   [this, isRussian] { player_.isRussian = isRussian; });
    return player_.isRussian == isRussian ? std::move(toggle).Primary() : std::move(toggle);
  };
  return ui::Nodes::Of(
      ui::Row(Field("Login", input("loginField", player_.login)), Field("Password", input("passField", player_.pass)))
          .Gap(20),
      ui::Row(Field("Nick", input("nickField", player_.nick)),
              Field("Country", ui::Dropdown("countryDrop", "Country", std::move(countries), player_.country,
                                            [this](int country) { player_.country = country; })
                                   .TitleText()))
          .Gap(20),
      ui::Row(language("ruToggle", "RU", true), language("enToggle", "EN", false),
              ToolButton("PlayerRandom", "Random", [this] { PlayerRandom(); }),
              ToolButton("PlayerClose", "OK", [this] { PlayerClose(); }))
          .Gap(16));
}

// Resources

void BotsGenerator::ResOpen() {
  const Stock stock = StockOf(bot.jsonData);
  // The numbers are edited as text, so a half-typed field can stand until OK reads it.
  for (int i = 0; i < kStockFields; ++i) resFields_[i] = std::to_string(stock[i]);
  resPanel_.Open();
}

void BotsGenerator::ResRandom() {
  const Stock stock = RandomStock(random_);
  // Fills the fields only; the base keeps its stock until ResClose.
  for (int i = 0; i < kStockFields; ++i) resFields_[i] = std::to_string(stock[i]);
}

void BotsGenerator::ResClose() {
  // The panel stays open on a field that holds no number, and the counters wait for it.
  if (!ReadStock(resFields_, bot.jsonData)) return;
  LoadRes();
  resPanel_.Close();
}

ui::Nodes BotsGenerator::ResLayout() {
  ui::Nodes fields;
  for (int i = 0; i < kStockFields; ++i) {
    // Refers to an element of the member array, which stays in place for as long as the callback
    // may write to it.
    std::string& field = resFields_[i];
    fields.Add(ui::Row(ui::Image(std::string(kStockIcons[i]), 60),
                       ui::TextInput(std::string(kStockNames[i]) + "Field", field,
                                     [&field](std::string text) { field = std::move(text); })
                           .Grow())
                   .Gap(8));
  }
  return ui::Nodes::Of(ui::Grid(2, std::move(fields)).Gap(16),
                       ui::Row(ToolButton("ResRandom", "Random", [this] { ResRandom(); }),
                               ToolButton("ResClose", "OK", [this] { ResClose(); }))
                           .Gap(16));
}

// Building

void BotsGenerator::LoadRooms() {
  // The whole house is loaded again from the records, then the generator. The constructor and each
  // successful build of a room, workbench or generator go through here, so the picture follows the
  // records.
  house_.Load(bot.jsonData);
  garrison_.LoadGenerator();
}

void BotsGenerator::BuildRoom() {
  // The namespace is spelled out because the plain name would find this method and not the rule.
  // At the limit of rooms nothing has changed, so nothing is reloaded.
  if (!dunmere::BuildRoom(bot.jsonData)) return;
  LoadRes();
  LoadRooms();
}

void BotsGenerator::BuildVerstak() {
  // No counter of the top bar depends on the workbench, so loading the rooms is enough; the same
  // holds for the generator.
  if (dunmere::BuildVerstak(bot.jsonData)) LoadRooms();
}

void BotsGenerator::BuildGenerator() {
  if (dunmere::BuildGenerator(bot.jsonData)) LoadRooms();
}

void BotsGenerator::BuildFence(FenceType type) {
  // Recorded first, then shown by reloading all the fences. No limit is set here, and each new one
  // starts at the same place until it is moved.
  bot.jsonData.fncs.push_back(NewBotFence(type));
  garrison_.ReloadFences();
}

ui::Nodes BotsGenerator::BuildLayout() {
  ui::Nodes fences;
  for (const FenceType type : kBotFences) {
    const std::string name = "Build" + std::string(NameOf(type));
    // The type is captured by value, so each button keeps its own after the loop has moved on.
    fences.Add(ui::Button(name, ui::Nodes::Of(ui::Label(Literal(NameOf(type))).Bold().Centred()),
                          [this, type] { BuildFence(type); }));
  }
  return ui::Nodes::Of(ui::Row(ToolButton("BuildRoom", "Room", [this] { BuildRoom(); }),
                               ToolButton("BuildVerstak", "Workbench", [this] { BuildVerstak(); }),
                               ToolButton("BuildGenerator", "Generator", [this] { BuildGenerator(); }))
                           .Gap(16),
                       ui::Grid(4, std::move(fences)).Gap(12),
                       ToolButton("BuildClose", "OK", [this] { buildPanel_.Close(); }));
}

// Survivors

void BotsGenerator::PeopleOpen() {
  // Each opening composes a new survivor with an id of its own, so adding several in a row does
  // not repeat the last one.
  RandomPeople();
  peoplePanel_.Open();
}

void BotsGenerator::RandomPeople() {
  composed_.skin = random_.Range(0, Count(carrier_.tables.peopleData.looks));
  composed_.name = carrier_.tables.names.GenerateName(random_);
  // Goes into the text field and not into composed_.lvl, which is set only when OK reads the
  // field.
  levelField_ = std::to_string(random_.Range(1, kLevelsOffered));
  composed_.id = OnlineHelpers::GenerateShortID(random_);
  composed_.gun = carrier_.tables.gunsData.gunspecs[random_.Range(0, kGunCount)].type;
}

void BotsGenerator::PeopleClose() {
  // A level that is no whole number keeps the panel open with its text, and nobody is added.
  if (!ReadLevel(levelField_, composed_)) return;
  // When the rooms are full nobody is added, and the panel closes all the same.
  AddSurvivor(bot.jsonData, composed_, random_);
  garrison_.ReloadPeople();
  LoadRes();
  peoplePanel_.Close();
}

ui::Nodes BotsGenerator::PeopleLayout() {
  const BodyParts& look = carrier_.tables.peopleData[composed_.skin];
  const GunsData& guns = carrier_.tables.gunsData;
  std::vector<ui::Choice> choices;
  for (const GunSpecs& gun : guns.gunspecs) choices.push_back({Tr(gun.gunName), gun.icon, 120});
  // The gun's index serves as its row in the list, and the callback below turns a row back into a
  // type. Both ways agree only while gunspecs stands in the order of GunType.
  const int chosen = ToIndex(composed_.gun);
  ui::Nodes parts;
  int index = 0;
  // The order of the parts must match kNames, as the index advances along with them.
  for (const std::string* part : {&look.head, &look.body, &look.arm1, &look.arm2, &look.leg1, &look.leg2}) {
    static constexpr std::array kNames = {"peopleHead", "peopleBody", "peopleArm1",
                                          "peopleArm2", "peopleLeg1", "peopleLeg2"};
    parts.Add(ui::Image(*part, 72).Named(kNames[index++]));
  }
  return ui::Nodes::Of(
      ui::Row(std::move(parts)).Gap(8).On(ui::Surface::Well).Pad(12),
      ui::Row(Field("Name", ui::TextInput("peopleName", composed_.name,
                                          [this](std::string text) { composed_.name = std::move(text); })),
              Field("Level", ui::TextInput("peopleLvl", levelField_,
                                           [this](std::string text) { levelField_ = std::move(text); })))
          .Gap(20),
      Field("Gun", ui::Dropdown("gunsDrop", "Gun", std::move(choices), chosen,
                                [this, &guns](int row) { composed_.gun = guns.gunspecs[row].type; })
                       .TitleText()),
      ui::Row(ToolButton("RandomPeople", "Random", [this] { RandomPeople(); }),
              ToolButton("PeopleClose", "OK", [this] { PeopleClose(); }))
          .Gap(16));
}

// Arranging

void BotsGenerator::MoveOpen() {
  isMoveMode_ = true;
  garrison_.EnableMove();
  top_.Refresh();
}

void BotsGenerator::MoveClose() {
  isMoveMode_ = false;
  garrison_.DisableMove();
  // The places must be copied into the records before the reloads, which rebuild the scene from
  // those records; the other way round, everything would jump back to where it was.
  garrison_.SnapshotPeople();
  garrison_.SnapshotFences();
  garrison_.ReloadPeople();
  garrison_.ReloadFences();
  top_.Refresh();
}

// Saving

void BotsGenerator::Save() {
  // One save at a time: the records are not reset by it, so a second save with another login makes a second bot.
  if (isWorking_) return;
  Run(RegUserWait(login + "@" + carrier_.settings.Text("AccountEmailDomain"), pass, bot.userData, bot.jsonData));
}

// The arguments are taken by value because the routine goes on across frames: its copies live with
// it, and changes made on the panels meanwhile do not reach a save under way.
Routine BotsGenerator::RegUserWait(std::string email, std::string password, OnlineUser user, KVMRJSON base) {
  isWorking_ = true;
  // Kept in a variable so that the wait lasts until the routine ends, whether by an error or after
  // the last step.
  const auto waiting = wait_.WaitStart();
  CloudClient& cloud = carrier_.cloud;
  // The account must exist before the login, and the login comes before the records. The first
  // error ends the loop, and what earlier steps have made is not taken back.
  for (int step = 0; step < 4; ++step) {
    // Only the branch of the present step is evaluated, so no request is made before the one ahead
    // of it has been answered.
    CloudRequest request = step == 0   ? cloud.CreateUser(email, password)
                           : step == 1 ? cloud.LoginUser(email, password)
                           : step == 2 ? cloud.CreateUserData(user)
                                       : cloud.CreateKVMRData(base);
    request = co_await request;
    if (request->haveErrors) {
      // Cleared on this way out as well, or Save would ignore each later press.
      isWorking_ = false;
      co_return warning_.WarningOpen(ErrorOf(request));
    }
  }
  isWorking_ = false;
  Log("Бот успешно добавлен!");
}

}  // namespace dunmere
