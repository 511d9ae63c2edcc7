"""The title scene: a morning garden with the cat squad sitting on their wall, the mice
sneaking along the lawn below, and the signboard the game's name is written on."""
from lib import *
from deco import *
from catlib import cat
from enemies import mouse

WD, HT = 1080, 1920
WALL_TOP = 1080

def sky(d):
    d.add(rect(0, 0, WD, HT, fill=d.lin([(0, '#7cc8ff'), (0.45, '#bfe6ff'), (0.62, '#ffe9c2'), (1, '#ffd9a0')])))
    # the morning sun with soft rays behind the signboard
    sx, sy = 540, 560
    rays = ''
    for k in range(16):
        a0, a1 = math.radians(k * 22.5 - 5), math.radians(k * 22.5 + 5)
        rays += pd('M', sx, sy, 'L', sx + 1300 * math.cos(a0), sy + 1300 * math.sin(a0),
                   'L', sx + 1300 * math.cos(a1), sy + 1300 * math.sin(a1), 'Z')
    d.add(path(rays, fill='#fff6d8', opacity=0.28))
    d.add(circle(sx, sy, 260, fill=d.rad([(0, '#fff8c8', 0.9), (0.6, '#ffe89a', 0.35), (1, '#ffe89a', 0)])))
    for (x, y, s) in ((150, 210, 110), (930, 300, 130), (820, 760, 90), (200, 820, 80)):
        d.add(cloud(x, y, s, '#ffffff', '#e2efff'))

def hills(d):
    far = 'M0 900Q180 780 380 860Q560 930 720 830Q900 720 1080 820V1200H0Z'
    near = 'M0 1010Q220 900 460 980Q700 1060 880 950Q980 900 1080 930V1200H0Z'
    d.add(path(far, fill='#a9dc8c'), path(far, **stroke('#86c070', 5)))
    d.add(path(near, fill='#8fd070'), path(near, **stroke('#6cb858', 5)))
    for (x, y, s, c) in ((90, 930, 70, '#5cbf4a'), (990, 900, 80, '#4fb04a'), (300, 975, 55, '#62c24e'), (800, 985, 60, '#5cbf4a')):
        d.add(tree(x, y, s, c, seed=int(x)))

def wall(d):
    top, h = WALL_TOP, 250
    d.add(rect(-10, top, WD + 20, h, fill='#d9855a'))
    R = rng(7)
    rows = 5
    bh = h / rows
    for r in range(rows):
        y = top + r * bh
        off = 0 if r % 2 == 0 else -60
        x = off
        while x < WD:
            w = 120
            col = R.choice(['#e0925f', '#d27a4e', '#e89c68', '#cc7248'])
            d.add(path(rrect_d(x + 4, y + 4, w - 8, bh - 8, 8), fill=col))
            d.add(path(rrect_d(x + 10, y + 8, w - 30, 9, 4), fill='#ffffff', opacity=0.18))
            x += w
    d.add(rect(-10, top, WD + 20, h, **stroke(w=7)))
    # the coping stones the cats sit on
    d.add(path(rrect_d(-20, top - 34, WD + 40, 46, 14), **filled('#efe2cc', w=7)))
    d.add(path(rrect_d(-10, top - 28, WD + 20, 12, 6), fill='#ffffff', opacity=0.5))
    # ivy down the wall
    for x0 in (70, 980):
        R = rng(x0)
        for k in range(7):
            y = top + 10 + k * 34
            x = x0 + R.uniform(-24, 24)
            d.add(leaf(x, y, 22, ['#4fb04a', '#62c24e'][k % 2], R.randint(0, 360)))

