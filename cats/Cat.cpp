#include "cats/Cat.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

#include "battle/Enemy.h"
#include "cats/Bullet.h"
#include "cats/CatSlot.h"
#include "cats/GradeBadge.h"
#include "core/GameManager.h"
#include "core/MyInfo.h"
#include "platform/Physics.h"
#include "platform/Scene.h"
#include "ui/AudioManager.h"
#include "ui/ObjectPoolManager.h"

namespace {

// The cat's sorting values (100 resting, 200 busy, 300 lifted, 10 just merged) keep their
// meaning for the board rules; the world draws them in the bands the scene reserves for
// cats (0..20, a lifted cat from 50), so enemies, bullets and effects stay on top of a
// resting cat and a lifted cat stays on top of everything in the world.
int DrawBase(int value) {
  if (value >= Cat::kDragOrder) return 50;
  if (value >= Cat::kBusyOrder) return 20;
  if (value >= Cat::kRestOrder) return 5;
  return 0;
}

// Body layer offsets: 0 +3, 1 +2, 2-3 +4, 4-5 +0, 6-7 +1, 8 +5, beyond +0.
int LayerOffset(size_t i) {
  static const int kOffsets[] = {3, 2, 4, 4, 0, 0, 1, 1, 5};
  return i < std::size(kOffsets) ? kOffsets[i] : 0;
}

constexpr float kAttackClip = 0.4f;   // length of the attack squash-and-hop
constexpr float kShotMoment = 0.12f;  // the projectile leaves at the top of the hop
constexpr float kAttackEnd = 0.36f;

}  // namespace

ww::BigInteger GradeDamage(int cardDamage, int grade) {
  if (grade < 2) return ww::BigInteger(cardDamage);
  if (grade <= 100) {
    // Float on purpose: the float power and product decide the exact integers here.
    float m = std::pow(1.5f, float(grade - 1));
    float product = m * float(cardDamage);
    return ww::BigInteger(product);
  }
  ww::BigInteger n = ww::BigInteger(15).Pow(grade - 1) / ww::BigInteger(10).Pow(grade - 1);
  return ww::BigInteger(cardDamage) * n;
}

ww::BigInteger DamageStepUp(const ww::BigInteger& damage) { return damage * ww::BigInteger(15) / ww::BigInteger(10); }
ww::BigInteger DamageStepDown(const ww::BigInteger& damage) { return damage * ww::BigInteger(10) / ww::BigInteger(15); }

std::string Cat::HitSound(int type, int rarity) {
  static const char* kNames[] = {"", "Fire", "Poison", "Ice", "Wind", "Electric", "Dark"};
  if (!IsElement(type)) return "";
  std::string name = kNames[type];
  return rarity == int(Rarity::Legend) ? name + "2" : name;
}

void Cat::SetGrade(int value) {
  grade = value;
  WriteGradeLabel();
}

void Cat::WriteGradeLabel() { gradebadge::Apply(gradeText, grade); }

void Cat::PlaceGradeLabel() {
  auto* pools = ObjectPoolManager::Instance;
  if (!gradeText || !gradeTextPos || !pools) return;
  ww::Vec2 p = pools->WorldToCanvas(gradeTextPos->position());
  gradeText->transform.SetLocalPosition({p.x, p.y, 0});
}

void Cat::SetInfo(const CardData& data) {
  level = data.level;
  damage = ww::BigInteger(data.damage);
  rarity = data.rarity;
  id = data.cardID;
  attackSpeed = data.attackSpeed;
  range = data.range;
  curCnt = data.curCnt;
  maxCnt = data.maxCnt;
}

bool Cat::IsInField() const { return catSlot && catSlot->isField; }

void Cat::Awake() {
  // The body is the object the attack relay sits on; its clip moves only the body, so the
  // board's own tweens of the whole cat (lift, pop, merge slide) never fight it.
  if (auto* relay = gameObject->GetComponentInChildren<::Attack>()) {
    relay->cat = this;
    body_ = relay->gameObject;
  }
  if (anim) {
    anim->OnTrigger("Attack", [this] { PlayAttackClip(); });
    anim->OnTrigger("Idle", [this] { PlayIdleClip(); });
    anim->OnBool("Lock", [this](bool on) { SetLockLook(on); });
  }
}

void Cat::OnEnable() {
  auto* pools = ObjectPoolManager::Instance;
  if (pools) gradeText = pools->AddGradeText();
  WriteGradeLabel();
  SetColor(ww::Color::White());
  if (gradeText) gradeText->transform.SetLocalScale({1, 1, 1});
  PlaceGradeLabel();
  if (auto* gm = GameManager::Instance) {
    auto& list = gm->makeCats;
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
  }
  StopAnimation();
  // Whoever spawned the cat sets its grade right after taking it; write the label again
  // once that has happened.
  // A cat restored while the scene is still being built may have found no label to take;
  // it takes one now.
  StartRoutine([](Cat* self) -> ww::Routine {
    co_await ww::EndOfFrame();
    if (!self->gradeText && ObjectPoolManager::Instance) {
      self->gradeText = ObjectPoolManager::Instance->AddGradeText();
      if (self->gradeText) self->gradeText->transform.SetLocalScale({1, 1, 1});
      self->PlaceGradeLabel();
    }
    self->WriteGradeLabel();
  }(this));
}

