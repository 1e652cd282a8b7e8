/*
 * Guards the JSON form of bases, market offers, profiles and their parts, and the checks that run
 * when such text is read. The first tests compare exact text, so a renamed, reordered or added key
 * fails them. Later ones feed FromJson odd, damaged or huge records and look at what comes out.
 * Single bad values in a base are mended or dropped, whereas an offer with an unknown good is
 * refused whole.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "data/records/OnlineMarket.h"
#include "data/records/OnlineUser.h"
#include "data/records/RecordJson.h"
#include "support/GameData.h"

namespace dunmere {
namespace {

// Suits only text that is expected to parse, since OrFatal gives up on an error; tests of refused
// text call FromJson themselves.
KVMRJSON Read(std::string_view text) { return OrFatal(FromJson<KVMRJSON>(text)); }

TEST(RecordJson, ANewBaseHasTheStoredForm) {
  // The four craft places start out alike and are spliced into the expected text by this one
  // string.
  const std::string place = R"({"ppl":0,"tls":0,"ttl":0,"last":0})";
  EXPECT_EQ(ToJson(KVMRJSON{}),
            R"({"day":0,"isd":false,"raid":false,"blts":0,"food":0,"wtr":0,"wood":0,"stn":0,"mtl":0,"meds":0,"fuel":0,)"
            R"("wrkrs":0,"rdtm":0,"city":0,"clvr":false,"ant":0,"car":0,"safe":0,"dtl":0,"rpr":0,"btl":0,"bb":0,)"
            R"("bm":0,"dro":0,"rd":0,"rds":[],"bn":0,"bnt":"","tls":0,"stnk":0,"trp":0,"fltr":0,"zgn":0,"gen":0,)"
            R"("rms":0,"kill":0,"lost":0,"tic":0,"ticz":0,"dltm":"","dld":0,"schm":")" +
                std::string(54, 'A') +
                R"(","t1":0,"t1p":0,"t2":0,"t2p":0,"t3":0,"t3p":0,"t4":0,"t4p":0,"t5":0,"t5p":0,"t6":0,"t6p":0,)"
                R"("t7":0,"t7p":0,"t8":0,"t8p":0,"t9":0,"t9p":0,"t10":0,"t10p":0,"t11":0,"gle":0,"gl2":0,"gl3":0,)"
                R"("gl6":0,"gl7p":"","gl7z":[],"ppl":[],"guns":[],"zmbs":[],"fncs":[],"wtm":"","wnt":[],)"
                R"("trdr":{"blts":0,"food":0,"wtr":0,"wood":0,"stn":0,"mtl":0,"meds":0,"fuel":0,"dtl":0,"rpr":0,)"
                R"("schm":"","guns":[],"cards":[]},"mrkt":[],"lake":)" +
                place + R"(,"well":)" + place + R"(,"frst":)" + place + R"(,"mine":)" + place +
                R"(,"cards":{"pack":[],"free":[]},"prch":[]})");
}

TEST(RecordJson, SubRecordsHaveTheStoredForm) {
  EXPECT_EQ(ToJson(OnlineGuns{GunType::Makarov, "", 100, 0}), R"({"gun":8,"own":"","hp":100,"lvl":0})");
  // The quote, the backslash and the line break are escaped, while Cyrillic letters stay as plain
  // UTF-8. Enumerations are stored as numbers, so their order must not change: Medic is 10.
  EXPECT_EQ(ToJson(OnlinePeople{"Гай \"\\\n", 1, "a", "5.700", "-3.800", 2, 3, 4, 5, "0.00", 1, PeopleSpec::Medic}),
            R"({"name":"Гай \"\\\n","skin":1,"id":"a","posx":"5.700","posy":"-3.800","st":2,"hp":3,"lv":4,"lvl":5,)"
            R"("exp":"0.00","btl":1,"spec":10})");
  EXPECT_EQ(ToJson(OnlineZZ{}), R"({"skin":0,"id":"","hp":"","exp":"","lvl":0})");
  EXPECT_EQ(ToJson(OnlineFences{.type = FenceType::Turret}), R"({"hp":"","dmg":"","type":8,"posx":"","posy":""})");
  EXPECT_EQ(ToJson(OnlineWanted{}), R"({"znm":"","zid":0,"zlv":0,"zaw":"","zac":0,"zgn":0,"zgl":0})");
  EXPECT_EQ(ToJson(CardOptions{.gn = CardGun::XM21}), R"({"lv":0,"sk":0,"id":"","tp":0,"ab":0,"gn":53,"df":0,"sp":0})");
  EXPECT_EQ(ToJson(OnlineUser{}), R"({"nick":"","cntr":0,"indx":"","sc":0})");
  EXPECT_EQ(ToJson(OnlineMarket{}), R"({"stts":0,"lot":"","gun":0,"cnt":0,"hp":0,"lvl":0,)"
                                    R"("wlot":"","wgun":0,"wcnt":0,"whp":0,"wlvl":0})");
}

TEST(RecordJson, ValidBasesComeBackUnchanged) {
  // The values set here sit at the edge of what the entry check accepts, such as trader scheme
  // "53", where "54" would be emptied. A check that is one step too strict would change them and
  // fail the comparison.
  KVMRJSON late = LateGameBase();
  late.guns.back().hp = kBrokenCondition;
  late.schm.replace(0, 3, "X09");
  late.trdr.schm = "53";
  late.rds = {25, 0, 149};
  late.wnt = {{"Bob", 49, 100, "Gun", 100, GunType::XM21, 3}};
  KVMRJSON lost = late;
  // With nobody left, the base after the loss holds just the newcomer, which is a valid state as
  // well.
  lost.ppl.clear();
  Random random(2);
  OnlineHelpers::GameOverData(lost, RealTables().names, random);
  // Comparing text with text also catches differences in how a value is written.
  for (const KVMRJSON& base : {FirstRunBase(), late, lost}) EXPECT_EQ(ToJson(Read(ToJson(base))), ToJson(base));
}

TEST(RecordJson, KeysMayBeMissingStrangeOrInAnyOrder) {
  // Unknown keys are skipped, and values of the wrong kind fall back to the default or, inside a
  // list, are dropped. The save file is stricter: there such a value counts as damage.
  EXPECT_EQ(Read(R"({"rms":2,"unheard":[1],"day":7,"food":"many","ppl":{},"trdr":null,"guns":[null,3]})"),
            (KVMRJSON{.day = 7, .rms = 2}));
  // Text that is cut short or whose top level is no object gives an error instead of an empty
  // base.
  for (const char* text : {"", "null", "[]", "7", R"({"day":)"}) EXPECT_FALSE(FromJson<KVMRJSON>(text)) << text;
}

TEST(EntryCheck, MendsEachKindOfDamage) {
  // Each row holds one damaged record, the JSON pointer to the spot of interest, and the value
  // wanted there. Numbers mostly move to the nearest bound, as rms 9 does to 8, but an unknown
  // spec becomes 0. Bad list entries disappear. Of two survivors with the same id, the second is
  // renamed to "00000001" and gets a gun under that id. The card from the unfit pack moves to the
  // free list and is not lost.
  const struct {
    const char* record;
    const char* path;
    Json expected;
  } cases[] = {
      {R"({"blts":1e30})", "/blts", kMaxCounter},
      {R"({"tic":-5})", "/tic", 0},
      {R"({"rms":9})", "/rms", 8},
      {R"({"zgn":3})", "/zgn", 2},
      {R"({"dld":5})", "/dld", 4},
      {R"({"gle":7})", "/gle", 6},
      {R"({"rd":3})", "/rd", 2},
      {R"({"rds":[1,-2,3,4]})", "/rds", {1, 0, 3}},
      {R"({"schm":"X?3"})", "/schm", "XA3" + std::string(51, 'A')},
      {R"({"trdr":{"schm":"54"}})", "/trdr/schm", ""},
      {R"({"ppl":[{"skin":50}]})", "/ppl/0/skin", 49},
      {R"({"ppl":[{"spec":11}]})", "/ppl/0/spec", 0},
      {R"({"ppl":[{"posx":"-1e30"}]})", "/ppl/0/posx", "-1000.000"},
      {R"({"ppl":[{"id":"a"}],"guns":[{"gun":54,"own":"a"}]})", "/guns",
       Json::parse(R"([{"gun":8,"own":"a","hp":100,"lvl":0}])")},
      {R"({"ppl":[{"id":"a"},{"id":"a"}],"guns":[{"own":"a"}]})", "/guns/1/own", "00000001"},
      {R"({"guns":[{"lvl":500}]})", "/guns/0/lvl", kMaxGunLevel},
      {R"({"zmbs":[{"skin":-1}]})", "/zmbs/0/skin", 0},
      {R"({"fncs":[{"type":9}]})", "/fncs", Json::array()},
      {R"({"wnt":[{"zaw":"Gold"},{"zaw":"Gun","zgn":-1}]})", "/wnt", Json::array()},
      {R"({"trdr":{"cards":[{"tp":6},{"gn":54},{"df":10},{"ab":7},{"sp":6}]}})", "/trdr/cards", Json::array()},
      {R"({"cards":{"pack":[{"tp":5,"id":"half"}]}})", "/cards/free/0/id", "half"},
  };
  for (const auto& [record, path, expected] : cases) {
    // Writing the record out again lets one pointer syntax reach any field, whatever its type.
    EXPECT_EQ(Json::parse(ToJson(Read(record)))[Json::json_pointer(path)], expected) << record;
  }
}

// A forged base of tens of thousands of survivors or defences once stalled the game for minutes, or crashed it.
TEST(EntryCheck, BoundsEveryList) {
  // Builds one member such as "ppl":[{},{}] with count copies of the element; the comma goes
  // before each element except the first.
  const auto many = [](const char* key, const char* element, int count) {
    std::string list;
    for (int i = 0; i < count; ++i) list += std::string(i ? "," : "") + element;
    return fmt::format(R"("{}":[{}])", key, list);
  };
  // Doubled braces stand for literal ones in fmt. The first seven lists belong to the base itself,
  // the next two to its cards and the last two to its trader, so the order of the arguments
  // matters.
  const std::string forged = fmt::format(
      "{{{},{},{},{},{},{},{},\"cards\":{{{},{}}},\"trdr\":{{{},{}}}}}", many("ppl", "{}", 24000),
      many("guns", R"({"gun":1})", 9000), many("zmbs", "{}", 500), many("fncs", "{}", 30000),
      many("wnt", R"({"zaw":"Food"})", 100), many("mrkt", R"("k")", 900), many("gl7z", R"("1.00")", 5000),
      many("pack", "{}", 3000), many("free", "{}", 3000), many("guns", "{}", 500), many("cards", "{}", 500));
  const KVMRJSON base = Read(forged.c_str());
  EXPECT_EQ(Count(base.ppl), db::kMaxBaseSurvivors);
  // The 9000 forged guns have no owner. They must not use up the whole limit, because each
  // survivor who is kept needs a gun within it.
  EXPECT_EQ(Count(base.guns), db::kMaxBaseGuns);
  EXPECT_EQ(Count(base.zmbs), db::kMaxBaseZombies);
  EXPECT_EQ(Count(base.fncs), db::kMaxBaseFences);
  EXPECT_EQ(Count(base.wnt), db::kMaxBaseOrders);
  EXPECT_EQ(Count(base.mrkt), db::kMaxBaseLotKeys);
  EXPECT_EQ(Count(base.gl7z), db::kMaxBaseCarriers);
  // The pack and the free cards share one limit, so neither list can be checked alone.
  EXPECT_EQ(Count(base.cards.pack) + Count(base.cards.free), db::kMaxBaseCards);
  EXPECT_EQ(Count(base.trdr.guns), db::kMaxTraderGoods);
  EXPECT_EQ(Count(base.trdr.cards), db::kMaxTraderGoods);
  // Each survivor still holds a gun.
  for (const OnlinePeople& survivor : base.ppl) EXPECT_NE(base.FindGunOf(survivor.id), nullptr);
  // The late base of a long game is left whole.
  EXPECT_EQ(OrFatal(FromJson<KVMRJSON>(ToJson(LateGameBase()))), LateGameBase());
}

TEST(EntryCheck, CoversProfilesAndOffers) {
  // A country number that is not in use becomes kNoCountry, but a negative score is legitimate and
  // stays.
  EXPECT_EQ(FromJson<OnlineUser>(R"({"cntr":253,"sc":-4})"), (OnlineUser{.cntr = kNoCountry, .sc = -4}));
  // The count of -9 rises to 0 and the condition of 900 falls to 100; the offer itself survives.
  EXPECT_EQ(FromJson<OnlineMarket>(R"({"lot":"Wood","wlot":"Gun","cnt":-9,"whp":900})"),
            (OnlineMarket{.lot = "Wood", .wlot = "Gun", .whp = 100}));
  // Replacing an unknown good or gun would turn the offer into a different trade, so the record is
  // refused.
  EXPECT_FALSE(FromJson<OnlineMarket>(R"({"lot":"Gold","wlot":"Wood"})"));
  EXPECT_FALSE(FromJson<OnlineMarket>(R"({"lot":"Wood","wlot":"Gun","wgun":54})"));
}

TEST(BaseRecord, FindsGunsByHolderButNeverThoseInStorage) {
  const KVMRJSON base = LateGameBase();
  // Addresses are compared, not values: the finders must point into the lists of the record, so
  // that callers see the entry itself and not a copy.
  EXPECT_EQ(base.FindSurvivor(base.ppl[3].id), &base.ppl[3]);
  EXPECT_EQ(base.FindGunOf(base.ppl[3].id), &base.guns[3]);
  // An empty own marks a gun in storage. Searching for the empty id must not return one of those.
  EXPECT_EQ(base.FindGunOf(""), nullptr);
}

}  // namespace
}  // namespace dunmere
