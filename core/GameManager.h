#pragma once
// The hub of the game scene: owns the player record, the configuration and the references
// to the board, the HUD and the panels, and runs start-up, the frame and the app's
// lifecycle. Its methods are defined beside the rules they carry out: the stage loop in
// battle/, seating and merging in cats/, money and boxes in economy/, the panel stack in ui/.
//
// Each group below is kept by the folder named in its heading; add a group's fields and
// methods inside its own block.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/GameConfig.h"
#include "core/MyInfo.h"
#include "platform/BigInteger.h"
#include "platform/Clock.h"
#include "platform/Object.h"
#include "platform/Random.h"
#include "platform/UI.h"

class Enemy;
class Cat;
class CatSlot;
class StageDesc;
class Panel;
class Screen;
class MaskPanel;
class BoxOpenPanel;
class TutorialPanel;
class NewCatPanel;
class ADGiftPanel;
class ADRewardPanel;
class ReconnectionPanel;
class GameClosePanel;
class ChapterPanel;
class RebirthPanel;
class UFO;
class CatPanel;
class ItemPanel;
class SettingPanel;
class WarningPanel;
namespace ww {
class InputField;
}
class ShopPanel;
class DayShop;
class BoostPanel;
struct MapLayout;

class GameManager : public ww::Behaviour {
 public:
  static GameManager* Instance;

  // ======================================================== core/ (controller, save, clock)
  MyInfo myInfo;
  std::string path;  // persistent data directory
  GameConfig config;
  int tear = 0, diamond = 0;  // starting amounts, copied into the record after every Init
  std::array<int, 4> hpIncrease{};
  int lastStage = 0;
  std::vector<int> chapterFirstStages;
  ww::Vec3 makeVector, bigVector, smallVector;
  std::vector<std::string> numberSymbol;
  ww::Camera* camera = nullptr;
  bool isKorean = false;
  uint32_t mask = 0;  // layer mask of "Cat"

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override;

  bool SaveMyInfo();  // false when the file could not be written
  void Load();
  void Patch();
  void InitBtnClick();
  std::string SavePath() const { return path + "/myinfo.txt"; }
  void SetCameraSize(float screenWidth, float screenHeight);
  void ResetToNewRecord();     // Init and the starting amounts
  void ReadHitPoints();        // enemyHp / bossHp from the record's strings
  void ReadClockValues();      // controller times from the record's date arrays
  void StampNewRecordTimes();  // the device time into the three date arrays
  void EscBtnClick();          // the back key
  bool IsBeginner() const { return myInfo.rebirthCnt == 0 && myInfo.stage <= 3; }
  bool stageRepaired = false;  // the save's stage was mended: no beginner reset on its word
  void StartUpBoard();         // the chapter's map, background, stage strip and open slots
  void ShowBossFailState();    // a boss lost before the restart keeps its fight button
  void ChapterRewardGauge();   // the reward gauge filled for the stage's place in its group

  // ======================================================== economy/ clock, absence
  ww::DateTime currentTime{}, dayShopResetTime{}, freeBoxTime{};
  bool currentTimeSet = false;
  bool absenceChecked = false;  // the first tick waits for the first absence check
  ww::Routine TimeCor();        // the one-second clock tick
  ww::Routine CheckTimeCor();
  void CheckTime();
  void DayOff();
  void ScheduleDayOff();  // the daily reset at the next local midnight
  void ReconnectionBonus(int cnt);

