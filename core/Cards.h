#pragma once
// What a card id says about its card, for every folder: ids 0 to 23 are the cats, six
// element groups of four, each group in rarity order (normal, rare, epic, legend); ids 24
// to 29 are the item cards, which never fight. An element's number (a cat's or an enemy's
// `type`, the damage type of element damage) is its group + 1, with 0 for no element.
//
// The card table itself (the stats each card starts with) is DefaultCardTable() in
// core/MyInfo.h; these are the rules by which ids are read.

enum class Element : int { None = 0, Fire, Poison, Ice, Wind, Electric, Dark };
enum class Rarity : int { Normal = 0, Rare, Epic, Legend };

inline constexpr int kElementCount = 6;  // Fire to Dark
inline constexpr int kRarityCount = 4;
inline constexpr int kCatCardCount = kElementCount * kRarityCount;  // ids 0-23
inline constexpr int kItemCardCount = 6;                            // ids 24-29
inline constexpr int kCardCount = kCatCardCount + kItemCardCount;

// The item cards by what their level does.
namespace itemcard {
inline constexpr int kMakeGrade = 24;    // +1 make grade a level; its copies are the level-up points
inline constexpr int kMakeTime = 25;     // a summon charge takes 6 - 0.1 x level seconds
inline constexpr int kMakeCount = 26;    // the charge cap is 6 + level
inline constexpr int kMakeSlots = 27;    // +1 make slot a level
inline constexpr int kMakeChance = 28;   // makePercent = 10 + 2 x level
inline constexpr int kMergeChance = 29;  // unionPercent = 10 + 2 x level
}  // namespace itemcard

inline constexpr int kFirstItemCard = itemcard::kMakeGrade;

constexpr bool IsCatCard(int id) { return id >= 0 && id < kCatCardCount; }
constexpr bool IsItemCard(int id) { return id >= kFirstItemCard && id < kCardCount; }
constexpr bool IsCard(int id) { return id >= 0 && id < kCardCount; }

// A cat card's element; None for an item card or an id that is no card.
constexpr Element ElementOf(int id) { return IsCatCard(id) ? Element(id / kRarityCount + 1) : Element::None; }
// A cat card's rarity; Normal for anything else (item cards are all normal in the table).
constexpr Rarity RarityOf(int id) { return IsCatCard(id) ? Rarity(id % kRarityCount) : Rarity::Normal; }

// 0 for fire to 5 for dark: the index of per-element lists that start with fire (colours,
// pictures, box pools). Meaningless for Element::None.
constexpr int GroupOf(Element e) { return int(e) - 1; }
constexpr bool IsElement(int type) { return type >= int(Element::Fire) && type <= int(Element::Dark); }
// How many element groups are in play once `e` is (MyInfo.unlockedTypeCnt counts groups
// from fire on).
constexpr int GroupsThrough(Element e) { return GroupOf(e) + 1; }

// The cat card of an element and rarity.
constexpr int CatCard(Element e, Rarity r) { return GroupOf(e) * kRarityCount + int(r); }
// An item card's place among the item cards (0 for card 24): its index in the "item" texts.
constexpr int ItemIndex(int id) { return id - kFirstItemCard; }
