#!/usr/bin/env python3
"""Lays out the chapter maps (assets/Map/<chapter>.json): the road, twelve field cells
beside it and the same 5x3 make grid on every map.

    tools/make_maps.py [OUT_DIR] [CHAPTER...]    # all chapters into assets/Map by default

A boss walks 3 world units a second and its first skill waits up to 10 s, so every road
keeps an unhindered boss on the board for at least 12 s: some 37 units of road on a
board of 8.1 x 6.4 units that also holds twelve cells of 1.25. Single roads with a row of
cells between each pair of them cannot reach that, so the roads run as two-lane
switchbacks (a lane out, a lane back, 0.7 apart) with a row of six cells between them.
The fight-boss button covers the board's top right corner, so the top switchback turns
before it, and the road has to end on its single last leg (a house beside a lane would
be reached from the other lane). That leaves one stacking; each chapter has its own
turning points and road ends. The script checks every rule below, prints each road's
length and boss time, and writes an SVG sketch of each board to MAP_PREVIEW_DIR
(default /tmp). Standard library only.
"""
import json
import math
import os
import sys

OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets",
                                                         "Map")
PREVIEW = os.environ.get("MAP_PREVIEW_DIR", "/tmp")

# The board, in world units of the game camera (visible x -4.05..4.05).
ROAD_HALF = 0.41         # half the road's width (its tiles are 0.82)
ROAD_X = 4.05 - ROAD_HALF
ROAD_TOP = 4.45 - ROAD_HALF  # the stage strip starts at 4.45
ROAD_BOTTOM = -1.5       # the make grid's frame starts at -2.0
CELL_HALF = 0.625        # a field cell's sprite is 1.25 across
CELL_X = 4.05 - CELL_HALF
CELL_TOP = 4.45 - CELL_HALF
CELL_BOTTOM = -1.5
CLEAR = CELL_HALF + ROAD_HALF  # a cell's centre from the road's centre line
PITCH = 1.2              # cells side by side: the pedestal is 1.07 wide
LANES = 2.77 - 2 * CLEAR  # two lanes and two rows fill the board's height exactly
BUTTON = (2.23, 3.36, 4.0, 4.17)  # the fight-boss button (x0, y0, x1, y1)
BUTTON_CELLS = (2.35 - CELL_HALF, 3.35 - CELL_HALF)  # a cell past both would sit under it
# A boss (radius 0.55) reaches the house's trigger (radius 0.25) this far before its door.
HOUSE_REACH = 0.8
BOSS_SPEED = 3.0
MIN_BOSS_SECONDS = 12.15  # a little over 12 s, for the frames
# What a cell shows of itself (the pedestal and its shadow, around the centre) and the
# two road-end pictures (burrow and house), for their clearance.
PEDESTAL = (0.535, 0.49, 0.31)  # half width, below, above
BURROW = (0.495, -0.35, 0.30)   # half width, bottom and top from the first waypoint
HOUSE = (0.53, -0.53, 0.53)
R = 2.5                  # the first cat's range


def seg_dist(p, a, b):
    dx, dy = b[0] - a[0], b[1] - a[1]
    l2 = dx * dx + dy * dy
    t = 0 if l2 == 0 else max(0.0, min(1.0, ((p[0] - a[0]) * dx + (p[1] - a[1]) * dy) / l2))
    return math.hypot(p[0] - a[0] - t * dx, p[1] - a[1] - t * dy)


def road_dist(p, path):
    return min(seg_dist(p, path[i], path[i + 1]) for i in range(len(path) - 1))


def length(path):
    return sum(math.dist(path[i], path[i + 1]) for i in range(len(path) - 1))


def boss_seconds(path):
    return (length(path) - HOUSE_REACH) / BOSS_SPEED


def samples(path, step=0.05):
    pts = []
    for i in range(len(path) - 1):
        (ax, ay), (bx, by) = path[i], path[i + 1]
        n = max(1, int(math.dist(path[i], path[i + 1]) / step))
        pts += [(ax + k / n * (bx - ax), ay + k / n * (by - ay)) for k in range(n)]
    return pts + [path[-1]]


def reach(cell, pts, step=0.05):
    return sum(step for p in pts if math.dist(p, cell) <= R)


def boxes_meet(a, b):
    return a[0] < b[2] - 1e-6 and b[0] < a[2] - 1e-6 and a[1] < b[3] - 1e-6 and b[1] < a[3] - 1e-6


