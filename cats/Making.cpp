// Making cats: the make button, its charges that refill on a timer, and the raise of the
// board's cats when the make grade goes up.
#include <string>

#include "cats/Cat.h"
#include "cats/CatSlot.h"
#include "cats/TutorialPanel.h"
#include "core/Cards.h"
#include "core/GameManager.h"
#include "core/TextManager.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "ui/AudioManager.h"
#include "ui/ObjectPoolManager.h"

namespace {

constexpr int kTutorialPoisonCat = CatCard(Element::Poison, Rarity::Normal);
constexpr float kPopTime = 0.2f;

// A card the player's data lacks counts as level 1, so the formulas below still get a usable
// level.
int CardLevel(GameManager& gm, int id) {
  const CardData* c = gm.GetCardData(id);
  return c ? c->level : 1;
}

}  // namespace

// Adds one frame's time per call, so it must run once a frame. The card levels are read again each
// time: level 1 gives 5.9 s per charge and a cap of 7, level 10 gives 5 s and a cap of 16.
void GameManager::MakeCntCheck() {
  myInfo.maketime = 6 + float(CardLevel(*this, itemcard::kMakeTime)) * -0.1f;
  myInfo.makeMaxCnt = CardLevel(*this, itemcard::kMakeCount) + 6;
  if (myInfo.makeCurCnt >= myInfo.makeMaxCnt) {
    // Charges granted above the cap stay; they only hold the refill.
    maketime = 0;
    if (tearImage) tearImage->fillAmount = 1;
    return;
  }
  if (tearImage) tearImage->fillAmount = myInfo.maketime > 0 ? maketime / myInfo.maketime : 1;
  maketime += scene().time.deltaTime;
  if (maketime >= myInfo.maketime) {
    // Subtracting instead of zeroing keeps the overshoot: 5.95 against 5.9 leaves 0.05 towards the
    // next charge.
    maketime -= myInfo.maketime;
    myInfo.makeCurCnt += 1;
    if (TextManager::Instance)
      TextManager::Instance->SetString(makeCntText,
                                       std::to_string(myInfo.makeCurCnt) + "/" + std::to_string(myInfo.makeMaxCnt));
    else if (makeCntText)
      makeCntText->text = std::to_string(myInfo.makeCurCnt) + "/" + std::to_string(myInfo.makeMaxCnt);
  }
}

void GameManager::MakeBtnClick() {
  if (isStop || isTutorialMake) return;
  if (myInfo.rebirthCnt == 0 && tutorialMakeStep) tutorialMakeStep();
  emptyslotCnt = 0;
  if (myInfo.makeCurCnt <= 0) return;

  // Looks for up to two open, empty slots. The first gets the cat; a second one only proves there
  // is still room, and the bin stays away. With one free slot the cat is made and the bin appears;
  // with none only the bin appears.
  for (CatSlot* slot : makeSlots) {
    if (!slot || !slot->gameObject->activeSelf() || slot->cat) continue;
    if (emptyslotCnt == 0) MakeCatIn(slot);
    if (++emptyslotCnt >= 2) break;
  }
  if (emptyslotCnt >= 2) return;

  // The make slots are full now (or were): the recycle bin takes the button's place.
  if (myInfo.firstTutorial[0] == 0) {
    // Set before the panel opens, so this tip is shown only the first time the grid fills.
    myInfo.firstTutorial[0] = 1;
    if (tutorialPanel) tutorialPanel->SetInfo(2);
  }
  ShowRecycle(true);
}

void GameManager::MakeCatIn(CatSlot* slot) {
  ww::Scene& s = scene();
  if (AudioManager::Instance) AudioManager::Instance->PlaySound("MakeCat", 1);

  int kind = 0;
  if (!myInfo.selectCats.empty())
    kind = myInfo.selectCats[size_t(s.random.Range(0, int(myInfo.selectCats.size())))];
  else
    ww::Log::Error("the squad is empty; making cat 0");
  // The swap lesson needs this particular cat, so it overrides the random squad pick.
  if (myInfo.rebirthCnt == 0 && myInfo.stage == 3 && myInfo.tutorial == 2) kind = kTutorialPoisonCat;

  auto* pools = ObjectPoolManager::Instance;
  ww::GameObject* obj = pools ? pools->AddObj(std::to_string(kind)) : nullptr;
  Cat* cat = obj ? obj->GetComponent<Cat>() : nullptr;
  if (!cat) {
    ww::Log::Error("cat " + std::to_string(kind) + " has no resource; nothing made");
    // The object has already left the pool, so it goes back; returning here also means a failed
    // make costs no charge.
    if (obj && pools) pools->Despawn(obj);
    return;
  }
  cat->SetColor(ww::Color::White());
  if (cat->gradeText && canvas250) cat->gradeText->SetParent(canvas250);
  cat->SetSortingOrder(Cat::kBusyOrder);
  obj->transform.SetLocalScale(makeVector);
  if (cat->gradeText) cat->gradeText->transform.SetLocalScale(makeVector);
  // Stays set through the pop-in and is cleared when the tween completes, just before AutoMerge
  // may take the cat.
  cat->isUnion = true;

  int r = s.random.Range(0, 100);
  // Before stage 5 the roll is ignored and the cat gets makeGrade; from then on a roll within
  // makePercent gives one grade more.
  int grade = r <= myInfo.makePercent && myInfo.stage >= 5 ? myInfo.makeGrade + 1 : myInfo.makeGrade;
  // The grade comes before SetStandardDamage, which scales the damage by it.
  cat->SetGrade(grade);
  CatSetSlot(cat, slot, false);
  SetStandardDamage(cat);
  if (catView) obj->SetParent(catView, true);

  myInfo.makeCurCnt -= 1;
  SetText();

  if (cat->gradeText) s.tweens.Scale(cat->gradeText, {1, 1, 1}, kPopTime).SetEase(unionScaleEase);
  s.tweens.Scale(obj, {1, 1, 1}, kPopTime).SetEase(unionScaleEase).OnComplete([this, cat] {
    // The cat may have been switched off during the pop; its order, label and merge state are then
    // left alone.
    if (!cat->gameObject->activeSelf()) return;
    cat->SetSortingOrder(Cat::kRestOrder);
    if (cat->gradeText && canvas150) cat->gradeText->SetParent(canvas150);
    cat->isUnion = false;
    if (autoMerge) AutoMerge(cat);
  });
}

void GameManager::MakeGradeUp() {
  ww::Scene& s = scene();
  for (const auto* list : {&makeSlots, &fieldSlots}) {
    for (CatSlot* slot : *list) {
      Cat* cat = slot ? slot->cat : nullptr;
      if (!cat) continue;
      // Cats below the make grade swell for 0.2 s, go through CatUpGradeProc and shrink back over
      // 0.4 s; the others only have their stats worked out again.
      if (cat->grade < myInfo.makeGrade) {
        s.tweens.Scale(cat->gameObject, {1.5f, 1.5f, 1.5f}, 0.2f).OnComplete([this, cat] {
          CatUpGradeProc(cat);
          scene().tweens.Scale(cat->gameObject, {1, 1, 1}, 0.4f);
        });
      } else {
        SetStandardDamage(cat);
      }
    }
  }
  // At 0.5 s the merge pass comes after the grade changes at 0.2 s, so it sees the new grades.
  s.tweens.DelayedCall(&mergeCats, 0.5f, [this] { AutoMergeAll(); });
}
