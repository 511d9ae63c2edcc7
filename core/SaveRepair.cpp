// What every load mends, the version patch and the reset to a new game.
#include <algorithm>
#include <optional>
#include <tuple>
#include <vector>

#include "core/SaveFile.h"
#include "platform/BigInteger.h"
#include "platform/Log.h"

namespace {

// Rules index cardDatas by id, so anything but the 30 cards in id order would read the
// wrong card or past the end. Every card the file holds is kept (the first one for each
// id); the ids it lacks come from the default table.
void CompleteCards(std::vector<CardData>& cards, SaveRepairs& repairs) {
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
  repairs.Note({"cardDatas"}, "List [ cardDatas ] held " + std::to_string(cards.size()) +
                                  " cards, not the 30 in id order; completed from the default table (kept " +
                                  std::to_string(kept) + ", added " + std::to_string(kCardCount - kept) + ", dropped " +
                                  std::to_string(dropped) + ").");
  cards = std::move(complete);
}

// The daily shop reads its offers by index 0-4.
void CompleteDayShop(std::vector<DayShopData>& offers, SaveRepairs& repairs) {
  if (offers.size() >= size_t(kDayShopCount)) return;
  repairs.Note({"dayShopDatas"}, "Array [ dayshopData ] held " + std::to_string(offers.size()) +
                                     " offers, not 5; the rest are the default offers.");
  std::vector<DayShopData> defaults = DefaultDayShopDatas();
  for (size_t i = offers.size(); i < defaults.size(); ++i) offers.push_back(defaults[i]);
}

// The board looks its slots up by id; a missing record would leave a slot with nothing
// to write to.
void CompleteSlots(std::vector<SlotData>& slots, SaveRepairs& repairs) {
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
    repairs.Note({"slotDatas"},
                 "List [ slotData ] lacked " + std::to_string(added) + " of the slot ids 0-26; they were added empty.");
  }
}

// A summon draws a card id from the squad and indexes the card list with it.
void CheckSquad(std::vector<int>& squad, SaveRepairs& repairs) {
  std::vector<int> cats;
  for (int id : squad) {
    if (IsCatCard(id)) cats.push_back(id);
  }
  if (cats.empty()) cats.push_back(0);
  if (cats != squad) {
    repairs.Note({"selectCats"}, "List [ selectCats ] held ids that are not cats, or none; now " +
                                     std::to_string(cats.size()) + " entries.");
    squad = std::move(cats);
  }
}

// Hit points that are no number, or could not be read at all, are rebuilt from the stage, not
// reset to the first stage's: a player at stage 900 must not meet enemies of stage 1.
void CheckHitPoints(MyInfo& record, const LoadContext& context, SaveRepairs& repairs) {
  std::optional<std::array<std::string, 2>> rebuilt;
  for (auto [text, name, which] :
       {std::tuple{&record.enemyHpstr, "enemyHpstr", 0}, std::tuple{&record.bossHpstr, "bossHpstr", 1}}) {
    ww::BigInteger value;
    bool number = ww::BigInteger::Parse(*text, value);
    if (number && !repairs.Mended(name)) continue;
    if (!rebuilt) rebuilt = HitPointsAtStage(record.stage, context.hpIncrease);
    const std::string& hp = (*rebuilt)[size_t(which)];
    repairs.Note({name}, std::string("Save member [ ") + name + " ] " +
                             (number ? "could not be read" : "is not a decimal integer") + "; rebuilt for stage " +
                             std::to_string(record.stage) + " as " + hp + ".");
    *text = hp;
  }
}

struct Bound {
  const char* name;
  int MyInfo::*field;
  int lo, hi;
};

// Numbers rules loop over, allocate by or multiply without bound. stage comes first: the hit
// points are rebuilt from it.
constexpr Bound kBounds[] = {
    {"stage", &MyInfo::stage, 1, kMaxStage},
    {"rebirthCnt", &MyInfo::rebirthCnt, 0, kMaxRebirths},
    {"makeGrade", &MyInfo::makeGrade, 1, kMaxGrade},
    {"goldBoxCnt", &MyInfo::goldBoxCnt, 0, kMaxPendingBoxes},
    {"diaBoxCnt", &MyInfo::diaBoxCnt, 0, kMaxPendingBoxes},
    {"legendBoxCnt", &MyInfo::legendBoxCnt, 0, kMaxPendingBoxes},
    {"bossBoxCnt", &MyInfo::bossBoxCnt, 0, kMaxPendingBoxes},
    {"lastBossBoxCnt", &MyInfo::lastBossBoxCnt, 0, kMaxPendingBoxes},
};