def check(path, cells):
    """The rules every map keeps; returns what breaks them."""
    bad = []
    for x, y in path:
        if abs(x) > ROAD_X + 1e-6 or not ROAD_BOTTOM - 1e-6 <= y <= ROAD_TOP + 1e-6:
            bad.append(f"waypoint {x, y} off the board")
    for i in range(len(path) - 1):
        a, b = path[i], path[i + 1]
        for k in range(41):
            p = (a[0] + k / 40 * (b[0] - a[0]), a[1] + k / 40 * (b[1] - a[1]))
            dx = max(BUTTON[0] - p[0], 0, p[0] - BUTTON[2])
            dy = max(BUTTON[1] - p[1], 0, p[1] - BUTTON[3])
            if math.hypot(dx, dy) < ROAD_HALF - 1e-6:
                bad.append(f"leg {i} runs under the fight-boss button")
                break
    # Nothing on the road may touch the house before the end: a boss passing it would lose the stage.
    walked, end = 0.0, path[-1]
    total = length(path)
    for i in range(len(path) - 1):
        a, b = path[i], path[i + 1]
        n = max(1, int(math.dist(a, b) / 0.02))
        for k in range(n):
            p = (a[0] + k / n * (b[0] - a[0]), a[1] + k / n * (b[1] - a[1]))
            d = walked + k / n * math.dist(a, b)
            if d < total - HOUSE_REACH - 0.1 and math.dist(p, end) < HOUSE_REACH + 0.05:
                bad.append(f"the road passes the house at {p}")
                break
        walked += math.dist(a, b)
    start = path[0]
    burrow = (start[0] - BURROW[0], start[1] + BURROW[1], start[0] + BURROW[0], start[1] + BURROW[2])
    house = (end[0] - HOUSE[0], end[1] + HOUSE[1], end[0] + HOUSE[0], end[1] + HOUSE[2])
    for n, (x, y) in enumerate(cells):
        where = f"cell {n} at {x, y}"
        if abs(x) > CELL_X + 1e-6 or not CELL_BOTTOM - 1e-6 <= y <= CELL_TOP + 1e-6:
            bad.append(where + " off the board")
        if x > BUTTON_CELLS[0] and y > BUTTON_CELLS[1]:
            bad.append(where + " under the fight-boss button")
        if road_dist((x, y), path) < CLEAR - 1e-6:
            bad.append(where + " on the road")
        shown = (x - PEDESTAL[0], y - PEDESTAL[1], x + PEDESTAL[0], y + PEDESTAL[2])
        if boxes_meet(shown, burrow) or boxes_meet(shown, house):
            bad.append(where + " over the burrow or the house")
        for m in range(n):
            u, v = cells[m]
            if abs(u - x) < PITCH - 1e-6 and abs(v - y) < 2 * CELL_HALF - 1e-6:
                bad.append(where + f" overlaps cell {m}")
    return bad


def row(y, x0, count=6):
    return [(round(x0 + PITCH * i, 3), round(y, 3)) for i in range(count)]


def switchbacks(top_turn=1.82, middle_turn=ROAD_X, start_x=-3.4, end_x=3.5):
    """Top to bottom: two lanes, six cells, two lanes, six cells, one road. The road starts
    at the top left (the burrow whole on screen), turns before the fight-boss button and
    ends at the bottom right (the house whole on screen)."""
    y1 = ROAD_TOP
    y2 = y1 - LANES
    row_a = y2 - CLEAR
    y3 = row_a - CLEAR
    y4 = y3 - LANES
    row_b = y4 - CLEAR
    y5 = row_b - CLEAR
    path = [(start_x, y1), (top_turn, y1), (top_turn, y2), (-ROAD_X, y2), (-ROAD_X, y3), (middle_turn, y3),
            (middle_turn, y4), (-ROAD_X, y4), (-ROAD_X, y5), (end_x, y5)]
    return path, row(row_a, -ROAD_X + CLEAR) + row(row_b, -ROAD_X + CLEAR)


