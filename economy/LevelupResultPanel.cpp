/*
 * Presents a new level and pays out its points. SetInfo stores the values and switches the panel
 * on; OnEnable then starts the glow and sends the points off through GameManager::FlyProc, which
 * credits them on landing.
 */
#include "economy/LevelupResultPanel.h"

#include "core/GameManager.h"
#include "core/TextManager.h"
#include "platform/Scene.h"

void LevelupResultPanel::Awake() {
  Panel::Awake();
  if (okBtn) okBtn->onClick = [this] { Close(); };
}

void LevelupResultPanel::SetInfo(const std::string& sprite, int level, int points) {
  // Must be stored before the panel is activated, because OnEnable reads it. The summon upgrade
  // passes 0, which hides the points row and starts no flight.
  point = points;
  if (itemImage) itemImage->sprite = sprite;
  if (auto* tm = TextManager::Instance) {
    tm->SetString(levelText, "LV." + std::to_string(level));
    tm->SetString(cntText, "+" + std::to_string(points));
    tm->SetString(nameText, tm->GetUpgrade(16));
  }
  if (pointObj) pointObj->SetActive(points > 0);
  // Shown again for the next level while still open: the flight of the new points starts.
  if (gameObject->activeSelf()) gameObject->SetActive(false);
  gameObject->SetActive(true);
}

void LevelupResultPanel::OnEnable() {
  Panel::OnEnable();
  if (auto* tm = TextManager::Instance) {
    tm->SetString(okText, tm->GetShop(0));
    tm->SetString(titleText, tm->GetUpgrade(7));
  }
  if (lightImage) {
    ww::GameObject* light = lightImage->gameObject;
    scene().tweens.Kill(light);
    // Each loop adds rotVec to the last angle: 12 degrees per 0.2 s is a full turn in 6 s.
    scene()
        .tweens.Rotate(light, rotVec, 0.2f)
        .SetRelative()
        .SetEase(ww::Ease::Linear)
        .SetLoops(-1, ww::LoopType::Incremental);
  }
  GameManager* gm = GameManager::Instance;
  if (point > 0 && gm) gm->FlyProc(point, 3, itemImage ? itemImage->gameObject : gameObject, -300, 300);
}

void LevelupResultPanel::OnDisable() {
  Panel::OnDisable();
  // The rotation loops without end, so it has to be stopped here.
  if (lightImage) scene().tweens.Kill(lightImage->gameObject);
}

void LevelupResultPanel::DumpFields(ww::Json& out) const { out["point"] = point; }
