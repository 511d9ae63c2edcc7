#pragma once
// Circle and box colliders with the object's tag and layer; overlap queries and trigger
// contacts. Every result lists colliders in creation order so runs repeat exactly.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Object.h"

namespace ww {

class Collider : public Component {
 public:
  enum class Shape { Circle, Box };
  // Which of the two shape classes this is: the engine casts by it.
  const Shape shape;
  Vec2 offset;
  bool isTrigger = true;
  // A moving collider (projectile, enemy) looks for trigger contacts every frame;
  // static colliders (slots, the bin) only answer queries.
  bool reportsContacts = false;
  bool enabled = true;
  uint64_t order = 0;
  bool listed = false;      // on the list of colliders of active objects
  bool registered = false;  // known to the scene's physics: not destroyed
  virtual bool OverlapsCircle(Vec2 c, float r) const = 0;
  virtual bool ContainsPoint(Vec2 p) const = 0;
  Vec2 center() const;

 protected:
  explicit Collider(Shape s) : Component(Kind::Collider), shape(s) {}
};

class CircleCollider : public Collider {
 public:
  CircleCollider() : Collider(Shape::Circle) {}
  float radius = 0.5f;
  bool OverlapsCircle(Vec2 c, float r) const override;
  bool ContainsPoint(Vec2 p) const override;
};

class BoxCollider : public Collider {
 public:
  BoxCollider() : Collider(Shape::Box) {}
  Vec2 size{1, 1};
  bool OverlapsCircle(Vec2 c, float r) const override;
  bool ContainsPoint(Vec2 p) const override;
};

inline Collider* AsCollider(Component* c) {
  return c->kind() == Component::Kind::Collider ? static_cast<Collider*>(c) : nullptr;
}

class Physics {
 public:
  static constexpr uint32_t AllLayers = 0xffffffffu;
  // Named layers: the engine hands out layer numbers as names are first asked for.
  int NameToLayer(const std::string& name);
  uint32_t GetMask(const std::string& name) { return 1u << NameToLayer(name); }

  std::vector<Collider*> OverlapCircleAll(Vec2 center, float radius, uint32_t mask = AllLayers) const;
  // The same, keeping only colliders whose object has that tag: what a caller filtering the
  // full answer by tag would keep, in the same order, without the shape test of the rest.
  std::vector<Collider*> OverlapCircleAll(Vec2 center, float radius, uint32_t mask, const std::string& tag) const;
  Collider* OverlapPoint(Vec2 p, uint32_t mask = AllLayers) const;
  std::vector<Collider*> OverlapPointAll(Vec2 p, uint32_t mask = AllLayers) const;

  // Sends OnTriggerEnter2D for contacts that began this frame.
  void StepContacts();

  // Colliders register themselves when added (the scene calls these).
  void Register(Collider* c);
  void Unregister(Collider* c);
  // A collider's object became active or inactive in the hierarchy.
  void ListActive(Collider* c, bool on);
  // The object's first behaviour that hears contacts was added. Its colliders' contacts that
  // held at the last pass were not kept while no one could hear them: they are taken up now,
  // so one that still holds is not told as new.
  void StartsHearing(const GameObject& o);

 private:
  // Asked of every collider by every query and each frame's contacts: kept inline.
  static bool Usable(const Collider* c, uint32_t mask) {
    return c->enabled && (mask & (1u << (c->gameObject->layer & 31))) && c->gameObject->activeInHierarchy();
  }
  // What the contact pass knows of a collider that can touch this frame.
  struct Live {
    Collider* c;
    const GameObject* object;
    uint64_t order;  // kept with the shape: the collider may be gone by the next ask
    Vec2 centre;
    float radius;  // circles; < 0 for boxes
    Vec2 extent;   // boxes: full width and height
    bool reports;
    bool hears;  // its object has a behaviour that hears contacts
  };
  // The touch test's inputs as plain columns, so a reporter's row of tests runs over arrays
  // the compiler can take four at a time. A box has radius 0, a circle half sizes 0: one
  // formula then serves circle against circle and circle against box, to the bit.
  struct Columns {
    std::vector<float> x, y, halfW, halfH, radius;
    std::vector<uint32_t> live;           // index into live_
    size_t count = 0;                     // the columns are kept long enough for the most there can be
    static constexpr size_t kLanes = 16;  // shapes a row tests at a go
    void Reset(size_t most);
    void Seal();  // after the last Add: a block of shapes that touch nothing follows
    void Add(const Live& l, uint32_t index);
    size_t size() const { return count; }
  };
  std::vector<Collider*> colliders_;
  std::vector<Collider*> active_;                        // of active objects, in creation order: what queries scan
  std::vector<std::pair<uint64_t, uint64_t>> contacts_;  // ordered pairs of collider orders
  void CollectLive();
  // Fills touching_ with every touching pair (i < j indices into live_) that has a
  // reporting side and a side that hears, in ascending order.
  void FindTouching();
  // Tests live collider `i` against those of `b` from `from` on; adds the touching pairs to
  // touching_.
  void TouchRow(uint32_t i, const Columns& b, size_t from);
  void MarkPair(uint32_t i, uint32_t j);
  // The contact pass's working lists, kept between frames so a frame allocates nothing.
  // live_ holds every collider that could touch at the last pass, heard or not, which is
  // what StartsHearing looks back at.
  std::vector<Live> live_;
  Columns quiet_;  // live colliders that do not report contacts
  Columns deafReporters_, hearingReporters_;
  std::vector<uint32_t> hearingQuiet_;  // into live_
  std::vector<uint8_t> hit_;
  std::vector<std::pair<uint32_t, uint32_t>> touching_;
  std::vector<std::pair<uint64_t, uint64_t>> now_;
  std::vector<std::pair<Collider*, Collider*>> began_;
  std::vector<std::string> layerNames_{"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI"};
  uint64_t nextOrder_ = 1;
};

}  // namespace ww
