#!/usr/bin/env python3
"""Lays out the chapter maps: hand-drawn paths, field slots placed where they reach most
path (greedy, in opening order), the same 5x3 make grid on every map."""
import json, math, os, sys

PREVIEW = os.environ.get("MAP_PREVIEW_DIR", "/tmp")  # SVG sketches of each road
OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "Map")
R = 2.5            # the first cat's range
CELL = 0.625       # half a field cell
TILE = 0.41        # half the road's width
GAP = 1.25        # field cells closer than this in both axes overlap

def forbidden(x, y):
    """True when a field cell centred here would leave the battlefield."""
    if x - CELL < -4.0 or x + CELL > 4.0: return True
    if y + CELL > 4.45 or y - CELL < -2.12: return True        # strip above, make grid below
    if x + CELL > 2.35 and y + CELL > 3.35: return True        # fight-boss button
    return False

def seg_dist(px, py, a, b):
    ax, ay = a; bx, by = b
    dx, dy = bx - ax, by - ay
    L2 = dx * dx + dy * dy
    t = 0 if L2 == 0 else max(0, min(1, ((px - ax) * dx + (py - ay) * dy) / L2))
    cx, cy = ax + t * dx, ay + t * dy
    return math.hypot(px - cx, py - cy)

def path_dist(px, py, path):
    return min(seg_dist(px, py, path[i], path[i + 1]) for i in range(len(path) - 1))

def cell_hits_road(x, y, path):
    # Sample the cell's outline and centre: any point on the road's band is a clash.
    n = 10
    for i in range(n + 1):
        f = -CELL + 2 * CELL * i / n
        for (sx, sy) in ((x + f, y - CELL), (x + f, y + CELL), (x - CELL, y + f), (x + CELL, y + f)):
            if path_dist(sx, sy, path) < TILE: return True
    return path_dist(x, y, path) < TILE + CELL

def box_clash(x, y, bx, by, half):
    return abs(x - bx) < CELL + half - 1e-6 and abs(y - by) < CELL + half - 1e-6

def samples(path, step=0.05):
    pts = []
    for i in range(len(path) - 1):
        (ax, ay), (bx, by) = path[i], path[i + 1]
        L = math.hypot(bx - ax, by - ay)
        n = max(1, int(L / step))
        for k in range(n):
            t = k / n
            pts.append((ax + t * (bx - ax), ay + t * (by - ay)))
    pts.append(path[-1])
    return pts

def coverage(x, y, pts, step=0.05):
    return sum(step for (px, py) in pts if math.hypot(px - x, py - y) <= R)

def valid(x, y, path):
    start, end = path[0], path[-1]
    return not (forbidden(x, y) or cell_hits_road(x, y, path) or
                box_clash(x, y, start[0], start[1] + 0.1, 0.55) or box_clash(x, y, end[0], end[1], 0.53))

from functools import lru_cache
LAST = []

def svg(path, cells, name):
    def X(x): return (x + 4.05) * 100
    def Y(y): return (7.2 - y) * 100
    out = ['<svg xmlns="http://www.w3.org/2000/svg" width="810" height="1440" viewBox="0 0 810 1440">',
           '<rect width="810" height="1440" fill="#5a9"/>',
           f'<rect x="0" y="0" width="810" height="{Y(4.45)}" fill="#345"/>',
           f'<rect x="{X(2.35)}" y="{Y(4.45)}" width="200" height="{Y(3.35)-Y(4.45)}" fill="#834"/>',
           f'<rect x="0" y="{Y(-2.12)}" width="810" height="600" fill="#678"/>']
    pts = " ".join(f"{X(x)},{Y(y)}" for x, y in path)
    out.append(f'<polyline points="{pts}" fill="none" stroke="#a85" stroke-width="82"/>')
    for c, x, y in cells:
        out.append(f'<rect x="{X(x)-62.5}" y="{Y(y)-62.5}" width="125" height="125" fill="#ddd" stroke="#333" stroke-width="3"/>')
        out.append(f'<text x="{X(x)}" y="{Y(y)+8}" font-size="26" text-anchor="middle">{c:.1f}</text>')
    out.append('</svg>')
    open(name, "w").write("\n".join(out))

def layout(path):
    """Cells in tidy lines (rows, or columns for an up-and-down road): each line slid along
    itself to fit the road, the lines spaced by dynamic programming; of all cells that fit,
    the twelve that reach most path."""
    pts = samples(path)
    @lru_cache(maxsize=None)
    def cell(x, y):
        return coverage(x, y, pts) if valid(x, y, path) else None
    best = None
    for columns in (False, True):
        positions = [round(-4.0 + 0.05 * k, 2) for k in range(0, 170)]
        lines = []
        for p in positions:
            line_best = None
            for pitch in (1.25, 1.3):
                for off100 in range(0, int(pitch * 100), 5):
                    off = off100 / 100
                    line = []
                    for i in range(-5, 6):
                        a = round(off + pitch * i, 2)
                        x, y = (p, a) if columns else (a, p)
                        c = cell(x, y)
                        if c is not None: line.append((c, x, y))
                    key = 3 * len(line) + sum(c for c, _, _ in line)
                    if line_best is None or key > line_best[0]: line_best = (key, line)
            lines.append(line_best)
        # Lines at least a cell apart, most worth in total.
        dp = [(0.0, [])]
        for i, p in enumerate(positions):
            j = max((k for k in range(i) if positions[k] <= p - GAP + 1e-6), default=-1)
            take = (dp[j + 1][0] + lines[i][0], dp[j + 1][1] + lines[i][1])
            dp.append(max(dp[i], take, key=lambda e: e[0]))
        cells = dp[-1][1]
        global LAST
        if len(cells) > len(LAST): LAST = cells
        if len(cells) < 12: continue
        top = sorted(cells, key=lambda c: -c[0])[:12]
        score = sum(c for c, _, _ in top)
        if best is None or score > best[0]: best = (score, top)
    if best is None: raise SystemExit("no room for 12 field slots")
    # Opening order: the cell that reaches most first.
    return sorted(best[1], key=lambda c: (-c[0], -c[2], c[1]))

