#!/usr/bin/python3
"""Runs the balance bot for several seeds at once and draws stage reached against play time.

    /usr/bin/python3 tools/balance_plot.py --exe build/whiskerwall --stages 300 --seeds 1 2 3 \\
        --png climb.png [--jobs 3] [--no-spend] [--assets DIR]

Each seed is one tools/balance_bot.py run (its per-stage table goes to a CSV beside the
picture). The picture has one line per seed, stage against game minutes; a table on
standard output gives, per seed, the minute each checkpoint stage was reached, the longest
single stage (the worst wall) and the boss stages that were lost at least once. Debian's
python3-matplotlib draws the picture, so run it with /usr/bin/python3.
"""
import argparse
import csv
import os
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

HERE = os.path.dirname(os.path.abspath(__file__))
CHECKPOINTS = (25, 50, 100, 150, 200, 250, 300, 400, 500)
MINUTES = (10, 20, 30, 45, 60, 90, 120, 150, 180, 240)


def run(seed, a, out_dir):
    csv_path = os.path.join(out_dir, "seed%d.csv" % seed)
    cmd = [sys.executable, os.path.join(HERE, "balance_bot.py"), "--exe", a.exe, "--stages", str(a.stages),
           "--seed", str(seed), "--csv", csv_path, "--wall-minutes", str(a.wall_minutes),
           "--time-limit", str(a.time_limit)]
    if a.no_spend:
        cmd.append("--no-spend")
    if a.assets:
        cmd += ["--assets", a.assets]
    done = subprocess.run(cmd, capture_output=True, text=True)
    summary = [l for l in done.stdout.splitlines() if l.startswith(("reached", "spent", "error lines"))]
    rows = []
    if os.path.exists(csv_path):
        with open(csv_path) as f:
            for r in csv.DictReader(f):
                rows.append({k: (float(v) if v not in ("", None) and k != "enemyHp" and k != "bossHp" else v)
                             for k, v in r.items()})
    return seed, rows, summary


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--exe", default=os.path.join(HERE, "..", "build", "whiskerwall"))
    ap.add_argument("--stages", type=int, default=300)
    ap.add_argument("--seeds", type=int, nargs="+", default=[1, 2, 3])
    ap.add_argument("--jobs", type=int, default=3)
    ap.add_argument("--png", default="climb.png")
    ap.add_argument("--wall-minutes", type=float, default=30)
    ap.add_argument("--time-limit", type=float, default=7200, help="real seconds per run")
    ap.add_argument("--no-spend", action="store_true")
    ap.add_argument("--assets")
    ap.add_argument("--title", default="")
    a = ap.parse_args()
    a.exe = os.path.abspath(a.exe)
    out_dir = os.path.dirname(os.path.abspath(a.png)) or "."

    with ThreadPoolExecutor(max_workers=a.jobs) as pool:
        results = list(pool.map(lambda s: run(s, a, out_dir), a.seeds))

    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt

    # Stage reached against play time: the same climbs read at fixed minutes.
    print("stage reached after N game minutes")
    print("seed  " + "  ".join("%4dm" % m for m in MINUTES))
    for seed, rows, _ in results:
        cleared = sorted((r["clearedAt"] / 60, int(r["stage"])) for r in rows if r.get("clearedAt") not in ("", None))
        end = cleared[-1][0] if cleared else 0
        cells = []
        for m in MINUTES:
            if m > end:
                cells.append("    -")
                continue
            cells.append("%5d" % (max([s + 1 for t, s in cleared if t <= m], default=1)))
        print("%4d  %s" % (seed, "  ".join(cells)))
    print()

    fig, ax = plt.subplots(figsize=(9, 5.5), dpi=110)
    print("seed  " + "  ".join("st%-4d" % c for c in CHECKPOINTS if c <= a.stages) +
          "  reached  minutes  worst stage (min)  lost bosses")
    for seed, rows, summary in results:
        cleared = [(r["clearedAt"] / 60, int(r["stage"])) for r in rows if r.get("clearedAt") not in ("", None)]
        xs = [0] + [t for t, _ in cleared]
        ys = [1] + [s + 1 for _, s in cleared]
        line, = ax.step(xs, ys, where="post", label="seed %d" % seed)
        # Bosses that beat the board at least once: a cross where they were finally won.
        lost_at = [(r["clearedAt"] / 60, int(r["stage"])) for r in rows
                   if int(r["stage"]) % 5 == 0 and r.get("fails") and r["fails"] > 0 and r.get("clearedAt") not in ("", None)]
        if lost_at:
            ax.plot([t for t, _ in lost_at], [s for _, s in lost_at], "x", color=line.get_color(), markersize=5)
        reached_at = {}
        for t, s in cleared:
            reached_at.setdefault(s + 1, t)
        worst = max(rows, key=lambda r: r["seconds"] if r.get("seconds") not in ("", None) else -1, default=None)
        lost = [int(r["stage"]) for r in rows if r.get("fails") and int(r["stage"]) % 5 == 0 and r["fails"] > 0]
        cells = []
        for c in CHECKPOINTS:
            if c > a.stages:
                continue
            cells.append("%-6s" % ("%.0f" % reached_at[c] if c in reached_at else "-"))
        top = ys[-1] if ys else 1
        minutes = xs[-1] if xs else 0
        wtxt = "%d (%.1f)" % (worst["stage"], worst["seconds"] / 60) if worst and worst.get("seconds") else "-"
        print("%4d  %s  %7d  %7.0f  %17s  %s" % (seed, "  ".join(cells), top, minutes, wtxt,
                                                  ",".join(map(str, lost[:12])) + (" ..." if len(lost) > 12 else "")))
        for line in summary:
            print("      " + line)
    ax.set_xlabel("play time (game minutes)")
    ax.set_ylabel("stage reached")
    ax.set_title(a.title or "Stage reached against play time, %s (x: a boss lost first)" %
                 ("no upgrades" if a.no_spend else "upgrading well"))
    ax.grid(True, alpha=0.3)
    ax.legend()
    fig.tight_layout()
    fig.savefig(a.png)
    print("picture: %s" % a.png)


if __name__ == "__main__":
    main()
