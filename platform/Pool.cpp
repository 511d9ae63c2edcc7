/*
 * Keeps prefab factories by resource name, and named pools whose objects are reused instead of
 * rebuilt. An item's own active flag marks it as in use: taking one switches it on, and giving it
 * back is no more than switching it off. The manager's scene must be set before pools are filled
 * or spawned from.
 */
#include "platform/Pool.h"

#include "platform/Scene.h"

namespace ww {

Prefabs& Prefabs::Instance() {
  static Prefabs p;
  return p;
}

void Prefabs::Register(const std::string& resource, PrefabFactory f) { factories_[resource] = std::move(f); }
bool Prefabs::Exists(const std::string& resource) const { return factories_.count(resource) != 0; }
void Prefabs::Clear() { factories_.clear(); }

GameObject* Prefabs::Instantiate(const std::string& resource, Scene& scene) const {
  auto it = factories_.find(resource);
  return it == factories_.end() ? nullptr : it->second(scene);
}

static GameObject* MakeItem(Pool& p, Scene& scene) {
  GameObject* o = p.factory(scene);
  if (!o) return nullptr;
  // A new item starts inactive, because Take reads an active one as in use.
  o->SetActive(false);
  auto* m = o->AddComponent<PoolMember>();
  m->pool = p.name;
  p.items.push_back(o);
  return o;
}

int Pool::freeCount() const {
  int n = 0;
  for (auto* o : items) n += o->activeSelf() ? 0 : 1;
  return n;
}

GameObject* Pool::Take(Scene& scene) {
  for (auto* o : items)
    if (!o->activeSelf() && !o->destroyed()) {
      o->SetActive(true);
      return o;
    }
  int room = maxSize - int(items.size());
  if (room <= 0) return nullptr;
  GameObject* first = nullptr;
  // Growth stops at whichever limit comes first: with 98 items, a maxSize of 100 and growBy 5, two
  // are made.
  for (int i = 0; i < growBy && i < room; ++i) {
    GameObject* o = MakeItem(*this, scene);
    if (!first) first = o;
  }
  if (first) first->SetActive(true);
  return first;
}

Pool* PoolManager::CreatePool(const std::string& name, PrefabFactory f, int minSize, int growBy) {
  // An existing pool of this name is kept with its items; it gets the new factory and growBy and
  // is topped up to minSize. Map entries do not move, so the returned pointer stays good as other
  // pools are added.
  auto& p = pools_[name];
  p.name = name;
  p.factory = std::move(f);
  p.growBy = growBy < 1 ? 1 : growBy;
  while (int(p.items.size()) < minSize)
    if (!MakeItem(p, *scene)) break;
  return &p;
}

Pool* PoolManager::GetPool(const std::string& name) {
  auto it = pools_.find(name);
  return it == pools_.end() ? nullptr : &it->second;
}

GameObject* PoolManager::Spawn(const std::string& name) {
  Pool* p = GetPool(name);
  return p ? p->Take(*scene) : nullptr;
}

void PoolManager::Despawn(GameObject* obj) {
  if (!obj) return;
  obj->SetActive(false);
}

}  // namespace ww
