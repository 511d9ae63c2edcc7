// Physics queries and trigger contacts on crowds and scaled shapes: the answers a rule
// sees must not depend on how the engine finds them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/Physics.h"
#include "platform/Scene.h"

using namespace ww;

// The tag-filtered query is the full query with other tags dropped, in the same order.
TEST(Physics, TaggedCircleQueryIsTheFullQueryFilteredByTag) {
  Scene s;
  auto* parent = s.CreateObject("view");
  parent->transform.SetLocal({0.5f, -0.25f, 0}, 20, {1.5f, 0.75f, 1});
  for (int i = 0; i < 24; ++i) {
    auto* o = s.CreateObject("c" + std::to_string(i), i % 3 == 0 ? parent : nullptr);
    o->tag = i % 2 == 0 ? "Enemy" : "Slot";
    o->transform.SetLocalPosition({float(i % 6) * 0.7f - 2, float(i / 6) * 0.9f - 1.5f, 0});
    if (i % 4 == 1) {
      o->AddComponent<BoxCollider>()->size = {0.6f, 0.4f};
    } else {
      auto* circle = o->AddComponent<CircleCollider>();
      circle->radius = 0.3f;
      circle->offset = {0.1f, -0.05f};
    }
    if (i == 8) o->SetActive(false);
  }
  const struct {
    Vec2 centre;
    float radius;
  } queries[] = {{{0, 0}, 0.5f}, {{0, 0}, 2}, {{-2, -1.5f}, 0.2f}, {{1.3f, 1.2f}, 1.1f}, {{9, 9}, 1}, {{0, 0}, 50}};
  for (const auto& q : queries)
    for (const char* tag : {"Enemy", "Slot", "None"}) {
      std::vector<Collider*> want;
      for (Collider* c : s.physics.OverlapCircleAll(q.centre, q.radius))
        if (c->gameObject->tag == tag) want.push_back(c);
      EXPECT_EQ(s.physics.OverlapCircleAll(q.centre, q.radius, Physics::AllLayers, tag), want)
          << tag << " around " << q.centre.x << "," << q.centre.y << " r " << q.radius;
    }
}

// Contacts with boxes take the box's size through the scale of everything above it.
TEST(Physics, ContactsWithBoxesUseTheirScaledSize) {
  struct Hit : Behaviour {
    int n = 0;
    void OnTriggerEnter2D(Collider*) override { ++n; }
  };
  const struct {
    const char* what;
    bool movingBox;  // a reporting box instead of a reporting circle of radius 0.1
    float x;         // where the mover stands, beside a 1 x 1 box under a parent scaled 2 x 0.5
    float y;
    bool touches;
  } cases[] = {
      {"circle inside the widened side", false, 1.05f, 0, true},
      {"circle past the widened side", false, 1.2f, 0, false},
      {"circle inside the narrowed side", false, 0, 0.3f, true},
      {"circle past the narrowed side", false, 0, 0.4f, false},
      {"box edge on edge", true, 1.5f, 0, true},
      {"box past the edge", true, 1.6f, 0, false},
      {"box past the narrowed side", true, 0, 0.8f, false},
  };
  for (const auto& c : cases) {
    Scene s;
    auto* holder = s.CreateObject("slots");
    holder->transform.SetLocalScale({2, 0.5f, 1});
    auto* slot = s.CreateObject("slot", holder);
    slot->AddComponent<BoxCollider>();
    auto* mover = s.CreateObject("mover");
    mover->transform.SetLocalPosition({c.x, c.y, 0});
    Collider* col;
    if (c.movingBox) {
      col = mover->AddComponent<BoxCollider>();  // 1 x 1: its half reaches 0.5
    } else {
      auto* circle = mover->AddComponent<CircleCollider>();
      circle->radius = 0.1f;
      col = circle;
    }
    col->reportsContacts = true;
    auto* hit = slot->AddComponent<Hit>();
    s.Step(1.f / 60);
    EXPECT_EQ(hit->n, c.touches ? 1 : 0) << c.what;
  }
}

