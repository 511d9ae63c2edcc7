// World transforms are kept between asks; whatever changes in the chain above an object,
// what it answers must be what a chain built afresh with the same local transforms gives,
// to the bit: play replays exactly only if no kept value goes stale.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "platform/Physics.h"
#include "platform/Scene.h"

using namespace ww;

namespace {

struct Chain {
  GameObject* root;
  GameObject* mid;
  GameObject* leaf;
};

Chain MakeChain(Scene& s) {
  Chain c{s.CreateObject("root"), nullptr, nullptr};
  c.mid = s.CreateObject("mid", c.root);
  c.leaf = s.CreateObject("leaf", c.mid);
  c.root->transform = {{1.5f, -2, 0.25f}, 30, {2, 0.5f, 1}};
  c.mid->transform = {{0.3f, 0.7f, 0}, -12.5f, {1.25f, 1.25f, 1}};
  c.leaf->transform = {{-0.4f, 0.9f, 1}, 7, {0.8f, 1.1f, 1}};
  return c;
}

bool SameBits(Vec3 a, Vec3 b) { return std::memcmp(&a, &b, sizeof(Vec3)) == 0; }
bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof(float)) == 0; }

void ExpectAsFresh(const GameObject* o, const std::string& what) {
  // The same locals under the same parents, in a scene that has never asked anything.
  Scene fresh;
  std::vector<const GameObject*> up;
  for (const GameObject* p = o; p; p = p->parent()) up.insert(up.begin(), p);
  GameObject* copy = nullptr;
  for (const GameObject* p : up) {
    copy = fresh.CreateObject(p->name, copy);
    copy->transform = p->transform;
  }
  EXPECT_TRUE(SameBits(o->position(), copy->position())) << what << ": position";
  EXPECT_TRUE(SameBits(o->lossyScale(), copy->lossyScale())) << what << ": scale";
  EXPECT_TRUE(SameBits(o->rotation(), copy->rotation())) << what << ": rotation";
}

}  // namespace

TEST(WorldTransform, KeptValuesFollowEveryChangeAboveAndAtTheObject) {
  struct Change {
    const char* what;
    std::function<void(Scene&, Chain&)> apply;
  };
  const Change changes[] = {
      {"root moved", [](Scene&, Chain& c) { c.root->transform.localPosition.x += 3; }},
      {"root turned", [](Scene&, Chain& c) { c.root->transform.localRotation = 95; }},
      {"root scaled", [](Scene&, Chain& c) { c.root->transform.localScale = {0.3f, 3, 1}; }},
      {"middle turned to zero", [](Scene&, Chain& c) { c.mid->transform.localRotation = 0; }},
      {"leaf's own move", [](Scene&, Chain& c) { c.leaf->transform.localPosition.y = -5; }},
      {"zero's sign flipped",
       [](Scene&, Chain& c) {
         c.root->transform.localPosition.x = 0;
         (void)c.root->position();
         c.root->transform.localPosition.x = -0.f;
       }},
      {"set by world position", [](Scene&, Chain& c) { c.mid->SetPosition({4, 4, 0}); }},
      {"middle re-parented away", [](Scene&, Chain& c) { c.mid->SetParent(nullptr); }},
      {"leaf under another parent",
       [](Scene& s, Chain& c) {
         auto* other = s.CreateObject("other");
         other->transform = {{-3, 1, 0}, 45, {1.5f, 1.5f, 1}};
         c.leaf->SetParent(other, /*worldPositionStays=*/true);
       }},
      {"tweened a frame",
       [](Scene& s, Chain& c) {
         s.tweens.Rotate(c.root, 180, 1);
         s.Step(1.f / 60);
       }},
  };
  for (const Change& ch : changes) {
    Scene s;
    Chain c = MakeChain(s);
    ExpectAsFresh(c.leaf, std::string("before ") + ch.what);  // the chain now holds kept values
    ch.apply(s, c);
    ExpectAsFresh(c.leaf, ch.what);
    ExpectAsFresh(c.mid, ch.what);
    ExpectAsFresh(c.root, ch.what);
  }
}

// The tag-filtered query is the full query with other tags dropped, in the same order.
TEST(Physics, TaggedCircleQueryIsTheFullQueryFilteredByTag) {
  Scene s;
  auto* parent = s.CreateObject("view");
  parent->transform = {{0.5f, -0.25f, 0}, 20, {1.5f, 0.75f, 1}};
  for (int i = 0; i < 24; ++i) {
    auto* o = s.CreateObject("c" + std::to_string(i), i % 3 == 0 ? parent : nullptr);
    o->tag = i % 2 == 0 ? "Enemy" : "Slot";
    o->transform.localPosition = {float(i % 6) * 0.7f - 2, float(i / 6) * 0.9f - 1.5f, 0};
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
    holder->transform.localScale = {2, 0.5f, 1};
    auto* slot = s.CreateObject("slot", holder);
    slot->AddComponent<BoxCollider>();
    auto* mover = s.CreateObject("mover");
    mover->transform.localPosition = {c.x, c.y, 0};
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
