#pragma once
// The chapter screen: every chapter of the game as a node on a road that scrolls
// sideways, with its stage range and the player's progress through it. At the last boss
// of a chapter the stage rules open it on the move to the next chapter, which ends by
// loading the next chapter's map. A full screen (not a dialog) that the back key hides.
// Its object is the canvas "ChapterPanel"; its buttons are "ChapterPanel.xBtn" and one
// "ChapterPanel.chapter<N>" per entry.
#include <string>
#include <vector>

#include "platform/Json.h"
#include "platform/Object.h"
#include "platform/Tween.h"
#include "platform/UI.h"
#include "ui/Screen.h"

namespace ww {
class ScrollRect;
}

// A chapter's place in the stage ladder (assets/config/game.json, "chapters").
struct ChapterRange {
  int chapter = 0;
  int startStage = 1;
  int endStage = 1;
};

struct ChapterConfig {
  std::vector<ChapterRange> entries;
  ww::Ease moveEase = ww::Ease::InOutQuad;  // the scroll of the move to the next chapter
};

// Reads the "chapters" member of the game configuration. Entries with a missing or
// malformed member, or an end before their start, are logged and left out.
ChapterConfig ReadChapterConfig(const ww::Json& gameConfig);

// One chapter on the road: its node, name, stage range and progress.
class ChapterEntry : public ww::Behaviour {
 public:
  int chapter = 0;
  int startStage = 1, endStage = 1;
  ww::Text* stageText = nullptr;      // "1~100 Stage "
  ww::Text* progressText = nullptr;   // "50/100"
  ww::Image* progressBar = nullptr;   // filled by the share of the chapter cleared
  ww::GameObject* lockObj = nullptr;  // shown while the chapter is still ahead
  ww::Button* button = nullptr;

  void OnEnable() override;  // the labels from the record
  void BtnClick();           // the current chapter's entry closes the screen

  // The progress shown for a stage: the count of cleared stages and the bar's fill.
  struct Progress {
    int count = 0;
    int total = 0;
    float fill = 0;
  };
  static Progress ProgressAt(int stage, int startStage, int endStage);
};

class ChapterPanel : public Screen {
 public:
  ChapterPanel() { backKeyOrder = kChapters; }

  std::vector<ChapterEntry*> chapters;
  ww::ScrollRect* scrollRect = nullptr;
  ww::GameObject* content = nullptr;  // moved sideways; ContentX gives its positions
  ww::GameObject* outline = nullptr;  // the marker around the current chapter's node
  ww::Text* titleText = nullptr;
  std::vector<ww::Text*> nameTexts;  // one per chapter, in chapter order
  ww::Button* xBtn = nullptr;
  ww::Ease moveEase = ww::Ease::InOutQuad;

  void OnEnable() override;
  void Update() override;
  void OnDisable() override;  // a move still under way ends at once

  // The stage rules end a chapter: show the screen and move on to the next one.
  void OpenNextChapter();
  // Scroll from the start to chapter `id`; one second after the scroll the chapter rises
  // and its map is loaded.
  void ContentXMove(int id);
  void xBtnClick();

  // The content's horizontal position that brings chapter `id` into view.
  static float ContentX(int id);
  // Where the road puts chapter `id`'s node on the content (canvas units).
  static float NodeX(int id);

  bool IsMoving() const { return moving_; }

 private:
  ChapterEntry* EntryOf(int chapter) const;
  void ArriveAtNextChapter();  // the end of the move: one chapter more, its map loaded
  bool moving_ = false;
};

// Its layout: the chapter road on its own canvas, hidden, one entry per configured chapter.
ChapterPanel* BuildChapterPanel(ww::Scene& scene);
