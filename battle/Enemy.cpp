#include "battle/Enemy.h"

#include <algorithm>
#include <cmath>

#include "cats/Cat.h"
#include "core/GameManager.h"
#include "core/Numbers.h"
#include "platform/Physics.h"
#include "platform/Scene.h"
#include "ui/ObjectPoolManager.h"

namespace {

GameManager* Gm() { return GameManager::Instance; }

// The body wobbles a little while it walks: a waddle, not a hop.
constexpr float kBobHeight = 0.06f;
constexpr float kWaddleDegrees = 6;
constexpr float kBarOffsetY = 0.55f;
constexpr float kBossBarOffsetY = 0.85f;
constexpr float kBossTextDrop = 0.45f;  // world units below where other enemies' numbers start
constexpr ww::Color kHitTint{1, 0.55f, 0.5f, 1};
constexpr float kHitFlashTime = 0.1f;
// Time left that counts as none: the tween engine's allowance for the seconds of frames
// that do not add up exactly, so the flash ends on the frame a delayed call would.
constexpr double kFlashSlack = 1e-7;

// Every walker made and not yet gone, in the order they first woke. Kept by the walkers
// themselves, so the cats' many searches a second need not look through every collider
// of the scene (slots, cats, bullets) nor ask each collider's object for its walker.
std::vector<Enemy*>& Walkers() {
  static std::vector<Enemy*> all;
  return all;
}

// The bar's share of hit points left in whole percents, as curHp * 100 / maxHp gives it.
// Late walkers have hit points far past 64 bits, where that is a long multiply and divide
// on every hit. In doubles the quotient q is off by less than q * 5e-16 (four roundings of
// at most 2^-53 each), so wherever it lies further than q * 1e-13 from a whole number its
// floor is the whole-number answer; only so near one are whole numbers asked.
float WholePercentFill(const ww::BigInteger& hp, const ww::BigInteger& max) {
  if (hp.Sign() > 0 && max.Sign() > 0) {
    double q = hp.ToDouble() * 100 / max.ToDouble();
    double whole = std::floor(q), slack = q * 1e-13;
    if (q < 1e6 && q - whole > slack && whole + 1 - q > slack) return float(whole) / 100.f;
    // A tough walker barely scratched, as it is most of the time: a hair from 100, and
    // which side of it is what its hit points against their maximum say.
    if (std::fabs(q - 100) <= slack) return (hp >= max ? 100.f : 99.f) / 100.f;
  }
  ww::BigInteger percent = hp * ww::BigInteger(100) / max;
  return percent.ToFloat() / 100.f;
}

// Enemies with no element have no picture of their own; they wear the ice mouse's pale
// body, dusted brown, so a plain wave looks plain.
// The body's colour at rest (a hit flashes it).
ww::Color RestTint(const Enemy&) { return ww::Color::White(); }

}  // namespace

// ---------------------------------------------------------------- the bar

void EnemyImage::SetFill(float amount) {
  fillAmount = ww::Clamp01(amount);
  if (!fillImage) return;
  // The fill shrinks towards its left end, as a horizontal fill would.
  auto* o = fillImage->gameObject;
  o->transform.SetLocalScale({fillAmount, 1, 1});
  o->transform.SetLocalPosition({-width * (1 - fillAmount) / 2, 0, 0});
}

// ---------------------------------------------------------------- look

std::string Enemy::BodySprite() const {
  int t = std::clamp(type, int(Element::None), int(Element::Dark));
  std::string kind = id == 1 ? "boss_" : "enemy_";
  return "sprites/" + kind + std::to_string(t) + ".svg";
}

// A hit starts the flash over; a busy board hits a walker many times a second, and the
// walker's own countdown costs less than a delayed call cancelled and made again each time.
void Enemy::Flash() {
  if (!body) return;
  body->color = kHitTint;
  flashing_ = true;
  flashLeft_ = double(kHitFlashTime);
  flashFrame_ = scene().time.frameCount;
}

void Enemy::EndFlash() {
  if (!flashing_) return;
  const auto& time = scene().time;
  if (flashFrame_ != time.frameCount) flashLeft_ -= time.deltaTime;
  if (flashLeft_ > kFlashSlack) return;
  flashing_ = false;
  if (body) body->color = RestTint(*this);
}

void Enemy::RefreshMarks() {
  // A slow or poison routine clears its own handle as it ends, and whatever stops one
  // clears it too (ClearRoutines, a poison that replaces the last), so a held handle is a
  // running routine: every walker need not ask the scheduler every frame.
  if (slowMark) slowMark->SetActive(bool(slowRoutine));
  if (poisonMark) poisonMark->SetActive(bool(poisonRoutine));
  if (stunMark) stunMark->SetActive(!moveflag);
}