// In a crowd moving through itself, the contacts told each frame are exactly the pairs with
// a reporting side that began touching, in creation order, each side told in turn.
TEST(Physics, CrowdedContactsAreThoseOfEveryPairInOrder) {
  struct Heard : Behaviour {
    std::vector<std::pair<GameObject*, GameObject*>>* log = nullptr;
    void OnTriggerEnter2D(Collider* other) override { log->push_back({gameObject, other->gameObject}); }
  };
  const struct {
    const char* what;
    float width, height;  // where the crowd stands
  } layouts[] = {{"a wide row", 9, 1.5f}, {"a tall column", 1.5f, 9}, {"a dense square", 2, 2}};
  for (const auto& layout : layouts) {
    Scene s;
    s.random.Seed(7);
    auto* squeezed = s.CreateObject("squeezed");
    squeezed->transform.SetLocalScale({1.5f, 0.6f, 1});
    std::vector<Collider*> cols;
    std::vector<std::pair<GameObject*, GameObject*>> heard;
    for (int i = 0; i < 40; ++i) {
      auto* o = s.CreateObject("c" + std::to_string(i), i % 5 == 0 ? squeezed : nullptr);
      o->transform.SetLocalPosition({s.random.Range(0.f, layout.width), s.random.Range(0.f, layout.height), 0});
      Collider* c;
      if (i % 3 == 0) {
        auto* box = o->AddComponent<BoxCollider>();
        box->size = {s.random.Range(0.2f, 0.8f), s.random.Range(0.2f, 0.8f)};
        c = box;
      } else {
        auto* circle = o->AddComponent<CircleCollider>();
        circle->radius = s.random.Range(0.1f, 0.4f);
        c = circle;
      }
      c->reportsContacts = i % 4 != 1;
      o->AddComponent<Heard>()->log = &heard;
      s.tweens.MoveBy(o, {s.random.Range(-2.f, 2.f), s.random.Range(-2.f, 2.f), 0}, 0.5f).SetEase(Ease::Linear);
      cols.push_back(c);
    }
    auto touching = [&](size_t i, size_t j) {
      Collider *a = cols[i], *b = cols[j];
      auto radius = [](Collider* c) {
        Vec3 sc = c->gameObject->lossyScale();
        return static_cast<CircleCollider*>(c)->radius * std::max(std::fabs(sc.x), std::fabs(sc.y));
      };
      auto extent = [](Collider* c) {
        Vec3 sc = c->gameObject->lossyScale();
        auto* box = static_cast<BoxCollider*>(c);
        return Vec2{box->size.x * std::fabs(sc.x), box->size.y * std::fabs(sc.y)};
      };
      bool ca = a->shape == Collider::Shape::Circle, cb = b->shape == Collider::Shape::Circle;
      if (ca && cb) {
        Vec2 d = a->center() - b->center();
        float rr = radius(a) + radius(b);
        return d.x * d.x + d.y * d.y <= rr * rr;
      }
      if (cb) return a->OverlapsCircle(b->center(), radius(b));
      if (ca) return b->OverlapsCircle(a->center(), radius(a));
      Vec2 d = a->center() - b->center(), ea = extent(a), eb = extent(b);
      return std::fabs(d.x) <= (ea.x + eb.x) / 2 && std::fabs(d.y) <= (ea.y + eb.y) / 2;
    };
    std::vector<std::pair<size_t, size_t>> before;
    int told = 0;
    for (int frame = 0; frame < 32; ++frame) {
      // Contacts are taken after Update and before the tweens, so where things stand now.
      std::vector<std::pair<size_t, size_t>> now;
      std::vector<std::pair<GameObject*, GameObject*>> want;
      for (size_t i = 0; i < cols.size(); ++i)
        for (size_t j = i + 1; j < cols.size(); ++j) {
          if (!cols[i]->reportsContacts && !cols[j]->reportsContacts) continue;
          if (!touching(i, j)) continue;
          now.push_back({i, j});
          if (std::find(before.begin(), before.end(), now.back()) != before.end()) continue;
          want.push_back({cols[i]->gameObject, cols[j]->gameObject});
          want.push_back({cols[j]->gameObject, cols[i]->gameObject});
        }
      heard.clear();
      s.Step(1.f / 60);
      ASSERT_EQ(heard, want) << layout.what << ", frame " << frame;
      told += int(want.size());
      before = now;
    }
    EXPECT_GT(told, 20) << layout.what << ": the crowd should meet often";
  }
}
