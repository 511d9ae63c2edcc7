"""The balance bot answers the screens a climb meets the way a player does."""
import importlib.util
import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
# The bot is a script, not a package: load it from its file.
bot_file = importlib.util.spec_from_file_location("balance_bot", os.path.join(HERE, "..", "..", "tools", "balance_bot.py"))
bot = importlib.util.module_from_spec(bot_file)
bot_file.loader.exec_module(bot)


class FakeGame:
    """Keeps the commands the player sends and the game time they ask for."""

    def __init__(self):
        self.t = 0.0
        self.sent = []

    def send(self, line):
        self.sent.append(line)
        w = line.split()
        if w[0] == "wait":
            self.t += float(w[1])


def dump(chapter, panels):
    return {"record": {"chapter": chapter}, "game": {"panels": [{"name": n} for n in panels]}}


class ChapterScreenTest(unittest.TestCase):
    def looks(self, chapters):
        """The player looks at the chapter screen once per entry; returns what it sent."""
        game = FakeGame()
        player = bot.Player(game, spend=False)
        for chapter in chapters:
            self.assertTrue(player.handle_panels(dump(chapter, ["ChapterPanel"])))
        return game.sent

    def test_closed_once_the_chapter_has_risen(self):
        # The move ends with the screen left open on the new chapter; the game stays paused
        # until it is closed, so waiting for it to go away never ends.
        cases = [
            ("move under way", [0], False),
            ("move still under way", [0, 0, 0], False),
            ("new chapter in", [0, 0, 1], True),
            ("opened on a chapter already risen", [3, 4], True),
            ("stays up with no rise", [2] * 12, True),
        ]
        for name, chapters, closed in cases:
            with self.subTest(name):
                self.assertEqual("tap ChapterPanel.xBtn" in self.looks(chapters), closed)

    def test_a_box_over_the_chapter_screen_is_opened_first(self):
        game = FakeGame()
        player = bot.Player(game, spend=False)
        d = dump(1, ["ChapterPanel"])
        d["game"]["panels"].append({"name": "BoxOpenPanel", "boxid": 5, "cnt": 0, "openCnt": 0})
        player.handle_panels(d)
        self.assertIn("tap BoxOpenPanel.boxBtn", game.sent)
        self.assertNotIn("tap ChapterPanel.xBtn", game.sent)


if __name__ == "__main__":
    sys.exit(unittest.main())
