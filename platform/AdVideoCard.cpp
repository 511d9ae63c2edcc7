/*
 * Stands in for an advert video with a timed overlay. Open builds the widgets, then Update adds up
 * unscaled frame time until the reward is earned and, after that, until the card closes. Two flags
 * steer it: rewardEarned_ decides whether Skip or Close is accepted, and ended_ makes the card
 * deaf once End has run.
 */
#include "platform/AdVideoCard.h"

#include <cmath>

#include "platform/OverlayKit.h"
#include "platform/Scene.h"

namespace ww {

namespace {

Image* Picture(Scene& s, GameObject* parent, const std::string& name, Vec2 at, Vec2 size, const std::string& sprite,
               Color fallback, float radius) {
  return OverlayPicture(s, parent, name, at, size, sprite, fallback, radius);
}

// The stage behind is busy: a heavy rim.
Text* Label(Scene& s, GameObject* parent, const std::string& name, Vec2 at, Vec2 size, const FontRef& font,
            float fontSize, Color color, bool bold = false) {
  return OverlayLabel(s, parent, name, at, size, font, fontSize, color, bold, 4);
}

// Only the first "{n}" is filled in: "Reward in {n}" with 5 becomes "Reward in 5". Words without
// the mark come back as they are.
std::string WithSeconds(std::string words, int n) {
  auto at = words.find("{n}");
  if (at != std::string::npos) words.replace(at, 3, std::to_string(n));
  return words;
}

const Color kInk{0.95f, 0.95f, 0.98f, 1};

}  // namespace

// The setup must be stored before Build, which reads its font and words. No callback runs in here,
// so the caller can set them on the returned card.
AdVideoCard* AdVideoCard::Open(Scene& scene, const AdCardSetup& setup) {
  GameObject* root = scene.CreateObject("AdVideoCard");
  root->AddComponent<Canvas>()->sortingOrder = kSortingOrder;
  auto* card = root->AddComponent<AdVideoCard>();
  card->setup_ = setup;
  card->Build();
  card->Refresh();
  return card;
}

// Laid out on the artist's stage: the TV in the middle is the video, the countdown sits on
// a dark strip under it, skip at the bottom right and close at the top right.
void AdVideoCard::Build() {
  Scene& s = scene();
  GameObject* root = gameObject;
  const Vec2 centre{kCanvasWidth / 2, kCanvasHeight / 2};

  // Either picture takes every tap meant for the game underneath.
  if (HasOverlaySprite("sprites/ad_card_bg.svg")) {
    Picture(s, root, "Stage", centre, {kCanvasWidth, kCanvasHeight}, "sprites/ad_card_bg.svg", {}, 0);
  } else {
    Picture(s, root, "Backdrop", centre, {kCanvasWidth, kCanvasHeight}, "", {0.02f, 0.02f, 0.05f, 0.92f}, 0);
    Picture(s, root, "Card", centre, {960, 1560}, "", {0.16f, 0.18f, 0.26f, 1}, 48);
    Picture(s, root, "Screen", {470, 835}, {448, 438}, "", {0.08f, 0.09f, 0.14f, 1}, 24);
  }

  Label(s, root, "Sponsor", {540, 255}, {900, 60}, setup_.font, 42, kInk, true)->text = setup_.words.sponsor;

  // Tapping the video is a click on the sponsor's advert.
  auto* video = Picture(s, root, "Video", {470, 835}, {448, 438}, "", Color::Clear(), 0);
  // onClicked is looked up at the tap, so it may be set after Open has returned.
  video->gameObject->AddComponent<Button>()->onClick = [this] {
    if (!ended_ && onClicked) onClicked();
  };
  auto* badge = Picture(s, root, "CountBadge", {640, 670}, {100, 100}, "", {0.05f, 0.04f, 0.08f, 0.75f}, 50);
  // The number is a child of its badge because Refresh hides both through the parent.
  countText_ = Label(s, badge->gameObject, "Count", {0, 0}, {100, 100}, setup_.font, 60, kInk, true);

  Picture(s, root, "Strip", {540, 1300}, {860, 190}, "", {0.05f, 0.04f, 0.08f, 0.6f}, 40);
  rewardText_ = Label(s, root, "RewardIn", {540, 1255}, {820, 70}, setup_.font, 54, kInk, true);
  Picture(s, root, "ProgressTrack", {540, 1345}, {760, 38}, "", {0.05f, 0.05f, 0.08f, 1}, 19);
  progressFill_ =
      Picture(s, root, "Progress", {540, 1345}, {760, 38}, "sprites/ad_progress.svg", {0.98f, 0.74f, 0.22f, 1}, 19);
  progressFill_->fillMethod = FillMethod::Horizontal;

  auto* skip =
      Picture(s, root, "SkipBtn", {860, 1630}, {240, 100}, "sprites/ad_skip.svg", {0.30f, 0.33f, 0.45f, 1}, 40);
  skip->gameObject->AddComponent<Button>()->onClick = [this] { Skip(); };
  Label(s, skip->gameObject, "Text", {-38, -4}, {150, 70}, setup_.font, 40, kInk, true)->text = setup_.words.skip;
  skipBtn_ = skip->gameObject;

  auto* close =
      Picture(s, root, "CloseBtn", {990, 300}, {100, 100}, "sprites/ad_close.svg", {0.30f, 0.33f, 0.45f, 1}, 50);
  close->gameObject->AddComponent<Button>()->onClick = [this] { Close(); };
  Label(s, close->gameObject, "Text", {0, 75}, {180, 44}, setup_.font, 32, kInk, true)->text = setup_.words.close;
  closeBtn_ = close->gameObject;
  // Hidden until Update sees the reward earned, when it takes over from the skip button.
  closeBtn_->SetActive(false);
}

float AdVideoCard::remainingSeconds() const {
  // The last frame usually overshoots the end, so a negative rest counts as 0.
  float left = setup_.videoSeconds - elapsed_;
  return left > 0 ? left : 0;
}

void AdVideoCard::Refresh() {
  // A length of zero or less would spoil the division, so 1 takes its place. With 2 of 5 seconds
  // played the bar stands at 0.4.
  float total = setup_.videoSeconds > 0 ? setup_.videoSeconds : 1;
  progressFill_->fillAmount = Clamp01(elapsed_ / total);
  if (rewardEarned_) {
    countText_->gameObject->parent()->SetActive(false);
    rewardText_->text = setup_.words.rewarded;
  } else {
    // Rounded up, so 4.2 seconds left reads 5 and a 1 stays up through the last second.
    int n = int(std::ceil(remainingSeconds()));
    countText_->text = std::to_string(n);
    rewardText_->text = WithSeconds(setup_.words.rewardIn, n);
  }
}

void AdVideoCard::Update() {
  if (ended_) return;
  float dt = scene().time.unscaledDeltaTime;
  if (!rewardEarned_) {
    elapsed_ += dt;
    // Tested before the reward: if one frame reaches both moments, the card ends as skipped.
    if (setup_.autoSkipAfter >= 0 && elapsed_ >= setup_.autoSkipAfter) {
      Skip();
      return;
    }
    // The small margin absorbs rounding in the summed frame times: 4.99995 of 5 seconds already
    // counts as the end.
    if (elapsed_ + 1e-4f >= setup_.videoSeconds) {
      rewardEarned_ = true;
      skipBtn_->SetActive(false);
      closeBtn_->SetActive(true);
      Refresh();
      // Flags, buttons and words are settled first, so the callback may call Close at once.
      // Nothing touches the card after it, since it may have ended by then.
      if (onRewardTime) onRewardTime();
      return;
    }
  } else {
    // Counting starts on the frame after the reward. elapsed_ stands still from here, which keeps
    // the bar full.
    sinceReward_ += dt;
    if (setup_.autoCloseAfter >= 0 && sinceReward_ + 1e-4f >= setup_.autoCloseAfter) {
      Close();
      return;
    }
  }
  Refresh();
}

void AdVideoCard::Skip() {
  if (ended_ || rewardEarned_) return;
  End(onSkipped);
}

void AdVideoCard::Close() {
  if (ended_ || !rewardEarned_) return;
  End(onClosed);
}

// The object goes first so that whatever the story starts (a new advert, a panel) finds
// the screen already clear.
void AdVideoCard::End(std::function<void()> story) {
  // Set before Destroy so that the destructor does not also report onGone, and a Skip or Close
  // called from the story does nothing. The story is held by value, so it does not depend on the
  // card's own member surviving.
  ended_ = true;
  scene().Destroy(gameObject);
  if (story) story();
}

AdVideoCard::~AdVideoCard() {
  if (!ended_ && onGone) onGone();
}

}  // namespace ww
