// What a finished stage leads to. A clear moves the stage ladder on, grows the enemies,
// opens field slots early in the game, moves the chapter-reward gauge (20 diamonds after
// the third stage of a group, a boss box after the boss) and saves. A failure shakes the
// screen and sweeps the path; the stage loop decides what the failure costs. After a
// boss box the next group of five stages is laid out, and after a chapter's last boss the
// chapter moves on.
#include <algorithm>
#include <string>

#include "battle/ChapterPanel.h"
#include "battle/Enemy.h"
#include "battle/StageDesc.h"
#include "cats/Cat.h"
#include "cats/CatSlot.h"
#include "cats/Effect.h"
#include "core/Cards.h"
#include "core/GameManager.h"
#include "core/SaveFile.h"
#include "core/TextManager.h"
#include "economy/BoxOpenPanel.h"
#include "platform/App.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Storage.h"
#include "ui/AudioManager.h"
#include "ui/ObjectPoolManager.h"

namespace {

constexpr int kGaugeDiamonds = 20;
constexpr float kClearEffectTime = 1.2f;  // the confetti lingers a little longer than a hit
constexpr float kGaugeTime = 1;
constexpr int kLastFieldSlotStage = 50;
constexpr int kBossBox = 4, kLastBossBox = 5;
// Pictures of the reward the gauge fills towards.
constexpr int kDiamondReward = 0, kBossReward = 1, kLastBossReward = 2;

void PlaySound(const char* name) {
  if (AudioManager::Instance) AudioManager::Instance->PlaySound(name, 1);
}

std::string StripText(const GameManager& gm, int entry) {
  if (entry < int(gm.stageDescs.size()) && gm.stageDescs[size_t(entry)] && gm.stageDescs[size_t(entry)]->text)
    return gm.stageDescs[size_t(entry)]->text->text;
  return {};
}

void SetRewardText(GameManager& gm, int entry) {
  if (gm.rewardText) gm.rewardText->text = StripText(gm, entry);
}

void SetRewardPictures(GameManager& gm, int reward) {
  if (gm.rewardBackImage && reward < int(gm.rewardSprites.size()))
    gm.rewardBackImage->sprite = gm.rewardSprites[size_t(reward)];
  if (gm.chapterRewardImage && reward < int(gm.rewardFillSprites.size()))
    gm.chapterRewardImage->sprite = gm.rewardFillSprites[size_t(reward)];
}

// The reward the gauge shows once the diamonds of the group are paid: the coming boss's box.
int BossRewardFor(GameManager& gm) { return gm.CheckLastStage() ? kLastBossReward : kBossReward; }

void DeactivateEnemies(GameManager& gm) {
  for (Enemy* e : gm.enemies)
    if (e) e->gameObject->SetActive(false);
}

// One element drawn from those unlocked (0, no element, among them).
int RandomElement(GameManager& gm) { return gm.scene().random.Range(0, std::max(1, gm.myInfo.unlockedTypeCnt)); }

// Rebuilds the strip for the group just laid out.
void ShowNewGroup(GameManager& gm) {
  gm.SetStageDesc();
  gm.SetStageDescColor();
  SetRewardText(gm, 2);
  gm.SaveMyInfo();
}

// The gauge after a clear, by the cleared stage's place in its group.
struct GaugeStep {
  float fill;
  int textEntry;  // strip entry whose stage number the reward text takes
};

GaugeStep GaugeAfterClear(int stageMod5) {
  switch (stageMod5) {
    case 1: return {0.33f, 2};
    case 2: return {0.66f, 2};
    case 3: return {1, 4};
    case 4: return {0.5f, 4};
    default: return {1, 2};
  }
}

}  // namespace

// ---------------------------------------------------------------- the gauge

void GameManager::ChapterRewardGauge() {
  int m = myInfo.stage % 5;
  int reward = m == 4 || m == 0 ? BossRewardFor(*this) : kDiamondReward;
  float fill = m == 2 ? 0.33f : m == 3 ? 0.66f : m == 0 ? 0.5f : 0.f;
  SetRewardPictures(*this, reward);
  if (chapterRewardImage) chapterRewardImage->fillAmount = fill;
  SetRewardText(*this, m == 4 || m == 0 ? 4 : 2);
}