void Cat::OnDisable() {
  // However a cat leaves the board, no merge waits for it, and it waits in the pool as a
  // fresh one: no busy flag, no animation, no look of its last life.
  if (auto* gm = GameManager::Instance; gm && unionPartner) gm->CancelUnion(this);
  unionPartner = nullptr;
  isUnion = false;
  scene().tweens.Kill(gameObject);
  gameObject->transform.SetLocalScale({1, 1, 1});
  SetSortingOrder(kRestOrder);
  catSlot = nullptr;
  // A cat that leaves the board while the ice boss holds it comes back from the pool free.
  isLock = false;
  if (silenceObj) {
    if (auto* pools = ObjectPoolManager::Instance)
      pools->Despawn(silenceObj);
    else
      silenceObj->SetActive(false);
    silenceObj = nullptr;
  }
  if (gradeText && gradeText->activeSelf()) {
    if (auto* pools = ObjectPoolManager::Instance)
      pools->Despawn(gradeText);
    else
      gradeText->SetActive(false);
  }
  gradeText = nullptr;
  if (attackRoutine) StopRoutine(attackRoutine);
  attackRoutine = {};
  target = nullptr;
  if (anim) anim->CancelEvents();
  if (body_) {
    scene().tweens.Kill(body_);
    body_->transform.SetLocalScale({1, 1, 1});
    body_->transform.SetLocalRotation(0);
    body_->transform.SetLocalPositionY(0);
  }
  if (auto* gm = GameManager::Instance) {
    auto& list = gm->makeCats;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
  }
}

void Cat::SetMakeSlot() {
  if (anim) anim->SetEnabled(false);
  target = nullptr;
  if (aimObj) aimObj->SetActive(false);
  if (makeOBj) makeOBj->gameObject->SetActive(true);
  if (fieldObj) fieldObj->SetActive(false);
  if (attackRoutine) StopRoutine(attackRoutine);
  attackRoutine = {};
  if (body_) {
    scene().tweens.Kill(body_);
    body_->transform.SetLocalScale({1, 1, 1});
    body_->transform.SetLocalRotation(0);
  }
  FaceIdle();
}

void Cat::SetFieldSlot() {
  if (attackRoutine && scene().routines().IsRunning(attackRoutine)) return;
  if (fieldObj) fieldObj->SetActive(true);
  if (makeOBj) makeOBj->gameObject->SetActive(false);
  attackRoutine = StartRoutine(AttackCor());
  if (anim) anim->SetEnabled(true);
}

void Cat::CheckAttackRoutine() {
  if (attackRoutine && scene().routines().IsRunning(attackRoutine)) return;
  attackRoutine = StartRoutine(AttackCor());
}

float Cat::AttackPeriod() const {
  float p = IsWind() ? 1 / (attackSpeed + skillValue) : 1 / attackSpeed;
  if (GameManager::Instance && GameManager::Instance->speedBoost) p *= 0.5f;
  return p;
}

ww::Routine Cat::AttackCor() {
  const float period = AttackPeriod();
  while (true) {
    co_await ww::WaitSeconds(period);
    auto* gm = GameManager::Instance;
    if (gm && gm->isStop) continue;
    if (isLock) continue;
    if (GetCloseEnemy() && anim) anim->SetTrigger("Attack");
  }
}

Enemy* Cat::GetCloseEnemy() { return Enemy::Closest(scene(), gameObject->position(), range, kSearchLimitSq); }

void Cat::Update() {
  if (anim && !anim->enabled && IsInField()) anim->SetEnabled(true);
  PlaceGradeLabel();

  // Alive even when idle: field cats bob, waiting cats breathe. Only children move, the
  // board tweens the whole cat. A panel that stops play stills them too, so a board left
  // under a dialog draws nothing new and costs the battery next to nothing.
  float t = scene().time.time + float(gameObject->id() % 7) * 0.37f;
  const bool stilled = GameManager::Instance && GameManager::Instance->isStop;
  if (!stilled && makeOBj && makeOBj->gameObject->activeSelf()) {
    float s = 1 + 0.025f * std::sin(t * 3.1f);
    makeOBj->gameObject->transform.SetLocalScale({2 - s, s, 1});
  }
  if (!stilled && body_ && !isLock && !scene().tweens.IsTweening(body_))
    body_->transform.SetLocalPositionY(0.05f * std::sin(t * 4.2f));

  if (!anim || !anim->enabled || isLock) return;

  if (target) {
    if (aimObj) {
      // A still target in front of a still cat keeps its angle: no arc tangent then.
      ww::Vec3 to = target->gameObject->position() - gameObject->position();
      if (std::memcmp(&to, &dir, sizeof to) != 0) {
        dir = to;
        angle = std::atan2(dir.y, dir.x) * 57.29578f;
      }
      aimObj->transform.SetLocalRotation(angle);
      aimObj->SetActive(true);
    }
    if (target->gameObject->activeInHierarchy() &&
        ww::Distance2D(gameObject->position(), target->gameObject->position()) <= range + kRangeMargin)
      return;
    Enemy* found = GetCloseEnemy();
    if (!found) {
      if (aimObj) aimObj->SetActive(false);
      target = nullptr;
      return;
    }
    target = found;
    return;
  }
  if (Enemy* found = GetCloseEnemy()) target = found;
}

