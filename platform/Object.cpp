#include "platform/Object.h"

#include <algorithm>
#include <cmath>

#include "platform/Physics.h"
#include "platform/Scene.h"

namespace ww {

Scene& Component::scene() const { return gameObject->scene(); }

RoutineHandle Behaviour::StartRoutine(Routine r) { return scene().routines().Start(this, std::move(r)); }
void Behaviour::StopRoutine(RoutineHandle h) { scene().routines().Stop(h); }
void Behaviour::StopAllRoutines() { scene().routines().StopAll(this); }

GameObject::GameObject(Scene* scene, std::string n) : name(std::move(n)), scene_(scene), id_(scene->NextObjectId()) {}

GameObject::~GameObject() = default;

void GameObject::RefreshActive() {
  bool now = activeSelf_ && !destroyed_ && (!parent_ || parent_->activeInHierarchy_);
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  for (auto& c : components_) {
    if (auto* b = AsBehaviour(c.get()))
      scene_->ListBehaviour(b, now);
    else if (auto* col = AsCollider(c.get()))
      scene_->physics.ListActive(col, now);
    else if (c->kind() == Component::Kind::Drawn)
      scene_->ListDrawn(c.get(), now);
  }
  for (auto* c : children_) c->RefreshActive();
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  bool was = activeInHierarchy();
  activeSelf_ = active;
  RefreshActive();
  PropagateActive(was);
}

// Sends enable/disable steps to this subtree for the part whose effective state changed.
void GameObject::PropagateActive(bool wasActive) {
  bool now = activeInHierarchy();
  if (now == wasActive) return;
  // Collect first: a step may re-parent or activate other objects. Pooled objects switch
  // many times a second, so the subtrees share one buffer used as a stack: a switch made
  // by a step collects above this one's part and leaves it as it found it.
  static std::vector<GameObject*> collected;
  const size_t from = collected.size();
  collected.push_back(this);
  for (size_t i = from; i < collected.size(); ++i)
    for (auto* c : collected[i]->children_)
      if (c->activeSelf_) collected.push_back(c);
  const size_t to = collected.size();
  for (size_t i = from; i < to; ++i) {
    GameObject* o = collected[i];
    for (auto& comp : o->components_)
      if (auto* b = AsBehaviour(comp.get())) {
        if (now)
          scene_->BehaviourActivated(b);
        else
          scene_->BehaviourDeactivated(b);
        if (now != o->activeInHierarchy()) break;  // a step flipped it back
      }
  }
  collected.resize(from);
}

void GameObject::StaleSubtree() {
  worldStale_ = true;
  // Children nobody asked about since the last mark are stale already; not visiting them
  // saves a load from each child's memory on every move of a parent.
  if (childrenStale_) return;
  childrenStale_ = true;
  for (auto* c : children_) c->StaleWorld();
}

void GameObject::WorldPlace(Vec3& position, Vec3& scale) const {
  const WorldCache& w = World();
  position = w.position;
  scale = w.scale;
}

void GameObject::MakeWorld() const {
  WorldCache& w = world_;
  // Scale and turn are folded from this object upward, in that order, so every bit of
  // them is what a walk up the parents gives.
  Vec3 s = transform.scale_;
  float rot = transform.rotation_;
  for (const GameObject* p = parent_; p; p = p->parent_) {
    const Vec3& ps = p->transform.scale_;
    s = {s.x * ps.x, s.y * ps.y, s.z * ps.z};
    rot += p->transform.rotation_;
  }
  w.scale = s;
  w.rotation = rot;
  worldStale_ = false;
  const Vec3& lp = transform.position_;
  if (!parent_) {
    w.position = lp;
    return;
  }
  const WorldCache& pw = parent_->World();
  parent_->childrenStale_ = false;
  Vec3 pp = pw.position;
  Vec3 ps = pw.scale;
  float deg = pw.rotation;
  Vec3 l{lp.x * ps.x, lp.y * ps.y, lp.z * ps.z};
  // Most parents are not turned: cos(±0) is exactly 1 and sin(±0) is ±0 (the angle in
  // radians of ±0 degrees is that same zero), so skipping the conversion and the calls
  // leaves every bit of the sum as it was.
  float c = 1, sn = deg;
  if (deg != 0) {
    float r = deg * 3.14159265358979f / 180.f;
    c = std::cos(r);
    sn = std::sin(r);
  }
  w.position = {pp.x + l.x * c - l.y * sn, pp.y + l.x * sn + l.y * c, pp.z + l.z};
}

void GameObject::SetPosition(Vec3 world) {
  if (!parent_) {
    transform.SetLocalPosition(world);
    return;
  }
  const WorldCache& pw = parent_->World();
  Vec3 ps = pw.scale;
  Vec3 d = world - pw.position;
  // As in MakeWorld: an unturned parent needs no trigonometry, and skipping it changes no bit.
  float c = 1, s = -pw.rotation;
  if (pw.rotation != 0) {
    float r = -pw.rotation * 3.14159265358979f / 180.f;
    c = std::cos(r);
    s = std::sin(r);
  }
  Vec3 l{d.x * c - d.y * s, d.x * s + d.y * c, d.z};
  // Dividing by a scale of exactly 1 gives back every bit, and most parents are unscaled:
  // the divisions were the slow part of a move.
  auto unscale = [](float v, float by, float ifZero) { return by == 1 ? v : by != 0 ? v / by : ifZero; };
  transform.SetLocalPosition({unscale(l.x, ps.x, 0), unscale(l.y, ps.y, 0), unscale(l.z, ps.z, l.z)});
}

void GameObject::Detach() {
  if (!parent_) return;
  auto& sib = parent_->children_;
  sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  parent_ = nullptr;
  StaleWorld();
}

void GameObject::SetParent(GameObject* p, bool worldPositionStays) {
  if (p == parent_) return;
  for (GameObject* q = p; q; q = q->parent_)
    if (q == this) return;  // would make a loop
  bool was = activeInHierarchy();
  Vec3 world = position();
  Detach();
  parent_ = p;
  if (p) p->children_.push_back(this);
  StaleWorld();
  if (worldPositionStays) SetPosition(world);
  RefreshActive();
  PropagateActive(was);
}

int GameObject::GetSiblingIndex() const {
  if (!parent_) return 0;
  auto& sib = parent_->children_;
  return int(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void GameObject::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& sib = parent_->children_;
  sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  index = std::clamp(index, 0, int(sib.size()));
  sib.insert(sib.begin() + index, this);
}

void GameObject::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

GameObject* GameObject::FindChild(const std::string& n) const {
  for (auto* c : children_)
    if (c->name == n) return c;
  return nullptr;
}

GameObject* GameObject::FindDescendant(const std::string& n) const {
  for (auto* c : children_) {
    if (c->name == n) return c;
    if (auto* d = c->FindDescendant(n)) return d;
  }
  return nullptr;
}

void GameObject::AttachComponent(std::unique_ptr<Component> c, bool hears) {
  if (hears && hearing_++ == 0) scene_->physics.StartsHearing(*this);
  c->gameObject = this;
  Component* raw = c.get();
  components_.push_back(std::move(c));
  if (raw->kind() == Component::Kind::Drawn && activeInHierarchy_) scene_->ListDrawn(raw, true);
  if (auto* col = dynamic_cast<Collider*>(raw)) {
    scene_->physics.Register(col);
    if (activeInHierarchy_) scene_->physics.ListActive(col, true);
  }
  if (auto* b = dynamic_cast<Behaviour*>(raw)) {
    scene_->RegisterBehaviour(b);
    if (activeInHierarchy_) {
      scene_->ListBehaviour(b, true);
      scene_->BehaviourActivated(b);
    }
  }
}

}  // namespace ww
