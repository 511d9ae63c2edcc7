/*
 * Finds rows of kStoreProducts by store id or package number and words their names and prices
 * through the text manager.
 */
#include "economy/StoreProducts.h"

#include "core/TextManager.h"

const StoreProductInfo* FindStoreProduct(std::string_view id) {
  for (const StoreProductInfo& p : kStoreProducts)
    if (id == p.id) return &p;
  return nullptr;
}

const StoreProductInfo* PackageProduct(int id) {
  // Diamond rows hold package -1, so without the id >= 0 test asking for -1 would return the first
  // of them.
  for (const StoreProductInfo& p : kStoreProducts)
    if (p.package == id && id >= 0) return &p;
  return nullptr;
}

std::string StoreProductName(const StoreProductInfo& p) {
  const TextManager* t = TextManager::Instance;
  std::string name = t ? t->GetShopProduct(p.nameEntry) : std::string(p.id);
  // The two legend packs share a name; the bigger one is the second.
  if (p.package == 3) name += " 2";
  return name;
}

std::string StoreProductPrice(const StoreProductInfo& p) {
  const TextManager* t = TextManager::Instance;
  return t ? t->GetPrice(p.priceEntry) : std::string();
}
