/*
 * Shows what a spin gave, in a body chosen by the kind of win: a skull for a blank, a staged
 * picture for a tool or goods, and a full card for a card. Show stores the win before opening,
 * since the layout reads it. The panel only displays the win and grants nothing.
 */
#include "online/economy/lottery/LotteryWinPanel.h"

#include "online/cards/CardView.h"
#include "online/economy/Showcase.h"
#include "ui/Ui.h"

namespace dunmere {

using namespace ui;

namespace {

constexpr float kStageHeight = 380;
constexpr float kPrizeSize = 240;
// Indexed by Tool, so the order must match the enum. Each name completes an icon path and a text
// key, such as "gathering/rod" and "crftrod".
constexpr std::array<const char*, kEnumCount<Tool>> kToolNames = {"rod", "saw", "bucket", "pick"};

}  // namespace

std::string ToolIcon(Tool tool) { return std::string("gathering/") + kToolNames.at(ToIndex(tool)); }

void LotteryWinPanel::Show(LotteryWin win) {
  win_ = std::move(win);
  const Goods* goods = std::get_if<Goods>(&win_);
  // The pointer is null for a blank or a tool, so it is tested before the item.
  if (goods && goods->item == Item::Cards) cardEffects_.GAME_ShowTrophy();
  Open();
}

void LotteryWinPanel::CloseLotteryWin() {
  // The panel is closed by the time the owner is told, so the owner is free to open the next one.
  Close();
  onClosed_();
}

Nodes LotteryWinPanel::Layout() {
  const Goods* goods = std::get_if<Goods>(&win_);
  const bool isCard = goods && goods->item == Item::Cards;
  return Dialog(std::holds_alternative<Blank>(win_) ? "lottotitle" : "lottowin", {},
                std::visit([this](const auto& win) { return Body(win); }, win_),
                Button(isCard ? "CloseLotteryCardWin" : "CloseLotteryWin", "ok", [this] { CloseLotteryWin(); })
                    .Primary()
                    .Cancels()
                    .Width(320))
      .Named(isCard ? "lotteryWinCardPanel" : "");
}

Nodes LotteryWinPanel::Body(Blank) const {
  return Nodes::Of(
      Stack(Image("icons/skull", kPrizeSize).Named("lotterySkull").Animate(Bob)).On(Surface::Well).Height(kStageHeight),
      Caption("lottolose").Heading().Centred().Named("lotteryLose"));
}

Nodes LotteryWinPanel::Body(Tool tool) const {
  const std::string name = Tr(std::string("crft") + kToolNames.at(ToIndex(tool))) + " (" + Tr("crfttool") + ")";
  return Nodes::Of(Showcase(scene_.engine, Image(ToolIcon(tool), kPrizeSize).Named("lotteryWinGunIcon"), kStageHeight),
                   Label("lotteryWinGunName", name).Heading().Centred());
}

Nodes LotteryWinPanel::Body(const Goods& goods) const {
  if (goods.item == Item::Cards) {
    return Showcase(
        scene_.engine,
        CardView(goods.card, scene_.tables.cardData, {.effects = &cardEffects_}).Named("lotteryWinCardSlot"),
        kCardSize.y + 60);
  }
  const bool isGun = goods.item == Item::Gun;
  Image picture(IconOf(goods, scene_.tables.gunsData), isGun ? 600 : kPrizeSize, kPrizeSize);
  return Nodes::Of(
      Showcase(scene_.engine, picture.Named(isGun ? "lotteryWinGunIcon" : "lotteryWinResIcon"), kStageHeight),
      Row(Label(isGun ? "lotteryWinGunName" : "", TitleOf(goods) + (isGun ? "" : ":")).Heading(),
          Number("lotteryWinResCount", goods.count).Heading().Visible(!isGun))
          .Centred());
}

}  // namespace dunmere
