#pragma once
// The boss and stage-result rules' scene tests: a veteran with every first-time hint
// already seen, enemies and bosses put on the path by hand, and the strip and panels read
// back.
#include <string>
#include <vector>

#include "GameRig.h"
#include "battle/Enemy.h"
#include "battle/StageDesc.h"
#include "platform/Scene.h"
#include "platform/UI.h"
#include "ui/ObjectPoolManager.h"

class ResultTest : public GameRig {
 protected:
  // A veteran at `stage` who has seen every first-time hint, with a squad of the first four
  // elements.
  static MyInfo Player(int stage, const std::vector<Seat>& seats = {}) {
    MyInfo m = Veteran(stage, seats);
    m.firstTutorial.fill(1);
    m.selectCats = {0, 4, 8, 12};
    return m;
  }

  // The stage loop waits while a tutorial step runs; parking it there lets a test run the
  // result rules by hand on a quiet board.
  void HoldStageLoop() { gm().isTutorial = true; }

  Enemy* Boss() { return gm().enemies.at(20); }
  // The boss of that element, standing still where it appeared (its skills still run).
  Enemy* SpawnBoss(int type, long hp = 1000000000) {
    Enemy* boss = Boss();
    gm().enemyType = type;
    boss->maxHp = ww::BigInteger(hp);
    gm().aliveEnemies.push_back(boss);
    boss->gameObject->SetActive(true);
    boss->moveflag = false;
    return boss;
  }
  int ActiveNormals() {
    int n = 0;
    for (int i = 0; i < 20; ++i) n += gm().enemies[size_t(i)]->gameObject->activeSelf();
    return n;
  }

  // A cat of that card and grade seated on the i-th open field slot.
  Cat* PlaceCat(size_t fieldIndex, int card, int grade) {
    CatSlot* slot = gm().fieldSlots.at(fieldIndex);
    EXPECT_TRUE(slot->gameObject->activeSelf()) << "field slot " << fieldIndex << " is closed";
    ww::GameObject* o = ObjectPoolManager::Instance->AddObj(std::to_string(card));
    Cat* cat = o ? o->GetComponent<Cat>() : nullptr;
    if (!cat) {
      ADD_FAILURE() << "no cat " << card;
      return nullptr;
    }
    cat->SetGrade(grade);
    gm().SetStandardDamage(cat);
    gm().CatSetSlot(cat, slot, false);
    return cat;
  }

  std::vector<Cat*> FieldCats() {
    std::vector<Cat*> out;
    for (CatSlot* s : gm().fieldSlots)
      if (s && s->cat) out.push_back(s->cat);
    return out;
  }

  ww::GameObject* Find(const std::string& name) { return scene().FindAny(name); }
  bool Shown(const std::string& name) {
    ww::GameObject* o = Find(name);
    return o && o->activeInHierarchy();
  }
  void Press(const std::string& name) {
    ww::GameObject* o = Find(name);
    ASSERT_NE(o, nullptr) << name;
    auto* b = o->GetComponent<ww::Button>();
    ASSERT_NE(b, nullptr) << name;
    ASSERT_TRUE(b->Press()) << name;
  }
  std::string StripText(int entry) { return gm().stageDescs.at(size_t(entry))->text->text; }
  bool StripTextShown(int entry) { return gm().stageDescs.at(size_t(entry))->text->gameObject->activeSelf(); }
};
