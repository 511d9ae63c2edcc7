/*
 * Plays a script against the running game: Run reads the lines, and Execute splits one into words
 * and carries it out through the runner, its scene or the local advert and store services.
 * Commands that work the controls by finger, key or value play a frame or more before they return,
 * so the game has reacted by the next line; tap plays none, so a script adds wait or frames after
 * it. Execute returns false to end the run and leaves the exit status behind its pointer. Mistakes
 * pass through Fail, with 2 for a line that makes no sense and 3 for one that the game's present
 * state refuses.
 */
#include "app/Driver.h"

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <istream>
#include <sstream>
#include <vector>

#include "app/CommandLine.h"
#include "app/FingerPath.h"
#include "app/GameRunner.h"
#include "app/QuitSignals.h"
#include "platform/App.h"
#include "platform/Clock.h"
#include "platform/Controls.h"
#include "platform/LocalAdNetwork.h"
#include "platform/LocalStore.h"
#include "platform/Log.h"
#include "platform/UI.h"

namespace {

std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> w;
  std::string s;
  while (in >> s) w.push_back(s);
  return w;
}

// The whole word must be a finite number: "1.5x" stops strtod at the x and is refused, and "inf"
// or "nan" parse but fail the last test. A refused word may still have changed out.
bool ParseNumber(const std::string& s, double& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  return end && *end == '\0' && std::isfinite(out);
}

// Digits alone, nine at most, so 999999999 is the largest count and std::stol cannot overflow even
// a 32-bit long. Signs are refused.
bool ParseCount(const std::string& s, long& out) {
  if (s.empty() || s.size() > 9) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  out = std::stol(s);
  return true;
}

// Why a name finds no control: a list field's entry that does not exist says how long
// the list is ("CatPanel.cardPanels[99]": entries 0 to 23).
std::string NoSuchControl(ww::Scene& scene, const std::string& name, const std::string& kind) {
  size_t open = name.rfind('[');
  if (open != std::string::npos && name.back() == ']') {
    // The bracket stays in the prefix, so a field whose name merely begins the same way does not
    // match.
    std::string field = name.substr(0, open + 1);
    int last = -1;
    bool exists = false;  // there, only hidden or disabled
    for (auto& o : scene.objects()) {
      if (o->destroyed() || o->name.compare(0, field.size(), field) != 0 || o->name.back() != ']') continue;
      // atoi stops at the closing bracket. Hidden entries count too, as the range describes the
      // list and not what is on show.
      last = std::max(last, std::atoi(o->name.c_str() + field.size()));
      exists |= o->name == name;
    }
    // With entries up to 23, "[99]" gives last 23 and exists false, so the range is told. A hidden
    // "[5]" does exist and gets the general message below.
    if (last >= 0 && !exists)
      return name.substr(0, open) + " has no entry " + name.substr(open + 1, name.size() - open - 2) +
             " (its entries are 0 to " + std::to_string(last) + ")";
  }
  return "no active " + kind + " named " + name;
}

}  // namespace

std::string IsoDateTime(const ww::DateTime& t) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
  return buf;
}

// Asked before each frame of a long command, so a quit or a signal cuts it short.
bool Driver::Stopping() const { return ww::App::Get().quitRequested || QuitSignal() != 0; }

void Driver::RunFrames(long n) {
  for (long i = 0; i < n && !Stopping(); ++i) runner_.Frame(kFrame);
}

// Returns false so that a caller can end the run with "return Fail(...)". The message goes to
// standard error, which keeps standard output for dumps.
bool Driver::Fail(int lineNo, const std::string& line, const std::string& why, int code, int* status) {
  std::fprintf(stderr, "script line %d: %s: %s\n", lineNo, why.c_str(), line.c_str());
  *status = code;
  return false;
}

