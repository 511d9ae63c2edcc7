/*
 * Holds delayed answers and runs them from a pump behaviour placed in each scene that asked, whose
 * destructor also drops that scene's unanswered jobs.
 */
#include "platform/ServiceAnswers.h"

#include <algorithm>
#include <iterator>

#include "platform/Scene.h"

namespace ww {

class ServiceAnswerPump : public Behaviour {
 public:
  ServiceAnswers* service = nullptr;
  Scene* home = nullptr;
  void Update() override {
    if (service) service->RunDue(*home);
  }
  ~ServiceAnswerPump() override {
    if (service) service->SceneGone(home);
  }
};

ServiceAnswers::~ServiceAnswers() {
  // Pumps belong to their scenes and may outlive the service; a null pointer turns their Update
  // and destructor into no-ops.
  for (auto& [scene, pump] : pumps_) pump->service = nullptr;
}

bool ServiceAnswers::Post(float delay, std::function<void()> answer) {
  Scene* s = Scene::Current();
  if (!s) return false;
  if (!pumps_.count(s)) {
    auto* pump = s->CreateObject("ServiceAnswers")->AddComponent<ServiceAnswerPump>();
    pump->service = this;
    pump->home = s;
    pumps_[s] = pump;
  }
  jobs_.push_back({s, s->time.unscaledTime + delay, std::move(answer)});
  return true;
}

void ServiceAnswers::Hurry() {
  for (auto& j : jobs_) j.due = -1;
}

void ServiceAnswers::RunDue(Scene& scene) {
  // Taken out first: an answer often asks the next question.
  std::vector<Job> due;
  double now = scene.time.unscaledTime + 1e-6;
  // Due answers run in posting order, not by due time, and those still waiting keep their order
  // too.
  auto split = std::stable_partition(jobs_.begin(), jobs_.end(),
                                     [&](const Job& j) { return !(j.scene == &scene && j.due <= now); });
  std::move(split, jobs_.end(), std::back_inserter(due));
  jobs_.erase(split, jobs_.end());
  for (auto& j : due) j.run();
}

void ServiceAnswers::SceneGone(Scene* scene) {
  // Forgetting the pump lets a later scene at the same address get its own.
  pumps_.erase(scene);
  std::erase_if(jobs_, [&](const Job& j) { return j.scene == scene; });
}

}  // namespace ww
