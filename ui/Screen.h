#pragma once
// The base of everything the player sees over the board: dialogs (Panel) and full
// screens (the box opening, the chapter road, ...). A screen owns what they all share:
//   - it freezes play while shown: GameManager::isStop is set on every frame it is shown
//     and cleared when it hides;
//   - its place in the back key's order (backKey below);
//   - its own entry in the driver's dump: its class name plus what DumpFields adds.
// Showing a screen is making its object active, hiding it making it inactive.
//
// How to add a screen
//   1. One class, deriving from Panel (a dialog over a dimming backdrop, closed by the
//      back key while it is the top one) or from Screen (a full screen). A full screen
//      sets backKeyOrder in its constructor (FullScreenOrder); a screen that must be
//      answered sets backKey = BackKey::Blocks. Extend Awake / OnEnable / Update /
//      OnDisable and call the base step first; override DumpFields for the dump.
//   2. Its layout: a function that builds it with the kit (ui/PanelLayout.h), which
//      names its object after the class and its buttons as the driver taps them:
//      "<Class>.<field>", "<Class>.<field>[<index>]".
//   3. One line in ui/ScreenList.cpp. Other code finds it with FindScreen<T>().
// The smallest real example is the quit panel (ui/GameClosePanel.*):
//
//   class GameClosePanel : public Panel {  // freeze, backdrop, back key: inherited
//    public:
//     ww::Text* titleText = nullptr;
//     ww::Text* okText = nullptr;
//     ww::Button* okBtn = nullptr;         // "GameClosePanel.okBtn": quits
//     void Awake() override;               // Panel::Awake(), then okBtn quits
//     void OnEnable() override;            // Panel::OnEnable(), then the words
//   };
//   GameClosePanel* BuildGameClosePanel(ww::Scene& s) {
//     panelui::Dialog<GameClosePanel> d(s, {820, 560});  // frame, title ribbon, xBtn
//     d.panel->titleText = d.title();
//     d.panel->okBtn = panelui::WideButton(s, d.object(), d.name, "okBtn", {-190, 160},
//                                          &d.panel->okText, panelui::kRedButton);
//     return d.panel;
//   }
//   // ui/ScreenList.cpp:
//   list.Add(BuildGameClosePanel, &GameManager::gameClosePanel);
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/Json.h"
#include "platform/Object.h"

class Screen : public ww::Behaviour {
 public:
  // What the back key does while the screen is shown.
  enum class BackKey {
    Dialog,      // on the panel stack: the key closes the top dialog first
    FullScreen,  // hidden once no dialog is open, the lowest backKeyOrder first
    Blocks,      // the key does nothing at all: the screen must be answered
    PassesOver,  // the key acts as if the screen were not there
  };
  // Full screens in the order the back key hides them when several are shown.
  enum FullScreenOrder : int { kShop = 10, kCatCollection = 20, kBackgrounds = 30, kChapters = 40, kItems = 50 };

  BackKey backKey = BackKey::FullScreen;
  int backKeyOrder = 0;
  bool freezesPlay = true;

  void Update() override;     // the freeze of play
  void OnDisable() override;  // lets play go on

  bool IsShown() const { return gameObject && gameObject->activeInHierarchy(); }
  // The back key's answer for a shown full screen; dialogs close (Panel).
  virtual void OnBackKey() { gameObject->SetActive(false); }

  // {"name": class name, ...the screen's key fields}.
  ww::Json DumpState() const;
  std::string ClassName() const;

 protected:
  virtual void DumpFields(ww::Json& out) const {}
};

// The C++ name of T ("BoxOpenPanel"), which is also its object's name in the scene.
std::string ScreenClassName(const std::type_info& type);
template <class T>
std::string ScreenClassName() {
  return ScreenClassName(typeid(T));
}

// Every registered screen, in the order ui/ScreenList.cpp lists them.
const std::vector<Screen*>& Screens();

// The registered screen of that class, or nullptr.

template <class T>
T* FindScreen() {
  for (Screen* s : Screens())
    if (auto* t = dynamic_cast<T*>(s)) return t;
  return nullptr;
}
