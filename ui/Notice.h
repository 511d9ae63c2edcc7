#pragma once
// A short message that rises over everything at the lower middle of the screen and fades
// by itself: the answer to a button that cannot do what it shows right now ("no video
// available"), so that a press is never met with nothing. One notice at a time; a new one
// replaces the one showing.
#include <string>

#include "platform/Object.h"
#include "platform/UI.h"

namespace ww {
class Scene;
}

class Notice : public ww::Behaviour {
 public:
  static constexpr float kShowTime = 1.8f;  // real seconds at full strength
  static constexpr float kFadeTime = 0.35f;
  static constexpr int kCanvasSorting = 700;  // over every panel and the tutorial finger

  ww::Text* text = nullptr;
  ww::CanvasGroup* group = nullptr;

  // Shows `words` in the scene's notice, built on first use.
  static void Show(ww::Scene& scene, const std::string& words);
  // The words showing now (as given, without the breaks of their lines), or "" when no
  // notice is up.
  static std::string Showing(ww::Scene& scene);

  void Say(const std::string& words);
  void OnDisable() override;

 private:
  std::string words_;
  static Notice* Find(ww::Scene& scene);
  static Notice* Build(ww::Scene& scene);
};

// The player's words for "no video is available right now".
void ShowNoVideoNotice(ww::Scene& scene);