void Cat::Attack() {
  if (!target) return;
  for (auto* b : bullets) {
    if (b->gameObject->activeSelf()) continue;
    b->enemy = target;
    b->gameObject->SetActive(true);
    if (AudioManager::Instance) AudioManager::Instance->PlaySound("Attack", 1);
    return;
  }
}

void Cat::Idle() {
  if (GetCloseEnemy()) return;
  FaceIdle();
  if (anim) anim->SetTrigger("Idle");
}

void Cat::FaceIdle() {
  if (face) face->gameObject->SetActive(true);
  if (face2) face2->gameObject->SetActive(false);
}

void Cat::Effect() {
  if (!effectObj) return;
  auto* o = effectObj->gameObject;
  auto& tw = scene().tweens;
  tw.Kill(o);
  o->SetActive(true);
  effectObj->color.a = 1;
  o->transform.SetLocalScale({0.3f, 0.3f, 0.3f});
  tw.Fade(o, 0, 0.2f).SetDelay(0.3f);
  tw.Scale(o, {1, 1, 1}, 0.5f).OnComplete([o] { o->SetActive(false); });
}

void Cat::StopAnimation() {
  if (makeOBj) makeOBj->gameObject->SetActive(true);
  if (fieldObj) fieldObj->SetActive(false);
}

void Cat::SetSortingOrder(int value) {
  int base = DrawBase(value);
  if (makeOBj) makeOBj->sortingOrder = base;
  for (size_t i = 0; i < spriteRenderers.size(); ++i)
    if (spriteRenderers[i]) spriteRenderers[i]->sortingOrder = base + LayerOffset(i);
  if (face2) face2->sortingOrder = base + 5;
  if (effectObj) effectObj->sortingOrder = base + 1;
}

void Cat::SetColor(ww::Color color) {
  if (makeOBj) makeOBj->color = color;
}

// The attack clip: a squash, a hop with a small turn, the shot and the flash at the top
// of the hop, back to rest at the end.
void Cat::PlayAttackClip() {
  if (face) face->gameObject->SetActive(false);
  if (face2) face2->gameObject->SetActive(true);
  if (body_) {
    auto& tw = scene().tweens;
    tw.Kill(body_);
    ww::GameObject* b = body_;
    float lean = dir.x >= 0 ? -1.f : 1.f;
    tw.Value(b, 0, 1, kAttackClip,
             [b, lean](float p) {
               float hop = std::sin(p * 3.14159f);
               float squash = p < 0.2f ? p / 0.2f : (p < 0.5f ? 1 - (p - 0.2f) / 0.3f : 0);
               b->transform.SetLocalPositionY(0.16f * hop);
               b->transform.SetLocalScale({1 + 0.14f * squash, 1 - 0.16f * squash + 0.06f * hop, 1});
               b->transform.SetLocalRotation(lean * 9 * hop);
             })
        .SetEase(ww::Ease::Linear)
        .OnComplete([b] {
          b->transform.SetLocalScale({1, 1, 1});
          b->transform.SetLocalRotation(0);
          b->transform.SetLocalPositionY(0);
        });
  }
  auto* relay = body_ ? body_->GetComponent<::Attack>() : nullptr;
  if (!relay || !anim) {
    Attack();
    Effect();
    return;
  }
  anim->At(kShotMoment, [relay] { relay->Att(); });
  anim->At(kShotMoment, [relay] { relay->Effect(); });
  anim->At(kAttackEnd, [relay] { relay->AttEnd(); });
}

void Cat::PlayIdleClip() { FaceIdle(); }

void Cat::SetLockLook(bool locked) {
  // A locked cat is frozen stiff under an icy tint.
  ww::Color tint = locked ? ww::Color{0.62f, 0.78f, 1, 1} : ww::Color::White();
  for (auto* r : spriteRenderers)
    if (r) r->color = ww::Color{tint.r, tint.g, tint.b, r->color.a};
  if (locked && body_) {
    scene().tweens.Kill(body_);
    body_->transform.SetLocalScale({1, 1, 1});
    body_->transform.SetLocalRotation(0);
    body_->transform.SetLocalPositionY(0);
  }
}

void Attack::Att() {
  if (cat) cat->Attack();
}
void Attack::Idle() {
  if (cat) cat->Idle();
}
void Attack::Effect() {
  if (cat) cat->Effect();
}
void Attack::AttEnd() {
  if (!cat) return;
  cat->FaceIdle();
  if (cat->anim) cat->anim->SetTrigger("Idle");
}
