#pragma once
// Named pools made from a prefab on first use. A prefab is a function that builds an
// object tree: the game registers them by resource name the way a scene file lists them.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/Object.h"

namespace ww {

using PrefabFactory = std::function<GameObject*(Scene&)>;

// Resource names (e.g. "Prefabs/fireEffect") to the code that builds them.
class Prefabs {
 public:
  static Prefabs& Instance();
  void Register(const std::string& resource, PrefabFactory f);
  bool Exists(const std::string& resource) const;
  GameObject* Instantiate(const std::string& resource, Scene& scene) const;
  void Clear();

 private:
  std::map<std::string, PrefabFactory> factories_;
};

// Marks a pooled object with the pool it belongs to.
class PoolMember : public Component {
 public:
  std::string pool;
};

class Pool {
 public:
  std::string name;
  PrefabFactory factory;
  int growBy = 5;
  int maxSize = 100000;
  std::vector<GameObject*> items;

  // An inactive item made active, growing by growBy when none is free; nullptr at maxSize.
  GameObject* Take(Scene& scene);
  int freeCount() const;
};

class PoolManager {
 public:
  bool HasPool(const std::string& name) const { return pools_.count(name) != 0; }
  Pool* CreatePool(const std::string& name, PrefabFactory f, int minSize = 20, int growBy = 5);
  Pool* GetPool(const std::string& name);
  // nullptr when no pool of that name exists or it is at its maximum.
  GameObject* Spawn(const std::string& name);
  // Deactivates the object; objects from no pool are only deactivated.
  void Despawn(GameObject* obj);

  Scene* scene = nullptr;

 private:
  std::map<std::string, Pool> pools_;
};

}  // namespace ww
