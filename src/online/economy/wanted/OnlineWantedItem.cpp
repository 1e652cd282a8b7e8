/*
 * Builds the widgets for one bounty and keeps no state of its own. The poster comes from the order
 * and the zombie table, the award from WantedRules::AwardOf, and the two conditions from one call
 * of WantedRules::CheckPens. The same check enables the button that runs the caller's action, so
 * what the player reads and what can be pressed agree.
 */
#include "online/economy/wanted/OnlineWantedItem.h"

#include "online/economy/wanted/WantedRules.h"
#include "online/items/ItemWidgets.h"
#include "ui/Ui.h"

namespace dunmere {

using namespace ui;

namespace {

constexpr Vec2 kPosterSize{520, 650};
constexpr Color kPrint = Color::Hex(0x4a2f1c);

/// Drops onto its nails and swings to rest.
Pose Nailed(float seconds) {
  // Two clocks run from the same start: the drop takes 0.2 seconds, the swing 0.7. As landed goes
  // from 0 to 1, the scale goes from 1.15 to 1 and the poster fades in; the -1.5 leaves it hanging
  // slightly askew.
  const float landed = Eased(Ease::Out, seconds / 0.2f);
  return {
      .scale = 1.15f - 0.15f * landed, .rotation = 4 * Eased(Ease::Punch, seconds / 0.7f) - 1.5f, .opacity = landed};
}

// The order's zid indexes the zombie table directly, so it has to be a look the table has.
Box Poster(const OnlineWanted& order, const ZombieData& zombieData) {
  const std::string name = Literal(order.znm) + " (" + Tr("lvl") + " " + std::to_string(order.zlv) + ")";
  return Stack(Image("wanted/poster", kPosterSize.x, kPosterSize.y),
               Column(UpperCaption("owposter").Size(84).Bold().Centred().OneLine().Height(100),
                      Stack(Image(zombieData[order.zid].head, 290).Trimmed().Named("zombieHead"))
                          .On(Surface::Well)
                          .Pad(8)
                          .Grow(),
                      Label("zombieName", name).Heading().Centred().OneLine().Typed(),
                      UpperCaption("owundead").Size(kSmallText).Bold().Centred().OneLine().Inked(kRust))
                   .Gap(8)
                   .Pad(60, 50, 62, 64)
                   .Inked(kPrint)
                   .Fill())
      .Sized(kPosterSize.x, kPosterSize.y)
      .Named("wantedPoster" + order.znm + std::to_string(order.zid))
      .Animate(Nailed);
}

// Guns and schemes are shown by picture and name, the other awards by amount.
Box Award(const Goods& award, const GunsData& gunsData) {
  if (award.item != Item::Gun && award.item != Item::Scheme) {
    return Column(ItemAmount("awardCount", award.item, award.count, false, 130), Label(TitleOf(award)));
  }
  // A scheme gets a general label, because which one it will be is drawn only at completion.
  return Column(Image(IconOf(award, gunsData), 360, 130).Named("gunIcon"),
                Label("gunName", award.item == Item::Gun ? TitleOf(award) : Tr("gunscheme")).OneLine());
}

// The name is given to the label, and with "Icon" added to the picture, so the two can be told
// apart.
Box Condition(std::string name, bool isMet, std::string text) {
  return Row(Image(isMet ? "ui/check" : "ui/close", 52).Tint(isMet ? kMoss : kRust).Named(name + "Icon"),
             Label(name, std::move(text)).Grow());
}

}  // namespace

Box OnlineWantedItem(const OnlineWanted& order, const KVMRJSON& base, const Tables& tables, Action complete) {
  // Both can be set at once, when the pens hold a fitting zombie and a weaker one of the same
  // look; match then decides the text.
  const auto [match, lowLevel] = WantedRules::CheckPens(base, order);
  const bool isPenned = match || lowLevel;
  // For an order of level 10 and a single penned zombie of level 7 with that look, this ends in
  // "(7)". The 0 stands in when there is none at all, and the level line is then hidden.
  const std::string level = match ? Tr("owlvlyes") : Tr("owlvlno") + " (" + std::to_string(lowLevel.value_or(0)) + ")";
  return Row(Poster(order, tables.zombieData),
             Column(Column(UpperCaption("owaward").Bold().Centred(),
                           Award(WantedRules::AwardOf(order), tables.gunsData).Align(kCentre).Gap(4))
                        .On(Surface::Card),
                    Condition("infoZombie", isPenned, Tr(isPenned ? "owhaveyes" : "owhaveno")),
                    Condition("infoLevel", match.has_value(), level).Visible(isPenned), Spacer(),
                    Button("completeButton", "owhandin", std::move(complete))
                        .Primary()
                        .Sound("ui/coins")
                        .Enabled(match.has_value()))
                 .Gap(24)
                 .Pad(0, 12)
                 .Grow())
      .Gap(28)
      .Stretch();
}

}  // namespace dunmere