# Each chapter's board: where its road starts, turns and ends.
CHAPTERS = {
    0: {},
    1: {"top_turn": 1.55},
    2: {"middle_turn": 3.35},
    3: {"start_x": -3.0, "end_x": 3.3},
    4: {"top_turn": 1.65, "middle_turn": 3.5},
    5: {"end_x": 3.0},
    6: {"top_turn": 1.6, "start_x": -3.2},
    7: {"middle_turn": 3.4, "end_x": 3.35},
    8: {"top_turn": 1.72, "start_x": -2.95},
    9: {"top_turn": 1.6, "middle_turn": 3.55},
    10: {"start_x": -3.15, "middle_turn": 3.45},
}

MAKE = [{"id": i, "x": round(-2.6 + 1.3 * (i % 5), 2), "y": round(-2.75 - 1.1 * (i // 5), 2)} for i in range(15)]


def svg(path, cells, name):
    def X(x): return (x + 4.05) * 100

    def Y(y): return (7.2 - y) * 100

    out = ['<svg xmlns="http://www.w3.org/2000/svg" width="810" height="1440" viewBox="0 0 810 1440">',
           '<rect width="810" height="1440" fill="#5a9"/>',
           f'<rect x="0" y="0" width="810" height="{Y(4.45)}" fill="#345"/>',
           f'<rect x="{X(BUTTON[0])}" y="{Y(BUTTON[3])}" width="{(BUTTON[2] - BUTTON[0]) * 100}" '
           f'height="{(BUTTON[3] - BUTTON[1]) * 100}" fill="#834"/>',
           f'<rect x="0" y="{Y(-2.0)}" width="810" height="600" fill="#678"/>']
    pts = " ".join(f"{X(x)},{Y(y)}" for x, y in path)
    out.append(f'<polyline points="{pts}" fill="none" stroke="#a85" stroke-width="82" stroke-linejoin="miter"/>')
    out.append(f'<circle cx="{X(path[0][0])}" cy="{Y(path[0][1])}" r="40" fill="#321"/>')
    out.append(f'<rect x="{X(path[-1][0]) - 50}" y="{Y(path[-1][1]) - 50}" width="100" height="100" fill="#c44"/>')
    for n, (x, y) in enumerate(cells):
        out.append(f'<rect x="{X(x) - 53}" y="{Y(y) - 31}" width="107" height="80" rx="30" fill="#ddd" stroke="#333"/>')
        out.append(f'<text x="{X(x)}" y="{Y(y) + 16}" font-size="30" text-anchor="middle">{15 + n}</text>')
    out.append('</svg>')
    with open(name, "w") as f:
        f.write("\n".join(out))


def main():
    os.makedirs(OUT, exist_ok=True)
    only = [int(a) for a in sys.argv[2:]]
    failed = False
    print("chapter  road   boss s  first cell's reach")
    for ch, args in CHAPTERS.items():
        if only and ch not in only:
            continue
        path, cells = switchbacks(**args)
        path = [(round(x, 3), round(y, 3)) for x, y in path]
        problems = check(path, cells)
        if boss_seconds(path) < MIN_BOSS_SECONDS:
            problems.append(f"a boss walks the road in {boss_seconds(path):.2f} s")
        if len(cells) != 12:
            problems.append(f"{len(cells)} cells")
        if problems:
            failed = True
            print(f"chapter {ch}: " + "; ".join(problems))
            continue
        # Cells open in the order of the road they reach, the most first; the lesson's
        # first cat goes to the first of them.
        pts = samples(path)
        cells.sort(key=lambda c: (-round(reach(c, pts), 3), -c[1], c[0]))
        svg(path, cells, os.path.join(PREVIEW, f"map_{ch}.svg"))
        print(f"{ch:>7}  {length(path):5.2f}  {boss_seconds(path):6.2f}  {reach(cells[0], pts):5.1f}")
        lines = ["{", '  "moveList": [' + ", ".join(f"[{x}, {y}]" for x, y in path) + "],", '  "makeSlots": [']
        lines.append(",\n".join(f'    {{"id": {s["id"]}, "x": {s["x"]}, "y": {s["y"]}}}' for s in MAKE))
        lines += ["  ],", '  "fieldSlots": [']
        lines.append(",\n".join(f'    {{"id": {15 + i}, "x": {x}, "y": {y}}}' for i, (x, y) in enumerate(cells)))
        lines += ["  ]", "}"]
        with open(os.path.join(OUT, f"{ch}.json"), "w") as f:
            f.write("\n".join(lines) + "\n")
    if failed:
        sys.exit(1)


main()
