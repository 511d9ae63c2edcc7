#!/usr/bin/env python3
"""Plays Whiskerwall headless as a player who merges well, and reports the climb.

The player keeps making cats, merges every equal pair it sees (automatic merging only
runs under the merge boost, so a player merges by hand: waiting cats with each other and
onto equal field cats, and equal field cats together), moves the strongest cats onto open
field cells, swaps a clearly stronger waiting cat in for the weakest field cat, recycles
the weakest waiting cat when the make row is full and nothing pairs, taps through new-cat
and info pages, opens every box, takes the boss-retry advert when it is offered and
otherwise fights the boss again once the board has grown (or two minutes have passed).
With --spend (the default) it also spends as a player who upgrades well: after each stage
it levels the cat cards it can (the squad's first, with diamonds where only a few copies
or stars are missing), brings the strongest card of each element into the squad, levels
summon +1 with the level-up points and the other item cards with copies and stars, and
keeps the settings' automatic merging on.
One driver process per run, spoken to through its standard input and output: a command
a line, `dump` answers with one JSON line.

    tools/balance_bot.py --exe build/whiskerwall --stages 100 [--seed 1] [--csv out.csv]
    tools/balance_bot.py ... --assets DIR   # try other values in DIR/config/game.json
    tools/balance_bot.py ... --restart-every 10   # close and reopen the game every 10 stages

Per stage it records the game seconds from first reaching the stage to first leaving it
upward (replays and lost bosses included), the failed attempts at that stage number
(replays of a group's fourth stage while a lost boss waits count on that stage, the lost
boss on the boss stage), and the board at the clear: the summed damage of the field cats,
the highest field grade and the number of field cats. A stage that is not cleared within
--wall-minutes of game time ends the run as a wall. With --restart-every the player closes
the game (it saves) and opens it again a minute later, as a returning player does: a game
opened past the stage events plays the configured starting wave (`enemyCnt` in game.json).
Standard library only.
"""
import argparse
import datetime
import json
import os
import subprocess
import sys
import tempfile
import time

FIELD_FIRST = 15          # field cells are 15..26, opened in id order
MAKE_COUNT_MAX = 15
TICK = 0.5                # game seconds between looks at the board

# The three lessons, as a new player is shown them (the finger's gestures).
OPENING = """wait 7
tap makeBtn
frames 30
drag 0 15
wait 22
tap makeBtn
frames 30
wait 6
tap makeBtn
frames 30
drag 1 0
frames 60
drag 0 16
wait 25
tap NewCatPanel.okBtn
frames 60
tap makeBtn
frames 60
drag 0 15
frames 30"""


class DriverGone(Exception):
    pass


class Game:
    """One headless run of the game."""

    def __init__(self, exe, seed, now, data_dir, log, assets=None):
        self.log = log
        self.args = (exe, seed, now, data_dir, log, assets)
        env = dict(os.environ)
        if assets:
            env["WW_ASSETS"] = assets  # try game values without touching the shipped ones
        self.proc = subprocess.Popen(
            [exe, "--headless", "--data-dir", data_dir, "--seed", str(seed), "--now", now],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=log, text=True, bufsize=1, env=env)
        self.t = 0.0  # game seconds we asked for
        self.commands = []

    def again(self, t):
        """The same game opened again on its data, `t` game seconds after the first start."""
        exe, seed, now, data_dir, log, assets = self.args
        later = datetime.datetime.fromisoformat(now) + datetime.timedelta(seconds=round(t))
        g = Game(exe, seed + 1, later.isoformat(timespec="seconds"), data_dir, log, assets)
        g.args = self.args
        g.t = t
        return g

    def send(self, line):
        self.commands.append(line)
        try:
            self.proc.stdin.write(line + "\n")
            self.proc.stdin.flush()
        except BrokenPipeError:
            raise DriverGone(self.exit_reason())
        w = line.split()
        if w and w[0] == "wait":
            self.t += float(w[1])
        elif w and w[0] == "frames":
            self.t += int(w[1]) / 60.0
        elif w and w[0] == "drag":
            self.t += 11 / 60.0

    def dump(self):
        self.send("dump")
        line = self.proc.stdout.readline()
        if not line:
            raise DriverGone(self.exit_reason())
        return json.loads(line)

    def exit_reason(self):
        try:
            rc = self.proc.wait(timeout=5)
        except subprocess.TimeoutExpired:
            rc = None
        return "driver ended (status %s) after: %s" % (rc, " | ".join(self.commands[-6:]))

    def close(self):
        try:
            self.proc.stdin.write("quit\n")
            self.proc.stdin.close()
        except (BrokenPipeError, ValueError):
            pass
        try:
            self.proc.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()


