#!/usr/bin/env python3
"""Records a driver script of busy play: the balance bot's player from a new game on, for
a given number of game seconds, ending with `dump` and `quit`.

The script replays the same game on any build (same seed, same clock), so two builds that
play alike print the same last line:

    tools/record_busy_play.py --exe build/whiskerwall --seconds 600 > busy.txt
    build/whiskerwall --headless --data-dir "$(mktemp -d)" --seed 11 \\
        --now 2026-12-23T10:00:00 --script busy.txt | tail -1

The first lines of the script say the seed and clock it was recorded with.
"""
import argparse
import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import balance_bot  # noqa: E402


class Enough(Exception):
    pass


class TimedGame(balance_bot.Game):
    """A run that stops the player once the game clock reaches `limit` seconds."""

    limit = 600.0

    def send(self, line):
        w = line.split()
        if w and w[0] in ("wait", "frames", "drag"):
            step = float(w[1]) if w[0] == "wait" else int(w[1]) / 60.0 if w[0] == "frames" else 11 / 60.0
            if self.t + step > self.limit:
                raise Enough()
        super().send(line)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--exe", default=os.path.join(os.path.dirname(__file__), "..", "build", "whiskerwall"))
    ap.add_argument("--seconds", type=float, default=600)
    ap.add_argument("--seed", type=int, default=11)
    ap.add_argument("--now", default="2026-12-23T10:00:00")
    a = ap.parse_args()
    TimedGame.limit = a.seconds
    with tempfile.TemporaryDirectory(prefix="ww-busy-") as data_dir:
        log = open(os.path.join(data_dir, "stderr.txt"), "w")
        game = TimedGame(a.exe, a.seed, a.now, data_dir, log)
        player = balance_bot.Player(game)
        try:
            player.play(stages=10 ** 6, time_limit=3600)
        except Enough:
            pass
        commands = [c for c in game.commands if c != "dump"]
        rest = a.seconds - game.t
        game.close()
    print("# Busy play recorded by tools/record_busy_play.py")
    print("#args --seed %d --now %s" % (a.seed, a.now))
    for c in commands:
        print(c)
    if rest > 1e-6:
        print("frames %d" % round(rest * 60))
    print("dump")
    print("quit")


if __name__ == "__main__":
    main()