ww::Vec3 Enemy::BarPosition() const {
  return gameObject->position() + ww::Vec3{0, id == 1 ? kBossBarOffsetY : kBarOffsetY, 0};
}

void Enemy::ShowBar(float fill) {
  if (!enemyImage) return;
  auto* bar = enemyImage->gameObject;
  bar->SetPosition(BarPosition());
  bar->SetActive(true);
  int t = std::clamp(type, int(Element::None), int(Element::Dark));
  if (enemyImage->image && t < int(sprites.size())) enemyImage->image->sprite = sprites[t];
  if (enemyImage->fillImage && t < int(fillSprites.size())) enemyImage->fillImage->sprite = fillSprites[t];
  enemyImage->SetFill(fill);
}

// ---------------------------------------------------------------- lifecycle

Enemy::~Enemy() { std::erase(Walkers(), this); }

void Enemy::Awake() { Walkers().push_back(this); }

Enemy* Enemy::Closest(const ww::Scene& scene, ww::Vec3 from, float range, float limitSq) {
  Enemy* best = nullptr;
  float bestSq = limitSq;
  uint64_t bestOrder = 0;
  const ww::Vec2 centre = from.xy();
  for (Enemy* e : Walkers()) {
    const ww::GameObject* o = e->gameObject;
    if (!o->activeInHierarchy()) continue;
    for (const auto& c : o->components()) {
      const ww::Collider* col = ww::AsCollider(c.get());
      if (!col || !col->enabled || !col->OverlapsCircle(centre, range)) continue;
      // What else the query would skip, asked of the few in reach only: a searching cat
      // is out of reach of most of the wave.
      if (&o->scene() != &scene || o->tag != kTag) break;
      ww::Vec3 d = o->position() - from;
      float sq = d.x * d.x + d.y * d.y + d.z * d.z;
      if (sq < bestSq || (sq == bestSq && best && col->order < bestOrder)) {
        bestSq = sq;
        best = e;
        bestOrder = col->order;
      }
    }
  }
  return best;
}

void Enemy::OnEnable() {
  GameManager* gm = Gm();
  if (gm) {
    type = gm->enemyType;
    moveList = gm->moveList;
  }
  if (!moveList.empty()) gameObject->SetPosition(moveList[0]);
  slowRoutine = stunRoutine = poisonRoutine = {};
  curHp = maxHp;
  if (body) {
    body->sprite = BodySprite();
    body->color = RestTint(*this);
  }
  ShowBar(1);
  flashing_ = false;
  moveDistance = 0;
  moveflag = true;
  if (id == 1 && type > 0) StartRoutine(BossSkillCor());
  moveSpeed = BaseSpeed();
  bobPhase_ = 0;
  RefreshMarks();
}

void Enemy::OnDisable() {
  // Only the component was switched off: the walker goes back to the start of the path.
  if (gameObject->activeInHierarchy() && !moveList.empty()) {
    gameObject->SetPosition(moveList[0]);
    if (enemyImage) enemyImage->gameObject->SetPosition(BarPosition());
  }
  ClearRoutines();
  GameManager* gm = Gm();
  if (id == 1 && type == int(Element::Ice) && gm) gm->CatsUnLock();
  moveSpeed = kBaseSpeed;
  curPos = 0;
  if (enemyImage) enemyImage->gameObject->SetActive(false);
  flashing_ = false;  // a walker switched off mid-flash keeps the tint until it comes back
  if (gm) {
    auto& alive = gm->aliveEnemies;
    alive.erase(std::remove(alive.begin(), alive.end(), this), alive.end());
  }
}

void Enemy::ClearRoutines() {
  for (auto* h : {&slowRoutine, &stunRoutine, &poisonRoutine}) {
    if (*h) StopRoutine(*h);
    *h = {};
  }
}

void Enemy::Update() {
  EndFlash();
  float dt = scene().time.deltaTime;
  if (enemyImage) enemyImage->gameObject->SetPosition(BarPosition());
  if (moveflag) moveDistance += moveSpeed * dt;

  GameManager* gm = Gm();
  bool frozen = gm && gm->isStop;
  bool walking = !frozen && moveflag && curPos < int(moveList.size());
  if (walking) {
    ww::Vec3 pos = gameObject->position();
    ww::Vec3 goal = moveList[curPos];
    ww::Vec3 d = goal - pos;
    float dist = d.Length();
    float step = moveSpeed * dt;
    ww::Vec3 next = dist <= step || dist <= 0 ? goal : pos + d * (step / dist);
    gameObject->SetPosition(next);
    ww::Vec3 left = goal - next;
    if (left.x * left.x + left.y * left.y + left.z * left.z < 0.001f) ++curPos;
    if (body && std::fabs(d.x) > 0.01f) body->flipX = d.x > 0;
  }

  if (bodyObj) {
    if (walking && moveSpeed > 0) {
      bobPhase_ += dt * (4 + moveSpeed * 1.5f);
      float s = std::sin(bobPhase_);
      bodyObj->transform.SetLocalPosition({0, kBobHeight * std::fabs(s), 0});
      bodyObj->transform.SetLocalRotation(kWaddleDegrees * s);
    } else {
      bodyObj->transform.SetLocalPosition({0, 0, 0});
      bodyObj->transform.SetLocalRotation(0);
    }
  }
  RefreshMarks();
}

