#pragma once
// Once the picture has stood still for a while (a panel that stops play, a quiet menu), the
// window loop stops waking for every frame: it lets a few frames' time pile up and runs
// them in one pass, sleeping in between. The rules still get every 1/60 s frame, in order
// and on time in game terms; only the drawing of whatever starts to move again comes up to
// a few frames late. The finger, the back key and the app's events end the rest at once.
class FrameRest {
 public:
  // A pass ran `frames` game frames, and the host showed a changed picture or the same one.
  void Shown(int frames, bool changed) { still_ = changed ? 0 : still_ + frames; }
  void Wake() { still_ = 0; }
  bool resting() const { return still_ >= kStillFrames; }

  static constexpr int kStillFrames = 12;  // a fifth of a second without a change
  // Frames a resting loop lets fall due before it runs them: under the pacer's ceiling, so
  // a late wake-up still plays them all.
  static constexpr int kRestFrames = 4;

 private:
  int still_ = 0;
};
