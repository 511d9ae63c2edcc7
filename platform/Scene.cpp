/*
 * Runs a scene frame by frame and manages the lifetimes of its objects, behaviours and coroutines.
 * Step starts newly active behaviours, updates them, advances contacts, routines and tweens, and
 * frees destroyed objects last. Active behaviours sit in lists sorted by creation order, and a
 * version counter tells a walk in progress that a list changed. Suspended routines sit in an array
 * sorted by id: an awaitable writes its wait into the promise, Resume copies it to the entry, and
 * Due reads it in later frames. Awaitables find their clock through the shared current-scene
 * pointer, so Resume sets it around the coroutine.
 */
#include "platform/Scene.h"

#include <algorithm>
#include <utility>

namespace ww {

namespace {
Scene* g_current = nullptr;
std::vector<Routine::Handle>& RunningStack() {
  static std::vector<Routine::Handle> s;
  return s;
}
}  // namespace

Scene* Scene::Current() { return g_current; }
void Scene::MakeCurrent() { g_current = this; }

Scene::Scene(std::string n) : name(std::move(n)), routines_(std::make_unique<RoutineScheduler>(*this)) {
  pools.scene = this;
  g_current = this;
}

Scene::~Scene() {
  // Routines first: their frames may hold pointers into objects.
  routines_.reset();
  tweens.KillAll();
  for (auto& o : objects_) {
    // Destroy has already run OnDestroy for these; they are only waiting to be freed.
    if (o->destroyed_) continue;
    for (auto& c : o->components_)
      if (auto* b = AsBehaviour(c.get())) {
        if (b->awoken) b->OnDestroy();
      }
  }
  // A separate pass, so every OnDestroy above runs before the remaining colliders leave physics,
  // and none stays registered once objects_ is cleared.
  for (auto& o : objects_)
    for (auto& c : o->components_)
      if (auto* col = AsCollider(c.get())) physics.Unregister(col);
  objects_.clear();
  if (g_current == this) g_current = nullptr;
}

GameObject* Scene::CreateObject(const std::string& n, GameObject* parent) {
  objects_.push_back(std::make_unique<GameObject>(this, n));
  GameObject* o = objects_.back().get();
  if (parent) o->SetParent(parent);
  return o;
}

void Scene::Destroy(GameObject* obj) {
  if (!obj || obj->destroyed_) return;
  std::vector<GameObject*> subtree{obj};
  // Breadth first, by index because push_back may move the array. A with children B and C, and D
  // under B, gives A, B, C, D.
  for (size_t i = 0; i < subtree.size(); ++i)
    for (auto* c : subtree[i]->children_) subtree.push_back(c);
  // Deactivation goes first, while no object is marked destroyed yet, so the subtree is switched
  // off before its OnDestroy calls begin.
  if (obj->activeInHierarchy()) obj->SetActive(false);
  for (auto* o : subtree) {
    for (auto& c : o->components_) {
      if (auto* b = AsBehaviour(c.get())) {
        routines_->StopAll(b);
        if (b->awoken) b->OnDestroy();
      }
      if (auto* col = AsCollider(c.get())) physics.Unregister(col);
    }
    tweens.ForgetTarget(o);
    tweens.CancelDelayed(o);
    o->destroyed_ = true;
    o->RefreshActive();
  }
  // Only the top of the subtree leaves its parent; the objects below go with it.
  obj->Detach();
  toDestroy_.insert(toDestroy_.end(), subtree.begin(), subtree.end());
}

void Scene::FlushDestroyed() {
  if (toDestroy_.empty()) return;
  // Behaviours go before objects because the test reads through b->gameObject, which the next
  // erase frees.
  behaviours_.erase(
      std::remove_if(behaviours_.begin(), behaviours_.end(), [](Behaviour* b) { return b->gameObject->destroyed(); }),
      behaviours_.end());
  objects_.erase(std::remove_if(objects_.begin(), objects_.end(),
                                [](const std::unique_ptr<GameObject>& o) { return o->destroyed_; }),
                 objects_.end());
  toDestroy_.clear();
}

GameObject* Scene::Find(const std::string& n) const {
  for (auto& o : objects_)
    if (!o->destroyed_ && o->name == n && o->activeInHierarchy()) return o.get();
  return nullptr;
}

GameObject* Scene::FindAny(const std::string& n) const {
  for (auto& o : objects_)
    if (!o->destroyed_ && o->name == n) return o.get();
  return nullptr;
}

std::vector<GameObject*> Scene::roots() const {
  std::vector<GameObject*> r;
  for (auto& o : objects_)
    if (!o->destroyed_ && !o->parent_) r.push_back(o.get());
  return r;
}

void Scene::RegisterBehaviour(Behaviour* b) {
  b->order = nextBehaviourOrder_++;
  behaviours_.push_back(b);
}

void Scene::ListBehaviour(Behaviour* b, bool on) {
  // Repeated calls must change nothing, or the unstarted count would drift. A behaviour unlisted
  // before its Start takes back the 1 it added; a started one was already counted off in Step.
  if (on == b->listed) return;
  b->listed = on;
  listed_.Place(b, on);
  if (!b->started) unstartedListed_ += on ? 1 : -1;
  ++listedVersion_;
  ListForUpdate(b, on && !b->noUpdate);
}

void Scene::ListForUpdate(Behaviour* b, bool on) {
  if (on == b->updateListed) return;
  b->updateListed = on;
  updating_.Place(b, on);
  ++listedVersion_;
}

void Scene::ListDrawn(Component* c, bool on) {
  // Each component remembers its slot, so removal needs no search: taking A from [A, B, C] moves C
  // into slot 0 and leaves [C, B]. Listing does not look for an earlier entry, so a component must
  // be listed once at a time.
  if (on) {
    c->drawnAt = int(drawn_.size());
    drawn_.push_back(c);
    return;
  }
  if (c->drawnAt < 0) return;
  Component* last = drawn_.back();
  drawn_[size_t(c->drawnAt)] = last;
  last->drawnAt = c->drawnAt;
  drawn_.pop_back();
  // Reset last: when c is itself the final element, the lines above have just written its old slot
  // back into it.
  c->drawnAt = -1;
}

template <class F>
void Scene::EachListed(const OrderedList<Behaviour>& list, F f) {
  // As a walk over every behaviour in creation order that asks each whether it is usable
  // when its turn comes: a step that enables a later behaviour gets it visited, one that
  // disables it gets it skipped, and behaviours made during the walk wait for the next.
  const uint64_t limit = nextBehaviourOrder_;
  size_t i = 0;
  uint64_t seen = listedVersion_, last = 0;
  while (true) {
    // A changed list makes the index stale, so the place is found again from the last order
    // visited. After visiting 5 in [3, 4, 5, 7] the index is 3; if that step unlists 3, index 3 is
    // past the end and 7 would be missed.
    if (listedVersion_ != seen) {
      i = list.After(last);
      seen = listedVersion_;
    }
    if (i >= list.size() || list.order(i) >= limit) return;
    last = list.order(i);
    Behaviour* b = list[i++];
    // Behaviours live apart in memory: asking for the memory of one two turns ahead hides
    // its miss behind the steps in between.
    if (i + 2 < list.size()) __builtin_prefetch(list[i + 2]);
    f(b);
  }
}

void Scene::BehaviourActivated(Behaviour* b) {
  Scene* prev = g_current;
  g_current = this;
  if (!b->awoken) {
    // Set before the call, so an activation arriving from inside Awake does not run Awake again.
    b->awoken = true;
    b->Awake();
  }
  // Asked again because Awake may have switched its own object off.
  if (b->gameObject->activeInHierarchy()) b->OnEnable();
  g_current = prev ? prev : this;
}

void Scene::BehaviourDeactivated(Behaviour* b) {
  // One that never woke never had OnEnable, so it gets no OnDisable either.
  if (!b->awoken) return;
  routines_->StopAll(b);
  b->OnDisable();
}

void Scene::Step(float realDt) {
  g_current = this;
  time.unscaledDeltaTime = realDt;
  // With a time scale of 0.5, a real frame of 0.02 advances game time by 0.01 and unscaled time by
  // 0.02.
  time.deltaTime = realDt * time.timeScale;
  time.time += time.deltaTime;
  time.unscaledTime += realDt;
  time.frameCount++;
  tweens.BeginFrame();

  input.BeginFrame();

  // Disabled behaviours stay in the count, so this walk repeats each frame until they are enabled
  // and started or leave the list.
  if (unstartedListed_ > 0)
    EachListed(listed_, [this](Behaviour* b) {
      if (b->started || !b->enabled) return;
      // Flag and count change before Start, so a Start that deactivates its own object is not
      // counted off a second time in ListBehaviour.
      b->started = true;
      --unstartedListed_;
      b->Start();
    });
  EachListed(updating_, [this](Behaviour* b) {
    // A behaviour first enabled during this pass has not started, so its first Update comes next
    // frame, after its Start.
    if (!b->started || !b->enabled) return;
    b->Update();
    if (b->noUpdate) ListForUpdate(b, false);
  });
  physics.StepContacts();
  routines_->StepFrame();
  tweens.Step(time.deltaTime, time.unscaledDeltaTime);
  routines_->StepEndOfFrame();
  FlushDestroyed();
}

template <class F>
static void Broadcast(const std::vector<Behaviour*>& list, F f) {
  // Walks a copy because a callback may add behaviours and move the original array; those added
  // miss this notification. The enabled flag is not asked, so disabled behaviours on active
  // objects are told too.
  std::vector<Behaviour*> snapshot = list;
  for (Behaviour* b : snapshot)
    if (b->awoken && !b->gameObject->destroyed() && b->gameObject->activeInHierarchy()) f(b);
}

void Scene::NotifyPause(bool paused) {
  Broadcast(behaviours_, [&](Behaviour* b) { b->OnApplicationPause(paused); });
}
void Scene::NotifyFocus(bool focused) {
  Broadcast(behaviours_, [&](Behaviour* b) { b->OnApplicationFocus(focused); });
}
void Scene::NotifyQuit() {
  Broadcast(behaviours_, [&](Behaviour* b) { b->OnApplicationQuit(); });
}

// ---------------------------------------------------------------- routines

RoutineScheduler::~RoutineScheduler() {
  for (auto& e : entries_)
    if (e.h) e.h.destroy();
}

Routine::Handle RoutineScheduler::Running() {
  // A routine started from inside another is pushed above it, so the back is the innermost one
  // running.
  auto& s = RunningStack();
  return s.empty() ? Routine::Handle{} : s.back();
}

// Takes over the coroutine and runs it to its first suspension before returning, so the handle may
// already name a finished routine. An empty routine gives an empty handle.
RoutineHandle RoutineScheduler::Start(Behaviour* owner, Routine r) {
  Routine::Handle h = r.release();
  if (!h) return {};
  Entry& e = entries_.emplace_back();
  e.id = nextId_++;
  e.owner = owner;
  e.h = h;
  e.lastFrame = scene_.time.frameCount;
  if (owner) ++owner->routines;
  // Copied out because Resume may grow the array and leave e dangling.
  const uint64_t id = e.id;
  Resume(entries_.size() - 1);
  return {id};
}

// Entries are appended with rising ids and swept in place, so they stay sorted by id.
RoutineScheduler::Entry* RoutineScheduler::FindById(uint64_t id) {
  return const_cast<Entry*>(std::as_const(*this).FindById(id));
}
const RoutineScheduler::Entry* RoutineScheduler::FindById(uint64_t id) const {
  const Entry* end = entries_.data() + entries_.size();
  // The search lands on the first id not below the one wanted: among 3, 5, 8 a lookup of 6 lands
  // on 8, and the equality test turns that into null.
  const Entry* at = FirstNotBefore(entries_.data(), entries_.size(), [id](const Entry& e) { return e.id < id; });
  return at != end && at->id == id ? at : nullptr;
}

void RoutineScheduler::Stop(RoutineHandle h) {
  if (!h) return;
  Entry* e = FindById(h.id);
  if (!e || e->dead) return;
  MarkDead(*e);
  // Stopping the child may sweep this entry away, so what is needed of it is read first.
  const bool running = e->running;
  const uint64_t child = e->kind == WaitState::Child ? e->child : 0;
  // Stopping a parent stops what it awaits, down the chain. If 4 awaits 5 and 5 awaits 6, all
  // three are marked before the innermost call sweeps them together.
  if (child) Stop({child});
  if (!running) Sweep();
}

// Every disable asks, and most pooled objects have no routines at all.
void RoutineScheduler::StopAll(Behaviour* owner) {
  // A null owner skips the shortcut and stops the routines started without one. Awaited children
  // need no separate search, since Adopt gives them their parent's owner.
  if (owner && owner->routines == 0) return;
  bool any = false;
  for (auto& e : entries_)
    if (e.owner == owner && !e.dead) {
      MarkDead(e);
      any = true;
    }
  if (any) Sweep();
}

void RoutineScheduler::MarkDead(Entry& e) {
  if (e.dead) return;
  e.dead = true;
  anyDead_ = true;
  if (e.owner) --e.owner->routines;
}

bool RoutineScheduler::IsRunning(RoutineHandle h) const {
  const Entry* e = FindById(h.id);
  return e && !e->dead;
}

int RoutineScheduler::Count() const {
  int n = 0;
  for (auto& e : entries_) n += e.dead ? 0 : 1;
  return n;
}

void RoutineScheduler::Resume(size_t at) {
  Entry* e = &entries_[at];
  const uint64_t id = e->id;
  Routine::Handle h = e->h;  // not const: some libraries resume only through a mutable handle
  // Keeps Sweep from destroying a coroutine frame that is executing, even if the routine stops
  // itself.
  e->running = true;
  e->lastFrame = scene_.time.frameCount;
  e->kind = WaitState::None;
  // The old wait is cleared so that a suspension which sets none reads as None and is due next
  // frame.
  h.promise().wait = {};
  RunningStack().push_back(h);
  Scene* prev = g_current;
  g_current = &scene_;
  h.resume();
  g_current = prev ? prev : &scene_;
  RunningStack().pop_back();
  // The routine may have started others (the array grew) or stopped some (it was swept);
  // a running entry is never swept, so it is still there, only perhaps moved.
  if (at >= entries_.size() || entries_[at].id != id)
    e = FindById(id);
  else
    e = &entries_[at];
  e->running = false;
  // The predicate is not copied; Due reads it from the promise.
  const WaitState& w = h.promise().wait;
  e->kind = w.kind;
  e->until = w.until;
  e->child = w.child;
  if (h.done()) MarkDead(*e);
}

bool RoutineScheduler::Due(const Entry& e) const {
  switch (e.kind) {
    case WaitState::None: return true;
    // The slack keeps a wait that rounding leaves just short of its target from costing another
    // frame.
    case WaitState::Seconds: return scene_.time.time + 1e-7 >= e.until;
    case WaitState::RealSeconds: return scene_.time.unscaledTime + 1e-7 >= e.until;
    case WaitState::NextFrame: return scene_.time.frameCount > e.lastFrame;
    case WaitState::EndOfFrame: return false;
    case WaitState::Until: {
      const WaitState& w = e.h.promise().wait;
      // An empty predicate counts as met, so the routine is not stuck.
      return !w.predicate || w.predicate();
    }
    // A child that finished and one that was stopped look the same here; the parent goes on either
    // way.
    case WaitState::Child: return !IsRunning({e.child});
  }
  return false;
}

void RoutineScheduler::StepFrame() {
  const uint64_t frame = scene_.time.frameCount;
  // Index loop: resuming may start new routines (appended) or stop others.
  for (size_t i = 0; i < entries_.size(); ++i) {
    const Entry& e = entries_[i];
    // A routine started in this frame's Update has already run once and is skipped here. A child
    // has a higher id than its parent, so when 5 ends in this loop, waiting parent 4 has been
    // passed and resumes next frame.
    if (e.dead || e.running || e.lastFrame == frame) continue;
    if (Due(e)) Resume(i);
  }
  Sweep();
}

void RoutineScheduler::StepEndOfFrame() {
  // By id, not place: a resumed routine may start or stop others and move the entries.
  endOfFrame_.clear();
  for (auto& e : entries_)
    if (!e.dead && e.kind == WaitState::EndOfFrame) endOfFrame_.push_back(e.id);
  // The last resume frame is not checked, so a routine that ran in StepFrame can run again here.
  // One that asks for another end of frame during this loop is not in the list and waits for the
  // next.
  for (size_t i = 0; i < endOfFrame_.size(); ++i) {
    Entry* e = FindById(endOfFrame_[i]);
    if (e && !e->dead && !e->running) Resume(size_t(e - entries_.data()));
  }
  Sweep();
}

void RoutineScheduler::Sweep() {
  if (!anyDead_) return;
  bool kept = false;
  for (auto& e : entries_)
    if (e.dead) {
      if (e.running) {
        kept = true;
      } else if (e.h) {
        // Entries do not own their coroutine, so the frame must be destroyed before the entry is
        // erased.
        e.h.destroy();
        e.h = {};
      }
    }
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.dead && !e.running; }),
                 entries_.end());
  anyDead_ = kept;  // a routine that ended itself while running is swept once it returns
}

