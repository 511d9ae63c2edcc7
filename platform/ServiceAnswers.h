#pragma once
// Answers of a platform service delivered from inside a scene's frame after a delay of
// real time, the way a vendor library posts its callbacks to the main thread. Each answer
// belongs to the scene that was running when it was asked for; when that scene goes, its
// unanswered questions go with it.
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace ww {

class Scene;
class ServiceAnswerPump;

class ServiceAnswers {
 public:
  ServiceAnswers() = default;
  ~ServiceAnswers();
  ServiceAnswers(const ServiceAnswers&) = delete;
  ServiceAnswers& operator=(const ServiceAnswers&) = delete;

  // Runs `answer` in the first frame of the current scene at least `delay` real seconds
  // from now; false (nothing scheduled) when no scene is running.
  bool Post(float delay, std::function<void()> answer);
  // Everything posted arrives on the next frame.
  void Hurry();
  int Waiting() const { return int(jobs_.size()); }

 private:
  friend class ServiceAnswerPump;
  struct Job {
    Scene* scene;
    double due;  // the scene's real time
    std::function<void()> run;
  };
  void RunDue(Scene& scene);
  void SceneGone(Scene* scene);

  std::vector<Job> jobs_;
  std::map<Scene*, ServiceAnswerPump*> pumps_;
};

}  // namespace ww
