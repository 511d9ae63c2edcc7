/*
 * Supplies the starting state of a player record. Three functions build the default cards, slots
 * and shop offers, and Init writes them into the record together with the plain numbers. The
 * MyInfo constructor runs Init, so a fresh record is filled before it is read. Starting amounts
 * have to be set after Init, as Load does, because Init zeroes diamond.
 */
#include "core/MyInfo.h"

namespace {
// Rows 0 to 24 use this; item cards 25 to 29 carry caps of their own.
constexpr int kNoCap = kNoLevelCap;
}  // namespace

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. Rows must stay in cardID order, one per id from 0 to 29, because a record's
// cardDatas is indexed by cardID. Values match fields by position alone, so a field added in the
// middle of CardData shifts the values after it.
const std::vector<CardData>& DefaultCardTable() {
  // Fields in declaration order: cardID, level, maxLevel, curCnt, maxCnt, rarity, damage,
  // standardDamage, attackSpeed, range, skillvalue1, skillvalue2, Name, increase, upDamage,
  // upSkillvalue1, upSkillvalue2. Item cards carry filler fighting stats.
  static const std::vector<CardData> table = {
      {0, 1, kNoCap, 1, 5, 0, 20, 20, 0.6f, 2.5f, 1.5f, 0.0f, "불꽃냥", 3, 4, 0.01f, 0.0f},
      {1, 1, kNoCap, 0, 3, 1, 30, 30, 0.75f, 3.0f, 1.9f, 0.0f, "화염냥", 2, 6, 0.02f, 0.0f},
      {2, 1, kNoCap, 0, 2, 2, 40, 40, 0.9f, 3.5f, 2.3f, 0.3f, "염화냥", 1, 10, 0.03f, 0.01f},
      {3, 1, kNoCap, 0, 1, 3, 80, 80, 1.05f, 4.0f, 2.7f, 0.6f, "청염냥", 1, 18, 0.04f, 0.01f},
      {4, 1, kNoCap, 0, 5, 0, 20, 20, 0.7f, 2.3f, 0.0f, 0.0f, "독잇냥", 3, 4, 0.0f, 0.0f},
      {5, 1, kNoCap, 0, 3, 1, 30, 30, 0.85f, 2.8f, 0.0f, 0.0f, "맹독냥", 2, 6, 0.0f, 0.0f},
      {6, 1, kNoCap, 0, 2, 2, 40, 40, 1.0f, 3.3f, 2.3f, 0.0f, "극독냥", 1, 10, 0.03f, 0.0f},
      {7, 1, kNoCap, 0, 1, 3, 80, 80, 1.15f, 3.8f, 2.7f, 0.0f, "용왕냥", 1, 18, 0.04f, 0.0f},
      {8, 1, kNoCap, 0, 5, 0, 15, 15, 0.65f, 2.5f, 0.5f, 0.0f, "얼음냥", 3, 3, 0.01f, 0.0f},
      {9, 1, kNoCap, 0, 3, 1, 23, 23, 0.8f, 3.0f, 0.65f, 0.0f, "빙하냥", 2, 5, 0.012f, 0.0f},
      {10, 1, kNoCap, 0, 2, 2, 30, 30, 0.95f, 3.5f, 0.8f, 0.25f, "눈꽃냥", 1, 8, 0.015f, 0.004f},
      {11, 1, kNoCap, 0, 1, 3, 60, 60, 1.1f, 4.0f, 1.0f, 0.4f, "백설냥", 1, 16, 0.02f, 0.005f},
      {12, 1, kNoCap, 0, 5, 0, 15, 15, 0.95f, 3.8f, 0.095f, 0.0f, "바람냥", 3, 3, 0.005f, 0.0f},
      {13, 1, kNoCap, 0, 3, 1, 23, 23, 1.1f, 4.3f, 0.11f, 0.0f, "질풍냥", 2, 5, 0.006f, 0.0f},
      {14, 1, kNoCap, 0, 2, 2, 30, 30, 1.25f, 4.8f, 0.125f, 100.0f, "폭풍냥", 1, 8, 0.007f, 3.0f},
      {15, 1, kNoCap, 0, 1, 3, 60, 60, 1.4f, 5.3f, 0.14f, 200.0f, "태풍냥", 1, 16, 0.008f, 6.0f},
      {16, 1, kNoCap, 0, 5, 0, 24, 24, 0.7f, 2.0f, 2.0f, 0.0f, "전기냥", 3, 5, 0.0f, 0.0f},
      {17, 1, kNoCap, 0, 3, 1, 36, 36, 0.85f, 2.5f, 3.0f, 0.0f, "번개냥", 2, 7, 0.0f, 0.0f},
      {18, 1, kNoCap, 0, 2, 2, 48, 48, 1.0f, 3.0f, 4.0f, 0.6f, "별빛냥", 1, 11, 0.0f, 0.01f},
      {19, 1, kNoCap, 0, 1, 3, 96, 96, 1.15f, 3.5f, 5.0f, 0.8f, "천사냥", 1, 20, 0.0f, 0.02f},
      {20, 1, kNoCap, 0, 5, 0, 24, 24, 0.7f, 2.5f, 70.0f, 0.0f, "어둠냥", 3, 5, 2.0f, 0.0f},
      {21, 1, kNoCap, 0, 3, 1, 36, 36, 0.85f, 3.0f, 90.0f, 0.0f, "광대냥", 2, 7, 3.0f, 0.0f},
      {22, 1, kNoCap, 0, 2, 2, 48, 48, 1.0f, 3.5f, 120.0f, 0.25f, "암살냥", 1, 11, 4.5f, 0.004f},
      {23, 1, kNoCap, 0, 1, 3, 96, 96, 1.15f, 4.0f, 160.0f, 0.4f, "마법냥", 1, 20, 6.5f, 0.005f},
      {24, 1, kNoCap, 1, 2, 0, 0, 5, 1.5f, 2.5f, 0.0f, 0.0f, "소환 +1", 0, 0, 0.0f, 0.0f},
      {25, 1, 30, 1, 3, 0, 0, 5, 1.5f, 2.5f, 0.0f, 0.0f, "시간 감소", 0, 0, 0.0f, 0.0f},
      {26, 1, 30, 1, 2, 0, 0, 5, 1.5f, 2.5f, 0.0f, 0.0f, "최대수 증가", 0, 0, 0.0f, 0.0f},
      {27, 1, 7, 1, 2, 0, 0, 5, 1.5f, 2.5f, 0.0f, 0.0f, "슬롯 +1", 0, 0, 0.0f, 0.0f},
      {28, 1, 20, 1, 2, 0, 0, 5, 1.5f, 2.5f, 0.0f, 0.0f, "소환 강화", 0, 0, 0.0f, 0.0f},
      {29, 1, 20, 1, 2, 0, 0, 5, 1.5f, 2.5f, 0.0f, 0.0f, "합성 강화", 0, 0, 0.0f, 0.0f},
  };
  return table;
}

