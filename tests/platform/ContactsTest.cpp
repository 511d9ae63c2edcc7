// Physics queries and trigger contacts on crowds and scaled shapes: the answers a rule
// sees must not depend on how the engine finds them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/Physics.h"
#include "platform/Scene.h"

using namespace ww;

// The tag-filtered query is the full query with other tags dropped, in the same order, as
// objects move, switch off and on, lose their colliders' use, are destroyed, re-tagged
// (from a string or from another's tag) and made anew between queries.
TEST(Physics, TaggedCircleQueryIsTheFullQueryFilteredByTag) {
  Scene s;
  s.random.Seed(3);
  auto* parent = s.CreateObject("view");
  parent->transform.SetLocal({0.5f, -0.25f, 0}, 20, {1.5f, 0.75f, 1});
  std::vector<GameObject*> objects;
  std::vector<Collider*> cols;
  auto make = [&](int i) {
    auto* o = s.CreateObject("c" + std::to_string(i), i % 3 == 0 ? parent : nullptr);
    if (i % 2 == 0) o->tag = "Enemy";  // the rest keep the tag they were made with
    o->transform.SetLocalPosition({float(i % 6) * 0.7f - 2, float(i / 6 % 4) * 0.9f - 1.5f, 0});
    if (i % 4 == 1) {
      cols.push_back(o->AddComponent<BoxCollider>());
      static_cast<BoxCollider*>(cols.back())->size = {0.6f, 0.4f};
    } else {
      auto* circle = o->AddComponent<CircleCollider>();
      circle->radius = 0.3f;
      circle->offset = {0.1f, -0.05f};
      cols.push_back(circle);
    }
    objects.push_back(o);
  };
  for (int i = 0; i < 24; ++i) make(i);
  objects[8]->SetActive(false);
  const struct {
    Vec2 centre;
    float radius;
  } queries[] = {{{0, 0}, 0.5f}, {{0, 0}, 2}, {{-2, -1.5f}, 0.2f}, {{1.3f, 1.2f}, 1.1f}, {{9, 9}, 1}, {{0, 0}, 50}};
  auto check = [&](int round) {
    for (const auto& q : queries)
      for (const char* tag : {"Enemy", "Untagged", "None"}) {
        std::vector<Collider*> want;
        for (Collider* c : s.physics.OverlapCircleAll(q.centre, q.radius))
          if (c->gameObject->tag == tag) want.push_back(c);
        ASSERT_EQ(s.physics.OverlapCircleAll(q.centre, q.radius, Physics::AllLayers, tag), want)
            << "round " << round << ", " << tag << " around " << q.centre.x << "," << q.centre.y << " r " << q.radius;
      }
  };
  check(0);
  std::vector<bool> gone(objects.size());
  std::vector<GameObject*> off{objects[8]};
  for (int round = 1; round <= 16; ++round) {
    auto pick = [&] {
      size_t i;
      do i = size_t(s.random.Range(0, int(objects.size())));
      while (gone[i]);
      return i;
    };
    objects[pick()]->transform.SetLocalPosition({s.random.Range(-3.f, 3.f), s.random.Range(-3.f, 3.f), 0});
    if (round % 2 && !off.empty()) {
      off.back()->SetActive(true);
      off.pop_back();
    } else {
      off.push_back(objects[pick()]);
      off.back()->SetActive(false);
    }
    cols[pick()]->enabled = round % 3 != 0;
    objects[pick()]->layer = round % 4;
    switch (round % 4) {
      case 0:  // re-tagged, from a string and from another object's tag
        objects[pick()]->tag = round % 8 ? "Enemy" : "None";
        objects[pick()]->tag = objects[pick()]->tag;
        break;
      case 1:
        make(int(objects.size()) | 1);  // keeps the tag it was made with
        gone.push_back(false);
        break;
      case 2: {
        size_t i = pick();
        s.Destroy(objects[i]);
        gone[i] = true;
        off.erase(std::remove(off.begin(), off.end(), objects[i]), off.end());
        break;
      }
    }
    check(round);
    s.Step(1.f / 60);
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

// The touch test as the rules state it, pair by pair from each collider's own shape.
static bool Touching(Collider* a, Collider* b) {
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
}

// A contact is told once, when it begins, to the behaviours that can hear it then; one that
// already held when a listener came is not news to it.
TEST(Physics, ListenersHearContactsThatBeginWhileTheyListen) {
  struct Hit : Behaviour {
    std::string* log = nullptr;
    char mark = 'q';
    void OnTriggerEnter2D(Collider*) override { *log += mark; }
  };
  struct Busy : Behaviour {  // does things, but hears nothing
    void Update() override {}
  };
  // The mover, a reporting circle, touches the still circle in frames 0, 1, 3 and 4.
  const float path[] = {0, 0.1f, 3, 0.1f, 0};
  const struct {
    const char* what;
    int addQuiet, addMover;  // before which frame a listener joins that side (-1: none; 0: from the start)
    bool startDisabled;      // the quiet side's listener starts disabled, enabled before frame 1
    bool sameObject;         // both colliders on one object
    const char* want;        // what is heard each frame, '.' for nothing
  } cases[] = {
      {"listening from the start", 0, -1, false, false, "q..q."},
      {"both sides listening", 0, 0, false, false, "qm..qm."},
      {"quiet side joins mid-contact", 1, -1, false, false, "...q."},
      {"mover joins mid-contact", -1, 1, false, false, "...m."},
      {"joins the frame they part", 2, -1, false, false, "...q."},
      {"joins while apart", 3, -1, false, false, "...q."},
      {"disabled listener enabled mid-contact", 0, -1, true, false, "...q."},
      {"no one listens", -1, -1, false, false, "....."},
      {"one object's own colliders", 0, 0, false, true, "....."},
  };
  for (const auto& c : cases) {
    Scene s;
    auto* still = s.CreateObject("still");
    still->AddComponent<CircleCollider>()->radius = 0.5f;
    still->AddComponent<Busy>();
    auto* mover = c.sameObject ? still : s.CreateObject("mover");
    auto* circle = mover->AddComponent<CircleCollider>();
    circle->radius = 0.2f;
    circle->reportsContacts = true;
    std::string heard;
    auto listen = [&](GameObject* o, char mark) {
      auto* h = o->AddComponent<Hit>();
      h->log = &heard;
      h->mark = mark;
      return h;
    };
    Hit* quietEar = nullptr;
    for (int frame = 0; frame < 5; ++frame) {
      if (frame == c.addQuiet) quietEar = listen(still, 'q');
      if (frame == c.addMover) listen(mover, 'm');
      if (quietEar && c.startDisabled) quietEar->enabled = frame > 0;
      if (!c.sameObject) mover->transform.SetLocalPosition({path[frame], 0, 0});
      const size_t was = heard.size();
      s.Step(1.f / 60);
      if (heard.size() == was) heard += '.';
    }
    // Frames where both sides speak take two letters.
    EXPECT_EQ(heard, c.want) << c.what;
  }
}

// In a crowd moving through itself, the contacts told each frame are exactly the pairs with
// a reporting side that began touching, in creation order, each side's listeners told in
// turn: what a pass over every pair would tell, though pairs no one hears are not kept.
// Crowds of mostly still colliders are tried with jumps, far strays, objects switched off
// and on, colliders disabled, objects destroyed and re-layered, listeners joining and
// switched off and on, by a behaviour that runs before everyone else in the frame.
TEST(Physics, CrowdedContactsAreThoseOfEveryPairInOrder) {
  using Log = std::vector<std::pair<GameObject*, GameObject*>>;
  struct Heard : Behaviour {
    Log* log = nullptr;
    void OnTriggerEnter2D(Collider* other) override { log->push_back({gameObject, other->gameObject}); }
  };
  struct HeardToo : Heard {};  // hears through its base
  struct Deaf : Behaviour {
    void Update() override {}
  };
  struct Hook : Behaviour {
    std::function<void()> run;
    void Update() override { run(); }
  };
  const struct {
    const char* what;
    float width, height;   // where the crowd stands
    int every, reporting;  // of every `every` colliders, the first `reporting` report contacts
    int hearing;           // one object in every `hearing` listens from the start
    bool stir;             // the quiet ones stand still, and the stage hand changes the crowd
  } layouts[] = {
      {"a wide row", 9, 1.5f, 4, 3, 1, false},
      {"a tall column", 1.5f, 9, 4, 3, 2, false},
      {"a dense square", 2, 2, 4, 3, 3, false},
      {"still slots, a few movers", 8, 12, 7, 1, 1, true},
      {"a dense still square, stirred", 3, 3, 5, 1, 4, true},
      {"half moving, stirred", 6, 6, 2, 1, 3, true},
  };
  for (const auto& layout : layouts) {
    Scene s;
    s.random.Seed(7);
    auto* hand = s.CreateObject("stage hand")->AddComponent<Hook>();
    auto* squeezed = s.CreateObject("squeezed");
    squeezed->transform.SetLocalScale({1.5f, 0.6f, 1});
    std::vector<Collider*> cols;
    std::vector<bool> gone;
    Log heard;
    const int n = layout.stir ? 60 : 40;
    for (int i = 0; i < n; ++i) {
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
      bool quiet = i % layout.every >= layout.reporting;
      c->reportsContacts = !quiet;
      if (i % layout.hearing == 0)
        (i % 2 ? o->AddComponent<HeardToo>() : o->AddComponent<Heard>())->log = &heard;
      else
        o->AddComponent<Deaf>();
      if (!quiet || !layout.stir)
        s.tweens.MoveBy(o, {s.random.Range(-2.f, 2.f), s.random.Range(-2.f, 2.f), 0}, 0.5f).SetEase(Ease::Linear);
      cols.push_back(c);
      gone.push_back(false);
    }
    int frame = 0;
    hand->run = [&] {
      if (!layout.stir) return;
      auto o = [&](int i) { return cols[size_t(i)]->gameObject; };
      switch (frame % 8) {
        case 1:  // a still one jumps onto the crowd, another far out of it
          o(frame)->transform.SetLocalPosition(o(frame + 3)->transform.localPosition());
          o(frame + 1)->SetPosition({1e6f, -1e6f, 0});
          break;
        case 2:
          o(frame)->SetActive(false);
          cols[size_t(frame + 5)]->enabled = false;
          break;
        case 3:  // a listener joins, maybe in the middle of its contacts; another is switched
          o(frame + 2)->AddComponent<Heard>()->log = &heard;
          if (auto* ear = o(frame + 4)->GetComponent<Heard>()) ear->enabled = !ear->enabled;
          break;
        case 4:
          o(frame - 2)->SetActive(true);
          cols[size_t(frame - 2 + 5)]->enabled = true;
          o(frame)->layer = 9;
          break;
        case 6:
          if (!gone[size_t(frame)]) {
            s.Destroy(o(frame));
            gone[size_t(frame)] = true;
          }
          cols[size_t(frame + 7)]->reportsContacts = !cols[size_t(frame + 7)]->reportsContacts;
          break;
      }
    };
    // Runs last in the frame's updates: where things stand when the contacts are taken.
    Log want;
    std::vector<std::pair<size_t, size_t>> before, now;
    auto* referee = s.CreateObject("referee")->AddComponent<Hook>();
    referee->run = [&] {
      now.clear();
      want.clear();
      auto usable = [&](size_t i) { return !gone[i] && cols[i]->enabled && cols[i]->gameObject->activeInHierarchy(); };
      for (size_t i = 0; i < cols.size(); ++i)
        for (size_t j = i + 1; j < cols.size(); ++j) {
          if (!usable(i) || !usable(j)) continue;
          if (!cols[i]->reportsContacts && !cols[j]->reportsContacts) continue;
          if (!Touching(cols[i], cols[j])) continue;
          now.push_back({i, j});
          if (std::find(before.begin(), before.end(), now.back()) != before.end()) continue;
          for (auto [self, other] : {std::pair{i, j}, std::pair{j, i}})
            for (auto& comp : cols[self]->gameObject->components())
              if (auto* ear = dynamic_cast<Heard*>(comp.get()); ear && ear->enabled && ear->awoken)
                want.push_back({cols[self]->gameObject, cols[other]->gameObject});
        }
    };
    int told = 0;
    for (frame = 0; frame < 32; ++frame) {
      heard.clear();
      s.Step(1.f / 60);
      ASSERT_EQ(heard, want) << layout.what << ", frame " << frame;
      told += int(want.size());
      before = now;
    }
    EXPECT_GT(told, 20) << layout.what << ": the crowd should meet often";
  }
}