  // ======================================================== battle/ stage loop, enemies, map, strip
  ww::BigInteger enemyHp, bossHp;
  int enemyCnt = 8;
  int enemyType = 0;
  bool isFail = false, isBossStage = false, isStop = false, isHpBooster = false;
  ww::RoutineHandle stageRoutine, checkEnemyRoutine;
  std::vector<Enemy*> enemies;
  std::vector<Enemy*> aliveEnemies;
  std::vector<Enemy*> sortEnemies;
  std::vector<ww::Vec3> moveList;  // path waypoints of the current map
  std::vector<StageDesc*> stageDescs;
  ww::Text* bigText = nullptr;
  ww::GameObject* enemyView = nullptr;
  ww::GameObject* bulletView = nullptr;
  ww::Routine StageCor();
  ww::Routine CheckEnemy();
  ww::Routine WaitFrameCor();
  void BigTextProc(const std::string& str);
  void SortEnemies();
  void LoadMap();
  void ChangeMap();
  void SetStageDesc();
  void SetStageDescColor();  // the strip highlight: enemyType from the current stage's entry
  MapLayout* map = nullptr;  // the current chapter's layout object (battle/MapLayout.h)
  std::vector<std::string> stageDescSprites, bossStageDescSprites;  // strip pictures by element
  void EnemyDie(ww::Vec3 pos);                                      // the star reward of a normal enemy's death
  ww::BigInteger EnemySpawnHp() const;                              // a normal enemy's maximum hit points at spawn
  ww::BigInteger BossSpawnHp();                                     // the boss's; spends isHpBooster
  void GrowHitPoints();                                             // a clear's growth; none while a lost boss waits
  void StageEvent(int stage);  // one-time events at a stage's start (no rebirth yet)
  void StageTutorialStep();    // stage 2 and 3: point the finger at the make button

  // ======================================================== battle/ bosses, results, chapters
  ww::GameObject* bossFightBtn = nullptr;
  ww::Image* bosslightImage = nullptr;
  ww::Image* FightBossBubbleImage = nullptr;
  std::string FightBossBubbleSprite_Default, FightBossBubbleSprite_Korean;
  ww::Text* fightBossBubbleText = nullptr;  // the bubble's words, in the player's language
  ww::Text* bossFightBtnText = nullptr;     // the boss stage the button plays
  ww::Text* rewardText = nullptr;
  ww::Image* chapterRewardImage = nullptr;  // fills up towards the next reward
  ww::Image* rewardBackImage = nullptr;
  std::vector<std::string> rewardSprites, rewardFillSprites;  // [0] diamonds, [1] boss box, [2] last-boss box
  ww::Image* stageFailImage = nullptr;
  ww::Color stageFailColor = ww::Color::White();  // the flash's colour at rest
  std::vector<ww::Vec3> clearEffectPos;           // world positions of the clear effect
  ChapterPanel* chapterPanel = nullptr;
  ww::GameObject* bg = nullptr;
  std::vector<ww::GameObject*> bgs;
  std::vector<std::string> bgSprites;
  void StageClear();
  void StageFail();
  void SetBossFail();  // enter the boss-fail state
  void CatsUnLock();   // every cat locked by the ice boss is free again
  void BossFightBtnClick();
  void BossRetry();                   // the boss-retry advert's reward: the boss again at 70 %
  void BossDie();                     // the boss's reward, paid by the clear
  void PoisonBossSkill(Enemy* boss);  // one enemy called up at the boss
  void IceSkill(Enemy* boss);         // lock one free field cat
  void DarkSkill();                   // one field cat loses a grade
  void UpdateFightBossBubble(bool isKorean);
  void NextStageSet();     // lays out the next stage group (the boss box's closing action)
  void NextChapterProc();  // the chapter move, then the next group
  bool CheckLastStage();   // the strip's boss is the last boss of a chapter

  int ChapterOfStage(int stage) const;  // the chapter an unbroken game plays that stage in
  void CatchUpChapter();                // start-up: a chapter move a restart cut off is made up
  void ResumeBossBoxClosing();          // start-up: a boss box from before a restart still leads on
  void SetBG();
  void ChapterBtnClick();
  void BGBtnClick();  // the background screen (battle/BGPanel.cpp)

  // ======================================================== battle/ rebirth
  RebirthPanel* rebirthPanel = nullptr;
  void Rebirth();           // the reset of the ladder, once the last legend box is open
  void ShowRebirthPanel();  // play frozen, the panel (which grants the legend boxes)
  void ResumeRebirth();     // start-up: the panel again, or the reset when no box is left
  bool RebirthDue() const;  // the stage ladder has reached its last stage

