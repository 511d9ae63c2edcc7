#include <algorithm>
#include <memory>

#include "core/Cards.h"
#include "core/GameManager.h"
#include "core/Numbers.h"
#include "core/TextManager.h"
#include "economy/CatPanel.h"
#include "economy/ItemPanel.h"
#include "economy/MenuMarks.h"
#include "economy/PendingCredit.h"
#include "platform/App.h"
#include "platform/Controls.h"
#include "platform/Scene.h"
#include "platform/Storage.h"
#include "ui/AudioManager.h"
#include "ui/SettingPanel.h"

namespace {

void Show(ww::Text* label, const std::string& s) {
  if (!label) return;
  if (TextManager::Instance)
    TextManager::Instance->SetString(label, s);
  else
    label->text = s;
}

void Play(const char* sound) {
  if (AudioManager::Instance) AudioManager::Instance->PlaySound(sound, 1);
}

PendingCredit* CreditOf(ww::GameObject* o) {
  auto* c = o->GetComponent<PendingCredit>();
  return c ? c : o->AddComponent<PendingCredit>();
}

// Flights start and end on the screen canvas; a world object is seen through the camera.
ww::Vec3 CanvasPoint(ww::GameObject* o, ww::Camera* camera) {
  if (!o) return {ww::kCanvasWidth / 2, ww::kCanvasHeight / 2, 0};
  for (ww::GameObject* p = o; p; p = p->parent())
    if (p->GetComponent<ww::Canvas>()) return o->position();
  if (camera) {
    ww::Vec2 c = camera->WorldToCanvas(o->position());
    return {c.x, c.y, 0};
  }
  return o->position();
}

}  // namespace

void GameManager::SetText() {
  Show(cashText, std::to_string(myInfo.tear));
  Show(diaText, std::to_string(myInfo.diamond));
  Show(makeCntText, std::to_string(myInfo.makeCurCnt) + "/" + std::to_string(myInfo.makeMaxCnt));
  Show(makeGradeText, std::to_string(myInfo.makeGrade));
}

void GameManager::ChangeMoney(int id, int value, ww::Text* text) {
  if (id == 0)
    myInfo.tear += value;
  else
    myInfo.diamond += value;
  if (!text) return;
  // A new amount takes over from a count still running on the same label.
  auto it = std::find_if(countRoutines.begin(), countRoutines.end(), [text](auto& e) { return e.first == text; });
  if (it != countRoutines.end()) {
    StopRoutine(it->second);
    countRoutines.erase(it);
  }
  countRoutines.emplace_back(text, StartRoutine(Count(float(id == 0 ? myInfo.tear : myInfo.diamond), text)));
}

ww::Routine GameManager::Count(float target, ww::Text* label) {
  float value = 0;
  try {
    value = std::stof(label->text);
  } catch (...) { value = 0; }
  // Half a second to count up whatever the gap; a spend shows at once.
  float speed = (target - value) * 2;
  while (value < target) {
    value += speed * scene().time.deltaTime;
    Show(label, std::to_string(int(std::min(value, target))));
    co_await ww::NextFrame{};
  }
  Show(label, std::to_string(int(target)));
}

void GameManager::TearTextProc(int _tear) {
  ww::Text* text = nullptr;
  for (ww::Text* t : plusCashTexts)
    if (t && !t->gameObject->activeSelf()) {
      text = t;
      break;
    }
  if (!text) {
    // Every label is in the air: the stars are still earned, only without their label.
    myInfo.tear += _tear;
    SetText();
    return;
  }
  auto& tweens = scene().tweens;
  ww::GameObject* o = text->gameObject;
  tearInFlight += _tear;
  Show(text, "+" + AddNumberSymbol(_tear, numberSymbol));
  o->SetActive(true);
  tweens.MoveBy(o, {0, -50, 0}, 0.15f).SetEase(config.plusCashEase).OnComplete([this, o, _tear] {
    auto& tw = scene().tweens;
    ww::GameObject* cash = cashText ? cashText->gameObject : nullptr;
    if (cash) tw.Scale(cash, {1.5f, 1.5f, 1}, 0.1f).SetEase(config.CashEase);
    // The credit hangs on the label's own timer, which nothing else cancels.
    tw.DelayedCall(o, 0.1f, [this, o, cash, _tear] {
      tearInFlight -= _tear;
      myInfo.tear += _tear;
      SetText();
      if (cash) scene().tweens.Scale(cash, {1, 1, 1}, 0.1f).SetEase(config.CashEase);
      o->transform.SetLocalPositionY(o->transform.localPosition().y + 50);
      o->SetActive(false);
    });
  });
}

