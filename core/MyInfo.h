#pragma once
// The whole persistent state of a player. Plain records: the game's rules read and change
// the fields directly, and the save file writes them in this declaration order, so the
// order of the fields is part of the file format.
#include <array>
#include <climits>
#include <string>
#include <vector>

#include "core/Cards.h"
#include "core/DateArr.h"

struct CardData {
  int cardID = 0;  // what an id means: core/Cards.h
  int level = 0;
  int maxLevel = 0;  // INT_MAX: no cap
  int curCnt = 0;
  int maxCnt = 0;
  int rarity = 0;  // 0 normal, 1 rare, 2 epic, 3 legend
  int damage = 0;
  int standardDamage = 0;
  float attackSpeed = 0;  // attacks per second
  float range = 0;        // world units
  float skillvalue1 = 0;
  float skillvalue2 = 0;
  std::string Name;
  int increase = 0;
  int upDamage = 0;
  float upSkillvalue1 = 0;
  float upSkillvalue2 = 0;
};

struct SlotData {
  int slotID = 0;
  int isCat = 0;
  int catID = 0;     // -1 once a cat has left the slot
  int catGrade = 0;  // -1 likewise
};

struct DayShopData {
  std::string itemID;  // a card id in decimal, or "dia", "star", "free"
  int cnt = 0;
  int isSell = 0;
  int price = 0;
};

struct OpenItem {
  int id = 0;  // 0 normal, 1 gold, 2 diamond, 3 legend
  int curcnt = 0;
  int maxcnt = 0;  // 0: no opening in progress
};

inline constexpr int kNoLevelCap = INT_MAX;
inline constexpr int kSlotCount = 27;
inline constexpr int kDayShopCount = 5;

// The defaults Init writes, in list order.
const std::vector<CardData>& DefaultCardTable();
std::vector<SlotData> DefaultSlotDatas();
std::vector<DayShopData> DefaultDayShopDatas();

struct MyInfo {
  std::string Version;
  int chapter = 0;
  int stage = 0;
  int maxStage = 0;
  int tear = 0;  // stars
  int diamond = 0;
  int makeCurCnt = 0;
  int makeMaxCnt = 0;
  int makeGrade = 0;
  int makePercent = 0;
  int unionPercent = 0;
  int rebirthCnt = 0;
  int adCnt = 0;
  int tutorial = 0;
  int dropTear = 0;
  int bossDropTear = 0;
  std::string enemyHpstr;  // decimal, any size
  std::string bossHpstr;
  int unlockedTypeCnt = 0;
  int fieldSlotCnt = 0;
  int makeSlotCnt = 0;
  int autoMerge = 0;
  int sfx = 0;
  int bgm = 0;
  int isRebirth = 0;
  int isFailStage = 0;
  int goldBoxCnt = 0;
  int diaBoxCnt = 0;
  int legendBoxCnt = 0;
  int bossBoxCnt = 0;
  int lastBossBoxCnt = 0;
  int bossFail = 0;
  float maketime = 0;  // seconds between two summon charges
  float sfxVolume = 0;
  float bgmVolume = 0;
  std::array<int, 9> firstTutorial{};
  std::array<int, 5> stageDescs{};
  std::array<int, 3> boostTimes{};  // seconds left: cash, speed, merge
  DateArr logOutTimes{};
  DateArr dayShopResetTime{};
  DateArr freeboxTime{};
  std::array<int, 7> newCnt{};
  std::array<int, 4> eventShopBuy{};
  std::array<int, 5> bgs{};
  std::vector<int> selectCats;
  std::vector<DayShopData> dayShopDatas;  // five offers
  std::vector<SlotData> slotDatas;
  std::vector<CardData> cardDatas;  // index == cardID, 30 cards
  OpenItem openItem;

  MyInfo() { Init(); }

  // Rewrites every default except tear, makePercent, unionPercent, adCnt, isRebirth and
  // isFailStage, which keep their values (0 in a new record).
  void Init();
};
