// World transforms are kept between asks; whatever changes in the chain above an object,
// what it answers must be what a chain built afresh with the same local transforms gives,
// to the bit: play replays exactly only if no kept value goes stale.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "platform/Scene.h"

using namespace ww;

namespace {

// The names give each object's place at the start only; a change may re-parent them. The scene
// that created the objects owns them, and these are plain pointers.
struct Chain {
  GameObject* root;
  GameObject* mid;
  GameObject* leaf;
};

// Each object gets its parent at creation and its local values afterwards, so the numbers set here
// are exactly the locals the chain starts with. Turns and uneven scales on several levels make a
// missed update at one level show in the leaf.
Chain MakeChain(Scene& s) {
  Chain c{s.CreateObject("root"), nullptr, nullptr};
  c.mid = s.CreateObject("mid", c.root);
  c.leaf = s.CreateObject("leaf", c.mid);
  c.root->transform.SetLocal({1.5f, -2, 0.25f}, 30, {2, 0.5f, 1});
  c.mid->transform.SetLocal({0.3f, 0.7f, 0}, -12.5f, {1.25f, 1.25f, 1});
  c.leaf->transform.SetLocal({-0.4f, 0.9f, 1}, 7, {0.8f, 1.1f, 1});
  return c;
}

// Bytes are compared because == is too lenient here: 0.f == -0.f is true, yet the two differ in
// the sign bit and would count as different results.
bool SameBits(Vec3 a, Vec3 b) { return std::memcmp(&a, &b, sizeof(Vec3)) == 0; }
bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof(float)) == 0; }

// Only local values and the parent order are copied, so the expected answer comes from a full
// computation that no kept value can influence. The object under test is asked first-hand, through
// the same calls the game uses.
void ExpectAsFresh(const GameObject* o, const std::string& what) {
  // The same locals under the same parents, in a scene that has never asked anything.
  Scene fresh;
  std::vector<const GameObject*> up;
  // Inserting at the front turns the upward walk into root-first order. For the leaf it gives
  // root, mid, leaf, so each copy's parent exists before the copy does, and the last copy made
  // matches o.
  for (const GameObject* p = o; p; p = p->parent()) up.insert(up.begin(), p);
  GameObject* copy = nullptr;
  for (const GameObject* p : up) {
    copy = fresh.CreateObject(p->name, copy);
    copy->transform.SetLocal(p->transform.localPosition(), p->transform.localRotation(), p->transform.localScale());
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
      {"root moved",
       [](Scene&, Chain& c) { c.root->transform.SetLocalPositionX(c.root->transform.localPosition().x + 3); }},
      {"root turned", [](Scene&, Chain& c) { c.root->transform.SetLocalRotation(95); }},
      {"root scaled",
       [](Scene&, Chain& c) {
         c.root->transform.SetLocalScale({0.3f, 3, 1});
       }},
      {"middle turned to zero", [](Scene&, Chain& c) { c.mid->transform.SetLocalRotation(0); }},
      {"leaf's own move", [](Scene&, Chain& c) { c.leaf->transform.SetLocalPositionY(-5); }},
      {"zero's sign flipped",
       [](Scene&, Chain& c) {
         c.root->transform.SetLocalPositionX(0);
         (void)c.root->position();
         // The position asked for just before was computed with plus zero. Since 0.f == -0.f, a
         // setter that skipped "equal" values by == would keep it, while the fresh chain starts
         // from minus zero.
         c.root->transform.SetLocalPositionX(-0.f);
       }},
      {"set by world position",
       [](Scene&, Chain& c) {
         // The fresh chain copies whatever local position results from this, so the check is that
         // kept and recomputed values agree, not that the middle lands on exactly these
         // coordinates.
         c.mid->SetPosition({4, 4, 0});
       }},
      {"middle re-parented away", [](Scene&, Chain& c) { c.mid->SetParent(nullptr); }},
      {"leaf under another parent",
       [](Scene& s, Chain& c) {
         auto* other = s.CreateObject("other");
         other->transform.SetLocal({-3, 1, 0}, 45, {1.5f, 1.5f, 1});
         c.leaf->SetParent(other, /*worldPositionStays=*/true);
       }},
      {"tweened a frame",
       [](Scene& s, Chain& c) {
         s.tweens.Rotate(c.root, 180, 1);
         s.Step(1.f / 60);
       }},
      // Only part of the chain asked between changes: what was left stale below must stay so.
      {"root moved twice, only the middle asked between",
       [](Scene&, Chain& c) {
         c.root->transform.SetLocalPositionY(4);
         (void)c.mid->position();
         // At this point root and middle hold fresh values while the leaf is still stale from the
         // first move; the second change has to reach it all the same.
         c.root->transform.SetLocalScale({1.5f, 1.5f, 1});
       }},
      {"kept branch moved under a parent never asked",
       [](Scene& s, Chain& c) {
         auto* other = s.CreateObject("other");
         other->transform.SetLocal({2, -1, 0}, -30, {0.5f, 2, 1});
         // The new parent has nothing kept, but the middle and the leaf do, and those values must
         // go when the branch moves.
         c.mid->SetParent(other);
       }},
      {"kept root put under a parent",
       [](Scene& s, Chain& c) {
         auto* other = s.CreateObject("other");
         other->transform.SetLocal({-1, 3, 0}, 60, {2, 2, 1});
         c.root->SetParent(other);
       }},
      {"middle destroyed out of the chain", [](Scene& s, Chain& c) { s.Destroy(c.mid); }},
      {"root moved, scaled and turned by tweens over frames, middle asked each frame",
       [](Scene& s, Chain& c) {
         s.tweens.MoveBy(c.root, {2, 1, 0}, 0.1f);
         s.tweens.Scale(c.root, {1, 3, 1}, 0.1f);
         s.tweens.Rotate(c.mid, -90, 0.1f).SetLoops(2, LoopType::Yoyo);
         // Nine frames make 0.15 s: the 0.1 s move and scale have ended, while the turn, two loops
         // of 0.1 s, is on its way back.
         for (int i = 0; i < 9; ++i) {
           s.Step(1.f / 60);
           (void)c.mid->position();
         }
       }},
  };
  for (const Change& ch : changes) {
    Scene s;
    Chain c = MakeChain(s);
    ExpectAsFresh(c.leaf, std::string("before ") + ch.what);  // the chain now holds kept values
    ch.apply(s, c);
    // The leaf is asked first, so its answer can't lean on the middle or root having been
    // refreshed by an earlier check.
    ExpectAsFresh(c.leaf, ch.what);
    ExpectAsFresh(c.mid, ch.what);
    ExpectAsFresh(c.root, ch.what);
  }
}