bool GameManager::CheckLastStage() {
  if (stageDescs.size() < 5 || !stageDescs[4]) return false;
  int bossStage = stageDescs[4]->stage;
  return std::find(chapterFirstStages.begin(), chapterFirstStages.end(), bossStage) != chapterFirstStages.end();
}

// ---------------------------------------------------------------- after a restart

// A chapter ends with the box of its last boss, which is given unless that boss's clear
// reaches the final stage (the rebirth takes over there).
int GameManager::ChapterOfStage(int stage) const {
  int chapter = 0;
  for (int boss : chapterFirstStages)
    if (boss % 5 == 0 && boss < stage && boss + 1 != lastStage) ++chapter;
  return chapter;
}

// The box of a boss moves the chapter on when it closes; a game that ended after the box
// was opened and before it closed never made the move. The stage says where the chapter
// should be; a boss box still pending makes the last move itself when it closes.
void GameManager::CatchUpChapter() {
  const bool boxPending = myInfo.isRebirth == 0 && (myInfo.bossBoxCnt > 0 || myInfo.lastBossBoxCnt > 0);
  const int owed = ChapterOfStage(myInfo.stage) - (boxPending ? 1 : 0);
  if (myInfo.chapter >= owed) return;
  ww::Log::Error("chapter " + std::to_string(myInfo.chapter) + " lags behind stage " + std::to_string(myInfo.stage) +
                 "; moved on to chapter " + std::to_string(owed));
  myInfo.chapter = owed;
}

// A boss box granted before a restart comes back without the step its closing owed the
// ladder; the record says which step that is: the chapter move where the stage has left
// the chapter, else the next group.
void GameManager::ResumeBossBoxClosing() {
  if (!boxOpenPanel || boxOpenPanel->closeAction) return;
  if (myInfo.bossBoxCnt <= 0 && myInfo.lastBossBoxCnt <= 0) return;
  boxOpenPanel->closeAction = [this] {
    if (myInfo.chapter < ChapterOfStage(myInfo.stage))
      NextChapterProc();
    else
      NextStageSet();
  };
}

// ---------------------------------------------------------------- clear

void GameManager::StageClear() {
  PlaySound("StageClear");
  myInfo.isFailStage = 0;
  DeactivateEnemies(*this);

  const int cleared = myInfo.stage;
  const int m = cleared % 5;
  const bool boss = m == 0;
  GaugeStep step = GaugeAfterClear(m);
  if (chapterRewardImage) {
    ww::GameObject* gauge = chapterRewardImage->gameObject;
    auto& tween = scene().tweens.Fill(gauge, step.fill, kGaugeTime);
    if (m == 3) {
      tween.OnComplete([this, gauge] {
        scene().tweens.Fill(gauge, 0, kGaugeTime).OnComplete([this] {
          SetRewardPictures(*this, BossRewardFor(*this));
        });
        FlyProc(kGaugeDiamonds, 1, gauge, -600, 0);
      });
    } else if (boss) {
      tween.OnComplete([this, gauge] {
        // At the last stage the rebirth panel hands out the boxes instead.
        if (!RebirthDue() && boxOpenPanel) {
          if (CheckLastStage()) {
            boxOpenPanel->SetBoxID(kLastBossBox);
            myInfo.lastBossBoxCnt += 1;
            boxOpenPanel->closeAction = [this] { NextChapterProc(); };
          } else {
            boxOpenPanel->SetBoxID(kBossBox);
            myInfo.bossBoxCnt += 1;
            boxOpenPanel->closeAction = [this] { NextStageSet(); };
          }
          // The box is the player's from now on, even if the game ends before it opens.
          SaveMyInfo();
        }
        scene().tweens.Fill(gauge, 0, kGaugeTime).OnComplete([this] { SetRewardPictures(*this, kDiamondReward); });
      });
    }
  }
  SetRewardText(*this, step.textEntry);

  if (boss) BossDie();
  // In the boss-fail state the stage before the boss is played again and again.
  const bool climbed = !(m == 4 && myInfo.bossFail == 1);
  if (climbed) myInfo.stage += 1;

  if (auto* pools = ObjectPoolManager::Instance)
    for (const ww::Vec3& pos : clearEffectPos)
      if (ww::GameObject* fx = pools->AddObj("clearEffect")) {
        fx->SetPosition(pos);
        if (auto* effect = fx->GetComponent<Effect>()) {
          effect->duration = kClearEffectTime;
          effect->Play();
        }
      }

  GrowHitPoints();

  // A replay climbs nothing, so it opens nothing: losing a boss on purpose farms no slots.
  if (climbed && myInfo.stage <= kLastFieldSlotStage && (myInfo.stage < 6 || boss)) FieldSlotOpen();
  // A ladder that already ran past the last stage (an older game let it) rebirths too.
  if (RebirthDue()) ShowRebirthPanel();
  for (CatSlot* slot : fieldSlots)
    if (slot && slot->cat) slot->cat->CheckAttackRoutine();
  Save(myInfo, SavePath());
  BigTextProc(TextManager::Instance ? TextManager::Instance->GetOther(26) : "");
}

