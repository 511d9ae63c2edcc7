/*
 * Builds the scene's settings by laying a JSON file over built-in defaults. Load sets the default
 * colours first, then parses the resource and copies it member by member, so the helpers must
 * leave their target untouched when they find nothing usable. A missing file or one that is not a
 * JSON object is logged, and the defaults are returned.
 */
#include "core/GameConfig.h"

#include "platform/Log.h"
#include "platform/Storage.h"

namespace {

// A wrong type makes get throw before the assignment, so out keeps its value. A missing member
// also returns false, but without a log line.
template <class T>
bool Read(const ww::Json& j, const char* key, T& out) {
  auto it = j.find(key);
  if (it == j.end()) return false;
  try {
    out = it->get<T>();
    return true;
  } catch (const std::exception&) {
    ww::Log::Error(fmt::format("game.json: member \"{}\" has the wrong type; using the default", key));
    return false;
  }
}

bool ReadColor(const ww::Json& j, const char* key, ww::Color& out) {
  std::string hex;
  if (!Read(j, key, hex)) return false;
  out = ww::Color::FromHex(hex.c_str());
  return true;
}

void ReadEase(const ww::Json& eases, const char* key, ww::Ease& out) {
  std::string name;
  if (!Read(eases, key, name)) return;
  bool ok = false;
  ww::Ease e = ww::EaseFromName(name, &ok);
  if (ok)
    out = e;
  else
    ww::Log::Error(fmt::format("game.json: unknown ease \"{}\" for {}", name, key));
}

}  // namespace

GameConfig GameConfig::Load(const std::string& resource) {
  GameConfig c;
  // Set before the early returns, so that GameManager::Awake does not read a missing file a second
  // time.
  c.loaded = true;
  const char* defaults[kElementCount] = {"#ff7a3d", "#7bc74d", "#6cc7f0", "#9be3c4", "#ffd23f", "#8a5cd1"};
  for (int i = 0; i < kElementCount; ++i) c.typeColors[i] = ww::Color::FromHex(defaults[i]);
  c.fadeTextColors[0] = ww::Color::FromHex("#b0b0b0");
  // Index 0 is plain damage, so fire's typeColors[0] lands in fadeTextColors[1]. These are copies:
  // typeColors read from the file further down do not change them.
  for (int i = 0; i < kElementCount; ++i) c.fadeTextColors[i + 1] = c.typeColors[i];

  std::string text;
  if (!ww::ReadResource(resource, text)) {
    ww::Log::Error("Missing scene configuration " + resource + "; using built-in values");
    return c;
  }
  // The false argument makes a syntax error return a discarded value instead of throwing.
  ww::Json j = ww::Json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    ww::Log::Error("Scene configuration " + resource + " is not a JSON object; using built-in values");
    return c;
  }
  c.raw = j;
  Read(j, "tear", c.tear);
  Read(j, "diamond", c.diamond);
  std::vector<int> hp;
  if (Read(j, "hpIncrease", hp)) {
    if (hp.size() == 4 && hp[1] > 0 && hp[3] > 0)
      std::copy(hp.begin(), hp.end(), c.hpIncrease.begin());
    else
      ww::Log::Error("game.json: hpIncrease needs four numbers with non-zero divisors; using the default");
  }
  // Read into a copy, so a wave of 0 or 21 is reported and the default 20 stays.
  int wave = c.enemyCnt;
  if (Read(j, "enemyCnt", wave)) {
    // The scene holds twenty normal enemies; a wave cannot be larger or empty.
    if (wave >= 1 && wave <= 20)
      c.enemyCnt = wave;
    else
      ww::Log::Error(fmt::format("game.json: enemyCnt {} is outside 1 to 20; using {}", wave, c.enemyCnt));
  }
  Read(j, "lastStage", c.lastStage);
  Read(j, "chapterFirstStages", c.chapterFirstStages);
  ReadColor(j, "greyColor", c.greyColor);
  std::vector<std::string> cols;
  if (Read(j, "typeColors", cols))
    for (size_t i = 0; i < cols.size() && i < c.typeColors.size(); ++i)
      c.typeColors[i] = ww::Color::FromHex(cols[i].c_str());
  // cols may still hold the type colours, but a missing member makes Read return false, so they
  // are not applied here.
  if (Read(j, "fadeTextColors", cols))
    for (size_t i = 0; i < cols.size() && i < c.fadeTextColors.size(); ++i)
      c.fadeTextColors[i] = ww::Color::FromHex(cols[i].c_str());
  if (auto it = j.find("eases"); it != j.end() && it->is_object()) {
    ReadEase(*it, "plusCashEase", c.plusCashEase);
    ReadEase(*it, "CashEase", c.CashEase);
    ReadEase(*it, "unionEase", c.unionEase);
    ReadEase(*it, "unionScaleEase", c.unionScaleEase);
    ReadEase(*it, "flyEase", c.flyEase);
    ReadEase(*it, "flyEase2", c.flyEase2);
    ReadEase(*it, "fadeTextEase", c.fadeTextEase);
  }
  Read(j, "adsLive", c.adsLive);
  return c;
}
