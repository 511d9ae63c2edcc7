// Merging two equal cats into one of a higher grade, the other grade changes (raise to the
// make grade, the boss's grade loss) and the automatic merges of the merge boost.
#include <string>

#include "cats/Cat.h"
#include "cats/CatSlot.h"
#include "cats/Effect.h"
#include "core/Cards.h"
#include "core/GameManager.h"
#include "platform/Scene.h"
#include "ui/AudioManager.h"
#include "ui/ObjectPoolManager.h"

namespace {

constexpr float kUnionStartDelay = 0.01f;
constexpr float kUnionSlide = 0.3f;
constexpr float kPopGrow = 0.2f;
constexpr float kPopHold = 0.1f;
constexpr float kPopFade = 0.2f;

bool Alive(const Cat* c) { return c && c->gameObject->activeSelf(); }
// The two cats are still in the merge that paired them.
bool Paired(const Cat* a, const Cat* b) { return a->unionPartner == b && b->unionPartner == a; }

// The element colour of a cat; typeColors holds one colour per element, fire first.
ww::Color ElementColor(const GameManager& gm, const Cat& cat) {
  if (!IsElement(cat.type)) return ww::Color::White();
  return gm.typeColors[size_t(GroupOf(Element(cat.type)))];
}

void SetLabel(ww::GameObject* label, int grade) {
  if (!label) return;
  if (auto* t = label->GetComponent<ww::Text>()) t->text = std::to_string(grade);
}

void DespawnCat(Cat* cat) {
  if (!cat) return;
  // A pooled object keeps no animation of its last life.
  cat->scene().tweens.Kill(cat->gameObject);
  if (auto* pools = ObjectPoolManager::Instance) {
    if (cat->gradeText) pools->Despawn(cat->gradeText);
    pools->Despawn(cat->gameObject);
  } else {
    cat->gameObject->SetActive(false);
  }
}

// Fades a union label out and gives it back, ready for its next use.
void FadeAndReturn(ww::Scene& s, ww::GameObject* label, ww::Vec3 restScale) {
  s.tweens.DelayedCall(label, kPopHold, [&s, label, restScale] {
    s.tweens.Fade(label, 0, kPopFade).OnComplete([label, restScale] {
      if (auto* t = label->GetComponent<ww::Text>()) t->color = ww::Color::White();
      label->transform.SetLocalScale(restScale);
      if (ObjectPoolManager::Instance)
        ObjectPoolManager::Instance->Despawn(label);
      else
        label->SetActive(false);
    });
  });
}

// A union label at a cat, in its element colour, showing a grade.
ww::GameObject* UnionLabelAt(GameManager& gm, Cat* cat, int grade) {
  auto* pools = ObjectPoolManager::Instance;
  ww::GameObject* label = pools ? pools->AddUnionText() : nullptr;
  if (!label) return nullptr;
  SetLabel(label, grade);
  if (auto* t = label->GetComponent<ww::Text>()) t->color = ElementColor(gm, *cat);
  ww::Vec2 p = pools->WorldToCanvas(cat->gameObject->position());
  label->transform.SetLocalPosition({p.x, p.y, 0});
  return label;
}

}  // namespace

void GameManager::GradePop(Cat* cat, int shownGrade) {
  ww::GameObject* label = UnionLabelAt(*this, cat, shownGrade);
  if (!label) return;
  ww::Scene& s = scene();
  ww::Vec3 rest = smallVector;
  s.tweens.Scale(label, {1.5f, 1.5f, 1.5f}, kPopGrow).OnComplete([&s, label, rest] { FadeAndReturn(s, label, rest); });
}

ww::Routine GameManager::UnionCor(Cat* cat1, Cat* cat2) {
  if (!cat1 || !cat2) co_return;
  if (myInfo.rebirthCnt == 0 && myInfo.stage == 2 && cat2->catSlot && cat2->catSlot->id == CatSlot::kFirstFieldId) {
    // The tutorial's stage 2 wants the merge among the make slots.
    if (cat1->catSlot) CatSetSlot(cat1, cat1->catSlot, true);
    co_return;
  }
  if (cat1->isUnion || cat2->isUnion) co_return;
  cat1->isUnion = true;
  cat2->isUnion = true;
  cat1->unionPartner = cat2;
  cat2->unionPartner = cat1;
  co_await ww::WaitSeconds(kUnionStartDelay);

  ww::Scene& s = scene();
  // A cat that left the board in the meantime (a boss took its last grade) has already
  // sent its partner back to rest.
  if (!Paired(cat1, cat2)) co_return;
  if (!cat2->catSlot) {
    CancelUnion(cat2);
    cat2->isUnion = false;
    co_return;
  }
  ww::Vec3 meet = cat2->catSlot->gameObject->position();
  meet.z = cat2->gameObject->position().z;
  cat1->gameObject->SetPosition(meet - ww::Vec3{1, 0, 0});
  cat2->gameObject->SetPosition(meet + ww::Vec3{1, 0, 0});
  for (Cat* c : {cat1, cat2}) {
    c->gameObject->transform.SetLocalScale(smallVector);
    if (c->gradeText && canvas250) c->gradeText->SetParent(canvas250);
    c->SetSortingOrder(Cat::kBusyOrder);
  }
  s.tweens.MoveBy(cat1->gameObject, {1, 0, 0}, kUnionSlide).SetEase(unionEase);
  s.tweens.MoveBy(cat2->gameObject, {-1, 0, 0}, kUnionSlide).SetEase(unionEase).OnComplete([this, cat1, cat2] {
    ww::Scene& sc = scene();
    if (!Paired(cat1, cat2)) return;
    if (!cat2->catSlot) {
      CancelUnion(cat2);
      cat2->isUnion = false;
      return;
    }
    // From here the merge cannot be undone: the dragged cat goes, its partner gains.
    cat1->unionPartner = nullptr;
    cat2->unionPartner = nullptr;
    if (AudioManager::Instance) AudioManager::Instance->PlaySound("Union", 1);
    if (myInfo.rebirthCnt == 0 && myInfo.stage == 2 && myInfo.tutorial == 1) {
      isTutorial = true;
      StopFingerPointer();
      // The tutorial points from the merged cat to the second field slot.
      if (tutorialMergeStep) tutorialMergeStep(cat2);
    }
    cat2->gameObject->transform.SetLocalScale(bigVector);
    sc.tweens.Scale(cat2->gameObject, {1, 1, 1}, kPopGrow);
    if (cat1->catSlot) RemoveSlotData(cat1->catSlot);
    cat1->SetSortingOrder(Cat::kMergedOrder);
    if (cat1->gradeText && canvas150) cat1->gradeText->SetParent(canvas150);
    cat1->gameObject->transform.SetLocalScale({1, 1, 1});
    cat1->isUnion = false;
    DespawnCat(cat1);
    cat2->SetSortingOrder(Cat::kMergedOrder);
    if (cat2->gradeText && canvas150) cat2->gradeText->SetParent(canvas150);
    // A make slot just came free.
    if (recycle && recycle->activeSelf()) ShowRecycle(false);
    Effect::Place("unionEffect", cat2->gameObject->position());
    cat2->UpGrade();
    // The file holds the board as the player sees it, even if the app dies before a seat.
    SaveMyInfo();
    GradePop(cat2, cat2->grade);
    cat2->isUnion = false;
    sc.tweens.DelayedCall(cat2, 0.1f, [this, cat2] {
      if (autoMerge && Alive(cat2) && cat2->catSlot && !cat2->catSlot->isField) AutoMerge(cat2);
    });
  });
}