// ---------------------------------------------------------------- the next group

void GameManager::NextStageSet() {
  const int s = myInfo.stage;
  auto& rnd = scene().random;
  const int a = rnd.Range(0, 5), b = rnd.Range(0, 5), c = rnd.Range(0, 5);
  auto& d = myInfo.stageDescs;
  // The first four element bosses come in turn at 25 to 40, electric at 205 and dark at
  // 305; a boss's element also appears in the first stage of its group.
  auto introduce = [&](Element boss) {
    d[0] = RandomElement(*this);
    d[1] = 0;
    d[2] = RandomElement(*this);
    d[3] = 0;
    d[4] = int(boss);
  };
  constexpr int kFire = int(Element::Fire);
  if (s <= 20)
    d = {0, 0, 0, 0, 0};
  else if (s == 21)
    d = {kFire, 0, 0, 0, kFire};
  else if (s == 26)
    introduce(Element::Poison);
  else if (s == 31)
    introduce(Element::Ice);
  else if (s == 36)
    introduce(Element::Wind);
  else if (s == 201)
    introduce(Element::Electric);
  else if (s == 301)
    introduce(Element::Dark);
  else
    for (int i = 0; i < 5; ++i) d[size_t(i)] = i == a || i == b || i == c ? RandomElement(*this) : 0;
  ShowNewGroup(*this);
}

void GameManager::NextChapterProc() {
  if (chapterPanel) chapterPanel->OpenNextChapter();
  const int s = myInfo.stage;
  auto& d = myInfo.stageDescs;
  for (int i = 0; i < 4; ++i) d[size_t(i)] = RandomElement(*this);
  d[4] = s == 201 ? int(Element::Electric) : s == 301 ? int(Element::Dark) : RandomElement(*this);
  ShowNewGroup(*this);
}

// ---------------------------------------------------------------- failure

void GameManager::StageFail() {
  isFail = true;
  PlaySound("StageFail");
  if (camera) scene().tweens.Shake(camera->gameObject, 0.5f, 0.3f, 10);
  if (stageFailImage) {
    ww::GameObject* flash = stageFailImage->gameObject;
    auto& tw = scene().tweens;
    if (flash->activeSelf()) {
      tw.Kill(flash);
      stageFailImage->color = stageFailColor;
      flash->SetActive(false);
    }
    flash->SetActive(true);
    tw.Fade(flash, 0, 1).OnComplete([this, flash] {
      stageFailImage->color = stageFailColor;
      flash->SetActive(false);
    });
  }
  DeactivateEnemies(*this);
  aliveEnemies = {};
}

// ---------------------------------------------------------------- screens

void GameManager::SetBG() {
  int chosen = ww::App::Get().settings ? ww::App::Get().settings->GetInt("BG", 0) : 0;
  if (bgSprites.empty()) return;
  if (chosen < 0 || chosen >= int(bgSprites.size())) {
    ww::Log::Error("Stored background " + std::to_string(chosen) + " does not exist; showing background 0");
    chosen = 0;
  }
  const std::string& sprite = bgSprites[size_t(chosen)];
  auto show = [&sprite](ww::GameObject* o) {
    if (!o) return;
    if (auto* r = o->GetComponent<ww::SpriteRenderer>()) r->sprite = sprite;
    if (auto* i = o->GetComponent<ww::Image>()) i->sprite = sprite;
  };
  show(bg);
  for (auto* o : bgs) show(o);
}

void GameManager::ChapterBtnClick() {
  if (IsBeginner()) return;
  PlaySound("Button");
  if (chapterPanel) chapterPanel->gameObject->SetActive(true);
}