void Bring(int& value, int lo, int hi, const std::string& member, SaveRepairs& repairs) {
  if (value >= lo && value <= hi) return;
  int mended = std::clamp(value, lo, hi);
  repairs.Note({member}, "Save member [ " + member + " ] holds " + std::to_string(value) + ", outside " +
                             std::to_string(lo) + " to " + std::to_string(hi) + "; set to " + std::to_string(mended) +
                             ".");
  value = mended;
}

void CheckRanges(MyInfo& record, SaveRepairs& repairs) {
  for (const Bound& b : kBounds) Bring(record.*b.field, b.lo, b.hi, b.name, repairs);
  Bring(record.openItem.curcnt, 0, kMaxBoxDraws, "openItem.curcnt", repairs);
  Bring(record.openItem.maxcnt, 0, kMaxBoxDraws, "openItem.maxcnt", repairs);
  for (size_t i = 0; i < record.slotDatas.size(); ++i) {
    SlotData& s = record.slotDatas[i];
    // A slot a cat has left holds -1 or 0; only a standing cat has a grade to check.
    if (s.isCat == 1) Bring(s.catGrade, 1, kMaxGrade, "slotDatas[" + std::to_string(i) + "].catGrade", repairs);
  }
  for (size_t i = 0; i < record.cardDatas.size(); ++i) {
    Bring(record.cardDatas[i].level, 1, kMaxCardLevel, "cardDatas[" + std::to_string(i) + "].level", repairs);
  }
}

// Dates that are no date: the shop's two timers come free at once; the last-seen time is
// taken as now, so a damaged file pays no absence bonus.
void CheckDates(MyInfo& record, const LoadContext& context, SaveRepairs& repairs) {
  for (auto [arr, name] : {std::pair{&record.logOutTimes, "logOutTimes"},
                           {&record.dayShopResetTime, "dayShopResetTime"},
                           {&record.freeboxTime, "freeboxTime"}}) {
    if (IsDateArr(*arr)) continue;
    bool lastSeen = arr == &record.logOutTimes;
    ww::DateTime as = lastSeen ? context.now : kFallbackDate;
    repairs.Note({name}, std::string("Save member [ ") + name + " ] holds no valid date; read as " +
                             (lastSeen ? "now, " : "") + as.ToString() + ".");
    *arr = DateTimeToArr(as);
  }
}

// The game stops levelling an item card at its cap, so a level above it is none the game made.
void KeepItemLevelsUnderCaps(MyInfo& record, SaveRepairs& repairs) {
  for (size_t i = 0; i < record.cardDatas.size(); ++i) {
    CardData& c = record.cardDatas[i];
    if (c.cardID < 24 || c.cardID >= kCardCount || c.maxLevel == kNoLevelCap) continue;
    Bring(c.level, 1, c.maxLevel, "cardDatas[" + std::to_string(i) + "].level", repairs);
  }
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

void SaveRepairs::Note(const std::vector<std::string>& mended, const std::string& line) {
  ww::Log::Error(line);
  lines.push_back(line);
  members.insert(mended.begin(), mended.end());
}

void RepairRecord(MyInfo& record, const LoadContext& context, SaveRepairs* repairs) {
  SaveRepairs unused;
  SaveRepairs& notes = repairs ? *repairs : unused;
  if (record.dayShopDatas.empty()) {
    notes.Note({"dayShopDatas"}, "Array [ dayshopData ] is empty.");
    record.dayShopDatas = DefaultDayShopDatas();
  }
  if (record.slotDatas.empty()) {
    notes.Note({"slotDatas"}, "List [ slotData ] is empty.");
    record.slotDatas = DefaultSlotDatas();
  }
  if (record.cardDatas.empty()) {
    notes.Note({"cardDatas"}, "List [ cardDatas ] is empty.");
    record.cardDatas = DefaultCardTable();
  }
  CompleteCards(record.cardDatas, notes);
  CompleteDayShop(record.dayShopDatas, notes);
  CompleteSlots(record.slotDatas, notes);
  CheckSquad(record.selectCats, notes);
  CheckRanges(record, notes);
  CheckHitPoints(record, context, notes);
  CheckDates(record, context, notes);
  ResetLevelCaps(record);
  KeepItemLevelsUnderCaps(record, notes);
}

std::array<std::string, 2> HitPointsAtStage(int stage, const std::array<int, 4>& hpIncrease) {
  ww::BigInteger normal = 20, boss = 200;
  bool grows = hpIncrease[1] != 0 && hpIncrease[3] != 0;
  for (int i = 1; grows && i < std::clamp(stage, 1, kMaxStage); ++i) {
    normal = normal * hpIncrease[0] / hpIncrease[1];
    boss = boss * hpIncrease[2] / hpIncrease[3];
  }
  return {normal.ToString(), boss.ToString()};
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
    int stage = std::clamp(record.stage, 0, kMaxStage);  // the loop runs once a stage
    for (int i = 0; i < stage; ++i) {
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
