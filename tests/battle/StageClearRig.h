#pragma once
// The whole game scene for the boss and stage-result rules: a player saved at a chosen
// stage with every first-time hint already seen, so no panel opens over the board unless
// a test asks for it, and cats seated through the save file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "battle/Enemy.h"
#include "battle/StageDesc.h"
#include "cats/Cat.h"
#include "cats/CatSlot.h"
#include "core/SaveFile.h"
#include "platform/App.h"
#include "platform/RecordingAudio.h"
#include "platform/Scene.h"
#include "platform/Storage.h"
#include "platform/UI.h"
#include "ui/ObjectPoolManager.h"

class ResultTest : public GameFixture {
 protected:
  struct Seat {
    int slot;
    int cat;
    int grade;
  };

  static MyInfo Player(int stage, const std::vector<Seat>& seats = {}) {
    MyInfo m;
    m.stage = stage;
    m.maxStage = stage;
    m.tutorial = 3;
    m.firstTutorial.fill(1);
    m.selectCats = {0, 4, 8, 12};
    m.fieldSlotCnt = 3;
    m.Version = ww::App::Get().version;
    // Back from a short break: no absence bonus panel freezes the board.
    m.logOutTimes = {2026, 12, 23, 11, 59, 0};
    m.freeboxTime = {2026, 12, 23, 11, 59, 0};
    m.dayShopResetTime = {2026, 12, 23, 11, 59, 0};
    for (const Seat& s : seats) m.slotDatas[size_t(s.slot)] = {s.slot, 1, s.cat, s.grade};
    return m;
  }

  // A second start in one test begins again from an empty data directory.
  void StartWith(const MyInfo& m, uint64_t seed = 1) {
    if (runner) {
      runner.reset();
      std::filesystem::remove_all(DataDir());
      std::filesystem::create_directories(DataDir());
    }
    ASSERT_TRUE(Save(m, DataDir() + "/myinfo.txt"));
    StartGame({2026, 12, 23, 12, 0, 0}, seed);
    Frames(2);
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

  ww::RecordingAudio* Audio() { return dynamic_cast<ww::RecordingAudio*>(ww::App::Get().audio); }
  int Heard(const std::string& name) {
    int n = 0;
    if (auto* a = Audio())
      for (const auto& h : a->HeardEffects()) n += h.name == name;
    return n;
  }
  MyInfo Saved() {
    std::string text;
    MyInfo m;
    EXPECT_TRUE(ww::ReadFile(DataDir() + "/myinfo.txt", text));
    EXPECT_TRUE(DecodeSave(text, m));
    return m;
  }
};