// ---------------------------------------------------------------- damage

void Enemy::TakeDamage(Cat* cat, const ww::BigInteger& damage) {
  if (!cat || !gameObject->activeInHierarchy()) return;
  cat->Skill(this);
  // The skill may already have finished this enemy (a dark kill, a splash from a
  // neighbour's chain): a dead enemy takes no hit, so it cannot die and pay twice.
  if (!gameObject->activeInHierarchy()) return;
  bool halved = type == cat->type;
  Hit(halved ? 0 : cat->type, halved, damage, 1, false);
}

void Enemy::TakeDamage(int damageType, const ww::BigInteger& damage, float scale) {
  if (!gameObject->activeInHierarchy()) return;
  bool halved = type == damageType;
  Hit(halved ? 0 : damageType, halved, damage, scale, true);
}

void Enemy::Hit(int colourType, bool halved, ww::BigInteger damage, float scale, bool setScale) {
  if (halved) damage = damage / ww::BigInteger(2);
  curHp -= damage;
  if (curHp > ww::BigInteger(0)) {
    if (enemyImage) enemyImage->SetFill(WholePercentFill(curHp, maxHp));
    Flash();
  } else {
    Die();
  }
  ShowDamageText(damage, colourType, scale, setScale);
}

void Enemy::ShowDamageText(const ww::BigInteger& damage, int kind, float scale, bool setScale) {
  auto* pools = ObjectPoolManager::Instance;
  GameManager* gm = Gm();
  if (!pools) return;
  static const std::vector<std::string> kNoSymbols = BuildNumberSymbols();
  const auto& symbols = gm && !gm->numberSymbol.empty() ? gm->numberSymbol : kNoSymbols;

  // The boss's numbers start lower and stop under its bar, which stays readable.
  const ww::Vec3 lift{0, id == 1 ? -kBossTextDrop : 0.f, 0};
  pools->AddDamageText(damage, symbols, gameObject, kind, setScale ? scale : 1.f, lift);
}

void Enemy::Die() {
  ClearRoutines();
  GameManager* gm = Gm();
  ww::Vec3 pos = gameObject->position();
  if (auto* pools = ObjectPoolManager::Instance)
    if (auto* fx = pools->AddObj("dieEffect")) fx->SetPosition(pos);
  if (id == 1) {
    if (type == int(Element::Ice) && gm) gm->CatsUnLock();
  } else if (gm) {
    gm->EnemyDie(pos);
  }
  gameObject->SetActive(false);
}

// ---------------------------------------------------------------- the path end

void EndPos::OnTriggerEnter2D(ww::Collider* other) {
  if (!other || other->gameObject->tag != Enemy::kTag) return;
  other->gameObject->SetActive(false);
  if (GameManager* gm = Gm()) gm->StageFail();
}

// ---------------------------------------------------------------- the reward

void GameManager::EnemyDie(ww::Vec3 pos) {
  if (auto* pools = ObjectPoolManager::Instance) {
    if (auto* label = pools->AddObj("plusCashText")) {
      if (canvas250 && label->parent() != canvas250) label->SetParent(canvas250);
      ww::Vec2 at = pools->WorldToCanvas({pos.x, pos.y + 0.3f, pos.z});
      label->transform.SetLocalPosition({at.x, at.y, 0});
      if (auto* t = label->GetComponent<ww::Text>()) t->text = std::to_string(myInfo.dropTear);
      float ppu = camera ? camera->PixelsPerUnit() : 133.333f;
      // Canvas y grows downwards: rising is a negative move.
      scene().tweens.MoveBy(label, {0, -0.4f * ppu, 0}, 0.4f).SetEase(ww::Ease::OutExpo).OnComplete([label] {
        if (ObjectPoolManager::Instance) ObjectPoolManager::Instance->Despawn(label);
      });
    }
  }
  TearTextProc(cashBoost ? myInfo.dropTear * 2 : myInfo.dropTear);
}
