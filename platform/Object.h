#pragma once
// Scene objects: a GameObject has a name, tag, layer, active flag, a transform, a parent,
// children and components. Behaviours get the lifecycle steps the scene drives.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/Math.h"
#include "platform/Routine.h"

namespace ww {

class GameObject;
class Scene;
class Collider;

class Component {
 public:
  // What the engine's walks over every component ask, answered without a dynamic_cast.
  // Drawn: what the draw list starts from (world sprites, canvases), listed by the scene
  // while its object is active, so a frame need not look through every pooled object.
  enum class Kind : uint8_t { Other, Behaviour, Collider, Drawn };
  Component() = default;
  explicit Component(Kind k) : kind_(k) {}
  virtual ~Component() = default;
  GameObject* gameObject = nullptr;
  Scene& scene() const;
  Kind kind() const { return kind_; }
  int drawnAt = -1;  // place in the scene's list of drawn components, -1 while off it

 private:
  Kind kind_ = Kind::Other;
};

class Behaviour : public Component {
 public:
  Behaviour() : Component(Kind::Behaviour) {}
  bool enabled = true;

  virtual void Awake() {}
  virtual void Start() {}
  // Left alone, this tells the scene there is nothing to run each frame.
  virtual void Update() { noUpdate = true; }
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool paused) {}
  virtual void OnApplicationFocus(bool focused) {}
  virtual void OnApplicationQuit() {}
  // A trigger contact began between a collider of this object and `other`.
  virtual void OnTriggerEnter2D(Collider* other) {}

  RoutineHandle StartRoutine(Routine r);
  void StopRoutine(RoutineHandle h);
  void StopAllRoutines();

  // Scene bookkeeping.
  bool awoken = false;
  bool started = false;
  bool listed = false;        // on the scene's list of behaviours of active objects
  bool noUpdate = false;      // its Update is this class's own empty one
  bool updateListed = false;  // on the scene's list of what a frame updates
  int routines = 0;           // its routines not yet ended, so stopping none costs nothing
  uint64_t order = 0;         // creation order; Update runs in this order
};

inline Behaviour* AsBehaviour(Component* c) {
  return c->kind() == Component::Kind::Behaviour ? static_cast<Behaviour*>(c) : nullptr;
}

// Placement relative to the parent. Written only through the setters, so the owner learns
// of every change and a kept world transform below it never needs checking.
class Transform {
 public:
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  const Vec3& localPosition() const { return position_; }
  float localRotation() const { return rotation_; }  // degrees about z, counter-clockwise
  const Vec3& localScale() const { return scale_; }

  void SetLocalPosition(Vec3 p);
  void SetLocalPositionX(float x) { SetLocalPosition({x, position_.y, position_.z}); }
  void SetLocalPositionY(float y) { SetLocalPosition({position_.x, y, position_.z}); }
  void SetLocalRotation(float degrees);
  void SetLocalScale(Vec3 s);
  void SetLocalScaleX(float x) { SetLocalScale({x, scale_.y, scale_.z}); }
  void SetLocal(Vec3 position, float degrees, Vec3 scale);

 private:
  friend class GameObject;
  explicit Transform(GameObject* owner) : owner_(owner) {}

  GameObject* owner_;
  Vec3 position_;
  float rotation_ = 0;
  Vec3 scale_{1, 1, 1};
};

class GameObject {
 public:
  GameObject(Scene* scene, std::string name);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;
  Transform transform{this};

  Scene& scene() const { return *scene_; }

  // Active flags: own, and effective (own and every parent's, kept up to date as either
  // changes, so asking is free).
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  // World-space transform through the parents. Kept from the last ask and made again only
  // when this object's transform, its parent or anything above it changed since, so
  // asking again costs nothing.
  Vec3 position() const { return World().position; }
  void SetPosition(Vec3 world);
  Vec3 lossyScale() const { return World().scale; }
  float rotation() const { return World().rotation; }
  // Position and scale from one look up the chain, for code that needs both.
  void WorldPlace(Vec3& position, Vec3& scale) const;

