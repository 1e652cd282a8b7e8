#include "Panels.h"

#include <array>

namespace dunmere {
namespace {

using enum Start;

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
    {"CharPanel", "charPanel", Menu, "tap OpenMode\ntap mode1Button"},
    {"FeedbackPanel", "feedbackPanel", Menu, "pref RateDays 9\nrestart"},
    {"HelpChoosePanel", "helpChoosePanel", Menu, "tap OpenHelp"},
    {"HelpBook", "helpHomePanel", Menu, "tap OpenHelp\ntap OpenHelpHome"},
    {"CloudOfferPanel", "cloudOfferPanel", Menu, "tap OpenOnline"},
    {"RegPanel", "regPanel", Menu, "tap OpenOnline\ntap CloudAccsLoadNo"},
    {"LoginPanel", "loginPanel", Menu, "tap OpenOnline\ntap CloudAccsLoadNo\ntap OpenReg"},
    {"CloudInfoPanel", "cloudInfoPanel", Menu, "tap StartOffline"},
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
    {"QuestionPanel", "questionPanel", Day, "tap PauseOpen\ntap QuitOpen"},
    {"TutorialOverlay", "tutorialPanel", Day, "pref TutorH1 0\npref TutorH3 0\nenter OfflineHome"},
    {"GameOverPanel", "gameoverPanel", Day, "set {\"ppl\":[]}\nwait 3"},

    // The home base at night.
    {"SuppliesPanel", "FoodWater", Night, ""},
    {"BuildPanel", "buildPanel", Night, "tap buildButton"},
    {"PeoplePanel", "peoplePanel", Night, "tap peopleButton"},
    {"SpecInfoPanel", "specinfoPanel", Night, "tap peopleButton\ntap OpenSpecInfo"},
    {"ChangeGunPanel", "changegunPanel", Night, "tap peopleButton\ntap ChangeGunOpen"},
    {"RenamePeoplePanel", "renamePeoplePanel", Night, "tap peopleButton\ntap OpenRenamePeople"},
    {"RepairKitPanel", "repairkitPanel", Night, "tap peopleButton\ntap OpenRepairKit"},
    {"KickPeoplePanel", "kickPeoplePanel", Night, "tap peopleButton\ntap KickPeopleAsk"},
    {"NewWorkerPanel", "newworkerAskPanel", Night, "tap peopleButton\ntap OpenAddNewWorker"},
    {"GunPanel", "guninfoPanel", Night, "tap peopleButton\ntap GunInfo"},
    {"WarningPanel", "warningPanel", Night, "tap peopleButton\ntap OpenRenamePeople\ntype namefield\ntap CloseRenamePeople"},
    {"GatheringPanel", "craftPanel", Night, "tap craftButton"},
    {"PlacementPanel", "repairPanel", Night, "tap repairButton"},
    {"RepairAskPanel", "repairaskPanel", Night, "tap repairButton\ntap Repair#0"},
    {"BannerPanel", "bannerPanel", Night, "tap bannerButton"},
    {"PenListPanel", "zombiesPanel", Night, "tap zombiesButton"},
    {"FeedPanel", "zombiefeedPanel", Night, "tap zombiesButton\ntap ZombieFeed"},
    {"ZombieUpgradePanel", "zombieupgradePanel", Night, "tap zombiesButton\ntap zombieupgradeButton"},
    {"ZombokerPanel", "zombokerPanel", Night, "tap zombokerButton"},
    {"RaidPanel", "raidPanel", Night, "tap raidButton"},
    {"CarModesPanel", "carmodesPanel", Night, "tap carmodesButton"},
    {"RidePanel", "ridePanel", Night, "tap rideButton"},
    {"BattlePanel", "battlePanel", Night, "tap battleButton"},
    {"BattlePropsPanel", "battlePropsPanel", Night, "tap battleButton\ntap OpenBattleProps"},
    {"BattlePeoplePanel", "battlePeoplePanel", Night, "tap battleButton\ntap OpenBattlePeople"},
    {"OraculPanel", "oraculPanel", Night, "tap nextdayButton"},
    {"NightAward", "nightAward", Night, "tap awardButton"},
    {"AwardAskPanel", "awardaskPanel", Night, "tap awardButton\ntap AwardAsk"},
    {"AwardPanel", "awardPanel", Night, "tap awardButton\ntap AwardYes"},
    {"DeadSurv", "deadsurvPanel", Night, "set {\"dead\":1}"},
    {"NewSurvPanel", "newsurvPanel", Night, "set {\"nsrv\":1}"},
    {"EventPanel", "eventPanel", Night, "set {\"evnt\":1}"},
    {"GunPicker", "gunsfilterPanel", Night, "tap changeButton\ntap OpenGunsFilter"},
    {"TradePanel", "changePanel", Night, "tap changeButton"},
    {"GunRepairPanel", "gunrepairPanel", Night, "tap gunrepairButton"},
    {"GuidePanel", "gunupgradePanel", Night, "tap gunrepairButton\ntap OpenGunUpgradeInfo"},
    {"ToolsPanel", "toolsPanel", Night, "tap verstakButton"},
    {"StanokPanel", "stanokPanel", Night, "tap stanokButton"},
    {"OnlineStore", "storePanel", Night, "tap storeButton"},
    {"TestPurchases", "purchasePanel", Night, "tap storeButton\ntap Buy"},
    {"TipAds", "adPanel", Night, "tap storeButton\ntap adButton"},
    {"OnlineLottery", "lotteryPanel", Night, "tap lotteryButton"},
    {"LotteryWheelPanel", "lotteryWheelPanel", Night, "tap lotteryButton\ntap lotteryPlayButton"},
    {"LotteryWinPanel", "lotteryWinPanel", Night, "tap lotteryButton\ntap lotteryPlayButton\ntap lotteryWheel\nuntil lotteryWinPanel 30"},
    {"CardPanel", "cardinfoPanel", Night, "tap lotteryButton\ntap CardInfo"},
    {"DailyPanel", "dailyPanel", Night, "tap dailyButton"},
    {"TasksPanel", "tasksPanel", Night, "tap tasksButton"},
    {"LootPanel", "lootPanel", Night, "tap dailyButton\ntap dailyGetButtons#0\ntap OpenLootbox"},
    {"GlobalPanel", "globalPanel", Night, "tap globalButton"},
    {"EpidemyPanel", "globalEpidemyPanel", Night, "tap globalButton\ntap GlobalEpidemyOpen"},
    {"FinalPanel", "globalFinalPanel", Night, "tap globalButton\ntap globalCompleteButton"},
    {"WantedPanel", "wantedPanel", Night, "tap wantedButton"},
    {"ZLooter", "zlooterPanel", Night, "tap zlooter"},
    {"LooterAwardPanel", "zlooterawardPanel", Night, "tap zlooter\ntap ZLooterAwardYes"},

