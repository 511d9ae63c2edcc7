#include "platform/UI.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <typeinfo>

#include "platform/Scene.h"

namespace ww {

namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.f;

// The draw list asks every component of every object what it is, every frame. The kinds it
// looks for are final, so one look at the type says it, where a cast walks the whole class
// tree of each behaviour it meets.
template <class T>
T* Exactly(Component* c) {
  static_assert(std::is_final_v<T>);
  return &typeid(*c) == &typeid(T) ? static_cast<T*>(c) : nullptr;
}

template <class T>
T* Find(const GameObject* o) {
  for (auto& c : o->components())
    if (T* t = Exactly<T>(c.get())) return t;
  return nullptr;
}

// Where an object's centre sits on the canvas, and the scale and turn its children inherit.
struct Placement {
  Vec2 centre;
  Vec2 scale{1, 1};
  float rotation = 0;  // degrees, counter-clockwise as seen
  bool isRoot = false;
};

bool HasCanvasAbove(const GameObject* o) {
  for (const GameObject* p = o->parent(); p; p = p->parent())
    if (Find<Canvas>(p)) return true;
  return false;
}

// A canvas root (or a loose root with no canvas at all) is the origin of its children:
// the canvas's top-left corner moved by the root's own position.
bool IsCanvasRoot(const GameObject* o) { return !o->parent() || (Find<Canvas>(o) && !HasCanvasAbove(o)); }

Placement RootPlacement(const GameObject* o) {
  const Transform& t = o->transform;
  return {{t.localPosition().x, t.localPosition().y}, {t.localScale().x, t.localScale().y}, t.localRotation(), true};
}

// Canvas y points down, so a counter-clockwise turn (as seen) of (x, y) is
// (x cos + y sin, -x sin + y cos).
Vec2 TurnOnCanvas(Vec2 v, float degrees) {
  if (degrees == 0) return v;
  float r = degrees * kDegToRad, c = std::cos(r), s = std::sin(r);
  return {v.x * c + v.y * s, -v.x * s + v.y * c};
}

Placement ChildPlacement(const Placement& parent, const GameObject* o) {
  const Transform& t = o->transform;
  Vec2 offset{t.localPosition().x * parent.scale.x, t.localPosition().y * parent.scale.y};
  return {parent.centre + TurnOnCanvas(offset, parent.rotation),
          {parent.scale.x * t.localScale().x, parent.scale.y * t.localScale().y},
          parent.rotation + t.localRotation(),
          false};
}

Placement PlacementOf(const GameObject* o) {
  if (IsCanvasRoot(o)) return RootPlacement(o);
  return ChildPlacement(PlacementOf(o->parent()), o);
}

// A root's own picture covers the canvas from its origin; everything else is centred.
Rect RectOf(const Graphic& g, const Placement& p) {
  float w = g.size.x * std::fabs(p.scale.x), h = g.size.y * std::fabs(p.scale.y);
  if (p.isRoot) return {p.centre.x, p.centre.y, w, h};
  return {p.centre.x - w / 2, p.centre.y - h / 2, w, h};
}

struct CanvasEntry {
  DrawItem item;
  Graphic* graphic;
  bool blocks;  // takes taps: a raycast target not under a group that lets taps through
};

Rect Intersect(const Rect& a, const Rect& b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

// What a subtree inherits while the canvas is walked.
struct Inherited {
  float alpha = 1;
  bool groupsBlock = true;
  bool clipped = false;
  Rect clip;
};

void WalkCanvas(GameObject* o, const Placement& p, Inherited in, std::vector<CanvasEntry>& out) {
  for (auto& c : o->components()) {
    if (auto* g = Exactly<CanvasGroup>(c.get())) {
      in.alpha *= g->alpha;
      in.groupsBlock = in.groupsBlock && g->blocksRaycasts;
      break;
    }
  }
  Inherited below = in;
  for (auto& c : o->components()) {
    Graphic* gr = Exactly<Image>(c.get());
    DrawItem::Kind kind = DrawItem::Picture;
    if (!gr && (gr = Exactly<Text>(c.get()))) kind = DrawItem::Label;
    if (!gr) continue;
    Color col = gr->color;
    col.a *= in.alpha;
    Rect r = RectOf(*gr, p);
    out.push_back({{kind, gr, r, p.rotation, col, in.clipped, in.clip}, gr, gr->raycastTarget && in.groupsBlock});
    if (!below.clipped && Find<RectMask>(o)) {
      below.clipped = true;
      below.clip = in.clipped ? Intersect(in.clip, r) : r;
    }
  }
  for (GameObject* ch : o->children())
    if (ch->activeSelf() && !ch->destroyed()) WalkCanvas(ch, ChildPlacement(p, ch), below, out);
}

// Lowest order first; a tie goes by creation, as the objects were made.
std::vector<GameObject*> CanvasRoots(Scene& scene) {
  std::vector<GameObject*> roots;
  for (Component* c : scene.drawn()) {
    GameObject* o = c->gameObject;
    // An object's first canvas speaks for it; a second one would list it twice.
    if (Exactly<Canvas>(c) && Find<Canvas>(o) == c && !HasCanvasAbove(o)) roots.push_back(o);
  }
  std::sort(roots.begin(), roots.end(), [](GameObject* a, GameObject* b) {
    int oa = Find<Canvas>(a)->sortingOrder, ob = Find<Canvas>(b)->sortingOrder;
    return oa != ob ? oa < ob : a->id() < b->id();
  });
  return roots;
}

std::vector<CanvasEntry> CollectCanvasEntries(Scene& scene) {
  std::vector<CanvasEntry> out;
  for (GameObject* root : CanvasRoots(scene)) WalkCanvas(root, PlacementOf(root), {}, out);
  return out;
}

Button* ButtonAbove(GameObject* o) {
  for (; o; o = o->parent())
    if (auto* b = o->GetComponent<Button>()) return b;
  return nullptr;
}

bool Usable(const Behaviour* b) { return b && b->enabled && b->gameObject->activeInHierarchy(); }

// The nearest control above a hit that follows the finger; `beforeButton` tells whether it
// sits at or below the nearest button (then it wins the finger at once if it drags at once).
DragHandler* DragAbove(GameObject* o, bool* beforeButton) {
  *beforeButton = true;
  for (; o; o = o->parent()) {
    if (auto* d = o->GetComponent<DragHandler>(); Usable(d)) return d;
    if (o->GetComponent<Button>()) *beforeButton = false;
  }
  return nullptr;
}

// How far (canvas units) a finger moves before a press becomes a drag.
constexpr float kDragThreshold = 20;

bool RectHit(const DrawItem& d, Vec2 p) {
  if (d.clipped && !d.clip.Contains(p)) return false;
  if (d.rotation != 0) {
    // Bring the point into the picture's own unturned frame.
    Vec2 c{d.rect.x + d.rect.w / 2, d.rect.y + d.rect.h / 2};
    p = c + TurnOnCanvas(p - c, -d.rotation);
  }
  return d.rect.Contains(p);
}

EventSystem* g_eventSystem = nullptr;

}  // namespace

// ------------------------------------------------------------------ camera

Vec2 Camera::WorldToCanvas(Vec3 world) const {
  Vec3 eye = gameObject ? gameObject->position() : Vec3{};
  float ppu = PixelsPerUnit();
  return {kCanvasWidth / 2 + (world.x - eye.x) * ppu, kCanvasHeight / 2 - (world.y - eye.y) * ppu};
}

Vec3 Camera::CanvasToWorld(Vec2 canvas) const {
  Vec3 eye = gameObject ? gameObject->position() : Vec3{};
  float ppu = PixelsPerUnit();
  return {eye.x + (canvas.x - kCanvasWidth / 2) / ppu, eye.y - (canvas.y - kCanvasHeight / 2) / ppu, 0};
}

// ------------------------------------------------------------------ graphics and buttons

Rect Graphic::CanvasRect() const { return RectOf(*this, PlacementOf(gameObject)); }

Button::~Button() {
  if (g_eventSystem && g_eventSystem->down_ == this) g_eventSystem->down_ = nullptr;
}

bool Button::Press() {
  if (!enabled || !interactable || !gameObject || !gameObject->activeInHierarchy()) return false;
  for (GameObject* o = gameObject; o; o = o->parent())
    if (auto* g = o->GetComponent<CanvasGroup>(); g && !g->interactable) return false;
  // A handler may replace or clear onClick (or destroy the button): run a copy.
  auto handler = onClick;
  if (handler) handler();
  return true;
}

// ------------------------------------------------------------------ event system

EventSystem* EventSystem::Current() { return g_eventSystem; }

EventSystem::~EventSystem() {
  if (g_eventSystem == this) g_eventSystem = nullptr;
}

void EventSystem::Awake() { g_eventSystem = this; }

void EventSystem::OnDestroy() {
  if (g_eventSystem == this) g_eventSystem = nullptr;
}

Graphic* EventSystem::Raycast(Vec2 p) const {
  auto entries = CollectCanvasEntries(scene());
  for (auto it = entries.rbegin(); it != entries.rend(); ++it)
    if (it->blocks && RectHit(it->item, p)) return it->graphic;
  return nullptr;
}

DragHandler::~DragHandler() {
  if (EventSystem* es = g_eventSystem) {
    if (es->dragCandidate_ == this) es->dragCandidate_ = nullptr;
    if (es->dragging_ == this) es->dragging_ = nullptr;
  }
}

void EventSystem::Update() {
  const Input& in = scene().input;
  auto endDrag = [this](Vec2 p) {
    DragHandler* d = dragging_;
    dragging_ = dragCandidate_ = nullptr;
    if (!d) return;
    d->dragging = false;
    if (Usable(d)) d->OnEndDrag(p);
  };
  auto beginDrag = [this](Vec2 from) {
    dragging_ = dragCandidate_;
    dragCandidate_ = nullptr;
    if (down_) down_->pressed = false;
    down_ = nullptr;  // the press became a drag: no click
    dragging_->dragging = true;
    dragging_->OnBeginDrag(from);
  };
  if (in.touchCount() == 0) {
    overUI_ = false;
    if (down_) down_->pressed = false;
    down_ = nullptr;
    endDrag(downAt_);
    return;
  }
  const Touch& t = in.GetTouch(0);
  if (dragging_ && !Usable(dragging_)) {
    dragging_->dragging = false;
    dragging_ = nullptr;
  }
  switch (t.phase) {
    case TouchPhase::Began: {
      if (down_) down_->pressed = false;
      endDrag(downAt_);
      Graphic* hit = Raycast(t.position);
      overUI_ = hit != nullptr;
      downAt_ = t.position;
      down_ = hit ? ButtonAbove(hit->gameObject) : nullptr;
      if (down_) down_->pressed = true;
      bool beforeButton = true;
      dragCandidate_ = hit ? DragAbove(hit->gameObject, &beforeButton) : nullptr;
      if (dragCandidate_ && dragCandidate_->DragsAtOnce() && beforeButton) beginDrag(t.position);
      break;
    }
    case TouchPhase::Moved:
    case TouchPhase::Stationary:
      if (!dragging_ && dragCandidate_ && Usable(dragCandidate_) && (t.position - downAt_).Length() > kDragThreshold)
        beginDrag(downAt_);
      if (dragging_) {
        dragging_->OnDrag(t.position);
      } else if (down_) {
        Graphic* hit = Raycast(t.position);
        down_->pressed = hit && ButtonAbove(hit->gameObject) == down_;
      }
      break;
    case TouchPhase::Ended: {
      if (dragging_) dragging_->OnDrag(t.position);
      endDrag(t.position);
      // The tap clicks only if it ends over the button it began on.
      Button* b = down_;
      down_ = nullptr;
      if (!b) break;
      b->pressed = false;
      Graphic* hit = Raycast(t.position);
      if (hit && ButtonAbove(hit->gameObject) == b) b->Press();
      break;
    }
  }
}

// ------------------------------------------------------------------ draw list

std::vector<DrawItem> CollectDrawList(Scene& scene) {
  std::vector<DrawItem> out;
  if (Camera* cam = scene.mainCamera) {
    struct WorldSprite {
      SpriteRenderer* s;
      uint64_t id;
    };
    std::vector<WorldSprite> sprites;
    for (Component* c : scene.drawn())
      if (auto* s = Exactly<SpriteRenderer>(c)) sprites.push_back({s, s->gameObject->id()});
    // By sorting order, then as made: objects by creation, one object's sprites as added.
    std::sort(sprites.begin(), sprites.end(), [](const WorldSprite& a, const WorldSprite& b) {
      if (a.s->sortingOrder != b.s->sortingOrder) return a.s->sortingOrder < b.s->sortingOrder;
      if (a.id != b.id || a.s == b.s) return a.id < b.id;
      for (auto& c : a.s->gameObject->components()) {
        if (c.get() == a.s) return true;
        if (c.get() == b.s) return false;
      }
      return false;
    });
    float ppu = cam->PixelsPerUnit();
    for (auto& w : sprites) {
      GameObject* o = w.s->gameObject;
      Vec2 c = cam->WorldToCanvas(o->position());
      Vec3 sc = o->lossyScale();
      float width = w.s->size.x * std::fabs(sc.x) * ppu, height = w.s->size.y * std::fabs(sc.y) * ppu;
      out.push_back({DrawItem::Sprite,
                     w.s,
                     {c.x - width / 2, c.y - height / 2, width, height},
                     o->rotation(),
                     w.s->color,
                     false,
                     {}});
    }
  }
  for (auto& e : CollectCanvasEntries(scene)) out.push_back(e.item);
  return out;
}

}  // namespace ww