def big(s):
    try:
        return int(s)
    except (TypeError, ValueError):
        return 0

# What a level costs, as economy/CardUpgrade.cpp prices it.
STAR_PRICE = {0: (10, 40), 1: (20, 80), 2: (30, 120), 3: (50, 150)}
COPY_PRICE = {0: 10, 1: 40, 2: 80, 3: 400}
ITEM_ORDER = (26, 25, 28, 29, 27)   # item cards by what a level is worth on the board
DIA_LIMIT = 60                      # the most diamonds one level may take


def is_cat(c):
    return c["cardID"] < 24


def owned(c):
    return not (c["curCnt"] == 0 and c["level"] == 1)


def star_price(c):
    if not is_cat(c):
        return 100 * c["level"] + 100
    a, b = STAR_PRICE[c["rarity"]]
    return a * c["level"] + b


def dia_price(c, stars):
    cost, price = 0, star_price(c)
    if stars < price:
        short = price - stars
        cost += 1 if short < 20 else short // 20
    if c["curCnt"] < c["maxCnt"]:
        cost += (c["maxCnt"] - c["curCnt"]) * (COPY_PRICE[c["rarity"]] if is_cat(c) else 30)
    return cost


def strength(c):
    """A cat card's worth on the field: its damage over time."""
    speed = c["attackSpeed"] * (0.9 if 12 <= c["cardID"] <= 15 else 1.0)
    return c["damage"] * speed