MAKE = [{"id": i, "x": round(-2.6 + 1.3 * (i % 5), 2), "y": round(-2.75 - 1.1 * (i // 5), 2)} for i in range(15)]

PATHS = {
    # An S of three legs; the first cell sits in the upper bend.
    0: [(-3.4, 3.55), (1.6, 3.55), (1.6, 1.05), (-1.6, 1.05), (-1.6, -1.45), (3.3, -1.45)],
    # Down, up and down again in wide columns.
    1: [(-3.35, 3.9), (-3.35, -1.4), (0.0, -1.4), (0.0, 3.0), (3.35, 3.0), (3.35, -1.3)],
    # A hook at the top left, then a long drop and back along the bottom.
    2: [(-3.4, 3.8), (-3.4, 0.9), (-0.9, 0.9), (-0.9, 3.7), (1.5, 3.7), (1.5, -1.45), (-3.3, -1.45)],
    # A Z with a long slanting middle.
    3: [(-3.4, 3.55), (2.1, 3.55), (-2.2, -1.3), (3.3, -1.3)],
    # Down the left, across, up the right and back in over the middle.
    4: [(-3.4, 3.9), (-3.4, -1.45), (3.4, -1.45), (3.4, 2.6), (0.3, 2.6), (0.3, 0.6)],
    # A short road: in from the right, up and over.
    5: [(3.35, 0.9), (-1.6, 0.9), (-1.6, 3.6), (1.9, 3.6)],
    # Out of a burrow in the middle, spiralling to the edge.
    6: [(0.0, 1.1), (1.7, 1.1), (1.7, -1.45), (-3.4, -1.45), (-3.4, 3.6), (1.9, 3.6)],
    # A staircase from the top left to the bottom right.
    7: [(-3.4, 3.9), (-2.2, 3.9), (-2.2, 2.3), (-0.6, 2.3), (-0.6, 0.7), (1.0, 0.7), (1.0, -0.9), (2.6, -0.9), (2.6, -1.45), (3.3, -1.45)],
    # A Z the other way up: from the bottom left, slanting back to the top.
    8: [(-3.4, -1.3), (2.1, -1.3), (-2.2, 3.55), (1.8, 3.55)],
    # An S with a narrow middle leg and a deep last bend.
    9: [(-3.4, 3.6), (2.0, 3.6), (2.0, 0.95), (-1.1, 0.95), (-1.1, -1.45), (3.3, -1.45)],
    # The last chapter: a square wave across the whole board.
    10: [(-3.5, 0.8), (-1.9, 0.8), (-1.9, 3.7), (0.3, 3.7), (0.3, -1.45), (2.5, -1.45), (2.5, 2.5), (3.4, 2.5)],
}

def main():
    os.makedirs(OUT, exist_ok=True)
    only = [int(a) for a in sys.argv[2:]]
    global LAST
    for ch, path in PATHS.items():
        LAST = []
        if only and ch not in only: continue
        try:
            chosen = layout(path)
        except SystemExit as e:
            print(f"chapter {ch}: {e} ({len(LAST)} cells)")
            svg(path, LAST, os.path.join(PREVIEW, f"fail_{ch}.svg"))
            continue
        svg(path, chosen, os.path.join(PREVIEW, f"map_{ch}.svg"))
        field = [{"id": 15 + i, "x": x, "y": y} for i, (_, x, y) in enumerate(chosen)]
        reach = " ".join(f"{c:.1f}" for c, _, _ in chosen)
        print(f"chapter {ch}: reach {reach}")
        doc = {"moveList": [[x, y] for x, y in path], "makeSlots": MAKE, "fieldSlots": field}
        lines = ["{"]
        lines.append('  "moveList": [' + ", ".join(f"[{x}, {y}]" for x, y in path) + "],")
        lines.append('  "makeSlots": [')
        lines.append(",\n".join(f'    {{"id": {s["id"]}, "x": {s["x"]}, "y": {s["y"]}}}' for s in MAKE))
        lines.append("  ],")
        lines.append('  "fieldSlots": [')
        lines.append(",\n".join(f'    {{"id": {s["id"]}, "x": {s["x"]}, "y": {s["y"]}}}' for s in field))
        lines.append("  ]")
        lines.append("}")
        text = "\n".join(lines) + "\n"
        assert json.loads(text) == json.loads(json.dumps(doc))
        open(os.path.join(OUT, f"{ch}.json"), "w").write(text)

main()