  GameObject* parent() const { return parent_; }
  const std::vector<GameObject*>& children() const { return children_; }
  // Keeps the world position when worldPositionStays is set, as a re-parent in an editor would.
  void SetParent(GameObject* parent, bool worldPositionStays = false);
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  GameObject* FindChild(const std::string& name) const;  // direct children only
  GameObject* FindDescendant(const std::string& name) const;

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    AttachComponent(std::move(c), HearsContacts<T>());
    return raw;
  }
  // Whether a behaviour here has an OnTriggerEnter2D of its own: the contact pass keeps only
  // pairs that someone can hear. Told by the type as it is added, so no class can forget it.
  bool hearsContacts() const { return hearing_ > 0; }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  T* GetComponentInChildren() const {
    if (auto* t = GetComponent<T>()) return t;
    for (auto* ch : children_)
      if (auto* t = ch->GetComponentInChildren<T>()) return t;
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out) const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (auto* ch : children_) ch->GetComponentsInChildren(out);
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  bool destroyed() const { return destroyed_; }
  uint64_t id() const { return id_; }

 private:
  friend class Scene;
  friend class TweenEngine;
  friend class Transform;
  // A class that leaves OnTriggerEnter2D alone, as do all between it and Behaviour, names
  // Behaviour's own member.
  template <class T>
  static constexpr bool HearsContacts() {
    if constexpr (std::is_base_of_v<Behaviour, T>)
      return !std::is_same_v<decltype(&T::OnTriggerEnter2D), void (Behaviour::*)(Collider*)>;
    return false;
  }
  void AttachComponent(std::unique_ptr<Component> c, bool hears);
  void PropagateActive(bool wasActive);
  // Brings the effective flag of this subtree up to date and tells the scene's lists.
  void RefreshActive();
  void Detach();

  // The world transform, made on the first ask after a change here or above. Whatever is
  // stale has only stale objects below it, so marking stops where it finds one.
  struct WorldCache {
    Vec3 position;
    Vec3 scale;
    float rotation = 0;
  };
  const WorldCache& World() const {
    if (worldStale_) MakeWorld();
    return world_;
  }
  void MakeWorld() const;
  void StaleWorld() {
    if (!worldStale_) StaleSubtree();
  }
  void StaleSubtree();

  mutable WorldCache world_;
  mutable bool worldStale_ = true;
  // Every child is stale (true while there are none; a child made again clears it).
  mutable bool childrenStale_ = true;
  int tweening_ = 0;  // live tweens aimed at this object, so asking whether any is free
  int hearing_ = 0;   // behaviours here that hear contacts: never falls, components stay with their object
  Scene* scene_;
  uint64_t id_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyed_ = false;
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

namespace detail {
// The browser's libc++ has no std::bit_cast; a copy compiles to the same single move.
inline uint32_t Bits(float v) {
  uint32_t u;
  std::memcpy(&u, &v, sizeof u);
  return u;
}
// Bit for bit, so writing a zero of the other sign (or a NaN) still counts as a change.
inline bool SameBits(float a, float b) { return Bits(a) == Bits(b); }
inline bool SameBits(const Vec3& a, const Vec3& b) {
  return ((Bits(a.x) ^ Bits(b.x)) | (Bits(a.y) ^ Bits(b.y)) | (Bits(a.z) ^ Bits(b.z))) == 0;
}
}  // namespace detail

inline void Transform::SetLocalPosition(Vec3 p) {
  if (detail::SameBits(p, position_)) return;
  position_ = p;
  owner_->StaleWorld();
}
inline void Transform::SetLocalRotation(float degrees) {
  if (detail::SameBits(degrees, rotation_)) return;
  rotation_ = degrees;
  owner_->StaleWorld();
}
inline void Transform::SetLocalScale(Vec3 s) {
  if (detail::SameBits(s, scale_)) return;
  scale_ = s;
  owner_->StaleWorld();
}
inline void Transform::SetLocal(Vec3 position, float degrees, Vec3 scale) {
  SetLocalPosition(position);
  SetLocalRotation(degrees);
  SetLocalScale(scale);
}

}  // namespace ww
