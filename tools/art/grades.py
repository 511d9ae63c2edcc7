"""The grade badges a cat wears under its number. Each tier changes the silhouette, the
ornament and the colour at once, and the lightness steps too, so a tier reads at phone
size and without telling hues apart: a plain pebble, a shield with a stud, a hexagon with
leaf wings, a star with wings and a gem, and a gold star with a crown and a halo."""
import math

from lib import *
from catlib import crown

SIZE = 160
CX, CY = 80, 86


def leaf(cx, cy, s, side, col):
    """A rounded leaf wing sticking out of the badge's side (side -1 left, +1 right)."""
    tip = cx + side * s
    d = pd('M', cx, cy - s * 0.34, 'Q', cx + side * s * 0.7, cy - s * 0.62, tip, cy - s * 0.16,
           'Q', cx + side * s * 0.62, cy + s * 0.34, cx, cy + s * 0.3, 'Z')
    return g(path(d, **filled(col, w=5)),
             path(pd('M', cx + side * s * 0.12, cy, 'Q', cx + side * s * 0.5, cy - s * 0.12, tip - side * s * 0.16, cy - s * 0.14),
                  **stroke(dark(col, 0.35), 3)))


def body(d, shape, base, rim):
    """The badge: a darker rim, the lit face a little smaller, a shine along the top."""
    d.add(path(shape, fill='#2a1410', opacity=0.3, transform='translate(0 5)'))
    d.add(path(shape, fill=rim))
    d.add(path(shape, fill=d.lin([(0, light(base, 0.35)), (1, base)]), transform=about(CX, CY, 0.84)))
    d.add(path(shape, **stroke(w=6)))


def shine(d, w, y):
    d.add(path(rrect_d(CX - w / 2, y, w, 9, 4.5), fill='#ffffff', opacity=0.55))


def pebble():
    d = Doc(SIZE, SIZE)
    shape = pd('M', CX - 44, CY, 'A', 44, 44, 0, 1, 0, CX + 44, CY, 'A', 44, 44, 0, 1, 0, CX - 44, CY, 'Z')
    body(d, shape, '#b89478', '#7a5a48')
    shine(d, 40, CY - 34)
    d.save('grade_badge_0')


def shield():
    d = Doc(SIZE, SIZE)
    top, bot, w = CY - 46, CY + 50, 46
    shape = pd('M', CX - w, top + 8, 'Q', CX - w, top, CX - w + 8, top, 'H', CX + w - 8, 'Q', CX + w, top, CX + w, top + 8,
               'V', CY + 6, 'Q', CX + w, CY + 34, CX, bot, 'Q', CX - w, CY + 34, CX - w, CY + 6, 'Z')
    body(d, shape, '#5cc45a', '#2e7c34')
    shine(d, 54, top + 8)
    # A round stud at the top rim: the first ornament.
    d.add(circle(CX, top + 2, 10, **filled('#fff6c0', w=4)))
    d.save('grade_badge_1')


def hexagon():
    d = Doc(SIZE, SIZE)
    for side in (-1, 1):
        d.add(leaf(CX + side * 34, CY + 2, 40, side, '#8fd0ff'))
    pts = [(CX + 48 * math.cos(math.radians(a)), CY + 48 * math.sin(math.radians(a))) for a in range(-90, 270, 60)]
    shape = round_poly_d(pts, 9)
    body(d, shape, '#3f8ef0', '#1e4ea8')
    shine(d, 44, CY - 36)
    d.save('grade_badge_2')


def star_badge(base, rim, name, halo=False):
    d = Doc(SIZE, SIZE)
    if halo:
        d.add(circle(CX, CY, 78, fill=d.rad([(0, '#fff6b0', 0.95), (0.55, '#ffd84a', 0.55), (1, '#ffb020', 0)])))
        for k in range(12):
            a0, a1 = math.radians(k * 30 - 6), math.radians(k * 30 + 6)
            d.add(path(pd('M', CX, CY, 'L', CX + 80 * math.cos(a0), CY + 80 * math.sin(a0),
                          'L', CX + 80 * math.cos(a1), CY + 80 * math.sin(a1), 'Z'), fill='#fff3a0', opacity=0.55))
    wing = '#e0b8ff' if not halo else '#fff0a0'
    for side in (-1, 1):
        d.add(leaf(CX + side * 36, CY + 6, 42, side, wing))
    shape = star_d(CX, CY + 2, 54, 36, n=8, rot=-90, rad=6)
    body(d, shape, base, rim)
    shine(d, 40, CY - 34)
    if halo:
        d.add(crown(CX, CY - 40, 48, 26))
    else:
        d.add(path(star_d(CX, CY - 50, 13, 7, n=4, rad=2), **filled('#ffffff', w=4)))
    d.save(name)


if __name__ == '__main__':
    pebble(); shield(); hexagon()
    star_badge('#a468f0', '#5a2ea8', 'grade_badge_3')
    star_badge('#ffc93a', '#c0780c', 'grade_badge_4', halo=True)
