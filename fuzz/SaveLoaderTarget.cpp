// The save loader under any bytes at all. Each input is tried twice: as the file's own text
// (the Base64 layer) and as the JSON inside it. Whatever loads must hold what the game's rules
// rely on, and must come back unchanged, with nothing to mend, from the file its own writer
// makes of it. A broken promise aborts, which both libFuzzer and the replay driver report.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/DateArr.h"
#include "core/SaveFile.h"
#include "platform/Base64.h"
#include "platform/BigInteger.h"
#include "platform/Log.h"

namespace {

void Require(bool ok, const char* promise) {
  if (ok) return;
  std::fprintf(stderr, "broken: %s\n", promise);
  std::abort();
}

void CheckRecord(const MyInfo& r) {
  Require(r.cardDatas.size() == size_t(kCardCount), "30 cards");
  for (int i = 0; i < kCardCount; ++i) {
    const CardData& c = r.cardDatas[size_t(i)];
    Require(c.cardID == i, "cards in id order");
    Require(c.level >= 1 && c.level <= kMaxCardLevel && c.level <= c.maxLevel, "card levels in range");
  }
  Require(r.dayShopDatas.size() >= size_t(kDayShopCount), "five daily offers");
  for (int id = 0; id < kSlotCount; ++id) {
    bool found = false;
    for (const SlotData& s : r.slotDatas) found |= s.slotID == id;
    Require(found, "a record for every slot");
  }
  for (const SlotData& s : r.slotDatas)
    if (s.isCat == 1) Require(s.catGrade >= 1 && s.catGrade <= kMaxGrade, "grades in range");
  Require(!r.selectCats.empty(), "a squad");
  for (int id : r.selectCats) Require(id >= 0 && id < 24, "squad of cats");
  Require(r.stage >= 1 && r.stage <= kMaxStage, "stage in range");
  Require(r.rebirthCnt >= 0 && r.rebirthCnt <= kMaxRebirths, "rebirths in range");
  Require(r.makeGrade >= 1 && r.makeGrade <= kMaxGrade, "make grade in range");
  for (int n : {r.goldBoxCnt, r.diaBoxCnt, r.legendBoxCnt, r.bossBoxCnt, r.lastBossBoxCnt})
    Require(n >= 0 && n <= kMaxPendingBoxes, "pending boxes in range");
  Require(r.openItem.curcnt >= 0 && r.openItem.curcnt <= kMaxBoxDraws, "draws in range");
  Require(r.openItem.maxcnt >= 0 && r.openItem.maxcnt <= kMaxBoxDraws, "draws in range");
  for (const DateArr* d : {&r.logOutTimes, &r.dayShopResetTime, &r.freeboxTime}) Require(IsDateArr(*d), "real dates");
  ww::BigInteger hp;
  Require(ww::BigInteger::Parse(r.enemyHpstr, hp) && ww::BigInteger::Parse(r.bossHpstr, hp), "hit points as numbers");
}

void Load(const std::string& fileText) {
  const LoadContext context{{2026, 12, 23, 12, 0, 0}, {105, 100, 104, 100}};
  MyInfo record;
  SaveRepairs repairs;
  if (!DecodeSave(fileText, record, nullptr, &repairs)) return;
  RepairRecord(record, context, &repairs);
  CheckRecord(record);

  std::string written = EncodeSave(record);
  Require(MyInfoToJsonText(record) == MyInfoToJson(record).dump(), "the file's text is the record's JSON");
  MyInfo again;
  SaveRepairs second;
  Require(DecodeSave(written, again, nullptr, &second), "the writer's file reads back");
  RepairRecord(again, context, &second);
  Require(!second.Any(), "the writer's file needs no repair");
  Require(MyInfoToJson(again) == MyInfoToJson(record), "the record comes back unchanged");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);
  Load(bytes);
  Load(ww::Base64::Encode(bytes));
  ww::Log::ClearCaptured();  // the log keeps every line; a long run must not fill memory with them
  return 0;
}
