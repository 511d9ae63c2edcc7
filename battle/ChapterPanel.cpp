#include "battle/ChapterPanel.h"

#include <algorithm>
#include <array>

#include "core/GameManager.h"
#include "core/TextManager.h"
#include "platform/Controls.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "ui/AudioManager.h"

namespace {

// Content positions of the move to each chapter; later chapters all stop at the end.
constexpr std::array<float, 19> kContentX = {0,     0,     -500,  -1050, -1570, -2100, -2650, -3160, -3710, -4030,
                                             -4780, -5290, -5840, -6390, -6890, -7430, -7960, -8520, -9030};
constexpr float kContentXBeyond = -9350;
// The chapter being moved to stops here on screen; the one before it sits to its left.
constexpr float kArrivalX = 760;
constexpr float kFirstGap = 530;
constexpr float kMoveTime = 1;
constexpr float kSettleTime = 1;  // real seconds between the scroll and the new chapter

GameManager* Gm() { return GameManager::Instance; }

void SetLabel(ww::Text* label, const std::string& text) {
  if (!label) return;
  if (TextManager::Instance)
    TextManager::Instance->SetString(label, text);
  else
    label->text = text;
}

std::string Word(std::string_view section, int index) {
  return TextManager::Instance ? TextManager::Instance->Get(section, index) : std::string();
}

bool ReadInt(const ww::Json& o, const char* key, int& out) {
  auto it = o.find(key);
  if (it == o.end() || !it->is_number_integer()) return false;
  out = it->get<int>();
  return true;
}

}  // namespace

// ---------------------------------------------------------------- configuration

ChapterConfig ReadChapterConfig(const ww::Json& game) {
  ChapterConfig out;
  auto it = game.is_object() ? game.find("chapters") : game.end();
  if (!game.is_object() || it == game.end() || !it->is_object()) {
    ww::Log::Error("config: \"chapters\" is missing or not an object; the chapter screen is empty");
    return out;
  }
  const ww::Json& chapters = *it;
  if (auto e = chapters.find("moveEase"); e != chapters.end()) {
    bool ok = false;
    if (e->is_string()) out.moveEase = ww::EaseFromName(e->get<std::string>(), &ok);
    if (!ok) {
      ww::Log::Error("config: chapters.moveEase is not an ease name; using InOutQuad");
      out.moveEase = ww::Ease::InOutQuad;
    }
  }
  auto entries = chapters.find("entries");
  if (entries == chapters.end() || !entries->is_array()) {
    ww::Log::Error("config: chapters.entries is missing or not a list; the chapter screen is empty");
    return out;
  }
  for (size_t i = 0; i < entries->size(); ++i) {
    const ww::Json& e = (*entries)[i];
    ChapterRange r;
    if (!e.is_object() || !ReadInt(e, "chapter", r.chapter) || !ReadInt(e, "startStage", r.startStage) ||
        !ReadInt(e, "endStage", r.endStage) || r.endStage < r.startStage || r.chapter < 0) {
      ww::Log::Error("config: chapters.entries[" + std::to_string(i) +
                     "] needs chapter, startStage and endStage (end not before start); left out");
      continue;
    }
    out.entries.push_back(r);
  }
  return out;
}

// ---------------------------------------------------------------- one chapter

ChapterEntry::Progress ChapterEntry::ProgressAt(int stage, int startStage, int endStage) {
  Progress p;
  p.total = endStage - startStage + 1;
  int done = stage - startStage;
  if (done > 0 && stage < endStage) {
    p.count = done;
    p.fill = float(done) / float(p.total);
  } else if (done > 0) {
    p.count = p.total;
    p.fill = 1;
  }
  return p;
}

void ChapterEntry::OnEnable() {
  GameManager* gm = Gm();
  if (!gm) return;
  SetLabel(stageText, Word("other", 1) + std::to_string(startStage) + "~" + std::to_string(endStage));
  if (lockObj) lockObj->SetActive(gm->myInfo.chapter < chapter);
  Progress p = ProgressAt(gm->myInfo.stage, startStage, endStage);
  SetLabel(progressText, std::to_string(p.count) + "/" + std::to_string(p.total));
  if (progressBar) progressBar->fillAmount = p.fill;
}

