/*
 * Works out which first-run lesson the board is in and shows its line of words. Each frame
 * LessonCaption::Update asks CurrentLesson, which stores nothing and reads the stage, the tutorial
 * count and the manager's flags, then turns the step into a text index for ShowLessonLine. The
 * builders create the plate hidden, and the object names they use are the ones Showing searches
 * for.
 */
#include "cats/LessonCaption.h"

#include "cats/Cat.h"
#include "cats/CatSlot.h"
#include "core/GameManager.h"
#include "core/TextManager.h"
#include "platform/Scene.h"
#include "ui/PanelLayout.h"

namespace {

// Over the make grid's bottom row, which is still shut on a new game, with its tail on the
// make button.
constexpr ww::Vec2 kPlatePos{540, 1620};
constexpr ww::Vec2 kPlateSize{940, 147};
constexpr float kTextWidth = 840;
constexpr float kTextY = -12, kTextYOverGauge = -32;  // the plate's middle, and above the gauge

// A cat on the field does not count: the merged cat must still be in a make slot, at grade 2 or
// more, for the lesson to move on to Field.
bool MergedCatWaits(const GameManager& gm) {
  for (const Cat* c : gm.makeCats)
    if (c && c->catSlot && !c->catSlot->isField && c->grade >= 2) return true;
  return false;
}

}  // namespace

LessonStep CurrentLesson(const GameManager& gm) {
  const MyInfo& info = gm.myInfo;
  if (info.rebirthCnt != 0) return LessonStep::None;
  const bool onButton = gm.makeBtnMask && gm.makeBtnMask->activeSelf();
  if (info.stage == 1 && info.tutorial == 0) {
    // Before the stage starts and while the first charge fills there is nothing to press
    // yet; the words say what is coming.
    if (gm.isTutorialMake) return LessonStep::Field;
    // The finger tells the two steps apart: until it is out, the player is asked to wait for the
    // charge.
    const bool fingerOut = gm.finger && gm.finger->activeSelf();
    return fingerOut ? LessonStep::Make : LessonStep::Charge;
  }
  if (!gm.isTutorial) return LessonStep::None;
  if (info.stage == 2 && info.tutorial == 1) {
    // Stage 2 runs Make, Merge, Field: isTutorialMake moves it past Make, and a merged cat waiting
    // in a make slot moves it past Merge.
    if (!gm.isTutorialMake) return LessonStep::Make;
    return MergedCatWaits(gm) ? LessonStep::Field : LessonStep::Merge;
  }
  if (info.stage == 3 && info.tutorial == 2) return onButton ? LessonStep::Make : LessonStep::Swap;
  return LessonStep::None;
}

int LessonCaption::TextIndex(LessonStep step) {
  switch (step) {
    case LessonStep::Charge: return 0;
    case LessonStep::Make: return 1;
    case LessonStep::Field: return 2;
    case LessonStep::Merge: return 3;
    case LessonStep::Swap: return 4;
    case LessonStep::None: break;
  }
  // Reached for None, which has no words; Update returns on that step before it asks for a line.
  return -1;
}

std::string LessonCaption::Showing(ww::Scene& s) {
  for (const char* canvas : {"LessonCaption", "RecycleTip"}) {
    ww::GameObject* root = s.FindAny(canvas);
    ww::GameObject* plate = root ? root->FindChild("plate") : nullptr;
    // A hidden plate is passed over, so the second canvas is read when the first shows nothing.
    if (!plate || !plate->activeInHierarchy()) continue;
    if (ww::GameObject* line = plate->FindChild("text"))
      if (auto* t = line->GetComponent<ww::Text>()) return t->text;
  }
  return {};
}

void LessonCaption::Update() {
  GameManager* gm = GameManager::Instance;
  const LessonStep step = gm ? CurrentLesson(*gm) : LessonStep::None;
  // The plate is switched, not the canvas that holds this behaviour, so Update keeps running and
  // can bring the plate back.
  if (plate) plate->SetActive(step != LessonStep::None);
  if (step == LessonStep::None) return;
  ShowLessonLine(text, TextIndex(step));
  const bool charging = step == LessonStep::Charge;
  if (text) text->gameObject->transform.SetLocalPositionY(charging ? kTextYOverGauge : kTextY);
  if (gauge) gauge->SetActive(charging);
  // Copies the fill that MakeCntCheck sets on tearImage, so the gauge needs no timer of its own.
  if (charging && gaugeFill && gm->tearImage) gaugeFill->fillAmount = gm->tearImage->fillAmount;
}

void ShowLessonLine(ww::Text* label, int index) {
  TextManager* words = TextManager::Instance;
  if (!words || !label) return;
  std::string line = words->Get("lesson", index);
  // Update calls this every frame, so the label is written only when something differs; a changed
  // font counts even if the words match.
  if (label->text != line || label->font != words->m_font) words->SetString(label, line);
}

ww::GameObject* BuildCaptionPlate(ww::Scene& s, ww::GameObject* canvas, ww::Text** text) {
  ww::GameObject* plate =
      panelui::Picture(s, "plate", canvas, "sprites/caption_plate.svg", kPlatePos, kPlateSize)->gameObject;
  *text = panelui::InkLabel(s, "text", plate, {0, kTextY}, {kTextWidth, 64}, 46);
  plate->SetActive(false);
  return plate;
}

LessonCaption* BuildLessonCaption(ww::Scene& s, int sortingOrder) {
  ww::GameObject* canvas = panelui::Canvas(s, "LessonCaption", sortingOrder);
  auto* caption = canvas->AddComponent<LessonCaption>();
  caption->plate = BuildCaptionPlate(s, canvas, &caption->text);
  // The gauge sits under the words while the first charge fills, and fills with it.
  caption->gauge =
      panelui::Picture(s, "gauge", caption->plate, "sprites/gauge_back.svg", {0, 22}, {560, 30})->gameObject;
  caption->gaugeFill = panelui::Picture(s, "fill", caption->gauge, "sprites/gauge_fill.svg", {0, 0}, {548, 20});
  caption->gaugeFill->fillMethod = ww::FillMethod::Horizontal;
  caption->gaugeFill->fillAmount = 0;
  caption->gauge->SetActive(false);
  return caption;
}
