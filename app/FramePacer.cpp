#include "app/FramePacer.h"

#include <algorithm>
#include <cmath>

double FramePacer::UntilNext(int frames) const { return std::max(0.0, frames * frame_ - Slack() - owed_); }

void FramePacer::SetFrameRate(int frameRate) { frame_ = 1.0 / std::clamp(frameRate, 1, 1000); }

int FramePacer::Advance(double elapsed) {
  if (!(elapsed > 0)) return 0;  // a clock that stood still or stepped back (NaN too)
  owed_ += elapsed;
  // An eighth of a frame either way still counts: time owed may go a little below zero
  // and is paid back by a later short pass, so game time keeps pace with the clock.
  const double slack = Slack();
  int frames = int(std::floor((owed_ + slack) / frame_));
  if (frames > kMaxFrames) {
    owed_ = 0;
    return kMaxFrames;
  }
  owed_ -= frames * frame_;
  return frames;
}
