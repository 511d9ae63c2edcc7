#include "platform/Object.h"

#include <algorithm>
#include <cmath>
#include <cstring>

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
  // Collect first: a step may re-parent or activate other objects.
  std::vector<GameObject*> subtree{this};
  for (size_t i = 0; i < subtree.size(); ++i)
    for (auto* c : subtree[i]->children_)
      if (c->activeSelf_) subtree.push_back(c);
  for (auto* o : subtree)
    for (auto& comp : o->components_)
      if (auto* b = AsBehaviour(comp.get())) {
        if (now)
          scene_->BehaviourActivated(b);
        else
          scene_->BehaviourDeactivated(b);
        if (now != o->activeInHierarchy()) break;  // a step flipped it back
      }
}

namespace {
static_assert(std::is_trivially_copyable_v<Transform> && sizeof(Transform) == 7 * sizeof(float),
              "the world cache compares transforms byte for byte");
uint64_t g_worldStamps = 0;

// Byte for byte, so a sign of zero or a NaN written in counts as a change; field by field
// from where they lie, which stays a handful of loads.
uint32_t Bits(float f) {
  uint32_t u;
  std::memcpy(&u, &f, sizeof u);
  return u;
}
bool SameBits(const Transform& a, const Transform& b) {
  uint32_t d = (Bits(a.localPosition.x) ^ Bits(b.localPosition.x)) |
               (Bits(a.localPosition.y) ^ Bits(b.localPosition.y)) |
               (Bits(a.localPosition.z) ^ Bits(b.localPosition.z)) | (Bits(a.localRotation) ^ Bits(b.localRotation)) |
               (Bits(a.localScale.x) ^ Bits(b.localScale.x)) | (Bits(a.localScale.y) ^ Bits(b.localScale.y)) |
               (Bits(a.localScale.z) ^ Bits(b.localScale.z));
  return d == 0;
}
}  // namespace

const GameObject::WorldCache& GameObject::World() const {
  uint64_t ps = parent_ ? parent_->World().stamp : 0;
  if (world_.stamp == 0 || world_.parent != parent_ || world_.parentStamp != ps || !SameBits(world_.local, transform))
    MakeWorld(ps);
  return world_;
}

void GameObject::WorldPlace(Vec3& position, Vec3& scale) const {
  const WorldCache& w = World();
  position = w.position;
  scale = w.scale;
}

void GameObject::MakeWorld(uint64_t parentStamp) const {
  WorldCache& w = world_;
  w.local = transform;
  w.parent = parent_;
  w.parentStamp = parentStamp;
  w.stamp = ++g_worldStamps;
  // Scale and turn are folded from this object upward, in that order, so every bit of
  // them is what a walk up the parents gives.
  Vec3 s = transform.localScale;
  float rot = transform.localRotation;
  for (const GameObject* p = parent_; p; p = p->parent_) {
    s = {s.x * p->transform.localScale.x, s.y * p->transform.localScale.y, s.z * p->transform.localScale.z};
    rot += p->transform.localRotation;
  }
  w.scale = s;
  w.rotation = rot;
  if (!parent_) {
    w.position = transform.localPosition;
    return;
  }
  const WorldCache& pw = parent_->world_;  // made just now by World()
  Vec3 pp = pw.position;
  Vec3 ps = pw.scale;
  float deg = pw.rotation;
  Vec3 l{transform.localPosition.x * ps.x, transform.localPosition.y * ps.y, transform.localPosition.z * ps.z};
  float r = deg * 3.14159265358979f / 180.f;
  // Most parents are not turned: cos(±0) is exactly 1 and sin(±0) is ±0, so skipping the
  // calls leaves every bit of the sum as it was.
  float c = 1, sn = r;
  if (deg != 0) {
    c = std::cos(r);
    sn = std::sin(r);
  }
  w.position = {pp.x + l.x * c - l.y * sn, pp.y + l.x * sn + l.y * c, pp.z + l.z};
}

void GameObject::SetPosition(Vec3 world) {
  if (!parent_) {
    transform.localPosition = world;
    return;
  }
  Vec3 pp = parent_->position();
  Vec3 ps = parent_->lossyScale();
  float r = -parent_->rotation() * 3.14159265358979f / 180.f;
  Vec3 d = world - pp;
  float c = std::cos(r), s = std::sin(r);
  Vec3 l{d.x * c - d.y * s, d.x * s + d.y * c, d.z};
  transform.localPosition = {ps.x != 0 ? l.x / ps.x : 0, ps.y != 0 ? l.y / ps.y : 0, ps.z != 0 ? l.z / ps.z : l.z};
}

void GameObject::Detach() {
  if (!parent_) return;
  auto& sib = parent_->children_;
  sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  parent_ = nullptr;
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

void GameObject::AttachComponent(std::unique_ptr<Component> c) {
  c->gameObject = this;
  Component* raw = c.get();
  components_.push_back(std::move(c));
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