  // ======================================================== cats/ tower, damage, skills
  std::vector<Cat*> allCats;           // one template per cat card
  void SetPercent();                   // makePercent / unionPercent from the two chance cards
  void SetAllCatStats();               // each template cat gets its card's stats
  void GetPercent() { SetPercent(); }  // the name the item screens call it by
  void SetStandardDamage(Cat* cat);    // card stats and the grade formula
  void ChangeStandarDamage();          // every board cat after a card level-up
  // The electric chain from a hit enemy backwards along gm.sortEnemies (each hop under 3).
  std::vector<Enemy*> Electric(Cat* cat, Enemy* enemy, int cnt);
  bool speedBoost = false, cashBoost = false, autoMerge = false;  // timed boosts

  // ======================================================== cats/ boosts
  BoostPanel* boostPanel = nullptr;
  ww::GameObject* cashBoostBtn = nullptr;  // "BoostBtn[0]" to "BoostBtn[2]" on the HUD
  ww::GameObject* towerBoostBtn = nullptr;
  ww::GameObject* mergeBoostBtn = nullptr;
  void BoostBtnClick(int id);  // the boost panel for boost id (0 cash, 1 tower, 2 merge)
  void CashBoostOn();
  void SpeedBoostOn();   // running attack timers start again at the halved period
  void SpeedBoostOff();  // and at the normal one once it has run out
  void MergeBoostOn();   // the make slots' cats are seated again, so equal ones merge

  // ======================================================== cats/ board, making, merging
  std::vector<CatSlot*> allSlots, makeSlots, fieldSlots;
  std::vector<Cat*> makeCats;
  std::vector<Cat*> mergeCats;
  Cat* selectCat1 = nullptr;
  Cat* selectCat2 = nullptr;
  ww::Vec3 offset{0, 0, 10};
  float maketime = 0;  // seconds toward the next charge
  int emptyslotCnt = 0, pushCnt = 0;
  ww::GameObject* catView = nullptr;
  ww::GameObject* recycle = nullptr;
  ww::GameObject* makeBtn = nullptr;
  ww::GameObject* makeMaskObj = nullptr;
  ww::GameObject* makeBtnMask = nullptr;
  ww::Image* tearImage = nullptr;  // summon charge fill
  ww::Text* makeCntText = nullptr;
  ww::Text* makeGradeText = nullptr;
  ww::Color greyColor;
  std::array<ww::Color, kElementCount> typeColors{};
  void TouchUpdate();  // the board's input step
  void MakeCntCheck();
  void MakeBtnClick();
  void SetMakeSlot();
  void SetFieldSlot();
  void FieldSlotOpen();
  bool IsMakeSlotEmpty();
  void RestoreBoard();  // seats the saved cats on the slots their records name
  void CatSetSlot(Cat* cat, CatSlot* slot, bool isSound);
  std::vector<Cat*> GetCats();
  CardData* GetCardData(int id);
  ww::Ease unionEase = ww::Ease::OutBack, unionScaleEase = ww::Ease::OutBack;
  void CatPointerUp();  // the drop decision
  void CatSwap(Cat* cat1, Cat* cat2);
  void RemoveSlotData(CatSlot* slot);
  void AddSlotData(Cat* cat, CatSlot* slot);
  void ChangeSlotDataGrade(Cat* cat, CatSlot* slot);
  void slotDataSave();
  void Recycle();
  void MakeGradeUp();
  ww::Routine UnionCor(Cat* cat1, Cat* cat2);
  void CancelUnion(Cat* leaving);  // a cat leaves the board mid-merge: its partner goes back to rest
  void CatUpGradeProc(Cat* cat);
  void AutoMerge(Cat* cat1, Cat* cat2);
  void AutoMerge(Cat* cat);
  void AutoMergeAll();
  CatSlot* FindSlot(int id);                // the open or closed slot of that id on the current map, or none
  ww::Vec2 RecycleCanvasPosition() const;   // where a finger lets a cat go into the recycle bin
  void ShowRecycle(bool show);              // the recycle bin in the make button's place, or back
  void TintMakeCats(Cat* lifted);           // equal partners white, the rest grey; none: all white
  void GradePop(Cat* cat, int shownGrade);  // the floating grade number in the element colour
  void StopFingerPointer();                 // the tutorial's pointer stopped and its animations killed
  ww::GameObject* makeArea = nullptr;       // tagged "MakeSlot": a cat carried over it takes make look
  void PlaceMakeArea();                     // fits the make area around the current map's make slots
  void MakeCatIn(CatSlot* slot);            // one made cat, popping into that slot
  // The tutorial's steps inside the board's operations (set by the tutorial): a make press
  // on the first run, and a finished merge (the merged cat).
  std::function<void()> tutorialMakeStep;
  std::function<void(Cat*)> tutorialMergeStep;

