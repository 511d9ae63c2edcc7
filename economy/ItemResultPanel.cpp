/*
 * Animates a prize card in and out by scaling its object, with isClick guarding the way out.
 * Whoever fills the card switches on its glow, frame and rarity text, as OnDisable hides them for
 * the next use.
 */
#include "economy/ItemResultPanel.h"

#include "core/TextManager.h"
#include "platform/Scene.h"
#include "ui/AudioManager.h"

void ItemResultPanel::OnEnable() {
  if (itemmaskObj) itemmaskObj->SetActive(false);
  if (!isSound && AudioManager::Instance) AudioManager::Instance->PlaySound("ItemResult", 1);
  auto& tweens = scene().tweens;
  // Ends a scaling still running from an earlier showing, which would fight the new one.
  tweens.Kill(gameObject);
  gameObject->transform.SetLocalScale({0.2f, 0.2f, 1});
  tweens.Scale(gameObject, {1, 1, 1}, 0.3f).SetEase(openEase);
  if (mask) mask->SetActive(true);
  if (okText && TextManager::Instance) TextManager::Instance->SetString(okText, TextManager::Instance->GetShop(0));
}

void ItemResultPanel::OnDisable() {
  if (lightImage) lightImage->gameObject->SetActive(false);
  if (rarityImage) rarityImage->gameObject->SetActive(false);
  if (rarityText) rarityText->gameObject->SetActive(false);
}

// Closing swells to 1.1 in 0.1 s, then shrinks to 0.2 in 0.3 s; further taps are ignored until the
// object is switched off.
void ItemResultPanel::XBtnClick() {
  if (isClick) return;
  if (AudioManager::Instance) AudioManager::Instance->PlaySound("Button", 1);
  isClick = true;
  auto& tweens = scene().tweens;
  tweens.Kill(gameObject);
  tweens.Scale(gameObject, {1.1f, 1.1f, 1}, 0.1f).OnComplete([this] {
    scene().tweens.Scale(gameObject, {0.2f, 0.2f, 1}, 0.3f).SetEase(closeEase).OnComplete([this] {
      isClick = false;
      if (mask) mask->SetActive(false);
      gameObject->SetActive(false);
    });
  });
}
