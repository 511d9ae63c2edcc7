/*
 * Builds pictures and labels as new objects under a parent in a scene. Whether a picture shows its
 * art or a plain coloured box is settled once, when it is made, by looking for the file on disk.
 */
#include "platform/OverlayKit.h"

#include "platform/App.h"
#include "platform/Scene.h"
#include "platform/Storage.h"

namespace ww {

bool HasOverlaySprite(const std::string& path) {
  // A directory set on the app wins over the general one. With "art" set, "ui/box.png" is looked
  // for as "art/ui/box.png".
  const std::string& dir = App::Get().assetsDir.empty() ? AssetsDir() : App::Get().assetsDir;
  return FileExists(dir + "/" + path);
}

Image* OverlayPicture(Scene& s, GameObject* parent, const std::string& name, Vec2 at, Vec2 size,
                      const std::string& sprite, Color fallback, float radius) {
  GameObject* o = s.CreateObject(name, parent);
  o->transform.SetLocalPosition({at.x, at.y, 0});
  auto* img = o->AddComponent<Image>();
  img->size = size;
  // The empty name is tested first, since joined to the directory it would ask about the directory
  // itself.
  if (!sprite.empty() && HasOverlaySprite(sprite)) {
    img->sprite = sprite;
  } else {
    img->color = fallback;
    img->cornerRadius = radius;
  }
  return img;
}

Text* OverlayLabel(Scene& s, GameObject* parent, const std::string& name, Vec2 at, Vec2 size, const FontRef& font,
                   float fontSize, Color color, bool bold, float outlineWidth) {
  GameObject* o = s.CreateObject(name, parent);
  o->transform.SetLocalPosition({at.x, at.y, 0});
  auto* t = o->AddComponent<Text>();
  t->size = size;
  t->font = font;
  t->fontSize = fontSize;
  t->color = color;
  t->bold = bold;
  t->outlineWidth = outlineWidth;
  t->bestFit = true;
  return t;
}

}  // namespace ww