void GameManager::CancelUnion(Cat* leaving) {
  Cat* partner = leaving ? leaving->unionPartner : nullptr;
  if (leaving) leaving->unionPartner = nullptr;
  if (!partner || partner->unionPartner != leaving) return;
  partner->unionPartner = nullptr;
  // Its slide stops, and with it the merge's last step, which rides on the slide.
  scene().tweens.Kill(partner->gameObject);
  partner->isUnion = false;
  partner->gameObject->transform.SetLocalScale({1, 1, 1});
  partner->SetSortingOrder(Cat::kRestOrder);
  if (partner->gradeText && canvas150) partner->gradeText->SetParent(canvas150);
  if (partner->catSlot && Alive(partner)) CatSetSlot(partner, partner->catSlot, false);
}

void Cat::UpGrade() {
  GameManager* gm = GameManager::Instance;
  if (!gm) return;
  int r = scene().random.Range(0, 100);
  if (r > gm->myInfo.unionPercent || gm->myInfo.stage < 6) {
    damage = DamageStepUp(damage);
    SetGrade(grade + 1);
  } else {
    damage = DamageStepUp(DamageStepUp(damage));
    SetGrade(grade + 2);
  }
  gm->ChangeSlotDataGrade(this, catSlot);
}

void Cat::DownGrade() {
  GameManager* gm = GameManager::Instance;
  if (!gm || gm->selectCat1 == this) return;
  if (grade <= 1) {
    if (catSlot) gm->RemoveSlotData(catSlot);
    DespawnCat(this);
    gm->SaveMyInfo();
    return;
  }
  SetGrade(grade - 1);
  damage = grade == 1 ? ww::BigInteger(standardDamage) : DamageStepDown(damage);
  gm->GradePop(this, grade);
  gm->ChangeSlotDataGrade(this, catSlot);
  // Saved at once: closing the app must not undo a boss's blow.
  gm->SaveMyInfo();
}

void GameManager::CatUpGradeProc(Cat* cat) {
  if (!Alive(cat)) return;
  ww::GameObject* label = UnionLabelAt(*this, cat, cat->grade);
  auto raise = [this, cat, label] {
    if (Alive(cat)) {
      cat->SetGrade(myInfo.makeGrade);
      SetStandardDamage(cat);
    }
    if (label) {
      SetLabel(label, myInfo.makeGrade);
      FadeAndReturn(scene(), label, smallVector);
    }
    if (Alive(cat)) ChangeSlotDataGrade(cat, cat->catSlot);
    SaveMyInfo();
  };
  if (label)
    scene().tweens.Scale(label, {1.5f, 1.5f, 1.5f}, kPopGrow).OnComplete(raise);
  else
    raise();
}

void GameManager::AutoMerge(Cat* cat1, Cat* cat2) {
  if (myInfo.autoMerge == 1) StartRoutine(UnionCor(cat1, cat2));
}

void GameManager::AutoMerge(Cat* cat) {
  if (myInfo.autoMerge != 1 || !cat) return;
  for (CatSlot* s : makeSlots) {
    Cat* other = s ? s->cat : nullptr;
    if (!other || other == cat || other->id != cat->id || other->grade != cat->grade) continue;
    if (!cat->isUnion && !other->isUnion) StartRoutine(UnionCor(cat, other));
  }
}

void GameManager::AutoMergeAll() {
  if (!autoMerge || myInfo.autoMerge != 1) return;
  mergeCats.clear();
  for (CatSlot* s : makeSlots) mergeCats.push_back(s ? s->cat : nullptr);
  // A started merge marks both cats busy at once, so each cat joins at most one merge here.
  for (Cat* i : mergeCats) {
    if (!i || i->isUnion) continue;
    for (Cat* j : mergeCats) {
      if (!j || j == i || j->isUnion || i->isUnion) continue;
      if (j->id == i->id && j->grade == i->grade) AutoMerge(i, j);
    }
  }
}
