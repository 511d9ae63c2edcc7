/*
 * Flies a saucer in, lets it drop a gift and sends it off, as a chain of tweens in which one
 * step's completion starts the next. OnEnable begins the flight, and giftTime after the gift lands
 * the object switches itself off, which lets OnDisable clear up for the next flight. UFOLauncher's
 * loop switches it on again when the game is in play.
 */
#include "economy/UFO.h"

#include "core/GameManager.h"
#include "economy/ADGiftPanel.h"
#include "platform/Scene.h"
#include "ui/AudioManager.h"

void UFO::OnEnable() {
  auto& tweens = scene().tweens;
  ww::GameObject* saucer = ship ? ship : gameObject;
  saucer->transform.SetLocalPosition(startPos);
  if (giftBtn) {
    giftBtn->interactable = false;
    giftBtn->gameObject->SetActive(false);
  }
  if (sunShineImage) sunShineImage->gameObject->SetActive(false);
  if (rainbowImage) {
    rainbowImage->gameObject->SetActive(false);
    // The beam starts with no width, so that scaling x to 1 opens it sideways.
    rainbowImage->gameObject->transform.SetLocalScaleX(0);
  }
  if (AudioManager::Instance) AudioManager::Instance->PlaySound("UFO", 1);

  // MoveBy takes a distance, so the current x is subtracted: from -900 to a midPos.x of 0 it moves
  // by 900. The height stays that of startPos.
  tweens.MoveBy(saucer, {midPos.x - saucer->transform.localPosition().x, 0, 0}, 4)
      .SetEase(stopEase)
      .OnComplete([this, saucer] {
        auto& tw = scene().tweens;
        ww::GameObject* gift = giftBtn ? giftBtn->gameObject : nullptr;
        ww::GameObject* glow = sunShineImage ? sunShineImage->gameObject : nullptr;
        if (gift) gift->transform.SetLocalPosition(giftDropPos);
        if (glow) glow->transform.SetLocalPosition(giftDropPos);
        // Gift and glow share this distance and so fall together. With giftDropPos.y at 100 and
        // dropPos.y at -300 it is -400, downwards.
        moveDistance = dropPos.y - giftDropPos.y;
        if (!rainbowImage) return;
        ww::GameObject* beam = rainbowImage->gameObject;
        beam->SetActive(true);
        // Once the beam is open, two things run side by side. The beam waits 0.5 seconds, closes
        // in 0.5 and the saucer leaves; the gift falls for 2.5, landing about 1.5 seconds into
        // that departure.
        tw.Scale(beam, {1, beam->transform.localScale().y, 1}, 0.5f).OnComplete([this, saucer, beam, gift, glow] {
          auto& t = scene().tweens;
          // The UFO closes its beam and leaves while the gift is still falling.
          t.DelayedCall(
              gameObject, 0.5f,
              [this, saucer, beam] {
                scene()
                    .tweens.Scale(beam, {0.1f, beam->transform.localScale().y, 1}, 0.5f)
                    .OnComplete([this, saucer, beam] {
                      beam->SetActive(false);
                      scene()
                          .tweens.MoveBy(saucer, {endPos.x - saucer->transform.localPosition().x, 0, 0}, 4)
                          .SetEase(startEase);
                    });
              },
              /*realTime=*/true);
          if (gift) gift->SetActive(true);
          if (glow) {
            glow->SetActive(true);
            t.Rotate(glow, rot, 0.2f).SetRelative().SetEase(ww::Ease::Linear).SetLoops(-1, ww::LoopType::Incremental);
            t.MoveBy(glow, {0, moveDistance, 0}, 2.5f);
          }
          if (gift) {
            t.MoveBy(gift, {0, moveDistance, 0}, 2.5f).OnComplete([this, glow] {
              if (glow) {
                // The glow's rotation loops without end, so it has to be killed when the gift
                // lands.
                scene().tweens.Kill(glow);
                glow->SetActive(false);
              }
              // The gift waits a while, then goes with the UFO.
              scene().tweens.DelayedCall(gameObject, giftTime, [this] { gameObject->SetActive(false); });
              if (giftBtn) giftBtn->interactable = true;
            });
          }
        });
      });
}

void UFO::OnDisable() {
  auto& tweens = scene().tweens;
  // A giftTime call left over from this flight would otherwise switch off the next one early.
  tweens.CancelDelayed(gameObject);
  tweens.Kill(gameObject);
  if (ship) tweens.Kill(ship);
  if (giftBtn) {
    tweens.Kill(giftBtn->gameObject);
    giftBtn->interactable = false;
    giftBtn->gameObject->SetActive(false);
  }
  if (sunShineImage) {
    tweens.Kill(sunShineImage->gameObject);
    sunShineImage->gameObject->SetActive(false);
  }
  if (rainbowImage) {
    tweens.Kill(rainbowImage->gameObject);
    rainbowImage->gameObject->transform.SetLocalScaleX(0);
  }
}

void UFO::GiftBtnClick() {
  if (!adGiftPanel || (giftBtn && !giftBtn->interactable)) return;
  // Drawn before the panel is shown, so the id is in place when it opens.
  adGiftPanel->id = scene().random.Range(0, 3);
  adGiftPanel->gameObject->SetActive(true);
}

// GiftBtnClick ignores clicks from here on, though the gift stays in view until the flight ends.
void UFO::GiftPaid() {
  if (giftBtn) giftBtn->interactable = false;
}

// Shows the panel without drawing a new id.
void UFO::ShowAdPanel() {
  if (adGiftPanel) adGiftPanel->gameObject->SetActive(true);
}

void UFOLauncher::Start() { StartRoutine(LaunchCor()); }

ww::Routine UFOLauncher::LaunchCor() {
  co_await ww::WaitSeconds(firstDelay);
  while (true) {
    // Only over a game in play: not for a beginner, not in the tutorial, not under a dialog.
    co_await ww::WaitUntil([this] {
      GameManager* gm = GameManager::Instance;
      return ufo && gm && !gm->IsBeginner() && !gm->isTutorial && !gm->isStop && !ufo->gameObject->activeSelf();
    });
    ufo->gameObject->SetActive(true);
    // The interval counts from the launch, not from the end of the flight. If the flight outlasts
    // it, the activeSelf test above holds the next launch back until the UFO is gone.
    co_await ww::WaitSeconds(interval);
  }
}