bool Driver::Execute(const std::string& raw, int lineNo, int* status) {
  std::string line = raw;
  // getline removes only the newline, so a script with Windows line ends would otherwise carry a
  // '\r' into the text typed by set.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  auto w = Words(line);
  if (w.empty() || w[0][0] == '#') return true;
  const std::string& cmd = w[0];
  auto bad = [&](const std::string& why) { return Fail(lineNo, line, why, 2, status); };
  ww::Scene& scene = runner_.scene();

  if (cmd == "wait") {
    double s;
    if (w.size() != 2 || !ParseNumber(w[1], s) || s < 0 || s > kMaxWait)
      return bad("wait needs a number of seconds from 0 to " + std::to_string(long(kMaxWait)));
    // Game time: under a time scale the same seconds take fewer or more frames.
    double target = scene.time.time + s;
    // A ceiling for a very slow time scale: "wait 2" gives up after about 12010 frames, a hundred
    // times the normal 120.
    long guard = long(std::ceil(s * 60.0 * 100.0)) + 10;
    // The scene is fetched anew on every pass because a frame may replace it and destroy the old
    // one. The small tolerance keeps rounding in the summed frame times from costing an extra
    // frame.
    while (runner_.scene().time.time + 1e-6 < target && guard-- > 0 && !Stopping()) {
      // Stopped game time would never reach the target, so the wait is counted in frames instead:
      // "wait 2" plays 120.
      if (runner_.scene().time.timeScale <= 0) {
        RunFrames(long(std::ceil(s * 60.0)));
        break;
      }
      runner_.Frame(kFrame);
    }
    return true;
  }
  if (cmd == "frames") {
    long n;
    if (w.size() != 2 || !ParseCount(w[1], n)) return bad("frames needs a whole number");
    RunFrames(n);
    return true;
  }
  if (cmd == "clock") {
    ww::ManualClock* clock = runner_.manualClock();
    if (w.size() == 3 && w[1] == "set") {
      ww::DateTime t;
      if (!ParseIsoDateTime(w[2], t)) return bad("clock set needs YYYY-MM-DDTHH:MM:SS");
      clock->Set(t);
      return true;
    }
    double s;
    if (w.size() == 3 && w[1] == "advance" && ParseNumber(w[2], s)) {
      // The clock holds the years 1 to 9999, as a phone's does; a move past them is refused,
      // not dropped without a word.
      bool fits =
          std::fabs(s) < 1e12 && ww::DateTime::FromSeconds(clock->Now().ToSeconds() + int64_t(std::floor(s))).IsValid();
      // The size test comes first, so the cast to whole seconds cannot overflow. The floor rounds
      // a backward move away from zero: -0.5 is checked as -1.
      if (!fits) return bad("clock advance would move the clock outside the years 1 to 9999");
      clock->Advance(s);
      return true;
    }
    return bad("clock takes 'set YYYY-MM-DDTHH:MM:SS' or 'advance SECONDS'");
  }
  if (cmd == "pause" && w.size() == 1) {
    runner_.Pause(true);
    return true;
  }
  if (cmd == "resume" && w.size() == 1) {
    runner_.Pause(false);
    return true;
  }
  if (cmd == "focus" && w.size() == 2 && (w[1] == "lost" || w[1] == "gained")) {
    runner_.Focus(w[1] == "gained");
    return true;
  }
  if (cmd == "quit" && w.size() == 1) {
    runner_.Quit();
    // Remembered so that a signal arriving now does not make Run notify the scene of a second
    // quit.
    quit_ = true;
    *status = 0;
    return false;
  }
  if (cmd == "tap") {
    if (w.size() != 2) return bad("tap needs one button name");
    for (auto& o : scene.objects()) {
      // Several objects may share a name, so the search goes on past hidden ones and past those
      // without a usable button; the first that can be pressed wins.
      if (o->destroyed() || o->name != w[1] || !o->activeInHierarchy()) continue;
      auto* b = o->GetComponent<ww::Button>();
      if (b && b->enabled && b->interactable) {
        // Returning straight after the press means the loop does not go on over a list the press
        // may have changed.
        b->Press();
        return true;
      }
    }
    return Fail(lineNo, line, NoSuchControl(scene, w[1], "button"), 3, status);
  }
  if (cmd == "set") {
    // A text field is typed into as a finger would: focus, the rest of the line, done.
    if (w.size() >= 3)
      for (auto& o : scene.objects()) {
        if (o->destroyed() || o->name != w[1] || !o->activeInHierarchy()) continue;
        auto* field = o->GetComponent<ww::InputField>();
        if (!field || !field->enabled || !field->interactable) continue;
        // Taken from the line and not from the words, so spaces inside the text survive: "set Name
        // Tom  Cat" types "Tom  Cat". The search starts after the command, so a name such as "se"
        // is not found inside "set".
        std::string text = line.substr(line.find(w[1], line.find("set") + 3) + w[1].size());
        text.erase(0, text.find_first_not_of(" \t"));
        field->ActivateInputField();
        field->SetText(text);
        field->DeactivateInputField();
        RunFrames(1);
        return true;
      }
    // Reached when no usable text field has the name; from here the value must be one number.
    double v;
    if (w.size() != 3 || !ParseNumber(w[2], v)) return bad("set takes a slider or list name and a number");
    for (auto& o : scene.objects()) {
      if (o->destroyed() || o->name != w[1] || !o->activeInHierarchy()) continue;
      if (auto* slider = o->GetComponent<ww::Slider>(); slider && slider->enabled && slider->interactable) {
        // A slider takes the nearest value in its range: 5 on a slider from 0 to 1 sets 1.
        slider->SetValue(float(std::clamp(v, double(slider->minValue), double(slider->maxValue))));
        RunFrames(1);
        return true;
      }
      if (auto* list = o->GetComponent<ww::Dropdown>(); list && list->enabled && list->interactable) {
        int n = int(list->options.size());
        // A list entry is not clamped as a slider is: with three options 0, 1 and 2 pass, while
        // 1.5 and 3 end the run with status 3.
        if (v != std::floor(v) || v < 0 || v >= n)
          return Fail(lineNo, line,
                      w[1] + " has no entry " + w[2] + " (its entries are 0 to " + std::to_string(n - 1) + ")", 3,
                      status);
        list->SetValue(int(v));
        RunFrames(1);
        return true;
      }
    }
    return Fail(lineNo, line, NoSuchControl(scene, w[1], "slider or list"), 3, status);
  }
  if (cmd == "drag") {
    // The word "recycle" skips ParseCount and leaves the bin as the target. As counts have no
    // sign, a typed slot id can never equal the bin's -1.
    long from, to = kRecycleBin;
    if (w.size() != 3 || !ParseCount(w[1], from) || (w[2] != "recycle" && !ParseCount(w[2], to)))
      return bad("drag takes 'FROM TO' slot ids or 'FROM recycle'");
    std::string why;
    if (!DragCat(runner_, int(from), int(to), &why)) return Fail(lineNo, line, why, 3, status);
    return true;
  }
  if (cmd == "touch") {
    double x, y;
    if (w.size() != 4 || (w[1] != "down" && w[1] != "move" && w[1] != "up") || !ParseNumber(w[2], x) ||
        !ParseNumber(w[3], y) || std::fabs(x) > kMaxCanvasReach || std::fabs(y) > kMaxCanvasReach)
      return bad("touch takes 'down|move|up X Y' in canvas units (within " + std::to_string(long(kMaxCanvasReach)) +
                 " of the origin)");
    ww::Vec2 p{float(x), float(y)};
    if (w[1] == "down")
      scene.input.PressFinger(p);
    else if (w[1] == "move")
      scene.input.MoveFinger(p);
    else
      scene.input.ReleaseFinger(p);
    RunFrames(1);  // each phase is seen by one frame, as a finger would be
    return true;
  }
  if (cmd == "key") {
    if (w.size() != 2 || w[1] != "back") return bad("key takes 'back'");
    scene.input.PressBack();
    RunFrames(1);
    return true;
  }
  if (cmd == "ads") {
    if (w.size() != 2) return bad("ads takes ready, empty, down, fail, skip or complete");
    auto& ads = runner_.ads();
    const std::string& m = w[1];
    if (m == "ready")
      ads.SetReady();
    else if (m == "empty")
      ads.SetEmpty();
    else if (m == "down")
      ads.SetDown();
    else if (m == "fail")
      ads.SetNextShowFails();
    else if (m == "skip")
      ads.SetNextShowSkips();
    else if (m == "complete")
      ads.SetNextShowCompletes();
    else
      return bad("ads takes ready, empty, down, fail, skip or complete");
    return true;
  }
  if (cmd == "store") {
    const char* usage = "store takes ready, ok, cancel, fail or kill";
    if (w.size() != 2) return bad(usage);
    auto& store = runner_.store();
    const std::string& m = w[1];
    if (m == "ready")
      store.SetUp();
    else if (m == "ok")
      store.QueueAnswer(ww::LocalStore::NextAnswer::Buy);
    else if (m == "cancel")
      store.QueueAnswer(ww::LocalStore::NextAnswer::Cancel);
    else if (m == "fail")
      store.QueueAnswer(ww::LocalStore::NextAnswer::Fail);
    else if (m == "kill") {
      store.QueueAnswer(ww::LocalStore::NextAnswer::Kill);
      // A phone's process killed there: nothing after the store's own record is written,
      // not even the save a normal quit would make.
      store.SetKillHandler([] {
        // _Exit flushes no stdio buffers and runs no destructors, so dumps already printed are
        // pushed out by hand first.
        std::fflush(stdout);
        std::fflush(stderr);
        std::_Exit(0);
      });
    } else
      return bad(usage);
    return true;
  }
  if (cmd == "dump" && w.size() == 1) {
    // The -1 keeps the object on one line, and replace swaps malformed UTF-8 for a substitute
    // character where the default would throw.
    std::string out = DumpState(runner_).dump(-1, ' ', false, ww::Json::error_handler_t::replace);
    std::fwrite(out.data(), 1, out.size(), stdout);
    std::fputc('\n', stdout);
    // A program reading through a pipe gets the dump now, not when the buffer fills.
    std::fflush(stdout);
    return true;
  }
  if (cmd == "screenshot") {
    if (w.size() != 2) return bad("screenshot needs one PNG path");
    // The picture replaces a file; a directory, FIFO, device or link in its place is left be.
    struct stat st {};
    // lstat looks at a link itself and not at what it points to, so a link to a regular file is
    // refused too. A path that does not exist yet makes lstat fail and passes.
    if (::lstat(w[1].c_str(), &st) == 0 && !S_ISREG(st.st_mode))
      return Fail(lineNo, line, "screenshot refused: " + w[1] + " exists and is not a regular file", 3, status);
    std::string err;
    if (!runner_.host().SaveScreenshot(scene, w[1], &err))
      return Fail(lineNo, line, "screenshot failed: " + err, 3, status);
    return true;
  }
  // Known commands whose word count is tested along with the name also end here when it is wrong,
  // such as "pause now".
  return bad("unknown command");
}

int Driver::Run(std::istream& in) {
  std::string line;
  int lineNo = 0;
  int status = 0;
  while (QuitSignal() == 0 && std::getline(in, line)) {
    ++lineNo;
    // Leaves the loop without returning, so the signal check below still has its say over the
    // status.
    if (!Execute(line, lineNo, &status)) break;
    if (ww::App::Get().quitRequested) {  // the game itself quit (the quit panel)
      runner_.Quit();
      return 0;
    }
  }
  // A signal (also one that cut a read of the script short) ends the run as a quit would.
  if (int signal = QuitSignal(); signal != 0 && !quit_) {
    // The status follows the shell's custom: SIGTERM, 15, gives 143.
    runner_.Quit();
    return 128 + signal;
  }
  // A script that simply runs out ends with 0, and the scene is not told of a quit.
  return status;
}
