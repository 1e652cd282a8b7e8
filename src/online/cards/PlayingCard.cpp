/*
 * Turns a stored card into what the views show. `LoadCard` settles the type first, as both later
 * steps depend on it: the branch for that type fills texts and icons from the tables, then
 * `BaseValues` gives damage and health. Texts that a branch leaves alone stay empty, and the
 * full-size view hides its legend lines by that.
 */
#include "online/cards/PlayingCard.h"

#include "cards/CardRows.h"
#include "cards/CardValues.h"
#include "core/Locale.h"

namespace dunmere {
namespace {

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
  // Dashes rather than an empty text keep this line in the legend of a survivor without a
  // specialisation.
  view.spec = spec.type == CardSpec::None ? "-----" : Tr(spec.title);
}

void LoadZombie(PlayingCard& view, const CardOptions& card, const CardData& cardData) {
  // One row number serves both title and icon, so they agree: a skin that reads as row 0 is titled
  // with number 1.
  const int skin = RowNumber(cardData.zombieCards, card.sk);
  view.title = Tr("cardzombie", {std::to_string(skin + 1)});
  view.icon = cardData.zombieCards[skin];
  view.level = Tr("level") + " " + std::to_string(ShownLevel(card));
}

template <class Row>
void LoadTitleAndIcon(PlayingCard& view, const Row& row) {
  view.title = TextOf(row.title);
  view.icon = row.icon;
}

}  // namespace

PlayingCard PlayingCard::LoadCard(const CardOptions& card, const CardData& cardData) {
  PlayingCard view;
  // A stored type outside the enum is shown as a survivor.
  view.type = InRange(card.tp) ? card.tp : CardType::Survivor;
  switch (view.type) {
    case CardType::Survivor: LoadSurvivor(view, card, cardData); break;
    case CardType::Zombie: LoadZombie(view, card, cardData); break;
    case CardType::Defend: {
      LoadTitleAndIcon(view, RowOf(cardData.defendCards, card.df));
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
      LoadTitleAndIcon(view, RowOf(cardData.gunCards, card.gn));
      break;
    }
  }
  // The values must belong to the type shown, so the settled type goes into a copy and the
  // caller's card keeps what it stored.
  CardOptions read = card;
  read.tp = view.type;
  const CardValues values = BaseValues(read, cardData);
  view.dm = values.dm;
  view.hl = values.hl;
  return view;
}

}  // namespace dunmere