class Spender:
    """Spends stars, diamonds, copies and points through the card screens."""

    def __init__(self, game, say):
        self.g = game
        self.say = say
        self.levels = 0
        self.dia_levels = 0
        self.item_levels = 0
        self.plus_levels = 0
        self.swaps = 0
        self.settings_seen = False

    def level_plan(self, rec):
        """The next cat card to level and how, or None."""
        stars, dias = rec["tear"], rec["diamond"]
        squad = set(rec["selectCats"])
        best = None
        for c in rec["cardDatas"][:24]:
            if not owned(c) or c["level"] >= c["maxLevel"]:
                continue
            if c["curCnt"] >= c["maxCnt"] > 0 and stars >= star_price(c):
                how, cost = "stars", 0
            else:
                cost = dia_price(c, stars)
                if cost > min(dias, DIA_LIMIT):
                    continue
                how = "diamonds"
            key = (how == "stars", c["cardID"] in squad, -cost, c["rarity"])
            if best is None or key > best[0]:
                best = (key, c["cardID"], how)
        return None if best is None else (best[1], best[2])

    def swap_plan(self, rec):
        """(card to bring in, squad position) or None."""
        cards = rec["cardDatas"]
        squad = rec["selectCats"]
        if len(squad) < 4:
            return None
        for pos, member in enumerate(squad):
            element = member // 4
            mates = [c for c in cards[element * 4:element * 4 + 4] if owned(c)]
            top = max(mates, key=strength)
            if top["cardID"] != member and strength(top) > strength(cards[member]) * 1.1:
                return top["cardID"], pos
        # An element the squad lacks takes the weakest member's place when clearly better.
        have = {m // 4 for m in squad}
        weakest = min(range(4), key=lambda i: strength(cards[squad[i]]))
        for element in range(6):
            if element in have:
                continue
            mates = [c for c in cards[element * 4:element * 4 + 4] if owned(c)]
            if mates:
                top = max(mates, key=strength)
                if strength(top) > strength(cards[squad[weakest]]) * 1.3:
                    return top["cardID"], weakest
        return None

    def item_plan(self, rec):
        cards = rec["cardDatas"]
        plus = cards[24]
        if plus["curCnt"] >= plus["maxCnt"] > 0:
            return 24, "points"
        stars, dias = rec["tear"], rec["diamond"]
        for cid in ITEM_ORDER:
            c = cards[cid]
            if c["level"] >= c["maxLevel"] or not owned(c):
                continue
            if c["curCnt"] >= c["maxCnt"] and stars >= star_price(c):
                return cid, "stars"
            if dia_price(c, stars) <= min(dias, DIA_LIMIT):
                return cid, "diamonds"
        return None

    def level_once(self, tile, panel, how):
        """Opens a tile's panel, buys one level (the missing part with diamonds when told)
        and closes the panel again; the level-up button's lock has passed by then."""
        send = self.g.send
        send("tap " + tile)
        send("frames 24")
        send("tap %s.levelupBtn" % panel)
        send("frames 24")
        if how == "diamonds":
            send("tap DiaLevelupPanel.okBtn")
            send("frames 30")
        send("tap LevelupResultPanel.okBtn")
        send("frames 40")
        send("tap %s.xBtn" % panel)
        send("frames 24")
        return self.g.dump()

    def round(self, d):
        """One visit of the card screens; returns the last dump."""
        send = self.g.send
        if not self.settings_seen:
            self.settings_seen = True
            send("tap settingBtn")
            send("frames 30")
            d = self.g.dump()
            if any(p["name"] == "SettingPanel" for p in d["game"]["panels"]):
                if d["record"]["autoMerge"] != 1:
                    send("tap SettingPanel.automergeOnOffBtn")
                send("tap SettingPanel.xBtn")
                send("frames 30")
        rec = d["record"]
        if self.level_plan(rec) or self.swap_plan(rec):
            send("tap catBtn")
            send("frames 30")
            for _ in range(60):
                plan = self.level_plan(rec)
                if not plan:
                    break
                cid, how = plan
                self.say("level card %d with %s" % (cid, how))
                before = rec["cardDatas"][cid]["level"]
                d = self.level_once("CatPanel.cardPanels[%d]" % cid, "CardDescPanel", how)
                rec = d["record"]
                if rec["cardDatas"][cid]["level"] == before:
                    break
                self.levels += 1
                self.dia_levels += how == "diamonds"
            for _ in range(4):
                plan = self.swap_plan(rec)
                if not plan:
                    break
                cid, pos = plan
                self.say("squad: card %d at position %d" % (cid, pos))
                send("tap CatPanel.cardPanels[%d]" % cid)
                send("frames 24")
                send("tap CardDescPanel.useBtn")
                send("frames 24")
                send("tap CatChangePanel.useCats[%d]" % pos)
                send("frames 40")
                send("tap CardDescPanel.xBtn")
                send("frames 24")
                d = self.g.dump()
                if d["record"]["selectCats"] == rec["selectCats"]:
                    rec = d["record"]
                    break
                rec = d["record"]
                self.swaps += 1
            send("tap CatPanel.xBtn")
            send("frames 30")
        if self.item_plan(rec):
            send("tap itemBtn")
            send("frames 30")
            for _ in range(30):
                plan = self.item_plan(rec)
                if not plan:
                    break
                cid, how = plan
                self.say("item %d with %s" % (cid, how))
                before = rec["cardDatas"][cid]["level"]
                panel = "MakePlusDescPanel" if cid == 24 else "CardDescPanel"
                d = self.level_once("ItemPanel.cardPanels[%d]" % (cid - 24), panel, how)
                rec = d["record"]
                if rec["cardDatas"][cid]["level"] == before:
                    break
                if cid == 24:
                    self.plus_levels += 1
                else:
                    self.item_levels += 1
            send("tap ItemPanel.xBtn")
            send("frames 60")  # the board's cats rise to the new summon grade
        return self.g.dump()


class Player:
    """Looks at the dump and decides, like a player who merges well."""

    def __init__(self, game, verbose=False, spend=True):
        self.g = game
        self.verbose = verbose
        self.spender = Spender(game, self.say) if spend else None
        self.spent_at = None       # (stage, game time) of the last visit of the card screens
        self.box_state = None      # None, "tapped", "drawing" or "summary" for the open box
        self.boss_lost_at = None   # (game time, board power) when the boss was lost
        self.stats = {}            # stage -> dict
        self.cur_stage = None
        self.was_fail = False
        self.retries_taken = 0
        self.fights_again = 0
        self.recycled = 0
        self.stopped = ""
        self.shown_stage = None
        self.ad_taps = 0           # advert presses on the gift panel now shown
        self.refused = {}          # move -> game time until which it is not tried again
        self.chapter_shown = None  # (chapter, game time) when the chapter screen came up
        self.restarts = 0

    # ---------------------------------------------------------------- board view

    @staticmethod
    def board(d):
        rec, game = d["record"], d["game"]
        make_open = [i for i in range(min(rec["makeSlotCnt"], MAKE_COUNT_MAX))]
        field_open = [FIELD_FIRST + i for i in range(min(rec["fieldSlotCnt"], 12))]
        cats = {c["slotID"]: c for c in game["cats"]}
        return rec, game, make_open, field_open, cats

    @staticmethod
    def power(cats):
        return sum(big(c["damage"]) for c in cats.values() if c["place"] == "field")

    def say(self, *a):
        if self.verbose:
            print("[%7.1f]" % self.g.t, *a, file=sys.stderr)

    # ---------------------------------------------------------------- panels

    def handle_panels(self, d):
        """Answers the top panel; True when it did something (look again)."""
        panels = d["game"]["panels"]
        if not panels:
            self.box_state = None
            self.ad_taps = 0
            self.chapter_shown = None
            return False
        names = [p["name"] for p in panels]
        box = next((p for p in panels if p["name"] == "BoxOpenPanel"), None)
        # Dialogs stack over the box screen; answer them first.
        top = next((p for p in reversed(panels) if p["name"] != "BoxOpenPanel" and p["name"] != "ChapterPanel"), None)
        if top is not None:
            n = top["name"]
            if n == "ADGiftPanel":
                if top.get("id") == 4 and self.ad_taps < 2:
                    self.say("boss retry advert")
                    self.g.send("ads ready")
                    self.g.send("frames 2")
                    self.g.send("tap ADGiftPanel.okBtn")
                    self.g.send("wait 8")  # the video plays for five seconds, then closes
                    self.ad_taps += 1
                    self.retries_taken += 1
                    self.boss_lost_at = None
                    return True
                else:
                    self.g.send("tap ADGiftPanel.xBtn")
            elif n in ("NewCatPanel", "TutorialPanel"):
                self.g.send("tap %s.okBtn" % n)
            elif n == "ReconnectionPanel":
                self.g.send("tap ReconnectionPanel.getBtn")
            elif n == "GameClosePanel":
                self.g.send("tap GameClosePanel.cancelBtn")
            else:
                self.g.send("tap %s.xBtn" % n)
            self.g.send("frames 30")
            return True
        if box is not None:
            self.open_box(box)
            return True
        if "ChapterPanel" in names:
            # The move to the next chapter plays by itself and leaves the screen open on the
            # new chapter; the player closes it once the chapter has risen.
            chapter = d["record"]["chapter"]
            if self.chapter_shown is None:
                self.chapter_shown = (chapter, self.g.t)
            first, since = self.chapter_shown
            if chapter > first or self.g.t - since > 10:
                self.say("chapter", chapter)
                self.g.send("tap ChapterPanel.xBtn")
                self.g.send("frames 30")
                self.chapter_shown = None
            else:
                self.g.send("wait 1")
            return True
        return False

    def open_box(self, box):
        if self.box_state is None:
            self.box_state = "tapped"
            self.say("box", box["boxid"])
            self.g.send("frames 20")
            self.g.send("tap BoxOpenPanel.boxBtn")
            self.g.send("wait 8")
            return
        if box["cnt"] == 0:
            self.g.send("wait 1")  # still shaking
            return
        if self.box_state == "summary":
            self.g.send("tap BoxOpenPanel.endBtn")
            self.g.send("frames 30")
            self.box_state = None
            return
        if box["openCnt"] == box["cnt"]:
            self.box_state = "summary"
        else:
            self.box_state = "drawing"
        self.g.send("tap BoxOpenPanel.nextBtn")
        self.g.send("wait 3")  # a legend draw spins for two seconds with the button off

    # ---------------------------------------------------------------- board moves

    def board_move(self, d):
        """One move on the board, or None. Returns a short description."""
        self.refused = {m: t for m, t in self.refused.items() if t > self.g.t}
        for m in self.moves(d):
            if m not in self.refused:
                return m
        return None

    def moves(self, d):
        """The moves worth making now, best first."""
        rec, game, make_open, field_open, cats = self.board(d)
        if game["stage"]["isStop"]:
            return
        free = lambda c: not c["isUnion"] and not c["isLock"]
        make = [cats[i] for i in make_open if i in cats]
        field = [cats[i] for i in field_open if i in cats]
        # 1. Equal cats merge: field partners first (a field cat gains, a cell stays).
        for a in make:
            if not free(a):
                continue
            for b in field:
                if free(b) and a["id"] == b["id"] and a["grade"] == b["grade"]:
                    yield "drag %d %d" % (a["slotID"], b["slotID"])
        for i, a in enumerate(make):
            for b in make[i + 1:]:
                if free(a) and free(b) and a["id"] == b["id"] and a["grade"] == b["grade"]:
                    yield "drag %d %d" % (a["slotID"], b["slotID"])
        for i, a in enumerate(field):
            for b in field[i + 1:]:
                if free(a) and free(b) and a["id"] == b["id"] and a["grade"] == b["grade"]:
                    yield "drag %d %d" % (a["slotID"], b["slotID"])
        movable = [c for c in make if free(c)]
        if movable:
            best = max(movable, key=lambda c: (big(c["damage"]), c["grade"]))
            # 2. An open field cell takes the strongest waiting cat.
            empty = [s for s in field_open if s not in cats]
            if empty:
                yield "drag %d %d" % (best["slotID"], empty[0])
            # 3. A clearly stronger waiting cat swaps with the weakest field cat.
            fld = [c for c in field if free(c)]
            if fld:
                weak = min(fld, key=lambda c: (big(c["damage"]), c["grade"]))
                if big(best["damage"]) > big(weak["damage"]) * 1.2:
                    yield "drag %d %d" % (best["slotID"], weak["slotID"])
        # 4. Make a cat when there is a charge and room.
        room = any(i not in cats for i in make_open)
        if room and rec["makeCurCnt"] > 0:
            yield "tap makeBtn"
        # 5. A full make row with nothing to merge: the weakest waiting cat goes.
        if not room and movable and rec["makeCurCnt"] > 0:
            worst = min(movable, key=lambda c: (big(c["damage"]), c["grade"]))
            yield "drag %d recycle" % worst["slotID"]

    # ---------------------------------------------------------------- spending

    def wants_to_spend(self, d):
        """After a stage is won, or while a lost boss waits, with nothing else on screen."""
        if not self.spender or d["game"]["panels"] or d["game"]["stage"]["isStop"]:
            return False
        rec = d["record"]
        if rec["stage"] <= 3 and rec["rebirthCnt"] == 0:
            return False
        if self.spent_at is None:
            return True
        stage, t = self.spent_at
        waited = self.g.t - t
        return (rec["stage"] > stage and waited > 20) or (rec["bossFail"] == 1 and waited > 60)

    # ---------------------------------------------------------------- the lost boss

    def boss_move(self, d):
        rec, game, _, _, cats = self.board(d)
        if rec["bossFail"] != 1 or game["stage"]["isStop"]:
            return None
        p = self.power(cats)
        if self.boss_lost_at is None:
            self.boss_lost_at = (self.g.t, p)
            return None
        t0, p0 = self.boss_lost_at
        if p >= p0 * 1.3 or self.g.t - t0 > 120:
            self.boss_lost_at = None
            self.fights_again += 1
            return "tap bossFightBtn"
        return None

    # ---------------------------------------------------------------- bookkeeping

    def note(self, d):
        rec, game, _, _, cats = self.board(d)
        s = rec["stage"]
        st = game["stage"]
        if st["isFail"] and not self.was_fail:
            # A lost boss lowers the stage number soon after: it still counts on the boss.
            k = s + 1 if st["isBossStage"] and s % 5 == 4 else s
            self.stats.setdefault(k, self.new_stat(k))["fails"] += 1
        self.was_fail = st["isFail"]
        if self.cur_stage is None or s > self.cur_stage:
            if self.cur_stage is not None:
                for k in range(self.cur_stage, s):
                    e = self.stats.setdefault(k, self.new_stat(k))
                    if e["cleared"] is None:
                        e["cleared"] = self.g.t
                        e["power"] = self.power(cats)
                        e["maxGrade"] = max([c["grade"] for c in cats.values() if c["place"] == "field"] or [0])
                        e["fieldCats"] = sum(1 for c in cats.values() if c["place"] == "field")
                        e["enemyHp"] = st["enemyHp"]
                        e["bossHp"] = st["bossHp"]
                        e["wave"] = st["enemyCnt"]
            self.cur_stage = s
            e = self.stats.setdefault(s, self.new_stat(s))
            if e["reached"] is None:
                e["reached"] = self.g.t

    def new_stat(self, k):
        return {"stage": k, "reached": None, "cleared": None, "fails": 0, "power": 0,
                "maxGrade": 0, "fieldCats": 0, "enemyHp": "", "bossHp": "", "wave": 0}

    # ---------------------------------------------------------------- play

    def reopen(self):
        """Closes the game (it saves on quit) and opens it again a minute later on the same data."""
        t = self.g.t + 60
        self.g.close()
        self.g = self.g.again(t)
        if self.spender:
            self.spender.g = self.g
        self.restarts += 1
        self.say("reopened")
        return self.g.dump()

    def play(self, stages, time_limit, wall_minutes=60, progress=False, restart_every=0):
        for line in OPENING.splitlines():
            self.g.send(line)
        d = self.g.dump()
        next_restart = restart_every + 1 if restart_every else None
        self.note(d)
        if d["record"]["tutorial"] != 3:
            print("warning: the lessons did not finish (tutorial %s)" % d["record"]["tutorial"], file=sys.stderr)
        start = time.time()
        while d["record"]["stage"] <= stages:
            if time.time() - start > time_limit:
                self.stopped = "stopped: real-time limit"
                break
            e = self.stats.get(self.cur_stage)
            if e and e["reached"] is not None and self.g.t - e["reached"] > wall_minutes * 60:
                self.stopped = "wall: stage %d not cleared in %d game minutes" % (self.cur_stage, wall_minutes)
                break
            if progress and self.cur_stage != self.shown_stage:
                self.shown_stage = self.cur_stage
                print("  stage %d at %.0f s" % (self.cur_stage, self.g.t), file=sys.stderr, flush=True)
            if next_restart and d["record"]["stage"] >= next_restart and not d["game"]["panels"]:
                next_restart = d["record"]["stage"] + restart_every
                d = self.reopen()
                continue
            acted = self.handle_panels(d)
            m = None
            if not acted and self.wants_to_spend(d):
                d = self.spender.round(d)
                self.spent_at = (d["record"]["stage"], self.g.t)
                self.note(d)
                continue
            if not acted:
                m = self.boss_move(d) or self.board_move(d)
                if m:
                    self.say(m)
                    self.g.send(m)
                    if m.startswith("tap makeBtn"):
                        self.g.send("frames 14")  # the pop takes 0.2 s
                    elif m.startswith("drag"):
                        self.g.send("frames 24")  # a merge slides for 0.3 s
                    acted = True
            if not acted:
                self.g.send("wait %g" % TICK)
            before = d["game"]["cats"]
            d = self.g.dump()
            self.note(d)
            if m and m.startswith("drag"):
                if d["game"]["cats"] == before:
                    # Something lay over the cat (the UFO's gift, a boss's lock): try later.
                    self.refused[m] = self.g.t + 3
                elif m.endswith("recycle"):
                    self.recycled += 1
        return d


def table(stats, upto):
    rows = []
    for k in sorted(stats):
        e = stats[k]
        if k > upto or e["reached"] is None:
            continue
        secs = (e["cleared"] - e["reached"]) if e["cleared"] is not None else None
        rows.append((k, secs, e["fails"], e["power"], e["maxGrade"], e["fieldCats"], e["wave"], e["enemyHp"],
                     e["bossHp"], e["cleared"]))
    return rows


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--exe", default=os.path.join(os.path.dirname(__file__), "..", "build", "whiskerwall"))
    ap.add_argument("--stages", type=int, default=100)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--now", default="2026-12-23T10:00:00")
    ap.add_argument("--time-limit", type=float, default=1800, help="real seconds")
    ap.add_argument("--wall-minutes", type=float, default=60,
                    help="give up when one stage is not cleared in this many game minutes")
    ap.add_argument("--progress", action="store_true", help="a line on standard error per stage")
    ap.add_argument("--restart-every", type=int, default=0, metavar="STAGES",
                    help="close and reopen the game each time the stage has risen by this much")
    ap.add_argument("--csv", help="write the per-stage table here")
    ap.add_argument("--assets", help="an assets folder to play with instead of the built-in one")
    ap.add_argument("--data-dir", help="keep the save here (a fresh temporary folder otherwise)")
    ap.add_argument("--no-spend", action="store_true", help="never open the card screens (a board without upgrades)")
    ap.add_argument("-v", "--verbose", action="store_true")
    a = ap.parse_args()

    tmp = None
    data_dir = a.data_dir
    if not data_dir:
        tmp = tempfile.TemporaryDirectory(prefix="ww-bot-")
        data_dir = tmp.name
    log = open(os.path.join(data_dir, "stderr.txt"), "w")
    game = Game(a.exe, a.seed, a.now, data_dir, log, a.assets)
    player = Player(game, a.verbose, spend=not a.no_spend)
    status = "ok"
    board = ""
    try:
        last = player.play(a.stages, a.time_limit, a.wall_minutes, a.progress, a.restart_every)
        reached = last["record"]["stage"]
        if player.stopped:
            status = player.stopped
        _, _, _, _, cats = Player.board(last)
        board = sorted(((c["slotID"], c["id"], c["grade"]) for c in cats.values()))
        board = " ".join("%d:%d/g%d" % b for b in board)
    except DriverGone as e:
        status = str(e)
        reached = player.cur_stage
    finally:
        player.g.close()
        log.close()
    errors = [l for l in open(os.path.join(data_dir, "stderr.txt")) if l.startswith("[error]")]

    rows = table(player.stats, a.stages)
    print("stage  seconds  fails  fieldPower  maxGrade  fieldCats  wave  enemyHp   bossHp  clearedAt")
    for k, secs, fails, p, g, n, w, eh, bh, at in rows:
        print("%5d  %7s  %5d  %10d  %8d  %9d  %4d  %7s  %7s  %9s" % (
            k, "-" if secs is None else "%.1f" % secs, fails, p, g, n, w, eh, bh, "-" if at is None else "%.0f" % at))
    print("reached stage %s in %.0f game seconds (%.1f min); boss retries by advert %d, fights again %d, "
          "recycled %d, reopened %d; %s" % (reached, player.g.t, player.g.t / 60, player.retries_taken,
                                           player.fights_again, player.recycled, player.restarts, status))
    if player.spender:
        sp = player.spender
        print("spent: %d cat levels (%d with diamonds), %d summon +1 levels, %d item levels, %d squad changes"
              % (sp.levels, sp.dia_levels, sp.plus_levels, sp.item_levels, sp.swaps))
    if board:
        print("board at the end (slot:card/grade): " + board)
    if errors:
        print("error lines: %d, first: %s" % (len(errors), errors[0].strip()))
    if a.csv:
        with open(a.csv, "w") as f:
            f.write("stage,seconds,fails,fieldPower,maxGrade,fieldCats,wave,enemyHp,bossHp,clearedAt\n")
            for r in rows:
                f.write(",".join("" if v is None else str(v) for v in r) + "\n")
    if tmp:
        tmp.cleanup()
    return 0 if status == "ok" else 1


if __name__ == "__main__":
    sys.exit(main())
