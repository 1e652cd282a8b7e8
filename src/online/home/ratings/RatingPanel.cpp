/*
 * Shows the table of players by place, with the player's own score beneath. The first opening
 * reads the table from the cloud in GetRatings; later ones use the cached copy, which nothing here
 * clears. Layout dereferences that cache, so the panel may open only once it is filled.
 */
#include "online/home/ratings/RatingPanel.h"

#include <array>

#include "ui/Ui.h"

namespace dunmere {

using namespace ui;

namespace {

constexpr Color kOwnRow = Color::Hex(0xffeb04);
constexpr std::array kMedals = {kAmber, Color::Hex(0xc9d2d9), Color::Hex(0xd9955b)};

}  // namespace

RatingPanel::RatingPanel(HomeContext& home)
    : Panel(home.scene.canvas, "ratingPanel"), scene_(home.scene), ratings_(home.scene.carrier.cloud) {
  home.buttons.Connect("ratingButton", {.open = [this] { RatingsOpen(); }});
}

void RatingPanel::RatingsOpen() {
  if (ratingCache_) return Open();
  Run(GetRatings());
}

Routine RatingPanel::GetRatings() {
  // Held until the routine ends, on failure too.
  const auto waiting = scene_.busy.WaitStart();
  co_await ratings_.ReadTable();
  // The cache stays empty after a failure, so the next press reads again.
  if (ratings_.HasFailed()) co_return scene_.LostConnectionOpen(ratings_.Error());
  // Both caches are filled before Open, because Layout reads both.
  ratingmyCache_ = ratings_.Mine();
  ratingCache_ = ratings_.TakeTable();
  Open();
}

Nodes RatingPanel::Layout() {
  const int count = Count(*ratingCache_);
  Nodes rows;
  // The table is walked from its end: of 3 entries, place 1 is index 2 and place 3 is index 0.
  for (int place = 1; place <= count; ++place) rows.Add(OnlineRatingItem(place, (*ratingCache_)[count - place].record));
  return Dialog("ratingstitle", CloseButton("RatingsClose", [this] { Close(); }),
                Scroll("ratingContent", Column(rows).Gap(8)).Visible(count > 0),
                Caption("ratingsempty").Note().Centred().Pad(0, 40).Visible(count == 0),
                Row(Image("icons/trophy", 64),
                    Label("ratingMy", Tr("omyscore") + " " + std::to_string(ratingmyCache_.sc)).Heading().OneLine())
                    .Centred()
                    .On(Surface::Well))
      .Width(1100);
}

Nodes RatingPanel::OnlineRatingItem(int place, const OnlineUser& user) const {
  const std::vector<CountryData>& countries = scene_.tables.countriesData.countrydata;
  // A country outside the table gets an empty picture name instead of an index out of range.
  const bool hasFlag = user.cntr >= 0 && user.cntr < Count(countries);
  // The own row is recognised by name, score and country together.
  const bool isOwn =
      user.nick == ratingmyCache_.nick && user.sc == ratingmyCache_.sc && user.cntr == ratingmyCache_.cntr;
  Box number = Stack(Label("place", std::to_string(place) + ".").Bold().OneLine());
  // Places 1 to 3 take medal colours 0 to 2.
  if (place <= Count(kMedals)) number.On(Surface::Card, kMedals[place - 1]);
  return Row(number.Pad(0).Sized(84, 56), Image(hasFlag ? countries[user.cntr].flag : "", 64, 48).Named("flag"),
             Label("nick", Literal(user.nick)).OneLine().Typed().Grow(), Number("rating", user.sc),
             Image("icons/star", 40))
      .On(Surface::Card, isOwn ? kOwnRow : kLightPaper)
      .Pad(12, 8)
      .Named(isOwn ? "ratingOwnItem" : "ratingItem");
}

}  // namespace dunmere
