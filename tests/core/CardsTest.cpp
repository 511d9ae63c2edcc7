// What a card id says, read against the default card table it describes.
#include <gtest/gtest.h>

#include "core/Cards.h"
#include "core/MyInfo.h"

namespace {

TEST(CardFacts, EveryCardOfTheTableIsReadAsTheTableHasIt) {
  const std::vector<CardData>& table = DefaultCardTable();
  ASSERT_EQ(table.size(), size_t(kCardCount));
  for (const CardData& c : table) {
    SCOPED_TRACE(c.cardID);
    EXPECT_TRUE(IsCard(c.cardID));
    EXPECT_NE(IsCatCard(c.cardID), IsItemCard(c.cardID));
    EXPECT_EQ(int(RarityOf(c.cardID)), c.rarity);
    // Cats fight and can level for ever; item cards carry no damage of their own.
    if (IsCatCard(c.cardID)) {
      EXPECT_GT(c.damage, 0);
      EXPECT_EQ(c.maxLevel, kNoLevelCap);
      EXPECT_EQ(CatCard(ElementOf(c.cardID), RarityOf(c.cardID)), c.cardID);
    } else {
      EXPECT_EQ(c.damage, 0);
      EXPECT_EQ(ElementOf(c.cardID), Element::None);
    }
  }
}

TEST(CardFacts, IdsReadAsElementRarityAndItem) {
  struct Case {
    int id;
    bool cat, item;
    Element element;
    Rarity rarity;
  };
  for (const Case& c : {
           Case{0, true, false, Element::Fire, Rarity::Normal},
           Case{3, true, false, Element::Fire, Rarity::Legend},
           Case{4, true, false, Element::Poison, Rarity::Normal},
           Case{14, true, false, Element::Wind, Rarity::Epic},
           Case{17, true, false, Element::Electric, Rarity::Rare},
           Case{23, true, false, Element::Dark, Rarity::Legend},
           Case{24, false, true, Element::None, Rarity::Normal},
           Case{29, false, true, Element::None, Rarity::Normal},
           Case{30, false, false, Element::None, Rarity::Normal},
           Case{-1, false, false, Element::None, Rarity::Normal},
       }) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(IsCatCard(c.id), c.cat);
    EXPECT_EQ(IsItemCard(c.id), c.item);
    EXPECT_EQ(ElementOf(c.id), c.element);
    EXPECT_EQ(RarityOf(c.id), c.rarity);
  }
  // An element's number is its group + 1: the enemy and cat `type`.
  EXPECT_EQ(int(ElementOf(8)), 3);
  EXPECT_EQ(GroupOf(Element::Fire), 0);
  EXPECT_EQ(GroupsThrough(Element::Dark), kElementCount);
  EXPECT_EQ(ItemIndex(itemcard::kMergeChance), 5);
  EXPECT_FALSE(IsElement(int(Element::None)));
  EXPECT_FALSE(IsElement(7));
}

}  // namespace