void GameManager::FlyProc(int value, int id, ww::GameObject* startPos, int miny, int maxy) {
  auto& tweens = scene().tweens;
  ww::GameObject* target = cashPos;
  if (id == 1 || id == 2) {
    myInfo.diamond += value;
    Play("ShopValue");
    if (shopValueIcon && moneySprites.size() > 1) shopValueIcon->sprite = moneySprites[1];
    target = opalImage;
  } else if (id != 0) {
    // Entry 2 is the second diamond icon; the points have their own.
    if (shopValueIcon && moneySprites.size() > 3) shopValueIcon->sprite = moneySprites[3];
    target = catPanel && catPanel->levelupPointPos ? catPanel->levelupPointPos : opalImage;
  }

  bool firstBusy =
      std::any_of(flyObjs.begin(), flyObjs.end(), [](ww::Image* i) { return i && i->gameObject->activeSelf(); });
  std::vector<ww::Image*>& group = firstBusy ? flyObjs2 : flyObjs;
  std::vector<ww::Image*> icons;
  for (ww::Image* i : group)
    if (i) icons.push_back(i);

  // Stars and points belong to the player from here on, though the record gets them only
  // when they land (diamonds went in above).
  if (id == 0) tearInFlight += value;
  if (id == 3) pointsInFlight += value;
  auto land = [this, id, value] {
    if (id != 3) return;
    pointsInFlight -= value;
    CreditPoints(value);
  };

  // What happens once every icon has arrived.
  auto arrived = [this, value, id, target, land] {
    if (id == 0) {
      tearInFlight -= value;  // the plus text takes them over
      TearTextProc(value);
      return;
    }
    if (!shopValueText) {
      land();
      SetText();
      return;
    }
    auto& tw = scene().tweens;
    ww::GameObject* plus = shopValueText->gameObject;
    CreditOf(plus)->Pay();  // a plus text still rising pays before it is reused
    tw.Kill(plus);
    ww::Vec3 home = CanvasPoint(target, camera);
    plus->SetPosition(home + ww::Vec3{200, 100, 0});
    Show(shopValueText, "+" + AddNumberSymbol(value, numberSymbol));
    plus->SetActive(true);
    if (target) {
      tw.DelayedCall(plus, 0.3f, [this, target] {
        target->transform.SetLocalScale({1.3f, 1.3f, 1});
        scene().tweens.Scale(target, {1, 1, 1}, 0.2f);
      });
    }
    CreditOf(plus)->credit = [this, plus, home, land] {
      plus->SetActive(false);
      plus->SetPosition(home);
      land();
      SetText();
    };
    tw.MoveBy(plus, {0, -50, 0}, 0.5f).SetRelative().SetEase(config.plusCashEase).OnComplete([plus] {
      CreditOf(plus)->Pay();
    });
  };
  if (icons.empty()) {
    arrived();
    return;
  }

  auto left = std::make_shared<int>(int(icons.size()));
  auto done = std::make_shared<std::function<void()>>(arrived);
  ww::Vec3 from = CanvasPoint(startPos, camera);
  for (ww::Image* icon : icons) {
    ww::GameObject* o = icon->gameObject;
    // An icon still flying for an earlier reward counts as arrived for that reward.
    CreditOf(o)->Pay();
    tweens.Kill(o);
    CreditOf(o)->credit = [left, done] {
      if (--*left == 0) (*done)();
    };
    if (size_t(id) < moneySprites.size()) icon->sprite = moneySprites[id];
    o->SetPosition(from);
    o->transform.SetLocalRotation(0);
    o->SetActive(true);
    float spin = float(scene().random.Range(-400, 400));
    tweens.Rotate(o, spin, 1.5f).SetRelative().SetEase(config.flyEase);
    // The canvas runs y down, so a spread below the source is a positive offset here.
    ww::Vec3 burst{float(scene().random.Range(-300, 300)), -float(scene().random.Range(miny, maxy)), 0};
    float travel = scene().random.Range(0.4f, 1.3f);
    tweens.MoveBy(o, burst, 0.4f).SetEase(config.flyEase).OnComplete([this, o, target, travel] {
      scene().tweens.Move(o, CanvasPoint(target, camera), travel).SetEase(config.flyEase2).OnComplete([o] {
        o->SetActive(false);
        CreditOf(o)->Pay();
      });
    });
  }
}

