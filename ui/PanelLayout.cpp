#include "ui/PanelLayout.h"

#include <vector>
#include "core/TextManager.h"

#include "platform/Scene.h"

namespace panelui {

ww::GameObject* PanelCanvas(ww::Scene& scene) {
  if (auto* o = scene.FindAny("Panels"); o && o->GetComponent<ww::Canvas>()) return o;
  auto* o = scene.CreateObject("Panels");
  o->AddComponent<ww::Canvas>()->sortingOrder = kPanelsSorting;
  return o;
}

ww::GameObject* MakePanelObject(ww::Scene& scene, const std::string& className) {
  auto* o = scene.CreateObject(className, PanelCanvas(scene));
  o->SetActive(false);
  o->transform.localPosition = {ww::kCanvasWidth / 2, ww::kCanvasHeight / 2, 0};
  return o;
}

ww::Image* Picture(ww::Scene& scene, const std::string& name, ww::GameObject* parent, const std::string& sprite,
                   ww::Vec2 pos, ww::Vec2 size) {
  auto* o = scene.CreateObject(name, parent);
  o->transform.localPosition = {pos.x, pos.y, 0};
  auto* img = o->AddComponent<ww::Image>();
  img->sprite = sprite;
  img->size = size;
  img->raycastTarget = false;
  return img;
}

ww::Text* Label(ww::Scene& scene, const std::string& name, ww::GameObject* parent, ww::Vec2 pos, ww::Vec2 size,
                float fontSize, ww::Color color) {
  auto* o = scene.CreateObject(name, parent);
  o->transform.localPosition = {pos.x, pos.y, 0};
  auto* t = o->AddComponent<ww::Text>();
  t->size = size;
  t->fontSize = fontSize;
  t->bold = true;
  t->color = color;
  t->outlineWidth = 3;
  t->outlineColor = {0.25f, 0.14f, 0.08f, 0.9f};
  if (TextManager::Instance) t->font = TextManager::Instance->m_font;
  return t;
}

ww::Image* Frame(ww::Scene& scene, ww::GameObject* panel, ww::Vec2 size) {
  auto* img = Picture(scene, "frame", panel, "sprites/panel_frame.svg", {0, 0}, size);
  img->raycastTarget = true;
  return img;
}

ww::Text* Title(ww::Scene& scene, ww::GameObject* panel, float y, float width) {
  auto* ribbon =
      Picture(scene, "titleRibbon", panel, "sprites/panel_title.svg", {0, y}, {width, width * 120.f / 700.f});
  return Label(scene, "titleText", ribbon->gameObject, {0, -8}, {width * 0.8f, width * 0.14f}, 52);
}

ww::Button* CloseButton(ww::Scene& scene, ww::GameObject* panel, const std::string& className, ww::Vec2 pos) {
  auto* img = Picture(scene, className + ".xBtn", panel, "sprites/btn_x.svg", pos, {120, 120});
  img->raycastTarget = true;
  return img->gameObject->AddComponent<ww::Button>();
}

ww::Button* WideButton(ww::Scene& scene, ww::GameObject* parent, const std::string& className, const std::string& field,
                       ww::Vec2 pos, ww::Text** label, const std::string& sprite, ww::Vec2 size) {
  auto* img = Picture(scene, className + "." + field, parent, sprite, pos, size);
  img->raycastTarget = true;
  auto* t = Label(scene, "label", img->gameObject, {0, -6}, {size.x * 0.86f, size.y * 0.6f}, 50);
  if (label) *label = t;
  return img->gameObject->AddComponent<ww::Button>();
}

std::string WrapLines(const std::string& text, size_t maxChars) {
  if (maxChars == 0) return text;
  // Split into characters (UTF-8 sequences).
  std::vector<std::string> chars;
  for (size_t i = 0; i < text.size();) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    chars.push_back(text.substr(i, n));
    i += n;
  }
  std::string out, line;
  size_t lineLen = 0, lastSpace = std::string::npos, lenAtSpace = 0;
  for (const std::string& ch : chars) {
    if (ch == "\n") {
      out += line + "\n";
      line.clear();
      lineLen = 0;
      lastSpace = std::string::npos;
      continue;
    }
    if (ch == " ") {
      lastSpace = line.size();
      lenAtSpace = lineLen;
    }
    line += ch;
    ++lineLen;
    if (lineLen > maxChars) {
      if (lastSpace != std::string::npos) {
        out += line.substr(0, lastSpace) + "\n";
        line = line.substr(lastSpace + 1);
        lineLen -= lenAtSpace + 1;
      } else {
        std::string last = ch;
        line.erase(line.size() - last.size());
        out += line + "\n";
        line = last;
        lineLen = 1;
      }
      lastSpace = std::string::npos;
    }
  }
  return out + line;
}

}  // namespace panelui