  // ======================================================== cats/ squad
  // One working list and one conversion routine per squad position 0 to 3.
  std::vector<Cat*> changeCatList, changeCatList2, changeCatList3, changeCatList4;
  ww::RoutineHandle catChangeRoutine, catChangeRoutine2, catChangeRoutine3, catChangeRoutine4;
  // Replace kind `id` at squad position `posid` by kind `changeid`, converting the board.
  void ChangeCatID(int posid, int id, int changeid);
  ww::Routine ChangeCatIDCor(int posid, int id, int changeid, std::vector<Cat*>* catlist);
  std::vector<Cat*>& ChangeCatList(int posid);
  ww::RoutineHandle& CatChangeRoutine(int posid);
  int CatElement(int id) const;  // a card's element (1 fire .. 6 dark) from its template cat

  // ======================================================== economy/ cards, collection, items; ui/ settings
  CatPanel* catPanel = nullptr;
  ItemPanel* itemPanel = nullptr;
  SettingPanel* settingPanel = nullptr;
  WarningPanel* warningPanel = nullptr;

  // ======================================================== cats/ tutorial
  bool isTutorial = false, isTutorialMake = false;
  ww::GameObject* finger = nullptr;
  ww::RoutineHandle fingerRoutine;
  ww::Vec3 makeFingerPos;
  TutorialPanel* tutorialPanel = nullptr;
  void Stage1Tutorial();  // stage 1's step: the finger comes to the make button with the first charge
  ww::Routine Stage1TutorialCor();
  // The pointing finger between two screen-canvas points (the make button), and between two
  // board objects (a drag); each slides from the first to the second, over and over.
  ww::Routine UIFingerCor(ww::Vec3 from, ww::Vec3 to, float time);
  ww::Routine FingerCor(ww::GameObject* target1, ww::GameObject* target2, float time);
  void MakeBtnTutorial();         // a make press on the first run: the step of its stage
  void UnionTutorial(Cat* cat2);  // stage 2's merge is done: point from the merged cat to slot 16

