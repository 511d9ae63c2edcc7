/*
 * Gathers damaged boxes as marks on a grid of tiles, then turns the marks back into rectangles
 * that do not overlap. Until Reset has given the grid a size, Add drops every box.
 */
#include "platform/sdl/Damage.h"

#include <algorithm>

namespace ww {

void Damage::Reset(int w, int h) {
  w_ = w;
  h_ = h;
  // Rounded up so the edge is covered: 100 pixels give 7 tiles, the last only 4 pixels wide.
  cols_ = (w + kTile - 1) / kTile;
  rows_ = (h + kTile - 1) / kTile;
  tiles_.assign(size_t(cols_) * size_t(rows_), 0);
  marked_ = 0;
}

void Damage::Add(const PixelRect& r) {
  const int x0 = std::max(0, r.x), y0 = std::max(0, r.y);
  const int x1 = std::min(w_, r.x + r.w), y1 = std::min(h_, r.y + r.h);
  if (x1 <= x0 || y1 <= y0) return;
  for (int ty = y0 / kTile; ty <= (y1 - 1) / kTile; ++ty)
    for (int tx = x0 / kTile; tx <= (x1 - 1) / kTile; ++tx) {
      uint8_t& t = tiles_[size_t(ty) * size_t(cols_) + size_t(tx)];
      // Counted only the first time, so overlapping boxes do not raise Share twice.
      marked_ += !t;
      t = 1;
    }
}

float Damage::Share() const { return tiles_.empty() ? 0.f : float(marked_) / float(tiles_.size()); }

const std::vector<PixelRect>& Damage::Rects() {
  rects_.clear();
  // Indices rather than pointers, since a push_back may move rects_.
  std::vector<size_t> open, next;  // the rectangles the row above ended, left to right
  for (int ty = 0; ty < rows_; ++ty) {
    const uint8_t* row = tiles_.data() + size_t(ty) * size_t(cols_);
    const int y = ty * kTile, h = std::min(h_, y + kTile) - y;
    next.clear();
    size_t above = 0;
    for (int tx = 0; tx < cols_;) {
      if (!row[tx]) {
        ++tx;
        continue;
      }
      int end = tx;
      while (end < cols_ && row[end]) ++end;
      const int x = tx * kTile, w = std::min(w_, end * kTile) - x;
      tx = end;
      // The same run right above grows down instead of starting a rectangle of its own.
      while (above < open.size() && rects_[open[above]].x < x) ++above;
      // The width must match too: growing a wider run down would take in clean tiles.
      if (above < open.size() && rects_[open[above]].x == x && rects_[open[above]].w == w) {
        rects_[open[above]].h += h;
        next.push_back(open[above]);
      } else {
        next.push_back(rects_.size());
        rects_.push_back({x, y, w, h});
      }
    }
    // Runs not continued in this row drop out here, so a gap ends a rectangle.
    open.swap(next);
  }
  return rects_;
}

}  // namespace ww
