/*
 * Keeps one notice object per scene, built hidden on first use and found again by its canvas and
 * object names, so Find and Build must agree on both. Each message runs the same course through
 * Say: set the words, drift in, wait, fade out, hide. A new message cuts that course short and
 * starts it afresh.
 */
#include "ui/Notice.h"

#include "core/TextManager.h"
#include "platform/Scene.h"
#include "ui/LineBreak.h"
#include "ui/PanelLayout.h"

namespace {

constexpr const char* kCanvasName = "NoticeCanvas";
constexpr ww::Vec2 kAt{ww::kCanvasWidth / 2, 1590};  // below the dialogs, above the make button
constexpr ww::Vec2 kPill{920, 150};
constexpr float kRise = 40;  // canvas units the notice drifts up while it comes in
constexpr float kComeIn = 0.2f;
constexpr int kNoVideoWords = 31;  // "other"

}  // namespace

Notice* Notice::Find(ww::Scene& scene) {
  ww::GameObject* canvas = scene.FindAny(kCanvasName);
  ww::GameObject* o = canvas ? canvas->FindChild("notice") : nullptr;
  return o ? o->GetComponent<Notice>() : nullptr;
}

Notice* Notice::Build(ww::Scene& scene) {
  ww::GameObject* canvas = panelui::Canvas(scene, kCanvasName, kCanvasSorting);
  auto* o = scene.CreateObject("notice", canvas);
  o->transform.SetLocalPosition({kAt.x, kAt.y, 0});
  auto* group = o->AddComponent<ww::CanvasGroup>();
  group->blocksRaycasts = false;  // a message never takes the tap meant for the board
  // A corner radius of half the height, 75 here, rounds the ends into half circles.
  panelui::Plate(scene, "pill", o, {0.16f, 0.09f, 0.06f, 0.86f}, {0, 0}, kPill, kPill.y / 2);
  auto* notice = o->AddComponent<Notice>();
  notice->group = group;
  notice->text = panelui::Label(scene, "text", o, {0, -3}, {kPill.x - 90, kPill.y - 24}, 46);
  o->SetActive(false);
  return notice;
}

void Notice::Show(ww::Scene& scene, const std::string& words) {
  if (words.empty()) return;
  Notice* n = Find(scene);
  if (!n) n = Build(scene);
  n->Say(words);
}

std::string Notice::Showing(ww::Scene& scene) {
  Notice* n = Find(scene);
  // words_ outlives the fade, so it is the object's active state that tells whether a notice is
  // up.
  return n && n->gameObject->activeInHierarchy() ? n->words_ : std::string();
}

void Notice::Say(const std::string& words) {
  words_ = words;
  panelui::SayWrapped(text, words);
  gameObject->SetActive(true);
  auto& tw = scene().tweens;
  // The earlier message's tweens and its waiting fade-out go before new ones start; otherwise the
  // old timer would hide the new words too soon.
  tw.Kill(gameObject);
  tw.CancelDelayed(this);
  if (group) group->alpha = 0;
  gameObject->transform.SetLocalPosition({kAt.x, kAt.y + kRise, 0});
  tw.MoveLocal(gameObject, {kAt.x, kAt.y, 0}, kComeIn).SetEase(ww::Ease::OutBack).SetRealTime();
  ww::CanvasGroup* g = group;
  tw.Value(gameObject, 0, 1, kComeIn, [g](float a) {
      if (g) g->alpha = a;
    }).SetRealTime();
  // The wait counts from the start of the entrance: 0.2 + 1.8 = 2 seconds until the fade begins,
  // and 0.35 more until the object is hidden.
  tw.DelayedCall(
      this, kComeIn + kShowTime,
      [this, g] {
        scene()
            .tweens
            .Value(gameObject, 1, 0, kFadeTime,
                   [g](float a) {
                     if (g) g->alpha = a;
                   })
            .SetRealTime()
            .OnComplete([this] { gameObject->SetActive(false); });
      },
      /*realTime=*/true);
}

void Notice::OnDisable() {
  scene().tweens.CancelDelayed(this);
  scene().tweens.Kill(gameObject);
}

void ShowNoVideoNotice(ww::Scene& scene) {
  if (TextManager::Instance) Notice::Show(scene, TextManager::Instance->GetOther(kNoVideoWords));
}