  // ======================================================== economy/ money, boxes, offers
  ww::Text* cashText = nullptr;
  ww::Text* diaText = nullptr;
  ww::GameObject* canvas150 = nullptr;
  ww::GameObject* canvas250 = nullptr;
  BoxOpenPanel* boxOpenPanel = nullptr;
  NewCatPanel* newCatPanel = nullptr;
  ADGiftPanel* adGiftPanel = nullptr;
  ADRewardPanel* adRewardPanel = nullptr;
  ReconnectionPanel* reconnectionPanel = nullptr;
  UFO* ufo = nullptr;
  void SetText();  // refresh the main-screen counters
  void RefreshMoneyText() { SetText(); }
  ww::Routine NewImageCor();
  void CheckBox();
  void CheckItem();
  void RollDayShop();  // new daily offers (SetDayShopNewItem)
  // Counters, flights and menu marks.
  ww::GameObject* cashPos = nullptr;    // where star icons fly to
  ww::GameObject* opalImage = nullptr;  // where diamond icons fly to
  // (the flight eases are config.plusCashEase, CashEase, flyEase, flyEase2)
  std::vector<ww::Text*> plusCashTexts;   // floating "+n" labels of star gains
  ww::Text* shopValueText = nullptr;      // floating plus label of diamonds and points
  ww::Image* shopValueIcon = nullptr;     // the icon among its children
  std::vector<std::string> moneySprites;  // flying icons by resource id 0 to 3
  std::vector<ww::Image*> flyObjs, flyObjs2;
  ww::GameObject* catNewObj = nullptr;
  ww::GameObject* shopNewObj = nullptr;
  ww::GameObject* itemUpObj = nullptr;
  ww::GameObject* catUpObj = nullptr;
  std::vector<std::string> itemList{"25", "26", "27", "28", "29"};  // item cards that can still drop
  void ChangeMoney(int id, int value, ww::Text* text);
  void FlyProc(int value, int id, ww::GameObject* startPos, int miny, int maxy);
  void TearTextProc(int _tear);  // the plus text of a star gain; credits the stars when it ends
  void CreditPoints(int value);  // level-up points landed on the collection's counter
  // Stars and level-up points earned but still flying to their counters. Every save counts
  // them, so a game closed mid-flight keeps them; the record gets them when they land.
  int tearInFlight = 0, pointsInFlight = 0;
  ww::Routine Count(float target, ww::Text* label);
  void FadeInOutAnimation(ww::Image* image);
  void ItemBtnClick();
  void CatBtnClick();
  void ShopBtnClick();
  void SettingBtnClick();
  void CheckItemList();
  std::vector<std::pair<const ww::Text*, ww::RoutineHandle>> countRoutines;  // one count per label

  // ======================================================== economy/ shop, daily shop, packages
  ShopPanel* shopPanel = nullptr;
  DayShop* dayShop = nullptr;
  // The daily shop's draw pools: the cat cards of a rarity, one per element, fire first.
  std::vector<std::string> normalList{"0", "4", "8", "12", "16", "20"};
  std::vector<std::string> rareList{"1", "5", "9", "13", "17", "21"};
  std::vector<std::string> epicList{"2", "6", "10", "14", "18", "22"};
  std::vector<std::string> legendList{"3", "7", "11", "15", "19", "23"};
  void SetDayShopNewItem();  // draws all five daily offers
  // The daily shop draws from a stream of its own, so its offers leave the board's and the
  // boxes' luck as it was; seeded from the game's source at the first draw.
  ww::Random dayShopRandom;
  bool dayShopRandomSeeded = false;
  void BuyPackage(int id);  // event package id (0 to 3): diamonds, boxes, and the first box opens
  void CheckEventShop();    // the shop's event button shows while a package is on offer

  // ======================================================== ui/ screens, panel stack
  std::vector<Screen*> screens;  // every screen, as ui/ScreenList.cpp lists them
  std::vector<Panel*> panels;
  std::vector<MaskPanel*> maskPanels;
  GameClosePanel* gameClosePanel = nullptr;
  MaskPanel* GetMaskPanel();

  // ======================================================== devtools/ (only with --dev)
  ww::InputField* inputField = nullptr;  // the stage stageMove jumps to
  ww::Text* debugText = nullptr;
  void stageMove();
  void stage999();
  void StageClearBtnClick();
  void openAllCat();
  void allCatLevelup();
  void makePlusone();
  void makeMinusone();
  void madeBtnClick();
  void fieldBtnClick();
  void BoosterTest();
  void itemTest();
  void boxSkipBtn();
  void DiaBtnClick();
  void EnergyBtnClick();
  void X3BtnClick();
  void ChecktimeTest();
  void StarBtnClick() {}
  ww::Routine NextStageCor();  // after a clear: three seconds, then the next stage

  // ======================================================== hooks of the reset
  void ClearBoardForReset();  // enemies off, cats back to the pool, no living enemies
  void ReloadBoard();         // chapter 0's map, the cats re-seated, the stage strip
};
