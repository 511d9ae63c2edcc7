// The stage strip: five bubbles for the group of five stages that holds the current one.
#include "battle/StageDesc.h"

#include <string>

#include "core/GameManager.h"
#include "core/TextManager.h"
#include "platform/Log.h"

namespace {

constexpr float kCurrentScale = 1.12f;

}  // namespace

void StageDesc::SetColor(ww::Color color) {
  if (image) image->color = color;
  if (bubble) bubble->color = color;
  if (text) text->color = color;
}

// Integer division drops the stage to the start of its group, and subtracting 1 first keeps a boss
// stage in the group it ends: stage 10, index 0 gives 9 / 5 * 5 + 0 + 1 = 6, and index 4 gives 10.
int StripStage(int stage, int index) { return (stage - 1) / 5 * 5 + index + 1; }

// The position in the list is the element id, so reordering entries changes which picture an
// element gets.
const std::vector<std::string>& StageDescSprites() {
  static const std::vector<std::string> list = {"",  // no element: the bubble shows its number alone
                                                "sprites/enemy_1.svg",
                                                "sprites/enemy_2.svg",
                                                "sprites/enemy_3.svg",
                                                "sprites/enemy_4.svg",
                                                "sprites/enemy_5.svg",
                                                "sprites/enemy_6.svg"};
  return list;
}

const std::vector<std::string>& BossStageDescSprites() {
  static const std::vector<std::string> list = {"",
                                                "sprites/boss_1.svg",
                                                "sprites/boss_2.svg",
                                                "sprites/boss_3.svg",
                                                "sprites/boss_4.svg",
                                                "sprites/boss_5.svg",
                                                "sprites/boss_6.svg"};
  return list;
}

// Writes each bubble's stage and id from the saved group. SetStageDescColor and CheckLastStage
// read those fields, so this has to run before them when a new group is laid out.
void GameManager::SetStageDesc() {
  for (int i = 0; i < int(stageDescs.size()) && i < 5; ++i) {
    StageDesc* d = stageDescs[size_t(i)];
    if (!d) continue;
    d->stage = StripStage(myInfo.stage, i);
    int id = myInfo.stageDescs[size_t(i)];
    // The fifth bubble, index 4, takes its picture from the boss list.
    const auto& pictures = i < 4 ? stageDescSprites : bossStageDescSprites;
    if (id < 0 || id >= int(pictures.size())) {
      ww::Log::Error("stage strip entry " + std::to_string(i) + " has element " + std::to_string(id) +
                     ", which has no picture; shown without one");
    }
    d->id = id;
    // An id outside the list falls back to the empty name, so the bubble is laid out like one
    // without an element.
    std::string picture = id >= 0 && id < int(pictures.size()) ? pictures[size_t(id)] : std::string();
    if (d->image) {
      d->image->sprite = picture;
      d->image->gameObject->SetActive(!picture.empty());
    }
    if (d->text) {
      d->text->text = std::to_string(d->stage);
      // With a picture the number is a caption just under the bubble; alone it fills it.
      bool alone = picture.empty();
      d->text->fontSize = alone ? 46.f : 30.f;
      d->text->gameObject->transform.SetLocalPosition({0, alone ? 6.f : 70.f, 0});
    }
  }
}

// Besides tinting, this sets enemyType from the bubble whose stage equals myInfo.stage; if none
// matches, enemyType keeps its earlier value.
void GameManager::SetStageDescColor() {
  for (StageDesc* d : stageDescs) {
    if (!d) continue;
    bool current = d->stage == myInfo.stage;
    if (current) enemyType = d->id;
    d->SetColor(current ? ww::Color::White() : greyColor);
    // The others are set back to 1 so that the bubble enlarged for the previous stage shrinks
    // again.
    float s = current ? kCurrentScale : 1.f;
    d->gameObject->transform.SetLocalScale({s, s, 1});
  }
}
