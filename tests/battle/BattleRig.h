#pragma once
// The whole game scene for the enemies, the stage loop and the maps: the result rules'
// player-at-a-stage rig, plus enemies put on the path by hand and the floating texts they
// leave.
#include <algorithm>
#include <string>
#include <vector>

#include "StageClearRig.h"
#include "battle/MapLayout.h"
#include "ui/FadeText.h"

// How far a point lies from a road of waypoints, in world units.
inline float DistanceToPath(ww::Vec3 p, const std::vector<ww::Vec3>& path) {
  float best = 1e9f;
  for (size_t i = 0; i + 1 < path.size(); ++i) {
    ww::Vec3 a = path[i], d = path[i + 1] - a;
    float len2 = d.x * d.x + d.y * d.y;
    float t = len2 > 0 ? std::clamp(((p.x - a.x) * d.x + (p.y - a.y) * d.y) / len2, 0.f, 1.f) : 0;
    best = std::min(best, ww::Distance2D(p, a + d * t));
  }
  return best;
}

class BattleTest : public ResultTest {
 protected:
  // A player at `stage` whose stage loop is parked (it waits for a lesson that never
  // comes), so the enemies are the test's to move.
  void QuietAt(int stage, const std::vector<Seat>& seats = {}) {
    StartWith(Player(stage, seats));
    HoldStageLoop();
    Frames(1);
  }

  // Enemy `index` of the fixed list, walking from the path's start as a stage would put it.
  Enemy* Spawn(int index, int type, long hp) {
    Enemy* e = gm().enemies.at(size_t(index));
    gm().enemyType = type;
    e->maxHp = ww::BigInteger(hp);
    gm().aliveEnemies.push_back(e);
    e->gameObject->SetActive(true);
    return e;
  }
  // The same, standing still at a point.
  Enemy* SpawnAt(int index, int type, long hp, ww::Vec3 at) {
    Enemy* e = Spawn(index, type, hp);
    e->gameObject->SetPosition(at);
    e->moveflag = false;
    return e;
  }

  struct Floating {
    std::string text;
    ww::Color color;
    float scale;
  };
  // The damage numbers on screen, oldest first.
  std::vector<Floating> FadeTexts() {
    std::vector<Floating> out;
    if (ww::Pool* pool = scene().pools.GetPool("FadeText"))
      for (ww::GameObject* o : pool->items)
        if (o->activeSelf())
          if (auto* f = o->GetComponent<FadeText>())
            out.push_back({f->text->text, f->text->color, o->transform.localScale().x});
    return out;
  }
  ww::Color KindColor(int kind) { return gm().config.fadeTextColors.at(size_t(kind)); }

  float Now() { return float(scene().time.time); }
};
