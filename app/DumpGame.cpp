// The live game state the driver's dump shows under "game".
#include <algorithm>

#include "app/DumpSections.h"
#include "battle/Enemy.h"
#include "battle/StageDesc.h"
#include "cats/Cat.h"
#include "cats/CatSlot.h"
#include "cats/LessonCaption.h"
#include "core/GameManager.h"
#include "platform/App.h"
#include "platform/LocalStore.h"
#include "ui/Notice.h"
#include "ui/Panel.h"
#include "ui/Screen.h"

namespace {

// A label the scene has not set reads as empty text.
std::string LabelText(const ww::Text* t) { return t ? t->text : std::string(); }

ww::Json GameState(ww::Scene& scene) {
  GameManager* gm = GameManager::Instance;
  // Where no game manager exists, as may be on the title scene, "game" is null and not an object
  // with empty lists.
  if (!gm) return nullptr;
  ww::Json g = ww::Json::object();
  g["stage"] = {{"isStop", gm->isStop},
                {"isFail", gm->isFail},
                {"isBossStage", gm->isBossStage},
                {"isTutorial", gm->isTutorial},
                {"isTutorialMake", gm->isTutorialMake},
                {"enemyType", gm->enemyType},
                {"enemyCnt", gm->enemyCnt},
                {"enemyHp", gm->enemyHp.ToString()},
                {"bossHp", gm->bossHp.ToString()}};

  ww::Json enemies = ww::Json::array();
  for (size_t i = 0; i < gm->enemies.size(); ++i) {
    Enemy* e = gm->enemies[i];
    // Empty places are skipped but index still counts them: a gap at 1 gives indexes 0 and 2.
    // Scripts should go by index and not by the position in this array.
    if (!e) continue;
    ww::Vec3 p = e->gameObject->position();
    enemies.push_back({{"index", i},
                       {"active", e->gameObject->activeSelf()},
                       {"id", e->id},
                       {"type", e->type},
                       {"curHp", e->curHp.ToString()},
                       {"maxHp", e->maxHp.ToString()},
                       {"position", {{"x", p.x}, {"y", p.y}}},
                       {"moveDistance", e->moveDistance},
                       {"moveSpeed", e->moveSpeed},
                       {"moveflag", e->moveflag}});
  }
  g["enemies"] = enemies;

  ww::Json cats = ww::Json::array();
  for (CatSlot* s : gm->allSlots) {
    // Only occupied slots appear here; slotID leads to the matching id in "slots" below, which
    // lists empty ones as well.
    if (!s || !s->cat) continue;
    Cat* c = s->cat;
    cats.push_back({{"slotID", s->id},
                    {"id", c->id},
                    {"grade", c->grade},
                    {"damage", c->damage.ToString()},
                    {"place", s->isField ? "field" : "make"},
                    {"isUnion", c->isUnion},
                    {"isLock", c->isLock}});
  }
  g["cats"] = cats;

  // Where each slot is on the screen, so a test can aim a finger at it.
  ww::Json slots = ww::Json::array();
  for (CatSlot* s : gm->allSlots) {
    if (!s) continue;
    // The same point DragCat presses, so x and y can be handed to the touch command unchanged.
    ww::Vec2 at = s->CanvasPosition();
    slots.push_back({{"id", s->id}, {"x", at.x}, {"y", at.y}});
  }
  g["slots"] = slots;

  ww::Json strip = ww::Json::array();
  for (StageDesc* d : gm->stageDescs)
    if (d) strip.push_back({{"stage", d->stage}, {"id", d->id}});
  g["strip"] = strip;

  g["gauge"] = {{"fill", gm->chapterRewardImage ? gm->chapterRewardImage->fillAmount : 0.f},
                {"rewardText", LabelText(gm->rewardText)}};

  // The timed boosts by id: cash, tower, merge.
  ww::Json boosts = ww::Json::array();
  // The place in this array is the boost's id and also the index into boostTimes, so the order
  // must match: speedBoost sits at 1, the tower's boost.
  const bool on[3] = {gm->cashBoost, gm->speedBoost, gm->autoMerge};
  for (int id = 0; id < 3; ++id)
    boosts.push_back({{"id", id}, {"seconds", gm->myInfo.boostTimes[size_t(id)]}, {"on", on[id]}});
  g["boosts"] = boosts;

  // The dialogs in the order they were opened, then the other shown screens.
  ww::Json panels = ww::Json::array();
  for (Panel* p : gm->panels)
    if (p) panels.push_back(p->DumpState());
  for (Screen* s : gm->screens) {
    // A dialog can be in both lists; this test keeps it from being dumped twice, and it holds its
    // place in the opening order.
    bool stacked = std::find(gm->panels.begin(), gm->panels.end(), s) != gm->panels.end();
    if (s && s->IsShown() && !stacked) panels.push_back(s->DumpState());
  }
  // The store's card lies over everything while a purchase waits for an answer.
  if (auto* store = dynamic_cast<ww::LocalStore*>(ww::App::Get().store); store && store->card())
    panels.push_back({{"name", "StoreCard"}, {"productId", store->card()->productId()}});
  // The order has meaning: opened dialogs first, other shown screens next, the store's card last.
  g["panels"] = panels;

  // The label may still hold words while its object is hidden, so the banner reads as empty text
  // unless it is active in the scene.
  bool bannerShown = gm->bigText && gm->bigText->gameObject->activeInHierarchy();
  g["labels"] = {{"stars", LabelText(gm->cashText)},
                 {"diamonds", LabelText(gm->diaText)},
                 {"makeCount", LabelText(gm->makeCntText)},
                 {"makeGrade", LabelText(gm->makeGradeText)},
                 {"banner", bannerShown ? LabelText(gm->bigText) : std::string()},
                 {"notice", Notice::Showing(scene)},
                 {"lesson", LessonCaption::Showing(scene)}};
  return g;
}

}  // namespace

void RegisterGameDump() {
  // The list of sections outlives a GameRunner, whose Init calls this. Without the check, a second
  // runner in the same process would add the section again and the state would be built twice for
  // one key.
  for (auto& s : DumpSections())
    if (s.name == "game") return;
  DumpSections().push_back({"game", GameState});
}
