// The cats' part of the game scene: the 24 template cats, the pooled cat kinds "0".."23"
// with their bullets, and the six element effects.
#include <memory>
#include <string>

#include "cats/Bullet.h"
#include "cats/Cat.h"
#include "cats/DarkCat.h"
#include "cats/Effect.h"
#include "cats/ElectricCat.h"
#include "cats/FireCat.h"
#include "cats/IceCat.h"
#include "cats/PoisonCat.h"
#include "cats/WindCat.h"
#include "core/Cards.h"
#include "core/GameManager.h"
#include "core/SceneParts.h"
#include "platform/Physics.h"
#include "platform/Pool.h"
#include "platform/Scene.h"

namespace {

constexpr int kBulletsPerCat = 3;
constexpr float kCatSize = 1.1f;  // world units
constexpr int kBulletOrder = 30, kEffectOrder = 40, kShadowOrder = -10;

const char* const kEffects[] = {"fireEffect", "poisonEffect", "iceEffect", "windEffect", "lightEffect", "darkEffect"};

Cat* AddElementCat(ww::GameObject* o, Element element) {
  switch (element) {
    case Element::Fire: return o->AddComponent<FireCat>();
    case Element::Poison: return o->AddComponent<PoisonCat>();
    case Element::Ice: return o->AddComponent<IceCat>();
    case Element::Wind: return o->AddComponent<WindCat>();
    case Element::Electric: return o->AddComponent<ElectricCat>();
    default: return o->AddComponent<DarkCat>();
  }
}

ww::SpriteRenderer* AddSprite(ww::GameObject* o, const std::string& sprite, ww::Vec2 size, int order) {
  auto* r = o->AddComponent<ww::SpriteRenderer>();
  r->sprite = sprite;
  r->size = size;
  r->sortingOrder = order;
  return r;
}

ww::GameObject* Child(ww::Scene& s, const char* name, ww::GameObject* parent, ww::Vec3 pos = {}) {
  auto* o = s.CreateObject(name, parent);
  o->transform.SetLocalPosition(pos);
  return o;
}

// One cat of kind `id`, inactive. The tree: the make-look sprite; the field look (shadow
// ring, aim marker, the animated body carrying the attack relay and the flash); the
// muzzle; the grade label's anchor; the cat's own bullets.
Cat* BuildCat(ww::Scene& s, int id) {
  const Element element = ElementOf(id);
  const int type = int(element);
  const std::string sprite = "sprites/cat_" + std::to_string(id) + ".svg";

  auto* root = s.CreateObject("cat_" + std::to_string(id));
  root->SetActive(false);  // every part wired before the cat's first Awake
  root->layer = s.physics.NameToLayer("Cat");
  auto* anim = root->AddComponent<ww::Animator>();
  anim->enabled = false;  // on only in field look: a waiting cat neither aims nor attacks
  Cat* cat = AddElementCat(root, element);
  cat->id = id;
  cat->type = type;
  cat->rarity = int(RarityOf(id));
  cat->anim = anim;
  root->AddComponent<ww::CircleCollider>()->radius = 0.5f;

  auto* make = Child(s, "make", root);
  cat->makeOBj = AddSprite(make, sprite, {kCatSize, kCatSize}, 5);

  cat->fieldObj = Child(s, "field", root);
  AddSprite(Child(s, "shadow", cat->fieldObj, {0, -0.46f, 0}), "sprites/cat_field_ring.svg", {1.15f, 0.43f},
            kShadowOrder);
  cat->aimObj = Child(s, "aim", cat->fieldObj);
  auto* arrow = AddSprite(Child(s, "arrow", cat->aimObj, {0.66f, -0.05f, 0}), "sprites/arrow.svg", {0.26f, 0.26f},
                          kShadowOrder + 1);
  arrow->color.a = 0.8f;
  arrow->gameObject->transform.SetLocalRotation(90);  // the picture points down; the marker's 0° is +x
  cat->aimObj->SetActive(false);
  auto* body = Child(s, "body", cat->fieldObj);
  body->AddComponent<Attack>();
  cat->spriteRenderers.push_back(AddSprite(body, sprite, {kCatSize, kCatSize}, 5));
  // The flash bursts behind the head, so the face stays readable while it shoots.
  auto* flash = Child(s, "flash", body, {0, 0.3f, 0});
  cat->effectObj = AddSprite(flash, Effect::SpriteFor(kEffects[GroupOf(element)]), {1.05f, 1.05f}, 0);
  flash->SetActive(false);
  cat->fieldObj->SetActive(false);

  cat->shotPos = Child(s, "shotPos", root, {0, 0.25f, 0});
  cat->gradeTextPos = Child(s, "gradeTextPos", root, {0.36f, -0.40f, 0});

  for (int i = 0; i < kBulletsPerCat; ++i) {
    auto* b = Child(s, "bullet", root);
    b->SetActive(false);
    auto* bullet = b->AddComponent<Bullet>();
    bullet->cat = cat;
    AddSprite(b, Bullet::SpriteFor(type), {0.42f, 0.42f}, kBulletOrder);
    auto* col = b->AddComponent<ww::CircleCollider>();
    col->radius = 0.15f;
    col->reportsContacts = true;
    cat->bullets.push_back(bullet);
  }
  cat->SetSortingOrder(Cat::kRestOrder);
  return cat;
}

// A pooled cat starts as a copy of its kind's template, which carries the card's stats.
void CopyTemplate(Cat* cat, const Cat* t) {
  cat->level = t->level;
  cat->curCnt = t->curCnt;
  cat->maxCnt = t->maxCnt;
  cat->rarity = t->rarity;
  cat->damage = t->damage;
  cat->standardDamage = t->standardDamage;
  cat->range = t->range;
  cat->attackSpeed = t->attackSpeed;
  cat->skillValue = t->skillValue;
  cat->skillValue2 = t->skillValue2;
}

ww::GameObject* BuildEffect(ww::Scene& s, const std::string& name) {
  auto* o = s.CreateObject(name);
  o->SetActive(false);
  auto* e = o->AddComponent<Effect>();
  e->sprite = AddSprite(o, Effect::SpriteFor(name), {1.3f, 1.3f}, kEffectOrder);
  return o;
}

}  // namespace

void BuildCatObjects(ww::Scene& scene, GameManager& gm) {
  if (!gm.bulletView) gm.bulletView = scene.CreateObject("bulletView");

  auto* templates = scene.CreateObject("catTemplates");
  templates->SetActive(false);
  gm.allCats.clear();
  for (int id = 0; id < kCatCardCount; ++id) {
    Cat* cat = BuildCat(scene, id);
    cat->gameObject->SetParent(templates);
    gm.allCats.push_back(cat);
  }

  auto& prefabs = ww::Prefabs::Instance();
  for (int id = 0; id < kCatCardCount; ++id) {
    prefabs.Register(std::to_string(id), [id](ww::Scene& s) {
      Cat* cat = BuildCat(s, id);
      auto* gm = GameManager::Instance;
      if (gm && id < int(gm->allCats.size()) && gm->allCats[id]) CopyTemplate(cat, gm->allCats[id]);
      return cat->gameObject;
    });
  }
  for (const char* name : kEffects)
    prefabs.Register(name, [n = std::string(name)](ww::Scene& s) { return BuildEffect(s, n); });
}