void ChapterEntry::BtnClick() {
  GameManager* gm = Gm();
  if (!gm || gm->myInfo.chapter != chapter || !gm->chapterPanel) return;
  gm->chapterPanel->gameObject->SetActive(false);
}

// ---------------------------------------------------------------- the screen

float ChapterPanel::ContentX(int id) {
  if (id >= 0 && id < int(kContentX.size())) return kContentX[size_t(id)];
  return kContentXBeyond;
}

// Each chapter's node is placed where the move to it brings it to the same spot on
// screen; chapter 0 sits one gap before chapter 1.
float ChapterPanel::NodeX(int id) {
  if (id <= 0) return kArrivalX - ContentX(1) - kFirstGap;
  return kArrivalX - ContentX(id);
}

ChapterEntry* ChapterPanel::EntryOf(int chapter) const {
  for (ChapterEntry* e : chapters)
    if (e && e->chapter == chapter) return e;
  return nullptr;
}

void ChapterPanel::OnEnable() {
  GameManager* gm = Gm();
  if (!gm) return;
  SetLabel(titleText, Word("chapter", 0));
  for (size_t i = 0; i < nameTexts.size(); ++i)
    SetLabel(nameTexts[i], TextManager::Instance ? TextManager::Instance->GetChapterName(int(i)) : "");
  // Opened by the player, the road shows where the player is.
  if (content && !moving_) {
    float x = ContentX(gm->myInfo.chapter);
    if (scrollRect)
      x = std::clamp(x, std::min(scrollRect->minPosition.x, scrollRect->maxPosition.x),
                     std::max(scrollRect->minPosition.x, scrollRect->maxPosition.x));
    content->transform.SetLocalPositionX(x);
    if (scrollRect) scrollRect->StopMovement();
  }
  Update();
}

void ChapterPanel::Update() {
  Screen::Update();
  GameManager* gm = Gm();
  if (!gm) return;
  ChapterEntry* current = EntryOf(gm->myInfo.chapter);
  if (!outline) return;
  outline->SetActive(current != nullptr);
  if (current && outline->parent() != current->gameObject) {
    outline->SetParent(current->gameObject);
    outline->SetSiblingIndex(0);  // behind the node
    outline->transform.SetLocalPosition({0, 0, 0});
  }
}

void ChapterPanel::OnDisable() {
  // Closed during the move, the screen takes the player to the new chapter at once rather
  // than change the map under a stage already under way.
  if (moving_) {
    scene().tweens.Kill(gameObject);
    scene().tweens.CancelDelayed(this);
    ArriveAtNextChapter();
  }
  Screen::OnDisable();
}

void ChapterPanel::xBtnClick() {
  if (AudioManager::Instance) AudioManager::Instance->PlaySound("Button", 1);
  gameObject->SetActive(false);
}

void ChapterPanel::OpenNextChapter() {
  GameManager* gm = Gm();
  if (!gm) return;
  gameObject->SetActive(true);
  ContentXMove(gm->myInfo.chapter + 1);
}

void ChapterPanel::ContentXMove(int id) {
  // One move at a time: each ends with exactly one chapter more.
  if (moving_ || !content) return;
  moving_ = true;
  if (scrollRect) {
    scrollRect->StopMovement();
    scrollRect->enabled = false;
  }
  auto& tw = scene().tweens;
  content->transform.SetLocalPositionX(0);
  // The tween belongs to the screen, not to the content, so a finger on the road
  // cannot cancel the move.
  tw.Value(gameObject, 0, ContentX(id), kMoveTime, [this](float x) { content->transform.SetLocalPositionX(x); })
      .SetEase(moveEase)
      .OnComplete([this] {
        scene().tweens.DelayedCall(
            this, kSettleTime, [this] { ArriveAtNextChapter(); }, /*realTime=*/true);
      });
}

void ChapterPanel::ArriveAtNextChapter() {
  moving_ = false;
  if (scrollRect) scrollRect->enabled = true;
  GameManager* gm = Gm();
  if (!gm) return;
  gm->myInfo.chapter += 1;
  gm->ChangeMap();
  if (ChapterEntry* e = EntryOf(gm->myInfo.chapter))
    if (e->lockObj) e->lockObj->SetActive(false);
  gm->SaveMyInfo();
}
