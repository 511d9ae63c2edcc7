// The browser build's side of the page: the main loop on the animation frame, the page's
// life (hidden, shown, focus, the back gesture) as the app's, and the calls that
// window.whiskerwall makes (browser/runtime.js).
#ifdef __EMSCRIPTEN__
#include "app/Browser.h"

#include <GLES2/gl2.h>
#include <emscripten.h>

#include <cstdlib>
#include <string>

#include "app/Driver.h"
#include "app/GameRunner.h"
#include "battle/Enemy.h"
#include "core/GameManager.h"
#include "core/SaveFile.h"
#include "platform/Controls.h"
#include "platform/Storage.h"
#include "platform/UI.h"

namespace {

// Lives as long as the page: the browser calls back into it after main has returned.
GameRunner* runner = nullptr;
bool shown = false;
bool stopped = false;
// Text handed to the page stays valid until the next call that returns text.
std::string reply;

const char* Reply(std::string text) {
  reply = std::move(text);
  return reply.c_str();
}

void Stop() {
  stopped = true;
  emscripten_cancel_main_loop();
}

void AnimationFrame() {
  if (stopped) return;
  if (!runner->Tick(emscripten_get_now() / 1000.0)) {
    runner->Quit();  // the quit's save, then the page says the game ended
    Stop();
    EM_ASM(Module.wwGameEnded(););
    return;
  }
  if (!shown) {
    shown = true;
    EM_ASM(Module.wwFirstFrame(););
  }
}

bool Running() { return runner && shown && !stopped; }

}  // namespace

int RunInBrowser(const RunOptions& options) {
  // The page's data package holds the assets at /assets.
  setenv("WW_ASSETS", "/assets", 0);
  // The save folder is in memory; each file written is copied to the page's lasting
  // storage (IndexedDB) at once, so closing the tab loses nothing.
  ww::OnFileWritten([](const std::string&) { EM_ASM(Module.wwPersist();); });
  runner = new GameRunner();
  if (!runner->Init(options)) {
    EM_ASM(Module.wwStartFailed(););
    return 1;
  }
  // 0 frames a second: the browser's animation frame; the runner turns its time into
  // whole 60 Hz game frames.
  emscripten_set_main_loop(AnimationFrame, 0, false);
  return 0;
}

extern "C" {

// A hidden page (another tab, a locked phone, a closed tab) is the app's pause and focus
// loss, which writes the save.
EMSCRIPTEN_KEEPALIVE void ww_page_visible(int visible) {
  if (!Running()) return;
  if (visible) {
    runner->Deliver(ww::AppEvent::Resumed);
    runner->Deliver(ww::AppEvent::FocusGained);
  } else {
    runner->Deliver(ww::AppEvent::FocusLost);
    runner->Deliver(ww::AppEvent::Paused);
  }
}

EMSCRIPTEN_KEEPALIVE void ww_page_focus(int focused) {
  if (Running()) runner->Deliver(focused ? ww::AppEvent::FocusGained : ww::AppEvent::FocusLost);
}

EMSCRIPTEN_KEEPALIVE void ww_back() {
  if (Running()) runner->scene().input.PressBack();
}

EMSCRIPTEN_KEEPALIVE const char* ww_dump() {
  if (!Running()) return Reply("null");
  return Reply(DumpState(*runner).dump(-1, ' ', false, ww::Json::error_handler_t::replace));
}

// The centre of the usable button of that name in canvas units, or null.
EMSCRIPTEN_KEEPALIVE const char* ww_locate(const char* name) {
  if (!Running() || !name) return Reply("null");
  for (auto& o : runner->scene().objects()) {
    if (o->destroyed() || o->name != name || !o->activeInHierarchy()) continue;
    auto* b = o->GetComponent<ww::Button>();
    auto* g = o->GetComponent<ww::Graphic>();
    if (!b || !b->enabled || !b->interactable || !g) continue;
    ww::Rect r = g->CanvasRect();
    return Reply(ww::Json{{"x", r.x + r.w / 2}, {"y", r.y + r.h / 2}}.dump());
  }
  return Reply("null");
}

EMSCRIPTEN_KEEPALIVE const char* ww_export_save() {
  if (!Running() || !GameManager::Instance) return Reply("");
  return Reply(EncodeSave(GameManager::Instance->myInfo));
}

// Puts a save in place of the player's and stops the game, so nothing writes over it
// before the page reloads. "" when done, else why the text is no save (the game goes on).
EMSCRIPTEN_KEEPALIVE const char* ww_import_save(const char* text) {
  if (!Running() || !GameManager::Instance) return Reply("The game is not running.");
  MyInfo record;
  std::string why;
  if (!text || !DecodeSave(text, record, &why)) return Reply("This is not a Whiskerwall save: " + why);
  Stop();
  if (!ww::WriteFileAtomic(GameManager::Instance->SavePath(), EncodeSave(record), &why)) {
    return Reply("The save could not be written: " + why);
  }
  return Reply("");
}

// Measuring only: `frames` frames of the board as it stands, the rules alone and then the
// drawing finished by the GPU (software GL here), as milliseconds a frame, and how many
// enemies were on the path on average.
EMSCRIPTEN_KEEPALIVE const char* ww_measure_frames(int frames) {
  if (!Running() || frames <= 0) return Reply("null");
  double logic = 0, draw = 0;
  long enemies = 0;
  for (int i = 0; i < frames; ++i) {
    double t0 = emscripten_get_now();
    runner->Frame(Driver::kFrame);
    double t1 = emscripten_get_now();
    runner->host().Render(runner->scene());
    glFinish();
    draw += emscripten_get_now() - t1;
    logic += t1 - t0;
    if (GameManager::Instance)
      for (Enemy* e : GameManager::Instance->enemies) enemies += e->gameObject->activeSelf() ? 1 : 0;
  }
  return Reply(ww::Json{
      {"logic_ms", logic / frames}, {"frame_ms", (logic + draw) / frames}, {"enemies", double(enemies) / frames}}
                   .dump());
}

}  // extern "C"
#endif
