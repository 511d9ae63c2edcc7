// The cats in the whole game scene: every kind and effect can be taken from its pool with
// the right element and look, and a cat seated on the field fights the running stage.
#include <typeinfo>

#include "GameFixture.h"
#include "battle/Enemy.h"
#include "cats/Bullet.h"
#include "cats/CatSlot.h"
#include "cats/DarkCat.h"
#include "cats/Effect.h"
#include "cats/ElectricCat.h"
#include "cats/FireCat.h"
#include "cats/IceCat.h"
#include "cats/PoisonCat.h"
#include "cats/WindCat.h"
#include "core/SaveFile.h"
#include "ui/ObjectPoolManager.h"

namespace {

class CatInGame : public GameFixture {};

TEST_F(CatInGame, EveryKindComesFromItsPoolWithItsElement) {
  StartGame();
  Frames(1);
  const std::type_info* classes[] = {&typeid(FireCat), &typeid(PoisonCat),   &typeid(IceCat),
                                     &typeid(WindCat), &typeid(ElectricCat), &typeid(DarkCat)};
  const int catLayer = scene().physics.NameToLayer("Cat");
  for (int id = 0; id < 24; ++id) {
    ww::GameObject* o = ObjectPoolManager::Instance->AddObj(std::to_string(id));
    ASSERT_NE(o, nullptr) << id;
    Cat* cat = o->GetComponent<Cat>();
    ASSERT_NE(cat, nullptr) << id;
    EXPECT_EQ(typeid(*cat), *classes[id / 4]) << id;
    EXPECT_EQ(cat->id, id);
    EXPECT_EQ(cat->type, id / 4 + 1);
    EXPECT_EQ(o->layer, catLayer);
    EXPECT_EQ(cat->makeOBj->sprite, "sprites/cat_" + std::to_string(id) + ".svg");
    EXPECT_FLOAT_EQ(cat->range, gm().myInfo.cardDatas[id].range) << "stats from the template";
    EXPECT_FALSE(cat->bullets.empty());
    ObjectPoolManager::Instance->Despawn(o);
  }
  for (const char* name : {"fireEffect", "poisonEffect", "iceEffect", "windEffect", "lightEffect", "darkEffect"}) {
    ww::GameObject* o = ObjectPoolManager::Instance->AddObj(name);
    ASSERT_NE(o, nullptr) << name;
    EXPECT_NE(o->GetComponent<Effect>(), nullptr) << name;
  }
}

TEST_F(CatInGame, FieldCatShootsTheStage) {
  // A player past the first run with one grade-3 fire cat on the first field slot, back
  // from a short break, so nothing opens over the board.
  MyInfo m;
  m.stage = m.maxStage = 12;
  m.rebirthCnt = 1;
  m.tutorial = 3;
  m.Version = ww::App::Get().version;
  m.logOutTimes = m.freeboxTime = m.dayShopResetTime = {2026, 12, 23, 11, 59, 0};
  m.slotDatas[15] = {15, 1, 0, 3};
  ASSERT_TRUE(Save(m, DataDir() + "/myinfo.txt"));
  StartGame();
  Frames(1);
  ASSERT_FALSE(gm().fieldSlots.empty());
  Cat* cat = gm().fieldSlots[0]->cat;
  ASSERT_NE(cat, nullptr);
  EXPECT_EQ(cat->damage, GradeDamage(gm().myInfo.cardDatas[0].damage, 3));
  ASSERT_NE(cat->gradeText, nullptr);
  EXPECT_TRUE(cat->gradeText->activeInHierarchy());
  EXPECT_EQ(cat->gradeText->GetComponent<ww::Text>()->text, "3");
  ww::Vec2 at = ObjectPoolManager::Instance->WorldToCanvas(cat->gradeTextPos->position());
  EXPECT_NEAR(cat->gradeText->transform.localPosition().x, at.x, 1);
  EXPECT_NEAR(cat->gradeText->transform.localPosition().y, at.y, 1);

  // Watch the stage: the cat must pick targets, fire and hurt enemies.
  bool targeted = false, fired = false, hurt = false;
  for (int f = 0; f < 60 * 30 && !(targeted && fired && hurt); ++f) {
    Frames(1);
    targeted |= cat->target != nullptr;
    for (auto* b : cat->bullets) fired |= b->gameObject->activeSelf();
    for (auto* e : gm().enemies) hurt |= e->gameObject->activeSelf() && e->curHp < e->maxHp;
  }
  EXPECT_TRUE(targeted);
  EXPECT_TRUE(fired);
  EXPECT_TRUE(hurt);
}

}  // namespace
