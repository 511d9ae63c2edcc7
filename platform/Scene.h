#pragma once
// A scene owns its objects and runs one frame as: input -> every active behaviour's Update
// in creation order -> trigger contacts -> routines -> tweens and delayed calls ->
// end-of-frame waits -> drawing (by the host).
#include <memory>
#include <string>
#include <vector>

#include "platform/Input.h"
#include "platform/Object.h"
#include "platform/OrderedList.h"
#include "platform/Physics.h"
#include "platform/Pool.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/Tween.h"

namespace ww {

class Camera;
class RoutineScheduler;

class Scene {
 public:
  explicit Scene(std::string name = "Game");
  ~Scene();
  Scene(const Scene&) = delete;

  std::string name;
  Time time;
  Input input;
  TweenEngine tweens;
  Physics physics;
  PoolManager pools;
  Random random;
  Camera* mainCamera = nullptr;

  // The scene whose frame is running (or the last one made), for code with no object at hand.
  static Scene* Current();
  // A scene built beside the running one (a background load) is current while it builds.
  void MakeCurrent();

  GameObject* CreateObject(const std::string& name, GameObject* parent = nullptr);
  // Disabled at once and gone from every list, query, routine and tween. The memory is freed
  // when the frame under way ends (the next frame, when called between frames), wherever the
  // call comes from, so a pointer the caller still holds may be asked destroyed() until
  // then and must not be touched after.
  void Destroy(GameObject* obj);
  GameObject* Find(const std::string& name) const;     // first active object of that name
  GameObject* FindAny(const std::string& name) const;  // active or not
  std::vector<GameObject*> roots() const;
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

  // One frame of dt game seconds before the time scale (the real frame time).
  void Step(float realDt);

  // Lifecycle notifications, sent to every behaviour of an active object.
  void NotifyPause(bool paused);
  void NotifyFocus(bool focused);
  void NotifyQuit();

  RoutineScheduler& routines() { return *routines_; }

  // Object and behaviour bookkeeping (used by GameObject).
  void RegisterBehaviour(Behaviour* b);
  // A behaviour's object became active or inactive in the hierarchy (or was destroyed).
  void ListBehaviour(Behaviour* b, bool on);
  void BehaviourActivated(Behaviour* b);
  void BehaviourDeactivated(Behaviour* b);
  // World sprites and canvases of active objects, in no set order (what the draw list
  // starts from).
  void ListDrawn(Component* c, bool on);
  const std::vector<Component*>& drawn() const { return drawn_; }
  uint64_t NextObjectId() { return nextObjectId_++; }

 private:
  void FlushDestroyed();
  template <class F>
  void EachListed(const OrderedList<Behaviour>& list, F f);
  void ListForUpdate(Behaviour* b, bool on);

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Behaviour*> behaviours_;
  // Behaviours of active objects, in creation order: what a frame steps.
  OrderedList<Behaviour> listed_;
  // Those of them with an Update of their own (as far as known: an empty one tells when first run).
  OrderedList<Behaviour> updating_;
  uint64_t listedVersion_ = 0;  // changes whenever listed_ or updating_ does
  int unstartedListed_ = 0;
  std::vector<Component*> drawn_;
  std::vector<GameObject*> toDestroy_;
  std::unique_ptr<RoutineScheduler> routines_;
  uint64_t nextObjectId_ = 1;
  uint64_t nextBehaviourOrder_ = 1;
};

// Routines of the whole scene.
class RoutineScheduler {
 public:
  explicit RoutineScheduler(Scene& s) : scene_(s) {}
  ~RoutineScheduler();
  RoutineHandle Start(Behaviour* owner, Routine r);
  void Stop(RoutineHandle h);
  void StopAll(Behaviour* owner);
  bool IsRunning(RoutineHandle h) const;
  int Count() const;
  // Resume what is due in this frame's routine phase, then the end-of-frame waits.
  void StepFrame();
  void StepEndOfFrame();

  // Used by the awaitables while a routine is running.
  static Routine::Handle Running();
  void SetWait(Routine::Handle h, WaitState w);
  uint64_t Adopt(Routine::Handle parent, Routine child);

 private:
  // Kept inline and sorted by id (the start order, which is the resume order), so the
  // frame's look at every routine and a handle's lookup read one array, and an ended
  // entry's room is reused by the next start. The wait a routine last suspended on is
  // copied here, so deciding what is due stays out of the coroutine frames.
  struct Entry {
    uint64_t id;
    Behaviour* owner;
    Routine::Handle h;
    uint64_t lastFrame;  // frame of its last resume; never resumed twice in one frame
    double until = 0;    // the wait's target time (Seconds / RealSeconds)
    uint64_t child = 0;  // the awaited routine (Child)
    WaitState::Kind kind = WaitState::None;
    bool dead = false;
    bool running = false;
  };
  Entry* FindById(uint64_t id);
  const Entry* FindById(uint64_t id) const;
  void Resume(size_t at);
  bool Due(const Entry& e) const;
  // Ended: swept once it is not running. Only this marks an entry, so the owner's count stays true.
  void MarkDead(Entry& e);
  void Sweep();

  Scene& scene_;
  std::vector<Entry> entries_;
  std::vector<uint64_t> endOfFrame_;
  bool anyDead_ = false;  // an entry is marked dead and not yet swept
  uint64_t nextId_ = 1;
};

}  // namespace ww
