#include <gtest/gtest.h>

#include "online/cards/CardBrowser.h"
#include "online/cards/CardPackPanel.h"
#include "support/SandboxedGame.h"

namespace dunmere {
namespace {

std::vector<CardOptions> Zombies(int count) {
  std::vector<CardOptions> cards;
  for (int i = 0; i < count; ++i) cards.push_back({.id = "z" + std::to_string(i), .tp = CardType::Zombie});
  return cards;
}

TEST(CardBrowser, PagesOfEightStopAtTheirEnds) {
  struct Case {
    int cards;
    int pages;
  };
  for (const Case& test : {Case{0, 1}, Case{1, 1}, Case{8, 1}, Case{9, 2}, Case{17, 3}}) {
    SCOPED_TRACE(test.cards);
    CardBrowser browser;
    browser.Open(Zombies(test.cards));
    EXPECT_EQ(browser.MaxPage(), test.pages);
    browser.Prev();
    EXPECT_EQ(browser.page(), 1);
    for (int i = 0; i < 5; ++i) browser.Next();
    EXPECT_EQ(browser.page(), test.pages);
    EXPECT_EQ(browser.Selected() != nullptr, test.cards > 0);
  }
}

TEST(CardBrowser, ChoosesOnlyCardsOfItsList) {
  CardBrowser browser;
  browser.Open(Zombies(9));
  EXPECT_TRUE(browser.Select(8));
  EXPECT_FALSE(browser.Select(8));
  EXPECT_FALSE(browser.Select(9));
  EXPECT_FALSE(browser.Select(-1));
  EXPECT_EQ(browser.Selected()->id, "z8");
  // A new list starts again from its first card.
  browser.Next();
  browser.Open(Zombies(2));
  EXPECT_EQ(browser.page(), 1);
  EXPECT_EQ(browser.Selected()->id, "z0");
}

TEST(CardBrowser, FitsItsPageToTheRoom) {
  struct Case {
    Vec2 room;
    int columns;
    float size;  // 0: larger than the table's cards, and within the room
  };
  for (const Case& test : {
           Case{{1312, 580}, 4, 0},      // a wide screen: two rows of four
           Case{{500, 1400}, 2, 0},      // a narrow, tall one: four rows of two
           Case{{1312, 2300}, 2, 2.6f},  // a tall window: as large as they grow, in the shape that takes its height
           Case{{400, 200}, 4, 1},       // too small for the page: the table's size, overflowing as little as it can
       }) {
    SCOPED_TRACE(testing::Message() << test.room.x << "x" << test.room.y);
    const CardGrid grid = CardBrowser::Fit(test.room);
    EXPECT_EQ(grid.columns, test.columns);
    if (test.size > 0) {
      EXPECT_FLOAT_EQ(grid.size, test.size);
    } else {
      EXPECT_GT(grid.size, 1);
    }
    if (grid.size > 1) {
      const Vec2 extent = grid.Extent(CardBrowser::kPerPage);
      EXPECT_LE(extent.x, test.room.x + 0.01f);
      EXPECT_LE(extent.y, test.room.y + 0.01f);
    }
  }
}

class DeckEditor : public OfflineBaseScene {
 protected:
  void SetUp() override {
    OfflineBaseScene::SetUp();
    editor.emplace(*scene);
  }
  PlayerCards& cards() { return scene->kvmrjson.cards; }

  std::optional<CardPackPanel> editor;
};

TEST_F(DeckEditor, ShowsTheEmptySlotsFirst) {
  const std::string first = cards().pack.at(2).id;
  cards().pack.erase(cards().pack.begin(), cards().pack.begin() + 2);
  editor->OpenCardPack();
  ASSERT_EQ(Count(editor->slots()), 22);
  EXPECT_EQ(editor->slots()[0], "");
  EXPECT_EQ(editor->slots()[1], "");
  EXPECT_EQ(editor->slots()[2], first);
}

TEST_F(DeckEditor, ReplacingASurvivorWithAZombieSendsTheSurvivorToTheFreeCards) {
  cards().free = {{.sk = 7, .id = "spare", .tp = CardType::Zombie}};
  editor->OpenCardPack();
  const std::string survivor = editor->slots()[0];
  editor->AddCardToPackOpen();
  editor->OpenFreeCards(CardType::Defend);  // none to choose: the browser stays shut
  editor->AddSelectedCardToPack();
  EXPECT_EQ(Count(cards().free), 1);
  editor->OpenFreeCards(CardType::Zombie);
  editor->AddSelectedCardToPack();
  EXPECT_EQ(editor->slots()[0], "spare");
  ASSERT_EQ(Count(cards().free), 1);
  EXPECT_EQ(cards().free[0].id, survivor);
  EXPECT_EQ(Count(cards().pack), 22);
  EXPECT_FALSE(CardData::CardPackIsGood(cards().pack));
  // The invalid deck keeps the editor open until the player answers.
  editor->CloseCardPack();
  EXPECT_TRUE(editor->IsOpen());
}

TEST_F(DeckEditor, RemovingAnEmptySlotChangesNothing) {
  editor->OpenCardPack();
  editor->RemoveCardFromPackYes();
  editor->RemoveCardFromPackYes();
  EXPECT_EQ(Count(cards().pack), 21);
  EXPECT_EQ(Count(cards().free), 1);
}

}  // namespace
}  // namespace dunmere
