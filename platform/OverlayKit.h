#pragma once
// Pictures and labels for the platform's own full-screen cards (the advert video, the
// store's sheet). They know nothing of the game's kit: a picture the art does not provide
// is drawn as a plain rounded box, so a card still reads on a checkout without the art.
#include <string>

#include "platform/Object.h"
#include "platform/UI.h"

namespace ww {

bool HasOverlaySprite(const std::string& path);

// The picture when the art has it (and `sprite` is not empty), else a box of `fallback`.
Image* OverlayPicture(Scene& s, GameObject* parent, const std::string& name, Vec2 at, Vec2 size,
                      const std::string& sprite, Color fallback, float radius);

// A label that shrinks to fit, since the player's words can be longer than the English ones.
Text* OverlayLabel(Scene& s, GameObject* parent, const std::string& name, Vec2 at, Vec2 size, const FontRef& font,
                   float fontSize, Color color, bool bold = false, float outlineWidth = 4);

}  // namespace ww
