#include "platform/AdVideoCard.h"

#include <cmath>

#include "platform/App.h"
#include "platform/Scene.h"
#include "platform/Storage.h"

namespace ww {

namespace {

// The artist's picture when it is there; a plain rounded box otherwise, so the card still
// reads on a checkout without the art.
bool HasSprite(const std::string& path) {
  const std::string& dir = App::Get().assetsDir.empty() ? AssetsDir() : App::Get().assetsDir;
  return FileExists(dir + "/" + path);
}

Image* Picture(Scene& s, GameObject* parent, const std::string& name, Vec2 at, Vec2 size,
               const std::string& sprite, Color fallback, float radius) {
  GameObject* o = s.CreateObject(name, parent);
  o->transform.localPosition = {at.x, at.y, 0};
  auto* img = o->AddComponent<Image>();
  img->size = size;
  if (!sprite.empty() && HasSprite(sprite)) {
    img->sprite = sprite;
  } else {
    img->color = fallback;
    img->cornerRadius = radius;
  }
  return img;
}

Text* Label(Scene& s, GameObject* parent, const std::string& name, Vec2 at, Vec2 size,
            const FontRef& font, float fontSize, Color color, bool bold = false) {
  GameObject* o = s.CreateObject(name, parent);
  o->transform.localPosition = {at.x, at.y, 0};
  auto* t = o->AddComponent<Text>();
  t->size = size;
  t->font = font;
  t->fontSize = fontSize;
  t->color = color;
  t->bold = bold;
  return t;
}

std::string WithSeconds(std::string words, int n) {
  auto at = words.find("{n}");
  if (at != std::string::npos) words.replace(at, 3, std::to_string(n));
  return words;
}

const Color kInk{0.95f, 0.95f, 0.98f, 1};
const Color kDim{0.70f, 0.72f, 0.80f, 1};

}  // namespace

AdVideoCard* AdVideoCard::Open(Scene& scene, const AdCardSetup& setup) {
  GameObject* root = scene.CreateObject("AdVideoCard");
  root->AddComponent<Canvas>()->sortingOrder = kSortingOrder;
  auto* card = root->AddComponent<AdVideoCard>();
  card->setup_ = setup;
  card->Build();
  card->Refresh();
  return card;
}

void AdVideoCard::Build() {
  Scene& s = scene();
  GameObject* root = gameObject;

  // Takes every tap meant for the game underneath.
  auto* backdrop = Picture(s, root, "Backdrop", {kCanvasWidth / 2, kCanvasHeight / 2},
                           {kCanvasWidth, kCanvasHeight}, "", {0.02f, 0.02f, 0.05f, 0.92f}, 0);
  backdrop->raycastTarget = true;

  auto* card = Picture(s, root, "Card", {kCanvasWidth / 2, kCanvasHeight / 2}, {920, 1300},
                       "sprites/ad_card_bg.svg", {0.16f, 0.18f, 0.26f, 1}, 48);
  GameObject* c = card->gameObject;

  Label(s, c, "Sponsor", {-60, -565}, {640, 60}, setup_.font, 36, kDim);

  // The "video": tapping it is a click on the sponsor's advert.
  auto* screen = Picture(s, c, "Video", {0, -130}, {800, 700}, "", {0.08f, 0.09f, 0.14f, 1}, 24);
  auto* click = screen->gameObject->AddComponent<Button>();
  click->onClick = [this] { if (!ended_ && onClicked) onClicked(); };
  countText_ = Label(s, screen->gameObject, "Count", {0, 0}, {600, 320}, setup_.font, 260, kInk, true);

  rewardText_ = Label(s, c, "RewardIn", {0, 320}, {820, 80}, setup_.font, 56, kInk, true);

  Picture(s, c, "ProgressTrack", {0, 420}, {800, 36}, "", {0.05f, 0.05f, 0.08f, 1}, 18);
  progressFill_ = Picture(s, c, "Progress", {0, 420}, {800, 36}, "sprites/ad_progress.svg",
                          {0.98f, 0.74f, 0.22f, 1}, 18);
  progressFill_->fillMethod = FillMethod::Horizontal;
  progressFill_->raycastTarget = false;

  auto* skip = Picture(s, c, "SkipBtn", {250, 560}, {340, 110}, "sprites/ad_skip.svg",
                       {0.30f, 0.33f, 0.45f, 1}, 30);
  skip->gameObject->AddComponent<Button>()->onClick = [this] { Skip(); };
  Label(s, skip->gameObject, "Text", {0, 0}, {320, 90}, setup_.font, 48, kInk, true)->text = setup_.words.skip;
  skipBtn_ = skip->gameObject;

  auto* close = Picture(s, c, "CloseBtn", {385, -565}, {110, 110}, "sprites/ad_close.svg",
                        {0.30f, 0.33f, 0.45f, 1}, 55);
  close->gameObject->AddComponent<Button>()->onClick = [this] { Close(); };
  Label(s, close->gameObject, "Text", {0, 90}, {220, 50}, setup_.font, 32, kInk)->text = setup_.words.close;
  closeBtn_ = close->gameObject;
  closeBtn_->SetActive(false);

  c->FindChild("Sponsor")->GetComponent<Text>()->text = setup_.words.sponsor;
}

float AdVideoCard::remainingSeconds() const {
  float left = setup_.videoSeconds - elapsed_;
  return left > 0 ? left : 0;
}

void AdVideoCard::Refresh() {
  float total = setup_.videoSeconds > 0 ? setup_.videoSeconds : 1;
  progressFill_->fillAmount = Clamp01(elapsed_ / total);
  if (rewardEarned_) {
    countText_->text = "";
    rewardText_->text = setup_.words.rewarded;
  } else {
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
    if (setup_.autoSkipAfter >= 0 && elapsed_ >= setup_.autoSkipAfter) {
      Skip();
      return;
    }
    if (elapsed_ + 1e-4f >= setup_.videoSeconds) {
      rewardEarned_ = true;
      skipBtn_->SetActive(false);
      closeBtn_->SetActive(true);
      Refresh();
      if (onRewardTime) onRewardTime();
      return;
    }
  } else {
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
  ended_ = true;
  scene().Destroy(gameObject);
  if (story) story();
}

AdVideoCard::~AdVideoCard() {
  if (!ended_ && onGone) onGone();
}

}  // namespace ww
