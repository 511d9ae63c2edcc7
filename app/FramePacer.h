#pragma once
// Turns the time between two passes of the window loop into whole game frames of
// 1 / frameRate seconds. The rules count frames (spawn steps, count-ups, one charge a
// frame), so a 120 Hz screen or a browser's animation frame must not run them faster,
// and a late pass catches up instead of stretching one frame.
class FramePacer {
 public:
  explicit FramePacer(int frameRate = 60) { SetFrameRate(frameRate); }

  void SetFrameRate(int frameRate);
  double FrameSeconds() const { return frame_; }

  // Frames due after `elapsed` more seconds. A pass within a small tolerance of a frame
  // counts as one, so a 60 Hz screen's jitter never gives 0-then-2; a stall (a hidden
  // tab, a dragged window) runs at most kMaxFrames and lets the rest go.
  int Advance(double elapsed);

  // Seconds until the next frame falls due (0 when one is due now), or until `frames`
  // of them are.
  double UntilNext(int frames = 1) const;

  // Forget what was owed (after the game was paused, the time away is not played).
  void Reset() { owed_ = 0; }

  static constexpr int kMaxFrames = 6;

 private:
  double Slack() const { return frame_ / 8; }

  double frame_ = 1.0 / 60;
  double owed_ = 0;
};
