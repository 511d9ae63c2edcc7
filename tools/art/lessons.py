"""The first run's lessons: the speech plate their one-line captions sit on, and the
padlock badge the make button wears while a lesson keeps it shut."""
from lib import *
from board import padlock


def caption():
    """A cream speech plate with a brown rim and a small tail pointing down at the board."""
    d = Doc(960, 150)
    body = rrect_d(8, 8, 944, 112, 48)
    tail = pd('M', 452, 118, 'L', 480, 144, 'L', 508, 118, 'Z')
    d.add(path(body, fill='#2a1410', opacity=0.25, transform='translate(0 6)'))
    d.add(path(tail, **filled('#fff6e2', w=7)))
    d.add(path(body, **filled(d.lin([(0, '#fffaf0'), (1, '#ffe9c2')]), w=7)))
    d.add(path(pd('M', 452, 116, 'L', 508, 116), stroke='#ffeccb', stroke_width=8))
    d.add(path(rrect_d(40, 20, 880, 16, 8), fill='#ffffff', opacity=0.6))
    for x in (40, 920):
        d.add(circle(x, 64, 9, fill='#ffcf6a', opacity=0.9))
    d.save('caption_plate')


def lock_badge():
    """A padlock on a round plate, for a button the lesson keeps shut for now."""
    d = Doc(120, 120)
    d.add(circle(60, 65, 52, fill='#2a1410', opacity=0.25))
    d.add(circle(60, 60, 52, **filled(d.lin([(0, '#8a96ac'), (1, '#5a6478')]), w=6)))
    d.add(padlock(60, 62, 56))
    d.save('lock_badge')


if __name__ == '__main__':
    caption(); lock_badge()