// Ids run from 0 to 26. A new slot has catID 0, which is also a real card's id, so isCat = 0 is
// what marks it empty.
std::vector<SlotData> DefaultSlotDatas() {
  std::vector<SlotData> slots(kSlotCount);
  for (int i = 0; i < kSlotCount; ++i) slots[i].slotID = i;
  return slots;
}

// {"0", 1, 0, 50} offers one of card 0 at price 50, with isSell 0. The list has to keep
// kDayShopCount entries.
std::vector<DayShopData> DefaultDayShopDatas() {
  return {{"star", 100, 0, 0}, {"0", 1, 0, 50}, {"4", 1, 0, 50}, {"9", 1, 0, 50}, {"free", 1, 0, 0}};
}

void MyInfo::Init() {
  Version = "";
  chapter = 0;
  stage = 1;
  maxStage = 50;
  diamond = 0;
  makeCurCnt = 0;
  makeMaxCnt = 7;
  makeGrade = 1;
  rebirthCnt = 0;
  tutorial = 0;
  dropTear = 1;
  bossDropTear = 5;
  // These belong to stage 1: HitPointsAtStage starts from 20 and 200 and grows them stage - 1
  // times, here zero.
  enemyHpstr = "20";
  bossHpstr = "200";
  unlockedTypeCnt = 4;
  fieldSlotCnt = 1;
  makeSlotCnt = 9;
  autoMerge = 1;
  sfx = 1;
  bgm = 1;
  goldBoxCnt = 0;
  diaBoxCnt = 0;
  legendBoxCnt = 0;
  bossBoxCnt = 0;
  lastBossBoxCnt = 0;
  bossFail = 0;
  maketime = 6;
  sfxVolume = 1;
  bgmVolume = 1;
  firstTutorial = {};
  stageDescs = {};
  boostTimes = {};
  // Last seen far in the future: a new player's first absence check finds no time away.
  logOutTimes = {2080, 4, 12, 5, 27, 0};
  // In the past: the daily-shop refresh and the free box are available at once.
  dayShopResetTime = {2020, 4, 12, 5, 27, 0};
  freeboxTime = {2020, 4, 12, 5, 27, 0};
  newCnt = {};
  eventShopBuy = {};
  bgs = {1, 0, 0, 0, 0};
  // One entry, card 0, the only cat whose default curCnt is 1.
  selectCats = {0};
  dayShopDatas = DefaultDayShopDatas();
  slotDatas = DefaultSlotDatas();
  // Copies the shared table, so later changes to the record's cards leave the defaults untouched.
  cardDatas = DefaultCardTable();
  openItem = OpenItem{};
}
