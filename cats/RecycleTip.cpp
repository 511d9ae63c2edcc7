#include "cats/RecycleTip.h"

#include "cats/LessonCaption.h"
#include "core/GameManager.h"
#include "platform/App.h"
#include "platform/Scene.h"
#include "platform/Storage.h"
#include "ui/PanelLayout.h"

namespace {
constexpr int kTextIndex = 5;  // of the "lesson" texts
}  // namespace

void RecycleTip::Update() {
  if (done_) return;
  ww::SettingsStore* settings = ww::App::Get().settings;
  if (!remembered_ && settings && settings->GetInt(kSeenKey, 0) != 0) {
    done_ = true;
    if (plate) plate->SetActive(false);
    return;
  }
  GameManager* gm = GameManager::Instance;
  // A lesson's own words come first; the bin waits for its turn.
  const bool binOut =
      gm && gm->recycle && gm->recycle->activeInHierarchy() && !gm->isStop && CurrentLesson(*gm) == LessonStep::None;
  if (plate) plate->SetActive(binOut);
  if (!binOut) {
    done_ = remembered_;  // the time it was read ends when the bin goes
    return;
  }
  ShowLessonLine(text, kTextIndex);
  if (remembered_) return;
  // A glimpse during a quick drag is not a reading; the tip comes back until it has been
  // up long enough, and then never again on this device.
  shownFor_ += scene().time.unscaledDeltaTime;
  if (shownFor_ < kReadTime) return;
  remembered_ = true;
  if (settings) {
    settings->SetInt(kSeenKey, 1);
    settings->Flush();
  }
}

RecycleTip* BuildRecycleTip(ww::Scene& s, int sortingOrder) {
  ww::GameObject* canvas = panelui::Canvas(s, "RecycleTip", sortingOrder);
  auto* tip = canvas->AddComponent<RecycleTip>();
  tip->plate = BuildCaptionPlate(s, canvas, &tip->text);
  return tip;
}
