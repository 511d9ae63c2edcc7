#pragma once
// A small hand-made scene for the cats' rules: the pools, a recording sound device, the
// cats' own scene part (templates, kinds, effects) and a controller that is never started,
// so no stage runs. Enemies stand where they are put (no path) unless a test moves them.
#include <gtest/gtest.h>

#include <string>

#include "battle/Enemy.h"
#include "cats/Bullet.h"
#include "cats/Cat.h"
#include "core/GameManager.h"
#include "core/SceneParts.h"
#include "platform/App.h"
#include "platform/Physics.h"
#include "platform/RecordingAudio.h"
#include "platform/Scene.h"
#include "ui/AudioManager.h"
#include "ui/ObjectPoolManager.h"
#include "ui/UiPrefabs.h"

class CatTestRig {
 public:
  static constexpr float kFrame = 1.f / 60;

  ww::RecordingAudio audio;  // outlives the scene, whose sound player hangs on to it
  ww::Scene scene;
  GameManager* gm = nullptr;
  ObjectPoolManager* pools = nullptr;

  explicit CatTestRig(uint64_t seed = 7) {
    prevAudio_ = ww::App::Get().audio;
    ww::App::Get().audio = &audio;
    scene.random.Seed(seed);
    pools = scene.CreateObject("ObjectPoolManager")->AddComponent<ObjectPoolManager>();
    scene.CreateObject("AudioManager")->AddComponent<AudioManager>();
    auto* g = scene.CreateObject("GameManager");
    g->SetActive(false);
    gm = g->AddComponent<GameManager>();
    GameManager::Instance = gm;
    RegisterUiPrefabs(gm->config);
    BuildCatObjects(scene, *gm);
    gm->SetAllCatStats();
  }
  ~CatTestRig() {
    if (GameManager::Instance == gm) GameManager::Instance = nullptr;
    ww::App::Get().audio = prevAudio_;
  }

  // A cat of kind `id` from its pool, with its card's stats at `grade`, at `pos`.
  Cat* MakeCat(int id, ww::Vec3 pos = {}, int grade = 1) {
    ww::GameObject* o = pools->AddObj(std::to_string(id));
    EXPECT_NE(o, nullptr);
    Cat* cat = o->GetComponent<Cat>();
    cat->SetGrade(grade);
    gm->SetStandardDamage(cat);
    o->SetPosition(pos);
    return cat;
  }
  // The same, in field look with its attack timer running.
  Cat* FieldCat(int id, ww::Vec3 pos = {}, int grade = 1) {
    Cat* cat = MakeCat(id, pos, grade);
    cat->SetFieldSlot();
    return cat;
  }

  Enemy* AddEnemy(ww::Vec3 pos, int hp = 1000000, int type = 0, int id = 0) {
    auto* o = scene.CreateObject("enemy");
    o->SetActive(false);
    o->tag = "Enemy";
    o->transform.SetLocalPosition(pos);
    auto* col = o->AddComponent<ww::CircleCollider>();
    col->radius = 0.35f;
    auto* e = o->AddComponent<Enemy>();
    e->id = id;
    e->maxHp = ww::BigInteger(hp);
    gm->enemyType = type;
    o->SetActive(true);
    return e;
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) scene.Step(kFrame);
  }
  void Seconds(float s) { Frames(int(s * 60 + 0.5f)); }

  int Heard(const std::string& name) const {
    int n = 0;
    for (const auto& h : audio.HeardEffects()) n += h.name == name;
    return n;
  }
  // Active objects of a pool, e.g. the effects on the map.
  std::vector<ww::GameObject*> ActiveIn(const std::string& pool) {
    std::vector<ww::GameObject*> out;
    if (ww::Pool* p = scene.pools.GetPool(pool))
      for (auto* o : p->items)
        if (o->activeSelf()) out.push_back(o);
    return out;
  }
  static int Hp(const Enemy* e) { return int(e->curHp.ToDouble()); }

 private:
  ww::AudioBackend* prevAudio_ = nullptr;
};
