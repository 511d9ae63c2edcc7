// What every load mends, the version patch and the reset to a new game.
#include <vector>

#include "core/SaveFile.h"
#include "platform/BigInteger.h"
#include "platform/Log.h"

namespace {

// Rules index cardDatas by id, so anything but the 30 cards in id order would read the
// wrong card or past the end. Every card the file holds is kept (the first one for each
// id); the ids it lacks come from the default table.
void CompleteCards(std::vector<CardData>& cards) {
  bool sound = cards.size() == size_t(kCardCount);
  for (size_t i = 0; sound && i < cards.size(); ++i) sound = cards[i].cardID == int(i);
  if (sound) return;

  std::vector<CardData> complete = DefaultCardTable();
  std::vector<bool> taken(kCardCount, false);
  int kept = 0, dropped = 0;
  for (const CardData& c : cards) {
    if (c.cardID < 0 || c.cardID >= kCardCount || taken[size_t(c.cardID)]) {
      ++dropped;
      continue;
    }
    complete[size_t(c.cardID)] = c;
    taken[size_t(c.cardID)] = true;
    ++kept;
  }
  ww::Log::Error("List [ cardDatas ] held " + std::to_string(cards.size()) +
                 " cards, not the 30 in id order; completed from the default table (kept " + std::to_string(kept) +
                 ", added " + std::to_string(kCardCount - kept) + ", dropped " + std::to_string(dropped) + ").");
  cards = std::move(complete);
}

// The daily shop reads its offers by index 0-4.
void CompleteDayShop(std::vector<DayShopData>& offers) {
  if (offers.size() >= size_t(kDayShopCount)) return;
  ww::Log::Error("Array [ dayshopData ] held " + std::to_string(offers.size()) +
                 " offers, not 5; the rest are the default offers.");
  std::vector<DayShopData> defaults = DefaultDayShopDatas();
  for (size_t i = offers.size(); i < defaults.size(); ++i) offers.push_back(defaults[i]);
}

// The board looks its slots up by id; a missing record would leave a slot with nothing
// to write to.
void CompleteSlots(std::vector<SlotData>& slots) {
  std::vector<bool> present(kSlotCount, false);
  for (const SlotData& s : slots) {
    if (s.slotID >= 0 && s.slotID < kSlotCount) present[size_t(s.slotID)] = true;
  }
  int added = 0;
  for (int id = 0; id < kSlotCount; ++id) {
    if (present[size_t(id)]) continue;
    SlotData empty;
    empty.slotID = id;
    slots.push_back(empty);
    ++added;
  }
  if (added > 0) {
    ww::Log::Error("List [ slotData ] lacked " + std::to_string(added) +
                   " of the slot ids 0-26; they were added empty.");
  }
}

// A summon draws a card id from the squad and indexes the card list with it.
void CheckSquad(std::vector<int>& squad) {
  std::vector<int> cats;
  for (int id : squad) {
    if (IsCatCard(id)) cats.push_back(id);
  }
  if (cats.empty()) cats.push_back(0);
  if (cats != squad) {
    ww::Log::Error("List [ selectCats ] held ids that are not cats, or none; now " + std::to_string(cats.size()) +
                   " entries.");
    squad = std::move(cats);
  }
}

void CheckHitPoints(std::string& text, const char* name, const char* fallback) {
  ww::BigInteger value;
  if (ww::BigInteger::Parse(text, value)) return;
  ww::Log::Error(std::string("Save member [ ") + name + " ] is not a decimal integer; reset to " + fallback + ".");
  text = fallback;
}

CardData* CardById(MyInfo& record, int id) {
  if (id < int(record.cardDatas.size()) && record.cardDatas[size_t(id)].cardID == id)
    return &record.cardDatas[size_t(id)];
  for (CardData& c : record.cardDatas) {
    if (c.cardID == id) return &c;
  }
  return nullptr;
}

}  // namespace

void ResetLevelCaps(MyInfo& record) {
  for (CardData& c : record.cardDatas)
    if (IsCard(c.cardID)) c.maxLevel = DefaultCardTable()[size_t(c.cardID)].maxLevel;
}

void RepairRecord(MyInfo& record) {
  if (record.dayShopDatas.empty()) {
    ww::Log::Error("Array [ dayshopData ] is empty.");
    record.dayShopDatas = DefaultDayShopDatas();
  }
  if (record.slotDatas.empty()) {
    ww::Log::Error("List [ slotData ] is empty.");
    record.slotDatas = DefaultSlotDatas();
  }
  if (record.cardDatas.empty()) {
    ww::Log::Error("List [ cardDatas ] is empty.");
    record.cardDatas = DefaultCardTable();
  }
  CompleteCards(record.cardDatas);
  CompleteDayShop(record.dayShopDatas);
  CompleteSlots(record.slotDatas);
  CheckSquad(record.selectCats);
  CheckHitPoints(record.enemyHpstr, "enemyHpstr", "20");
  CheckHitPoints(record.bossHpstr, "bossHpstr", "200");
  ResetLevelCaps(record);
}

bool ApplyVersionPatch(MyInfo& record, const std::array<int, 4>& hpIncrease, const std::string& version) {
  if (record.Version == version) return false;
  for (int id = 0; id < kCatCardCount; ++id) {
    if (CardData* c = CardById(record, id)) c->standardDamage = DefaultCardTable()[size_t(id)].standardDamage;
  }
  if (CardData* c = CardById(record, itemcard::kMakeGrade)) c->maxCnt = 3;
  if (CardData* c = CardById(record, itemcard::kMakeTime)) {
    static constexpr int kByLevel[8] = {0, 2, 3, 4, 5, 6, 8, 10};  // levels 1-7
    c->maxCnt = (c->level >= 1 && c->level <= 7) ? kByLevel[c->level] : 0;
  }
  for (int id : {itemcard::kMakeCount, itemcard::kMakeSlots}) {
    if (CardData* c = CardById(record, id)) c->maxCnt = c->level + 1;
  }
  if (record.rebirthCnt > 0) {
    ww::BigInteger normal = ww::BigInteger(record.rebirthCnt) * 80;
    ww::BigInteger boss = ww::BigInteger(record.rebirthCnt) * 1000;
    for (int i = 0; i < record.stage; ++i) {
      normal = normal * hpIncrease[0] / hpIncrease[1];
      boss = boss * hpIncrease[2] / hpIncrease[3];
    }
    record.enemyHpstr = normal.ToString();
    record.bossHpstr = boss.ToString();
  }
  record.Version = version;
  return true;
}

void ResetRecord(MyInfo& record, int startTear, int startDiamond) {
  record.Init();
  record.tear = startTear;
  record.diamond = startDiamond;
}
