/*
 * Checks the shipped tables against the other assets and against rules of play. Collect walks the
 * records recursively and files each text under its field name; the tests then pick out picture
 * names or text codes and strike off those that exist, so whatever remains is named in the
 * failure. Further tests cover weapon balance, refusal of an unfit table, the name lists and the
 * choice of country.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <set>

#include "core/Json.h"
#include "core/Locale.h"
#include "core/Text.h"
#include "data/files/SaveFile.h"
#include "support/GameData.h"
#include "support/TempFolder.h"

namespace dunmere {
namespace {

/// The texts of a table, by the name of the field that holds them.
using Texts = std::multimap<std::string_view, std::string>;

// Lists pass their own field name on to their elements, so a text deep in a list is still found
// under the field that holds it. Values of other types, such as numbers, are ignored.
template <class T>
void Collect(std::string_view name, const T& value, Texts& texts) {
  // This test has to come before the one for ranges: a string is a range of characters and would
  // be taken apart there without yielding a text.
  if constexpr (std::is_same_v<T, std::string>) {
    if (!value.empty()) texts.emplace(name, value);
  } else if constexpr (Record<T>) {
    ForEachField(value, [&](std::string_view field, const auto& member) { Collect(field, member, texts); });
  } else if constexpr (std::ranges::range<T>) {
    for (const auto& element : value) Collect(name, element, texts);
  }
}

Texts TableTexts() {
  Texts texts;
  Collect("", RealTables().gunsData, texts);
  Collect("", RealTables().cardData, texts);
  Collect("", RealTables().countriesData, texts);
  return texts;
}

// Pictures are the keys under "sprites" in each JSON index of the art folder; sounds are the
// top-level keys of their own index.
std::set<std::string> BakedPicturesAndSounds() {
  std::set<std::string> names;
  const auto add = [&](const Json& index) {
    for (const auto& entry : index.items()) names.insert(entry.key());
  };
  for (const auto& file : std::filesystem::directory_iterator(AssetFolder() / "art")) {
    if (file.path().extension() == ".json") add(OrFatal(ReadJsonFile(file)).at("sprites"));
  }
  add(OrFatal(ReadJsonFile(AssetFolder() / "sound/sounds.json")));
  return names;
}

TEST(Tables, EveryPictureAndSoundExists) {
  std::set<std::string> named;
  for (const auto& [field, text] : TableTexts()) {
    // A slash is what tells a picture or sound name from other text, so a name without one would
    // go unchecked here.
    if (text.find('/') != std::string::npos) named.insert(text);
  }
  for (const Item item : AllOf<Item>()) named.insert(ItemIcon(item));
  // Each skin number has one look for people and one for each zombie type, and the six body parts
  // of all of them need a picture.
  for (int skin = 0; skin < kLookCount; ++skin) {
    std::vector<BodyParts> looks = {RealTables().peopleData[skin]};
    for (const ZombieType type : AllOf<ZombieType>()) looks.push_back(RealTables().zombieData.Of(type, skin));
    for (const BodyParts& look : looks)
      named.insert({look.arm1, look.arm2, look.leg1, look.leg2, look.head, look.body});
  }
  for (const std::string& name : BakedPicturesAndSounds()) named.erase(name);
  EXPECT_THAT(named, testing::IsEmpty());
}

TEST(Tables, EveryTextCodeExists) {
  std::set<std::string_view> codes = {kSaveFailedCode, WarningCode(LoadOutcome::Damaged),
                                      WarningCode(LoadOutcome::Unreadable)};
  // The set of codes holds views into these strings, so the map must stay alive until the last
  // check.
  const Texts texts = TableTexts();
  for (const auto& [field, text] : texts) {
    if (field == "gunName" || field == "title" || field == "desc") codes.insert(text);
  }
  const DescriptionsData langbase = OrFatal(DescriptionsData::Load(AssetFolder()));
  for (const Description& description : langbase.descriptions) codes.erase(description.descriptionCode);
  EXPECT_THAT(codes, testing::IsEmpty());
}

TEST(Tables, WeaponsAreFoundByNameAndFitForTheirClass) {
  const GunsData& guns = RealTables().gunsData;
  EXPECT_EQ(guns.Find("Desert Eagle"), &guns[GunType::DE]);
  EXPECT_EQ(guns.Find("Wood"), nullptr);
  // Weapons need a minimum reach: 1.2 for melee and 3.5 for the rest. Shotguns alone have a clip
  // picture and must hold at least two rounds.
  for (const GunSpecs& gun : guns.gunspecs) {
    SCOPED_TRACE(gun.gunName);
    const bool isShotgun = OnlineHelpers::GunIsShotgun(gun.type);
    EXPECT_GE(gun.Reach(), OnlineHelpers::GunIsMelee(gun.type) ? 1.2f : 3.5f);
    EXPECT_GE(gun.clipsize, isShotgun ? 2 : 1);
    EXPECT_EQ(gun.clipsprite.empty(), !isShotgun);
  }
}

TEST(Tables, AnyPistolFellsTheFirstWaveBeforeItArrives) {
  constexpr float kZombies = 3, kHealth = 55, kFastestWalk = 1.51f * 0.4f, kReloadSeconds = 1.2f;
  for (const GunSpecs& gun : RealTables().gunsData.gunspecs) {
    if (OnlineHelpers::GunLayer(gun.type) != 1) continue;
    // Three zombies times the shots each one needs. With a damage of 20, 55 / 20 is 2.75, rounded
    // up to 3, so 9 shots. Without the cast the division would drop the fraction before ceil sees
    // it.
    const float shots = kZombies * std::ceil(kHealth / static_cast<float>(gun.damage));
    // Subtracting 1 leaves out a reload after the last shot: 8 shots from a clip of 8 need none, 9
    // need one.
    const float reloads = std::floor((shots - 1) / static_cast<float>(gun.clipsize));
    // Time to fire and reload must be shorter than the time a zombie needs to cross the weapon's
    // reach at its fastest walk, 0.604 a second.
    EXPECT_LT(shots * gun.firerate + reloads * kReloadSeconds, gun.Reach() / kFastestWalk) << gun.gunName;
  }
}

TEST(Tables, AWrongTableIsRefusedByName) {
  for (const char* name : {"guns.json", "cards.json", "countries.json", "names.json"}) {
    // A new copy in each round keeps the other three tables intact, so the error can name only the
    // one that was replaced.
    const TempFolder assets;
    std::filesystem::copy(AssetFolder() / "data", assets / "data");
    ASSERT_TRUE(WriteFileAtomic(assets / "data" / name, "{}"));
    const Result<Tables> tables = Tables::Load(assets.Path());
    ASSERT_FALSE(tables);
    EXPECT_THAT(tables.error(), testing::HasSubstr(name));
  }
}

TEST(Names, FitTheirLabelsAndFollowTheLanguage) {
  const Names& names = RealTables().names;
  EXPECT_EQ(names.EnNames.size(), 1219u);
  EXPECT_EQ(names.RuNames.size(), 1219u);
  for (const std::string& name : names.EnNames) EXPECT_LE(name.size(), 10u) << name;
  // Cyrillic letters take two bytes each in UTF-8, so the length is counted after decoding; size()
  // of the raw text would be about twice as large.
  for (const std::string& name : names.RuNames) EXPECT_LE(DecodeUtf8(name).size(), 12u) << name;

  Random random(1);
  // The language is shared by the whole program. It is put back at the end so that later tests do
  // not run in Russian.
  const Locale::Lang before = Locale::currentLanguage;
  Locale::SetLocale(Locale::Lang::DE);
  EXPECT_THAT(names.EnNames, testing::Contains(names.GenerateName(random)));
  Locale::SetLocale(Locale::Lang::RU);
  EXPECT_THAT(names.RuNames, testing::Contains(names.GenerateName(random)));
  // The language is still Russian here, yet a login must use Latin letters, followed by a number
  // from 1000 to 9999.
  EXPECT_THAT(names.GenerateLogin(random), testing::MatchesRegex("[A-Za-z]+[1-9][0-9]{3}"));
  Locale::SetLocale(before);
}

TEST(Countries, TheSystemLocaleNamesTheFirstChoice) {
  const CountriesData& countries = RealTables().countriesData;
  const struct {
    std::string_view locale;
    std::string_view code;
  } cases[] = {{"de_AT.UTF-8", "AT"}, {"pt_BR", "BR"}, {"sr_RS@latin", "RS"}, {"en_GB.UTF-8@euro", "GB"},
               {"C", "AF"},           {"", "AF"},      {"en", "AF"},          {"xx_ZZ.UTF-8", "AF"}};
  // The two letters after the underscore decide; an encoding after the dot and a modifier after
  // the at sign are ignored. Without a known country the answer is AF.
  for (const auto& [locale, code] : cases) EXPECT_EQ(countries[countries.Of(locale)].code, code) << locale;
}

}  // namespace
}  // namespace dunmere
