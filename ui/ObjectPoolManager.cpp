#include "ui/ObjectPoolManager.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/Scene.h"
#include "ui/FadeText.h"

ObjectPoolManager* ObjectPoolManager::Instance = nullptr;

namespace {
std::string PoolNameOf(const std::string& path) {
  size_t slash = path.find_last_of('/');
  std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
  size_t dot = file.find_last_of('.');
  return dot == std::string::npos ? file : file.substr(0, dot);
}
}  // namespace

void ObjectPoolManager::Awake() {
  Instance = this;
  manager = &scene().pools;
}

void ObjectPoolManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

ww::GameObject* ObjectPoolManager::AddObj(const std::string& path) {
  if (!manager) {
    ww::Log::Error("No Object Pool Manager found in scene.");
    return nullptr;
  }
  if (auto known = byPath_.find(path); known != byPath_.end()) return known->second->Take(*manager->scene);
  std::string name = PoolNameOf(path);
  if (!manager->HasPool(name)) {
    auto& prefabs = ww::Prefabs::Instance();
    if (!prefabs.Exists(path)) return nullptr;
    manager->CreatePool(
        name, [path](ww::Scene& s) { return ww::Prefabs::Instance().Instantiate(path, s); }, kMinPoolSize, kPoolGrowth);
  }
  // Pools are never removed, so the pointer stays good as long as the manager does.
  ww::Pool* pool = manager->GetPool(name);
  if (!pool) return nullptr;
  byPath_.emplace(path, pool);
  return pool->Take(*manager->scene);
}

ww::Vec2 ObjectPoolManager::WorldToCanvas(ww::Vec3 world) const {
  const ww::Camera* cam = camera ? camera : scene().mainCamera;
  return cam ? cam->WorldToCanvas(world) : world.xy();
}

ww::GameObject* ObjectPoolManager::AddFadeText(const std::string& text, ww::GameObject* target, int kind) {
  return AddFadeText(text, target, kind, {});
}

ww::GameObject* ObjectPoolManager::AddDamageText(const ww::BigInteger& damage, const std::vector<std::string>& symbols,
                                                 ww::GameObject* target, int kind, float scale, ww::Vec3 lift) {
  return damageNumbers_.Show(*this, damage, symbols, target, kind, scale, lift, scene().time.unscaledTime);
}

ww::GameObject* ObjectPoolManager::AddFadeText(const std::string& text, ww::GameObject* target, int kind,
                                               ww::Vec3 lift) {
  return FloatText(text, target, kind, lift).label;
}

ObjectPoolManager::Floating ObjectPoolManager::FloatText(const std::string& text, ww::GameObject* target, int kind,
                                                         ww::Vec3 lift) {
  ww::GameObject* obj = AddObj("FadeText");
  if (!obj || !target) {
    if (obj) Despawn(obj);
    return {};
  }
  auto* fade = obj->GetComponent<FadeText>();
  if (fade && fade->text) {
    fade->text->text = text;
    if (kind >= 0 && kind < int(fade->colors.size())) fade->text->color = fade->colors[kind];
  }
  if (canvas250 && obj->parent() != canvas250) obj->SetParent(canvas250);
  ww::Vec2 p = WorldToCanvas(target->position() + offSet + lift);
  // Several hits on one enemy in a moment would print over each other; each number steps a
  // little to the side of the last, in a fixed pattern so runs stay the same.
  static constexpr float kStagger[] = {0, -46, 46, -23, 23, -69, 69};
  p.x += kStagger[staggerStep_++ % (sizeof kStagger / sizeof kStagger[0])];
  // A number over an enemy near the top of the map would rise into the stage strip and
  // hide it; it starts low enough to stop short of it.
  if (fade) {
    float clear = textTop + FadeText::kRise * fade->pixelsPerUnit + (fade->text ? fade->text->size.y / 2 : 0);
    p.y = std::max(p.y, clear);
  }
  obj->transform.SetLocalPosition({p.x, p.y, 0});
  if (fade) fade->Rise();
  return {obj, fade};
}

ww::GameObject* ObjectPoolManager::AddGradeText() {
  ww::GameObject* obj = AddObj("GradeText");
  if (obj && canvas150 && obj->parent() != canvas150) obj->SetParent(canvas150);
  return obj;
}

ww::GameObject* ObjectPoolManager::AddUnionText() {
  ww::GameObject* obj = AddObj("UnionText");
  if (obj && canvas250 && obj->parent() != canvas250) obj->SetParent(canvas250);
  return obj;
}

void ObjectPoolManager::Despawn(ww::GameObject* obj) {
  if (!obj) return;
  if (manager)
    manager->Despawn(obj);
  else
    obj->SetActive(false);
}