def lawn(d):
    top = WALL_TOP + 250
    d.add(rect(0, top, WD, HT - top, fill=d.lin([(0, '#8fd86a'), (1, '#6cc458')])))
    d.add(rect(0, top, WD, 16, fill='#5aa84a', opacity=0.5))
    for (x, y) in scatter(61, 50, (0, top + 30, WD, HT), mind=70):
        d.add(tuft(x, y, 22, '#58b046'))
    for (x, y) in scatter(62, 22, (0, top + 40, WD, HT), mind=120):
        R = rng(int(x * 3 + y))
        d.add(flower(x, y, 13, R.choice(['#ffffff', '#ffe36a', '#ffb0d0']), '#ffb02a', outline=False))
    # a stepping-stone path the mice follow
    for k in range(9):
        x = 80 + k * 118
        y = top + 200 + 26 * math.sin(k * 0.9)
        d.add(ellipse(x, y + 6, 52, 20, fill='#2a1410', opacity=0.12), ellipse(x, y, 50, 20, **filled('#e8dccb', w=5)))

def squad(d):
    """Six cats, one per element, on the wall; the legends in the middle."""
    seats = [(110, 0, 0, 0.9), (285, 1, 1, 0.95), (455, 2, 3, 1.12), (625, 3, 3, 1.12), (795, 4, 1, 0.95), (970, 5, 0, 0.9)]
    for (x, el, rar, s) in seats:
        size = 256 * s
        c = cat(el, rar)
        d.body.append(embed(d, c, 'translate(%s %s) scale(%s)' % (f(float(x - size / 2)), f(float(WALL_TOP - 22 - size * 0.94)), f(float(s)))))

def mice(d):
    top = WALL_TOP + 250
    for (x, el, s, flip) in ((230, 1, 0.8, 1), (560, 0, 0.7, 1), (850, 3, 0.85, 1)):
        m = Doc(192, 192)
        m.add(*mouse(el))
        size = 192 * s
        y = top + 200 + 26 * math.sin((x - 80) / 118 * 0.9) - size * 0.9
        d.body.append(embed(d, m, 'translate(%s %s) scale(%s)' % (f(float(x - size / 2)), f(float(y)), f(float(s)))))

def title_bg():
    d = Doc(WD, HT)
    sky(d)
    hills(d)
    wall(d)
    squad(d)
    lawn(d)
    mice(d)
    d.save('title_bg')

def title_logo():
    """The signboard: a wooden plank with cat ears, hung from two ropes."""
    W, H = 900, 420
    d = Doc(W, H)
    for x in (210, 690):
        d.add(path(pd('M', x, 0, 'L', x, 90), **stroke('#8a5a34', 14)), path(pd('M', x, 0, 'L', x, 90), **stroke('#c89058', 7)))
    for x, flip in ((170, 1), (730, -1)):
        ear = pd('M', x - 70 * flip, 150, 'L', x - 30 * flip, 40, 'L', x + 60 * flip, 120, 'Z')
        d.add(path(ear, **filled('#e8a050', w=8)))
        d.add(path(pd('M', x - 48 * flip, 130, 'L', x - 26 * flip, 72, 'L', x + 26 * flip, 118, 'Z'), fill='#ffb0b8'))
    plank = rrect_d(30, 100, W - 60, H - 130, 60)
    d.add(two_tone(plank, '#f2b668', '#d88e48', W / 2, H / 2 + 20, 0.96, -0.01, -0.04, 200, w=9))
    d.add(path(rrect_d(70, 130, W - 140, 26, 13), fill='#ffffff', opacity=0.3))
    for (x, y) in ((95, 330), (805, 330), (95, 170), (805, 170)):
        d.add(circle(x, y, 11, **filled('#8a5a34', w=4)))
    # paw prints walking across the board's foot
    from ui import paw
    for k, x in enumerate((330, 400, 470, 540, 610, 680)):
        d.add(paw(x, 345 + (8 if k % 2 else -8), 14, '#c8783e', outline=False, op=0.6))
    d.save('title_logo')

if __name__ == '__main__':
    import lib; lib.PREC = 0
    title_bg()
    lib.PREC = 1
    title_logo()
