#include "online/cards/PlayingCard.h"

#include "core/Locale.h"
#include "core/Math.h"
#include "data/cards/CardData.h"
#include "data/records/Limits.h"

namespace dunmere {
namespace {

constexpr int kSurvivorHealth = 3;
constexpr int kZombiePowerPerLevel = 3;

template <class Row>
int RowNumber(const std::vector<Row>& rows, int value) {
  return value >= 0 && value < Count(rows) ? value : 0;
}

template <class Row, class Value>
const Row& RowOf(const std::vector<Row>& rows, Value value) {
  return rows[RowNumber(rows, static_cast<int>(value))];
}

/// Row 0 of most tables has no texts.
std::string TextOf(const std::string& code) { return code.empty() ? "" : Tr(code); }

std::string SpecIcon(CardSpec spec) {
  if (spec == CardSpec::None) return "";
  return spec == CardSpec::Shuler ? "icons/cards" : "icons/spec_" + std::string(NameOf(spec));
}

void LoadSurvivor(PlayingCard& view, const CardOptions& card, const CardData& cardData) {
  const GunCards& gun = RowOf(cardData.gunCards, card.gn);
  const SpecCards& spec = RowOf(cardData.specCards, card.sp);
  view.title = Tr("cardsurv");
  view.icon = RowOf(cardData.survivorCards, card.sk);
  view.gunpic = gun.icon;
  view.spec = spec.type == CardSpec::None ? "-----" : Tr(spec.title);
  view.dm = gun.damage + 1;
  view.hl = kSurvivorHealth;
}

void LoadZombie(PlayingCard& view, const CardOptions& card, const CardData& cardData) {
  const int skin = RowNumber(cardData.zombieCards, card.sk);
  const int level = std::clamp(card.lv, 0, kMaxCardLevel) + 1;
  view.title = Tr("ozombie") + " #" + std::to_string(skin + 1);
  view.icon = cardData.zombieCards[skin];
  view.level = Tr("level") + " " + std::to_string(level);
  view.dm = view.hl = kZombiePowerPerLevel * level;
}

template <class Row>
void LoadTitleAndIcon(PlayingCard& view, const Row& row) {
  view.title = TextOf(row.title);
  view.icon = row.icon;
}

}  // namespace

PlayingCard PlayingCard::LoadCard(const CardOptions& card, const CardData& cardData) {
  PlayingCard view;
  view.type = InRange(card.tp) ? card.tp : CardType::Survivor;
  switch (view.type) {
    case CardType::Survivor: LoadSurvivor(view, card, cardData); break;
    case CardType::Zombie: LoadZombie(view, card, cardData); break;
    case CardType::Defend: {
      const DefendCards& row = RowOf(cardData.defendCards, card.df);
      LoadTitleAndIcon(view, row);
      view.dm = row.damage;
      view.hl = row.health;
      break;
    }
    case CardType::Additional: {
      const AdditionalCards& row = RowOf(cardData.additionalCards, card.ab);
      LoadTitleAndIcon(view, row);
      view.desc = TextOf(row.desc);
      break;
    }
    case CardType::HalfSpec: {
      const SpecCards& row = RowOf(cardData.specCards, card.sp);
      view.title = TextOf(row.title);
      view.icon = SpecIcon(row.type);
      view.desc = TextOf(row.desc);
      break;
    }
    case CardType::HalfGun: {
      const GunCards& row = RowOf(cardData.gunCards, card.gn);
      LoadTitleAndIcon(view, row);
      view.dm = row.damage;
      break;
    }
  }
  return view;
}

}  // namespace dunmere
