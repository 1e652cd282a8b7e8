/*
 * Lists the panel visits as a constexpr table, each with a start, a script of playtest commands, a
 * seed and sometimes a function that acts on the live game. Such a function finds the current
 * scene through the player and casts it to the type it needs. Two of them hand back a pointer
 * whose life keeps an overlay up, while the other two change the game once and return null. The
 * table and the names of the panel bases go out as spans over static arrays, and a separate switch
 * turns a tool's start into the name of its scene.
 */
#include "Panels.h"

#include <array>

#include "Player.h"
#include "apps/tools/console/ConsoleScene.h"
#include "classic/fighters/ClassicShooter.h"
#include "online/raid/OnlineRaid.h"
#include "online/scene/OnlineScene.h"

namespace dunmere {
namespace {

using enum Start;

/// The overlay that covers the screen while the cloud is slow to answer.
std::shared_ptr<void> WaitForTheCloud(Player& player) {
  // Casting the address rather than the reference gives null for a scene of another type, where a
  // reference cast would throw std::bad_cast. The BusyOverlay visit has no steps, so the scene
  // found here is the one its start, OnlineNight, leads to. A start whose scene does not derive
  // from OnlineScene would get no overlay from this function.
  auto* scene = dynamic_cast<OnlineScene*>(&player.GetGame().CurrentScene());
  // The result of WaitStart has to reach the caller: dropped here, it would end the wait before
  // anyone could look at the overlay. Turning it into a shared_ptr<void> hides its type but keeps
  // its deleter, so the right cleanup still runs when the last copy goes. A null result means that
  // no wait was started, and there is nothing to release.
  return scene ? scene->context.busy.WaitStart() : nullptr;
}

/// The panel between two matches of a cup, as a won match leaves it over the table.
std::shared_ptr<void> WinTheCupsMatch(Player& player) {
  // The word class is needed here. The using enum above brings the enumerator Start::OnlineRaid
  // into this unnamed namespace, where it hides the class of the same name, and a plain OnlineRaid
  // would not name a type. With class in front, the lookup skips the enumerator and finds the
  // scene's class. The CupNextPanel visit gets to this point by tapping cupHouse and CardsCupStart
  // and then waiting for gamestartButton, so a match is on the table when its round is reported as
  // won. In another scene nothing happens.
  if (auto* raid = dynamic_cast<class OnlineRaid*>(&player.GetGame().CurrentScene()))
    raid->Cards().CardsCupRoundComplete(true);
  // Reporting the round is a single act with no lifetime of its own, so there is nothing for the
  // caller to keep. The value is null whether or not the cast succeeded, and a caller cannot tell
  // from it that the scene was the wrong one. Only the panel itself, cardscupNextPanel, shows
  // that.
  return nullptr;
}

/// The raid's team shot down in its room, the player among them, each of them through every medkit of the stock.
std::shared_ptr<void> FellTheRaidTeam(Player& player) {
  // The search covers the whole world of the current scene and goes by tag, not by who is under
  // control, which is how the player's own survivor is hit together with the others. The
  // GameOverOv visit taps house0 first, so the search runs after the team was sent into that house
  // and not on the bare map.
  for (Object* object : player.GetGame().CurrentScene().world.FindByTag(classic::kSurvTag)) {
    // A tagged object of another class gives null here, and the loop below tests the pointer
    // before each use, so such an object is passed over. That loop asks IsDead before every hit: a
    // survivor who is already dead takes none, and one whom a medkit brings back is hit again. If
    // two medkits each undid one hit, for example, the third hit would be the last. Each hit is
    // twice the full health, so a single one exceeds whatever health a full survivor has. The loop
    // has no other way out, so TakeDamage must lead to IsDead in the end.
    auto* surv = dynamic_cast<classic::ClassicShooter*>(object);
    while (surv && !surv->IsDead()) surv->TakeDamage(classic::kFullHealth * 2);
  }
  // The deaths are part of the scene's own state and last without a handle. Nothing here opens
  // gameoverPanel directly: the game has to react to the losses by itself, so the visit also
  // exercises that reaction.
  return nullptr;
}

/// The operator's hands kept off while a long job runs, with its count so far.
std::shared_ptr<void> WaitForTheJob(Player& player) {
  // The RestoreTool start serves two visits, both without steps. One looks for consolePanel as the
  // scene opens, the other for busyOverlay, and this function is the only thing that makes the
  // second differ. The cast picks the console scene itself, since its wait is reached through
  // Wait() and not through the context that online scenes have.
  auto* scene = dynamic_cast<ConsoleScene*>(&player.GetGame().CurrentScene());
  // No job runs behind this overlay. The count is a fixed text that never advances, so the overlay
  // reads the same on each run and for as long as the returned pointer lives. As with the cloud's
  // overlay, letting go of that pointer is what ends the wait, so the caller must hold it while it
  // looks at the panel.
  return scene ? scene->Wait().WaitStart("1234/5678") : nullptr;
}

// One line a panel: its class, its name, where the walk starts and the taps from there. The late-game base that each
// walk starts on is made in EveryPanelTest.cpp.
constexpr std::array kPanels = std::to_array<PanelVisit>({
    // The menus and accounts.
    {"MainPanel", "mainPanel", Menu, ""},
    {"ModePanel", "modePanel", Menu, "tap OpenMode"},
    {"SettingsPanel", "settingsPanel", Menu, "tap OpenSettings"},
    {"ClearPanel", "clearPanel", Menu, "tap OpenSettings\ntap OpenClearData"},
    {"GdprPanel", "gdprPanel", Menu, "tap OpenSettings\ntap OpenGDPR"},
    {"InfoPanel", "infoPanel", Menu, "tap OpenInfo"},
    {"CharPanel", "charPanel", Menu, "tap OpenMode\ntap StartGame"},
    {"FeedbackPanel", "feedbackPanel", Menu, "restart\nrestart\nrestart\nrestart"},
    {"HelpChoosePanel", "helpChoosePanel", Menu, "tap OpenHelp"},
    {"HelpBook", "helpHomePanel", Menu, "tap OpenHelp\ntap OpenHelpHome"},
    {"CloudOfferPanel", "cloudAskLoadAccsPanel", Menu, "tap OpenOnline"},
    {"RegPanel", "regPanel", Menu,
     "tap OpenOnline\ntap CloudAccsLoadNo\ntype loginField wilhelmina\ntype passField secret12\ntype nickField "
     "Wilhelmina-Margarete\nchoose countryDrop 192"},
    {"LoginPanel", "loginPanel", Menu,
     "tap OpenOnline\ntap CloudAccsLoadNo\ntype loginField wilhelmina\ntype passField secret12\ntype nickField "
     "Wilhelmina-Margarete\nchoose countryDrop 192\ntap RegUser"},
    {"CloudInfoPanel", "cloudInfoPanel", Menu, "tap OpenOnline\ntap CloudAccsLoadYes"},
    {"ChoicePanel", "choicePanel", Menu, "tap OpenOnline\ntap CloudAccsLoadNo\ntap countryDrop"},
    {"LoadingPanel", "loadingPanel", Menu, "tap StartOffline\ntap CloudKVMRLoadNo"},
    {"AchievementsPanel", "achievementsPanel", Menu, "tap OpenAchivs"},
    {"LeaderboardsPanel", "leaderboardsPanel", Menu, "tap OpenRecords"},

    // The home base by day.
    {"TopBar", "topBar", Day, ""},
    {"BaseButtons", "baseButtons", Day, ""},
    {"DayHud", "dayHud", Day, ""},
    {"MachineButtons", "machineButtons", Day, ""},
    {"PausePanel", "pausePanel", Day, "tap PauseOpen"},
    {"QuestionPanel", "quitPanel", Day, "tap PauseOpen\ntap QuitOpen"},
    {"TutorialOverlay", "tutorialPanel", Day, "tap PauseOpen\ntap TutorialRestart"},
    {"GameOverPanel", "gameoverPanel", Night,
     "set {\"blts\":0,\"fncs\":[],\"clvr\":false}\ntap nextdayButton\ntap OraculYes\ntap speedButton\ntap "
     "speedButton\nuntil gameoverPanel 200"},

    // The home base at night.
    {"SuppliesPanel", "FoodWater", Dusk, ""},
    {"BuildPanel", "buildPanel", Night, "tap buildButton"},
    {"PeoplePanel", "peoplePanel", Night, "tap peopleButton"},
    {"SpecInfoPanel", "specinfoPanel", Night, "tap peopleButton\ntap OpenSpecInfo"},
    {"ChangeGunPanel", "changegunPanel", Night, "tap peopleButton\ntap ChangeGunOpen"},
    {"RenamePeoplePanel", "renamePeoplePanel", Night, "tap peopleButton\ntap OpenRenamePeople"},
    {"RepairKitPanel", "repairkitPanel", Night, "tap peopleButton\ntap OpenRepairKit"},
    {"KickPeoplePanel", "kickPeoplePanel", Night, "tap peopleButton\ntap KickPeopleAsk"},
    {"NewWorkerPanel", "newworkerAskPanel", Night, "tap peopleButton\ntap OpenAddNewWorker"},
    {"GunPanel", "guninfoPanel", Night, "tap changeButton\ntap infoButton"},
    {"WarningPanel", "warningPanel", Night,
     "tap peopleButton\ntap OpenRenamePeople\ntype namefield\ntap CloseRenamePeople"},
    {"GatheringPanel", "craftPanel", Night, "tap craftButton"},
    {"PlacementPanel", "repairPanel", Night, "tap repairButton"},
    {"RepairAskPanel", "repairaskPanel", Night, "tap repairButton\nwait 2\ntap Repair"},
    {"BannerPanel", "bannerPanel", OnlineNight, "tap repairButton\nwait 2\ntap bannerButton"},
    {"PenListPanel", "zombiesPanel", Night, "tap zombiesButton"},
    {"FeedPanel", "zombiefeedPanel", Night, "tap zombiesButton\ntap FeedZombie"},
    {"ZombieUpgradePanel", "zombieupgradePanel", Night,
     "tap zombiesButton\ntap FeedZombie\ntap zcheck#0\ntap zcheck#1\ntap ZombieFeed"},
    {"ZombokerPanel", "zombokerPanel", Night, "tap zombokerButton"},
    {"CardTable", "gamePanel", Night, "tap zombokerButton\ntap OpenGame\nwait 8\ntap startCard#1"},
    {"CardTable", "gamePanel", Night,
     "tap zombokerButton\ntap OpenGame\nwait 8\ntap gamestartButton\nuntil gameplayerPass 30\nwait 1\ntap handCard#3"},
    {"CardTable", "gamePanel", Night,
     "tap zombokerButton\ntap OpenGame\nwait 8\ntap gamestartButton\nuntil gamemessageText 10"},
    {"CardTable", "gamePanel", Night,
     "tap zombokerButton\ntap OpenGame\nwait 8\ntap gamestartButton\nuntil gameplayerPass 30\nwait 1\ntap "
     "gameplayerPass\nuntil gamescorePanel 90"},
    {"CardHelp", "gamehelpPanel", Night, "tap zombokerButton\ntap OpenGame\nwait 8\ntap GAME_OpenHelp"},
    {"CardHelp", "gamehelpPanel", Night,
     "tap zombokerButton\ntap OpenGame\nwait 8\ntap GAME_OpenHelp\ntap GAME_NextHelp\ntap GAME_NextHelp\ntap "
     "GAME_NextHelp"},
    {"CardPackPanel", "cardpack", Night, "tap zombokerButton\ntap OpenCardPack"},
    {"CardPackPanel", "cardpack", Night, "tap zombokerButton\ntap OpenCardPack\ntap AddCardToPackOpen"},
    {"CardPackPanel", "cardpack", Night,
     "tap zombokerButton\ntap OpenCardPack\ntap AddCardToPackOpen\ntap addsurvButton"},
    {"CardChangePanel", "cardchange", Night, "tap zombokerButton\ntap OpenCardChange"},
    {"CardZoom", "cardZoomPanel", Night,
     "tap zombokerButton\ntap OpenCardChange\ntap CHNG_AddCardOpen#0\ntap chng_addButton#0\ntap chng_FreeCard#0\nwait "
     "1"},
    {"CardChangePanel", "cardchange", Night,
     "tap zombokerButton\ntap OpenCardChange\ntap CHNG_AddCardOpen#0\ntap chng_addButton#5\ntap CHNG_AddSelectedCard\n"
     "tap CHNG_AddCardOpen#1"},
    {"CardChangePanel", "cardchange", Night,
     "tap zombokerButton\ntap OpenCardChange\ntap CHNG_AddCardOpen#0\ntap chng_addButton#1\ntap CHNG_AddSelectedCard\n"
     "tap CHNG_AddCardOpen#1\ntap chng_addButton#1\ntap CHNG_AddSelectedCard\ntap CHNG_AddCardOpen#2\n"
     "tap chng_addButton#4\ntap CHNG_AddSelectedCard\ntap MakeChange"},
    {"CardHelp", "chng_helpPanel", Night, "tap zombokerButton\ntap OpenCardChange\ntap CHNG_OpenHelp"},
    {"ZombieMergePanel", "upgradeZ", Night, "tap zombokerButton\ntap OpenUpgradeZCards"},
    {"CardHelp", "upz_helpPanel", Night, "tap zombokerButton\ntap OpenUpgradeZCards\ntap UPZ_OpenHelp"},
    {"ZombieMergePanel", "upgradeZ", Night,
     "tap zombokerButton\ntap OpenUpgradeZCards\ntap MakeUpgradeZombie\nwait 1\ntap UPZ_CloseComplete"},
    {"SurvivorUpgradePanel", "upgradeS", Night, "tap zombokerButton\ntap OpenUpgradeSCards"},
    {"CardHelp", "ups_helpPanel", Night, "tap zombokerButton\ntap OpenUpgradeSCards\ntap UPS_OpenHelp"},
    {"SurvivorUpgradePanel", "upgradeS", Night,
     "tap zombokerButton\ntap OpenUpgradeSCards\ntap UPS_OpenFreeCards#0\ntap UPS_AddSelectedCard\n"
     "tap UPS_OpenFreeCards#0\ntap UPS_AddSelectedCard"},
    {"SurvivorUpgradePanel", "upgradeS", Night, "tap zombokerButton\ntap OpenUpgradeSCards\ntap UPS_OpenFreeCards#0"},
    {"SurvivorUpgradePanel", "upgradeS", Night,
     "tap zombokerButton\ntap OpenUpgradeSCards\ntap UPS_OpenFreeCards#0\ntap UPS_AddSelectedCard\n"
     "tap UPS_OpenFreeCards#0\ntap UPS_AddSelectedCard\ntap MakeUpgradeSurvivor"},
    {"QuestionPanel", "packWarningPanel", Night,
     "tap zombokerButton\ntap OpenCardPack\ntap RemoveCardFromPackAsk\ntap RemoveCardFromPackYes\ntap CloseCardPack"},
    {"RaidPanel", "raidPanel", Night, "tap raidButton"},
    {"CarModesPanel", "carmodesPanel", Night, "tap carmodesButton"},
    {"RidePanel", "ridePanel", Night, "tap carmodesButton\ntap rideButton"},
    {"BattlePanel", "battlePanel", Night, "tap carmodesButton\ntap battleButton"},
    {"BattlePropsPanel", "battlePropsPanel", Night, "tap carmodesButton\ntap battleButton\ntap OpenBattleProps"},
    {"BattlePeoplePanel", "battlePeoplePanel", Night, "tap carmodesButton\ntap battleButton\ntap OpenBattlePeople"},
    {"OraculPanel", "oraculPanel", Night, "tap nextdayButton"},
    {"NightAward", "nightAward", Night, "tap awardButton"},
    {"AwardAskPanel", "awardaskPanel", Night, "tap awardButton"},
    {"AwardPanel", "awardPanel", Night,
     "tap awardButton\ntap AwardYes\nuntil adCloseButton 5\nwait 12\ndismiss adCloseButton"},
    {"DeadSurv", "deadsurvPanel", Dusk, ""},
    {"NewSurvPanel", "newsurvPanel", Dusk, ""},
    {"EventPanel", "eventPanel", Dusk, ""},
    {"GunPicker", "gunsfilterPanel", Night, "tap gunrepairButton\ntap verstakButton\ntap OpenGunsFilter"},
    {"TradePanel", "changePanel", Night, "tap changeButton"},
    {"GunRepairPanel", "gunrepairPanel", Night, "tap gunrepairButton\ntap verstakButton"},
    {"Sheet", "stanokschemesPanel", Night, "tap gunrepairButton\ntap stanokButton\ntap OpenSchemeChoose"},
    {"Sheet", "stanokdisasgunsPanel", Night, "tap gunrepairButton\ntap stanokButton\ntap OpenAddGunToStanok"},
    {"GuidePanel", "stanokinfoPanel", Night, "tap gunrepairButton\ntap stanokButton\ntap OpenStanokInfo"},
    {"GuidePanel", "gunupgradePanel", Night, "tap gunrepairButton\ntap verstakButton\ntap OpenGunUpgradeInfo"},
    {"ToolsPanel", "toolsPanel", Night, "tap gunrepairButton"},
    {"StanokPanel", "stanokPanel", Night, "tap gunrepairButton\ntap stanokButton"},
    {"OnlineStore", "storePanel", Night, "tap storeButton"},
    {"TestPurchases", "purchasePanel", Night, "tap storeButton\ntap BuyBullets500"},
    {"TipAds", "adPanel", Night, "tap awardButton\ntap AwardYes"},
    {"OnlineLottery", "lotteryPanel", Night, "tap lotteryButton"},
    {"LotteryWheelPanel", "lotteryWheelPanel", Night,
     "set {\"tic\":5}\ntap lotteryButton\ntap lotteryPlayButton\ntap lottery1Tickets"},
    {"LotteryWinPanel", "lotteryWinPanel", Night,
     "set {\"tic\":5}\ntap lotteryButton\ntap lotteryPlayButton\ntap lottery1Tickets\ntap lotteryWheel\nuntil "
     "lotteryWinPanel 30"},
    {"CardPanel", "cardinfoPanel", Night, "tap wantedButton\ntap completeButton"},
    {"DailyPanel", "dailyPanel", Night, "set {\"dltm\":\"2020-01-01 00:00:00\"}\ntap dailyButton"},
    {"TasksPanel", "tasksPanel", Night, "tap tasksButton"},
    {"LootPanel", "lootPanel", Night,
     "set {\"dltm\":\"2020-01-01 00:00:00\"}\ntap dailyButton\ntap dailyGetButtons\ntap OpenLootbox"},
    {"GlobalPanel", "globalPanel", Night, "tap globalButton"},
    {"EpidemyPanel", "globalEpidemyPanel", Night, "set {\"gle\":6}\ntap globalButton\ntap GlobalEpidemyOpen"},
    {"FinalPanel", "globalFinalPanel", OnlineNight,
     "set {\"gle\":6,\"gl7p\":\"100.00\"}\ntap globalButton\ntap globalCompleteButton\ntap GlobalFinalYes"},
    {"WantedPanel", "wantedPanel", Night, "tap wantedButton"},
    {"ZLooter", "zlooterPanel", Night, "until zlooter 185"},
    {"LooterAwardPanel", "zlooterawardPanel", Night,
     "until zlooter 185\ntap zlooter\nuntil zlooterawardaskPanel 5\ntap ZLooterAwardYes\nuntil adCloseButton 5\nwait "
     "12\ndismiss adCloseButton"},

    // Signed in.
    {"RatingPanel", "ratingPanel", OnlineNight, "tap ratingButton\nuntil ratingPanel 5"},
    {"Market", "marketPanel", OnlineNight, "tap marketButton"},
    {"MarketBuyPanel", "marketbuyPanel", OnlineNight, "tap marketButton\ntap OpenMarketBuy"},
    {"MarketFilterPanel", "marketfilterPanel", OnlineNight,
     "tap marketButton\ntap OpenMarketBuy\ntap OpenMarketFilter"},
    {"MarketSellPanel", "marketsellPanel", OnlineNight, "tap marketButton\ntap OpenMarketSell"},
    {"MarketAddLotPanel", "marketAddlotPanel", OnlineNight,
     "tap marketButton\ntap OpenMarketSell\ntap marketAddLotButton"},
    {"OnlineRadio", "radioPanel", OnlineNight, "tap radioButton\nuntil radioPanel 5"},
    {"RadioHelp", "helpPanel", OnlineNight, "tap radioButton\nuntil radioPanel 5\ntap OpenHelp"},
    {"BusyOverlay", "busyOverlay", OnlineNight, "", 1, WaitForTheCloud},
    {"LostConnectionPanel", "lostConnectPanel", OnlineNight, "signout\ntap ratingButton\nuntil lostConnectPanel 5"},

    // The classic home.
    {"HomeHud", "homeHud", ClassicDay, ""},
    {"HomeHud", "homeHud", ClassicNight, ""},
    {"PausePanel", "pausePanel", ClassicDay, "tap PauseOpen"},
    {"TutorialOverlay", "tutorialPanel", ClassicDay, "tap PauseOpen\ntap TutorialRestart"},
    {"TutorialOverlay", "tutorialPanel", ClassicNight, "tap PauseOpen\ntap TutorialRestart"},
    {"QuestionPanel", "quitPanel", ClassicNight, "tap PauseOpen\ntap QuitOpen"},
    {"NewSurvPanel", "newsurvPanel", ClassicDusk, ""},
    {"EventPanel", "eventPanel", ClassicDusk, "dismiss CloseNewSurv"},
    {"BuildPanel", "buildPanel", ClassicNight, "tap buildButton"},
    {"WarningPanel", "warningPanel", ClassicNight, "tap buildButton\ntap build11Button"},
    {"GunsPanel", "gunsPanel", ClassicNight, "tap gunsButton"},
    {"TradePanel", "changePanel", ClassicNight, "tap changeButton"},
    {"TradePanel", "changePanel", ClassicNight, "tap changeButton\nchoose ourDrop 7"},
    {"RaidPanel", "raidPanel", ClassicNight, "tap raidButton"},
    {"RaidPanel", "raidPanel", ClassicNight,
     "tap raidButton\ntap RaidChooseOpen\ntap survcheck#0\ntap survcheck#1\ntap MakeRaidChoose"},
    {"RaidChoosePanel", "raidchoosePanel", ClassicNight, "tap raidButton\ntap RaidChooseOpen"},
    {"SurvsPanel", "survsPanel", ClassicNight, "tap survsButton"},
    {"AskPanel", "awardaskPanel", ClassicDusk, "dismiss CloseNewSurv\ndismiss EventClose\ntap awardButton"},
    {"AwardPanels", "awardPanel", ClassicDusk,
     "dismiss CloseNewSurv\ndismiss EventClose\ntap awardButton\ntap AwardYes\nuntil adCloseButton 5\nwait 12\ndismiss "
     "adCloseButton"},
    {"GunsChangePanel", "gunschangePanel", ClassicNight, "tap survsButton\ntap ChangeGun#1"},
    {"GameOverOv", "gameoverPanel", ClassicNight,
     "tap nextdayButton\ntap speedButton\ntap speedButton\nuntil gameoverPanel 200"},

    // The classic raid.
    {"RaidMapPanel", "mapPanel", ClassicRaid, ""},
    {"GoHomePanel", "quitPanel", ClassicRaid, "tap GoHomeAsk"},
    {"TutorialOverlay", "tutorialPanel", ClassicRaid, "tap PauseOpen\ntap TutorialRestart"},
    {"FightPanel", "fightPanel", ClassicRaid, "tap house0"},
    {"RoomResultsPanel", "completePanel", ClassicRaid, "tap house0\nwait 1\ntap RunAway"},
    {"GameOverOv", "gameoverPanel", ClassicRaid, "tap house0", 1, FellTheRaidTeam},
    {"WarningPanel", "warningPanel", ClassicRaid,
     "tap house0\ntap RunAway\ndismiss CloseRaidResults\ntap house1\ntap RunAway\ndismiss "
     "CloseRaidResults\ntap house2"},

    // The classic meeting on the way home.
    {"MeetingHud", "meetHud", ClassicMeet, "", 1},
    {"FriendsPanel", "friendsPanel", ClassicMeet, "", 1},
    {"EnemiesPanel", "enemiesPanel", ClassicMeet, "", 5},
    {"ChangePanel", "changePanel", ClassicMeet, "tap LoadChange", 1},
    {"MeetingWarningPanel", "warningPanel", ClassicMeet, "tap LoadChange\ntap ChangeYes", 1},
    {"MeetingResultsPanel", "resultsPanel", ClassicMeet, "tap StartFight\ntap speedButton\nuntil resultsPanel 300", 1},
    {"PausePanel", "pausePanel", ClassicMeet, "tap PauseOpen", 1},

    // A raid.
    {"RaidMap", "mapPanel", Raid, ""},
    {"AttackPanel", "attackPanel", Raid, "tap baseHouse0\ntap attackButton"},
    {"ByTypePanel", "attackByTypePanel", Raid, "tap baseHouse0\ntap attackButton\ntap AttackTakeAll"},
    {"HouseBar", "topPanel", OnlineRaid, "tap baseHouse0", 2},
    {"Scope", "scope", Raid, "set {\"zmbs\":[]}\ntap catchHouse0"},
    {"CraftPanel", "craftPanel", Raid, "tap craftHouse", 4},
    {"GunnerPanel", "gunnerPanel", Raid, "tap gunsmithHouse", 3},
    {"AwardGunPanel", "awardgunPanel", Raid,
     "tap baseHouse0\ntap attackButton\ntap AttackTakeAll\ntap AttackTakeAllByType\ntap AttackStart\nuntil "
     "awardgunPanel 400"},
    {"OutingResultPanel", "awardPanel", Raid,
     "tap destroyedHouse0\ntap attackButton\ntap AttackTakeAll\ntap AttackStart\nuntil awardPanel 300"},
    {"QuestionPanel", "cardaskPanel", Raid, "tap cardsHouse", 4},
    {"CardTable", "gamePanel", Raid,
     "tap cardsHouse\nseed 4\ntap OpenCardsYes\nuntil gamestartButton 20\ncards\nuntil gametrophyOKButton 30", 4},
    {"CupStakePanel", "cardscupaskPanel", Raid, "tap cupHouse", 4},
    {"CupNextPanel", "cardscupNextPanel", Raid, "tap cupHouse\ntap CardsCupStart\nuntil gamestartButton 20", 4,
     WinTheCupsMatch},
    {"CupCompletePanel", "cardscupCompletePanel", Raid,
     "tap cupHouse\nslide cardscupDepositSlider 10\ntap CardsCupStart\nuntil gamestartButton 20\ntap CloseGame", 4},

    // A battle.
    {"OpponentPanel", "oppoPanel", Battle, ""},
    {"BattleBar", "topPanel", Battle, "tap ChooseOpponent#2"},
    {"BattleCanvas", "battleCanvas", Battle, "tap ChooseOpponent#2"},
    {"SquadSelector", "selectorPanel", Battle, "tap ChooseOpponent#2\ntap fenceSelector"},
    {"QuestionPanel", "runawayPanel", Battle,
     "tap ChooseOpponent#2\ntap fenceSelector\ntap selectorButtons\ntap fenceSelector\ntap selectorButtons#1\ntap "
     "fenceSelector\ntap selectorButtons#2\nwait 5\ntap readyButton\nuntil runawayButton 30\ntap runawayButton"},
    {"OutingResultPanel", "awardPanel", Battle,
     "tap ChooseOpponent#2\ntap fenceSelector\ntap selectorButtons\ntap fenceSelector\ntap selectorButtons#1\ntap "
     "fenceSelector\ntap selectorButtons#2\nwait 5\ntap readyButton\nuntil counterText0 30\ntap attackButton\ntap "
     "attackButton\ntap attackButton\nuntil awardPanel 300"},
    {"OutingResultPanel", "awardPanel", Battle,
     "tap ChooseOpponent#2\ntap fenceSelector\ntap selectorButtons\ntap fenceSelector\ntap selectorButtons#1\ntap "
     "fenceSelector\ntap selectorButtons#2\nwait 5\ntap readyButton\nuntil runawayButton 30\ntap runawayButton\ntap "
     "RunawayYes"},

    // A ride.
    {"RideHud", "rideHud", Ride, ""},
    {"QuestionPanel", "homePanel", Ride, "tap GoHomeOpen"},
    {"OutingResultPanel", "awardPanel", Ride, "tap accButton\nwait 2\nhold accButton 45\nuntil awardPanel 10"},
    {"OutingResultPanel", "awardPanel", Ride,
     "tap accButton\nwait 2\nhold accButton 1\ncrash 100\nuntil awardPanel 10"},

    // A city trip.
    {"CityBar", "topPanel", City, ""},
    {"CitySquadPanel", "attackPanel", City, "tap attackButton\ntap AttackTakeAll"},
    {"CityRoomButtons", "roomButtons", City,
     "tap attackButton\ntap AttackTakeAll\ntap AttackStart\nuntil DoorRight 60"},
    {"CityLootPopup", "lootPanel", City,
     "tap attackButton\ntap AttackTakeAll\ntap AttackStart\nuntil GetLoot 60\ntap GetLoot", 2},
    {"QuestionPanel", "gohomePanel", City, "tap GoHomeAsk"},
    {"OutingResultPanel", "awardPanel", City,
     "tap attackButton\ntap AttackTakeAll\ntap AttackStart\nwait 3\ntap GoHomeAsk\ntap GoHomeYes"},

    // The operator's tools.
    {"ToolDialog", "topPanel", BotsTool, ""},
    {"ToolDialog", "playerPanel", BotsTool, "tap PlayerOpen"},
    {"ToolDialog", "resPanel", BotsTool, "tap ResOpen"},
    {"ToolDialog", "buildPanel", BotsTool, "tap BuildOpen"},
    {"ToolDialog", "peoplePanel", BotsTool, "tap PeopleOpen"},
    {"ConsolePanel", "consolePanel", CleanerTool, ""},
    {"ConsolePanel", "consolePanel", ReportTool, ""},
    {"ConsolePanel", "consolePanel", RestoreTool, ""},
    {"WaitPanel", "busyOverlay", RestoreTool, "", 1, WaitForTheJob},
    {"ToolDialog", "testsPanel", SaveTestTool, ""},
    {"ToolDialog", "trailerClicks", TrailerTool, ""},
});

// The size is written out by hand, unlike that of kPanels, which to_array counts. A fourth name
// without a larger size does not compile, but a larger size without a fourth name does, and leaves
// an empty name at the end. The names follow the form of PanelVisit::className, without a
// namespace. They are plain strings that the compiler does not tie to the classes, so renaming a
// class means changing its name here as well.
constexpr std::array<std::string_view, 3> kBases = {"Popup", "PeoplePopup", "StandingsPanel"};

}  // namespace

// The span views a static array, so it stays valid for the whole run, and its order is that of the
// table. Neither className nor name is a key: CardTable has five visits, four of them from Night
// with the same gamePanel, and only their steps tell those four apart. Seed can matter just as
// much: FriendsPanel and EnemiesPanel both start at ClassicMeet with no steps, but with seeds 1
// and 5. A visit that sets hold must also spell out its seed, even the default 1, because the
// fields are filled by position.
std::span<const PanelVisit> AllPanels() { return kPanels; }

// This list and the table must not overlap: none of the three names occurs as a className in
// kPanels. A base that becomes a panel of its own needs a visit there and has to leave this list.
// The span lasts as long as the program, like that of AllPanels.
std::span<const std::string_view> PanelBases() { return kBases; }

// The result views a string literal, so it can be kept without a copy. BotsTool gives "bots", for
// example, while Night gives an empty view, which is how a caller tells a scene of the game from
// one that needs a tool. The bare enumerators work here because the using enum in the unnamed
// namespace is visible in the rest of dunmere too. A new tool start needs its own case: without
// one it would fall to the default and pass for a scene of the game.
std::string_view ToolScene(Start start) {
  switch (start) {
    // Five visits share this scene: topPanel is there at once, and the other four are each one tap
    // away. Their names are not unique to the tool, as buildPanel and peoplePanel are also opened
    // from Night, so the start has to be read together with the name.
    case BotsTool: return "bots";
    // The cleaner, the report and the restore each have a visit to ConsolePanel with the same
    // consolePanel and no steps. The start, and so the name returned here, is all that separates
    // those three visits.
    case CleanerTool: return "cleaner";
    // The name cannot be derived from the enumerator: ReportTool maps to "cheaters". Whoever
    // renames one side has to look up the other by hand.
    case ReportTool: return "cheaters";
    // WaitForTheJob depends on this name leading to a ConsoleScene, since for a scene of another
    // type it returns null and opens no overlay.
    case RestoreTool: return "restore";
    // The names are spelled in lower case with a hyphen between words, so the match has to be
    // exact: "savetest" or "save_test" would be a different string.
    case SaveTestTool: return "save-test";
    // This is the second name with a hyphen, and it carries a word that the enumerator TrailerTool
    // lacks.
    case TrailerTool: return "trailer-build";
    // The fifteen starts from Menu to City end up here. The default also covers a value outside
    // the enum, so each path returns something, but it keeps the compiler from warning about an
    // enumerator that has no case.
    default: return "";
  }
}

}  // namespace dunmere