void GameManager::CreditPoints(int value) {
  if (CardData* points = GetCardData(itemcard::kMakeGrade)) points->curCnt += value;
  if (catPanel && catPanel->IsShown()) catPanel->SetText();
  // Points are earned by a level that was saved already; they must not wait for the next save.
  SaveMyInfo();
}

void GameManager::FadeInOutAnimation(ww::Image* image) {
  if (!image) return;
  image->color.a = 1;
  scene().tweens.Kill(image->gameObject);
  scene().tweens.Fade(image->gameObject, 0, 1).SetLoops(-1, ww::LoopType::Yoyo);
}

MenuMarks ComputeMenuMarks(const MyInfo& info, const ww::DateTime& now, const ww::DateTime& freeBoxTime,
                           const ww::DateTime& dayShopResetTime) {
  MenuMarks m;
  m.catNew = std::any_of(info.newCnt.begin(), info.newCnt.end(), [](int n) { return n > 0; });
  for (const CardData& c : info.cardDatas) {
    bool up = c.level < c.maxLevel && c.curCnt >= c.maxCnt;
    if (IsItemCard(c.cardID))
      m.itemUp |= up;
    else if (IsCatCard(c.cardID))
      m.catUp |= up;
  }
  m.shopNew = (now - freeBoxTime).TotalSeconds() >= 30 || (now - dayShopResetTime).TotalSeconds() >= 30;
  return m;
}

ww::Routine GameManager::NewImageCor() {
  while (true) {
    MenuMarks m = ComputeMenuMarks(myInfo, currentTime, freeBoxTime, dayShopResetTime);
    if (catNewObj) catNewObj->SetActive(m.catNew && catPanel);
    if (catUpObj) catUpObj->SetActive(m.catUp && catPanel);
    if (itemUpObj) itemUpObj->SetActive(m.itemUp && itemPanel);
    if (shopNewObj) shopNewObj->SetActive(m.shopNew && shopPanel);
    co_await ww::WaitSeconds(2);
  }
}

namespace {

// The menu's screens open only once the first lessons are behind the player.
bool OpenMenuScreen(GameManager& gm, Screen* screen) {
  if (gm.IsBeginner() || !screen) return false;
  Play("Button");
  screen->gameObject->SetActive(true);
  return true;
}

}  // namespace

void GameManager::ItemBtnClick() { OpenMenuScreen(*this, itemPanel); }
void GameManager::CatBtnClick() { OpenMenuScreen(*this, catPanel); }

void GameManager::SettingBtnClick() {
  if (IsBeginner() || !settingPanel) return;
  // The list shows the stored choice; "follow the device" shows the language in use.
  if (settingPanel->dropdown) {
    int stored = ww::App::Get().settings ? ww::App::Get().settings->GetInt("language", -1) : -1;
    if (stored < 0 && TextManager::Instance) stored = int(TextManager::Instance->m_language);
    if (stored >= 0 && stored < kLanguageCount) settingPanel->dropdown->SetValueWithoutNotify(stored);
  }
  OpenMenuScreen(*this, settingPanel);
}

void GameManager::CheckItemList() {
  std::erase_if(itemList, [this](const std::string& s) {
    CardData* c = GetCardData(std::atoi(s.c_str()));
    return c && c->level >= c->maxLevel;
  });
}
