#pragma once
// The card screens as a player meets them: a veteran with a full squad, and a finger that
// taps buttons by the names the driver uses.
#include <string>

#include "GameRig.h"
#include "platform/Scene.h"
#include "platform/UI.h"
#include "ui/Screen.h"

class CardScreenTest : public GameRig {
 protected:
  // Stage 40 of the first run, the four first elements in the squad, stars and diamonds
  // to spend.
  static MyInfo Collector(const std::vector<Seat>& seats = {}) {
    MyInfo m = Veteran(40, seats);
    m.selectCats = {0, 4, 8, 12};
    m.tear = 1000;
    m.diamond = 300;
    m.firstTutorial.fill(1);
    return m;
  }
  // Presses the shown button of that name; false when there is none.
  bool Tap(const std::string& name) {
    for (auto& o : scene().objects()) {
      if (o->destroyed() || o->name != name || !o->activeInHierarchy()) continue;
      auto* b = o->GetComponent<ww::Button>();
      if (b && b->enabled && b->interactable) {
        b->Press();
        return true;
      }
    }
    return false;
  }
  // Taps and lets the screen that opens finish its opening.
  void Open(const std::string& name) {
    ASSERT_TRUE(Tap(name)) << name;
    Seconds(0.5f);
  }
  template <class T>
  T* Find() {
    return FindScreen<T>();
  }
  template <class T>
  bool IsShown() {
    T* s = FindScreen<T>();
    return s && s->IsShown();
  }
  CardData& Card(int id) { return *gm().GetCardData(id); }
};
