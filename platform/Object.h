#pragma once
// Scene objects: a GameObject has a name, tag, layer, active flag, a transform, a parent,
// children and components. Behaviours get the lifecycle steps the scene drives.
#include <cstdint>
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
  enum class Kind : uint8_t { Other, Behaviour, Collider };
  Component() = default;
  explicit Component(Kind k) : kind_(k) {}
  virtual ~Component() = default;
  GameObject* gameObject = nullptr;
  Scene& scene() const;
  Kind kind() const { return kind_; }

 private:
  Kind kind_ = Kind::Other;
};

class Behaviour : public Component {
 public:
  Behaviour() : Component(Kind::Behaviour) {}
  bool enabled = true;

  virtual void Awake() {}
  virtual void Start() {}
  virtual void Update() {}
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
  bool listed = false;  // on the scene's list of behaviours of active objects
  uint64_t order = 0;   // creation order; Update runs in this order
};

inline Behaviour* AsBehaviour(Component* c) {
  return c->kind() == Component::Kind::Behaviour ? static_cast<Behaviour*>(c) : nullptr;
}

struct Transform {
  Vec3 localPosition;
  float localRotation = 0;  // degrees about z, counter-clockwise
  Vec3 localScale{1, 1, 1};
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
  Transform transform;

  Scene& scene() const { return *scene_; }

  // Active flags: own, and effective (own and every parent's, kept up to date as either
  // changes, so asking is free).
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  // World-space transform through the parents. Kept from the last ask and made again only
  // when this object's transform, its parent or anything above it changed since, so
  // asking every frame costs a look up the chain, not a turn per level.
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
    AttachComponent(std::move(c));
    return raw;
  }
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
  void AttachComponent(std::unique_ptr<Component> c);
  void PropagateActive(bool wasActive);
  // Brings the effective flag of this subtree up to date and tells the scene's lists.
  void RefreshActive();
  void Detach();

  // The world transform and what it was made from. The transform is a plain field anyone
  // may write, so a kept value is checked against a copy of it rather than trusted to a
  // flag a setter would raise.
  struct WorldCache {
    Transform local;
    const GameObject* parent = nullptr;
    uint64_t parentStamp = 0;
    uint64_t stamp = 0;  // unique per making; 0 until first made
    Vec3 position;
    Vec3 scale;
    float rotation = 0;
  };
  const WorldCache& World() const;
  void MakeWorld(uint64_t parentStamp) const;

  mutable WorldCache world_;
  int tweening_ = 0;  // live tweens aimed at this object, so asking whether any is free
  Scene* scene_;
  uint64_t id_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyed_ = false;
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace ww