void RoutineScheduler::SetWait(Routine::Handle h, WaitState w) {
  // A running routine's wait is copied into its entry when it suspends.
  for (auto& e : entries_)
    if (e.h == h && !e.running) {
      e.kind = w.kind;
      e.until = w.until;
      e.child = w.child;
    }
  // Moved last, after the fields above were read. A suspended routine needs both copies, because
  // its predicate is looked up only here.
  h.promise().wait = std::move(w);
}

uint64_t RoutineScheduler::Adopt(Routine::Handle parent, Routine child) {
  Behaviour* owner = nullptr;
  for (auto& e : entries_)
    if (e.h == parent) owner = e.owner;
  // The owner was copied out first, as Start may move the entries. A zero result means the child
  // has already ended.
  RoutineHandle h = Start(owner, std::move(child));
  return IsRunning(h) ? h.id : 0;
}

// ---------------------------------------------------------------- awaitables

static Scene& Here() { return *Scene::Current(); }

bool Routine::promise_type::ChildAwaiter::await_suspend(co::coroutine_handle<promise_type> h) {
  // The awaiter gives up its handle here, so the scheduler alone destroys the child's frame.
  uint64_t id = Here().routines().Adopt(h, Routine(std::exchange(child, {})));
  if (id == 0) return false;  // finished at once: carry on without a frame's pause
  WaitState w;
  w.kind = WaitState::Child;
  w.child = id;
  h.promise().wait = std::move(w);
  return true;
}

void WaitSeconds::await_suspend(Routine::Handle h) const {
  WaitState w;
  w.kind = WaitState::Seconds;
  // An absolute target in scaled time: 0.5 seconds asked at 12.0 is due at 12.5, and a time scale
  // of 0 holds it off indefinitely.
  w.until = Here().time.time + seconds;
  h.promise().wait = std::move(w);
}

void WaitRealSeconds::await_suspend(Routine::Handle h) const {
  WaitState w;
  w.kind = WaitState::RealSeconds;
  w.until = Here().time.unscaledTime + seconds;
  h.promise().wait = std::move(w);
}

void NextFrame::await_suspend(Routine::Handle h) const { h.promise().wait.kind = WaitState::NextFrame; }
void EndOfFrame::await_suspend(Routine::Handle h) const { h.promise().wait.kind = WaitState::EndOfFrame; }

void WaitUntil::await_suspend(Routine::Handle h) const {
  WaitState w;
  w.kind = WaitState::Until;
  // Tested once a frame in the routine phase, starting with the frame after this suspension.
  w.predicate = predicate;
  h.promise().wait = std::move(w);
}

}  // namespace ww