    // Signed in.
    {"RatingPanel", "ratingPanel", OnlineNight, "tap ratingButton\nuntil ratingPanel 5"},
    {"Market", "marketPanel", OnlineNight, "tap marketButton"},
    {"MarketBuyPanel", "marketbuyPanel", OnlineNight, "tap marketButton\ntap OpenMarketBuy"},
    {"MarketFilterPanel", "marketfilterPanel", OnlineNight, "tap marketButton\ntap OpenMarketFilter"},
    {"MarketSellPanel", "marketsellPanel", OnlineNight, "tap marketButton\ntap OpenMarketSell"},
    {"MarketAddLotPanel", "marketAddlotPanel", OnlineNight, "tap marketButton\ntap OpenMarketSell\ntap marketAddLotButton"},
    {"OnlineRadio", "radioPanel", OnlineNight, "tap radioButton\nuntil radioPanel 5"},
    {"RadioHelp", "helpPanel", OnlineNight, "tap radioButton\nuntil radioPanel 5\ntap Help"},
    {"LostConnectionPanel", "lostConnectPanel", OnlineNight, "signout\ntap ratingButton\nuntil lostConnectPanel 5"},
    {"BusyOverlay", "busyOverlay", OnlineNight, "tap ratingButton"},

    // A raid.
    {"RaidMap", "mapPanel", Raid, ""},
    {"AttackPanel", "attackPanel", Raid, "tap baseHouse0\ntap attackButton"},
    {"ByTypePanel", "attackByTypePanel", Raid, "tap baseHouse0\ntap attackButton\ntap AttackTakeAll"},
    {"HouseBar", "topPanel", Raid, "tap baseHouse0"},
    {"Scope", "scope", Raid, "tap catchHouse0"},
    {"CraftPanel", "craftPanel", Raid, "tap craftHouse"},
    {"GunnerPanel", "gunnerPanel", Raid, "tap gunsmithHouse\ntap gunnerButton"},
    {"AwardGunPanel", "awardgunPanel", Raid, "tap militaryHouse\ntap attackButton\ntap AttackTakeAll\ntap AttackStart\nuntil awardgunPanel 300"},
    {"OutingResultPanel", "awardPanel", Raid, "tap destroyedHouse0\ntap attackButton\ntap AttackTakeAll\ntap AttackStart\nuntil awardPanel 300"},
});

constexpr std::array<std::string_view, 4> kBases = {"Popup", "PeoplePopup", "Sheet", "StandingsPanel"};

}  // namespace

std::span<const PanelVisit> AllPanels() { return kPanels; }

std::span<const std::string_view> PanelBases() { return kBases; }

}  // namespace dunmere
