#include "ui/Panel.h"

#include <algorithm>

#include "core/GameManager.h"
#include "platform/Scene.h"
#include "ui/AudioManager.h"
#include "ui/MaskPanel.h"

void Panel::Awake() {
  if (xBtn) xBtn->onClick = [this] { Close(); };
  openEase = ww::Ease::OutBack;
  closeEase = ww::Ease::InSine;
}

void Panel::OnEnable() {
  auto& tweens = scene().tweens;
  // A panel hidden in the middle of an animation starts its next showing clean.
  tweens.Kill(gameObject);
  isClick = false;
  // The latest panel draws over the ones already open.
  gameObject->SetAsLastSibling();
  gameObject->transform.SetLocalScale({0.1f, 0.1f, 1});
  tweens.Scale(gameObject, {1, 1, 1}, 0.3f).SetEase(openEase);

  GameManager* gm = GameManager::Instance;
  if (!gm) return;
  // With every backdrop in use the panel still opens, only without its own dimming.
  maskPanel = gm->GetMaskPanel();
  if (maskPanel) {
    ww::GameObject* mask = maskPanel->gameObject;
    tweens.Kill(mask);  // a fade-out still running from its last owner must not hide it
    if (maskPanel->image) maskPanel->image->color.a = 0;
    if (mask->parent() != gameObject->parent()) mask->SetParent(gameObject->parent(), /*worldPositionStays=*/true);
    mask->SetActive(true);
    tweens.Fade(mask, 0.5f, 0.2f);
    maskPanel->openPanel = this;
    // Just below the panel in drawing order.
    int at = gameObject->GetSiblingIndex();
    if (mask->GetSiblingIndex() < at) --at;
    mask->SetSiblingIndex(at);
    mask->transform.SetLocalScale({1, 1, 1});
  }
  gm->panels.push_back(this);
}

void Panel::OnDisable() {
  Screen::OnDisable();
  scene().tweens.Kill(gameObject);
  isClick = false;
  GameManager* gm = GameManager::Instance;
  if (maskPanel) {
    scene().tweens.Kill(maskPanel->gameObject);
    maskPanel->openPanel = nullptr;
    maskPanel->gameObject->SetActive(false);
    maskPanel = nullptr;
  }
  if (!gm) return;
  // Panels close top first, so this is normally the top entry; a panel hidden out of
  // order takes out its own entry rather than another panel's, and a panel that never
  // made it onto the stack takes out nothing.
  auto& stack = gm->panels;
  auto it = std::find(stack.rbegin(), stack.rend(), this);
  if (it != stack.rend()) stack.erase(std::next(it).base());
}

void Panel::Close() {
  if (isClick) return;
  if (AudioManager::Instance) AudioManager::Instance->PlaySound("Button", 1);
  isClick = true;
  auto& tweens = scene().tweens;
  tweens.Kill(gameObject);  // an opening still running gives way to the close
  if (maskPanel && maskPanel->image) {
    MaskPanel* mask = maskPanel;
    tweens.Fade(mask->gameObject, 0, 0.2f).OnComplete([this, mask] {
      mask->openPanel = nullptr;
      mask->gameObject->SetActive(false);
      if (maskPanel == mask) maskPanel = nullptr;
    });
  }
  tweens.Scale(gameObject, {1.1f, 1.1f, 1}, 0.1f).OnComplete([this] {
    scene().tweens.Scale(gameObject, {0.2f, 0.2f, 1}, 0.3f).SetEase(closeEase).OnComplete([this] {
      isClick = false;
      gameObject->SetActive(false);
    });
  });
}
