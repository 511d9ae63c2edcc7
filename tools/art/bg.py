from lib import *
from deco import *

WD, HT = 1080, 1920

def in_middle(x, y, m=120):
    return m < x < WD - m and 300 < y < HT - 130

def ground(d, top, bottom, patch, seed, npatch=14):
    d.add(rect(0, 0, WD, HT, fill=d.lin([(0, top), (1, bottom)])))
    R = rng(seed)
    for k in range(npatch):
        x, y = R.uniform(-100, WD + 100), R.uniform(0, HT)
        d.add(ellipse(x, y, R.uniform(140, 300), R.uniform(60, 120), fill=patch, opacity=0.35))

def side_items(seed, fn, n=9, ys=(300, 1850), jitter=30):
    """Items hugging the left and right edges, alternating sides."""
    R = rng(seed); out = []
    for k in range(n):
        y = ys[0] + (ys[1] - ys[0]) * (k + R.uniform(0.1, 0.9)) / n
        side = k % 2
        x = R.uniform(-10, 70) if side == 0 else WD - R.uniform(-10, 70)
        out.append(fn(x, y, k, R))
    return out

def rim(seed, makers, step=165, y0=300, y1=1980, inset=(-20, 45)):
    """Decorations lined up along both side edges, drawn back to front."""
    R = rng(seed); items = []
    for side in (0, 1):
        y = y0 + (step / 2 if side else 0) + R.uniform(-20, 20); k = side
        while y < y1:
            dx = R.uniform(*inset)
            x = dx if side == 0 else WD - dx
            items.append((y, makers[k % len(makers)](x, y, k, R)))
            y += step * R.uniform(0.85, 1.15); k += 1
    return items

def draw_sorted(d, items):
    for _, it in sorted(items, key=lambda t: t[0]): d.add(it)

def meadow():
    d = Doc(WD, HT)
    ground(d, '#a8e06e', '#7cc85a', '#c6ef8a', 1)
    for (x, y) in scatter(11, 70, (0, 240, WD, HT), mind=90):
        d.add(tuft(x, y, 26, '#6cb84e'))
    for (x, y) in scatter(12, 26, (0, 240, WD, HT), mind=140):
        R = rng(int(x * 7 + y))
        d.add(flower(x, y, 12, R.choice(['#ffffff', '#ffe36a', '#ffb0d0']), '#ffb02a', outline=False))
    greens = ['#62c24e', '#4fb04a', '#71cc58']
    items = rim(101, [
        lambda x, y, k, R: bush(x, y, R.uniform(70, 90), greens[k % 3], seed=k, berries='#ff7aa0' if k % 4 == 0 else None),
        lambda x, y, k, R: tree(x, y + 70, R.uniform(95, 115), '#5cbf4a', seed=k + 50, fruit='#ff6a5a' if k % 3 == 0 else None),
        lambda x, y, k, R: g(bush(x, y, 60, greens[(k + 1) % 3], seed=k + 9),
                             flower(x + (60 if x < 540 else -60), y + 30, 17, ['#ffffff', '#ffe36a', '#ff9ac0'][k % 3], '#ffb02a'),
                             flower(x + (95 if x < 540 else -95), y + 55, 13, ['#ff9ac0', '#ffffff', '#ffe36a'][k % 3], '#ffb02a')),
    ], step=190)
    items += [(1500, rock(990, 1560, 40)), (1000, rock(85, 1040, 34))]
    draw_sorted(d, items)
    d.save('bg_0')

def beach():
    d = Doc(WD, HT)
    ground(d, '#fbe3a6', '#f2cf86', '#fff0c4', 2)
    R = rng(3)
    for (x, y) in scatter(21, 40, (0, 240, WD, HT), mind=120):
        d.add(path('M%s %sq30 -14 60 0' % (f(x), f(y)), **stroke('#e4bc72', 5, opacity=0.6)))
    # the sea runs down the right edge with a foamy shore
    pts = []
    for k in range(0, 21):
        y = k * 96
        x = 1000 + 26 * math.sin(k * 0.9)
        pts.append((x, y))
    sea = 'M%s %s' % (f(pts[0][0]), f(pts[0][1])) + ''.join('Q%s %s %s %s' % (f(pts[i][0] - 30), f((pts[i][1] + pts[i + 1][1]) / 2), f(pts[i + 1][0]), f(pts[i + 1][1])) for i in range(len(pts) - 1)) + 'H1080V0Z'
    foam = 'M%s %s' % (f(pts[0][0] - 20), f(pts[0][1])) + ''.join('Q%s %s %s %s' % (f(pts[i][0] - 50), f((pts[i][1] + pts[i + 1][1]) / 2), f(pts[i + 1][0] - 20), f(pts[i + 1][1])) for i in range(len(pts) - 1)) + 'H1080V0Z'
    d.add(path(foam, fill='#ffffff', opacity=0.8))
    d.add(path(sea, fill=d.lin([(0, '#5fd3e8'), (1, '#3cb0e0')], x1=0, y1=0, x2=100, y2=0)))
    d.add(path(sea, **stroke(w=W)))
    for y in range(150, HT, 210):
        d.add(path('M1030 %dq12 -10 24 0q12 10 24 0' % y, **stroke('#ffffff', 5, opacity=0.8)))
    # palm trees, shells, starfish and a crab-free shore (the mice are the pests here)
    def palm(x, y, s, flip=1):
        trunk = 'M%s %sQ%s %s %s %s' % tuple(f(float(v)) for v in (x, y, x + 40 * flip * s / 100, y - 120 * s / 100, x + 10 * flip * s / 100, y - 230 * s / 100))
        top = (x + 10 * flip * s / 100, y - 230 * s / 100)
        parts = [shadow(x, y, 60 * s / 100, 14 * s / 100, 0.2), tube(trunk, '#c88a4e', 24 * s / 100, W)]
        for k in range(4):
            parts.append(path('M%s %sQ%s %s %s %s' % (f(x + 22 * flip * s / 100), f(y - (40 + 45 * k) * s / 100), f(x + 8 * flip * s / 100), f(y - (50 + 45 * k) * s / 100), f(x), f(y - (60 + 45 * k) * s / 100)), **stroke(dark('#c88a4e', 0.3), 4)))
        for k, a in enumerate((-160, -120, -60, -20, 30, 200)):
            ra = math.radians(a); L = 130 * s / 100
            ex, ey = top[0] + L * math.cos(ra), top[1] + L * math.sin(ra) * 0.7 + 40 * s / 100
            mx, my = top[0] + L * 0.5 * math.cos(ra), top[1] + L * 0.5 * math.sin(ra) * 0.7 - 30 * s / 100
            leafd = 'M%s %sQ%s %s %s %sQ%s %s %s %sZ' % tuple(f(float(v)) for v in (top[0], top[1], mx, my - 18 * s / 100, ex, ey, mx, my + 18 * s / 100, top[0], top[1]))
            parts.append(path(leafd, **filled('#4cbf5a' if k % 2 else '#3aa64e', w=W)))
        parts.append(circle(top[0] - 10, top[1] + 8, 14 * s / 100, **filled('#8a5a34', w=4)))
        parts.append(circle(top[0] + 12, top[1] + 12, 14 * s / 100, **filled('#8a5a34', w=4)))
        return g(*parts)
    d.add(palm(60, 520, 110, 1), palm(40, 1500, 130, 1))
    for k, (x, y) in enumerate([(90, 820), (950, 700), (70, 1180), (930, 1300), (100, 1830), (940, 1820), (60, 300)]):
        if k % 2: d.add(shell(x, y, 26, ['#ffb6a8', '#ffd6f0', '#fff0c0'][k % 3], rot=(k * 37) % 60 - 30))
        else: d.add(starfish(x, y, 30, ['#ff8a5a', '#ff6f8a', '#ffb13a'][k % 3], rot=k * 13))
    d.add(rock(980, 1050, 40, '#c9b8a8'), rock(120, 1700, 34, '#c9b8a8'))
    # a beach ball for fun
    bx, by, br = 960, 1560, 42
    d.add(shadow(bx, by + br, br, 10, 0.2), circle(bx, by, br, fill='#ffffff'),
          path('M%s %sA%s %s 0 0 1 %s %sQ%s %s %s %sZ' % tuple(f(float(v)) for v in (bx, by - br, br, br, bx + br, by, bx + 10, by - 10, bx, by - br)), fill='#ff5a5a'),
          path('M%s %sA%s %s 0 0 1 %s %sQ%s %s %s %sZ' % tuple(f(float(v)) for v in (bx, by + br, br, br, bx - br, by, bx - 10, by + 10, bx, by + br)), fill='#3fa6ef'),
          circle(bx, by, br, **stroke(w=W)), circle(bx, by, 7, **filled('#ffd23f', w=3)))
    d.save('bg_1')

def snowfield():
    d = Doc(WD, HT)
    ground(d, '#f4fbff', '#d8ecfa', '#ffffff', 4, 18)
    for (x, y) in scatter(31, 40, (0, 240, WD, HT), mind=110):
        d.add(path(pd('M', x - 40, y, 'Q', x - 10, y - 16, x + 40, y, 'Q', x, y - 6, x - 40, y, 'Z'), fill='#bcdcf2', opacity=0.6))
    # tiny paw tracks wander through the middle
    for k in range(14):
        y = 420 + k * 95; x = 540 + 220 * math.sin(k * 0.55)
        for s in (-1, 1):
            px, py = x + s * 16, y + s * 14
            d.add(ellipse(px, py, 8, 7, fill='#b8d6ee', opacity=0.6),
                  *[circle(px + dx, py - 11 + abs(dx) * 0.2, 3, fill='#b8d6ee', opacity=0.6) for dx in (-7, 0, 7)])
    items = rim(201, [
        lambda x, y, k, R: pine(x, y, R.uniform(110, 135), ['#3f9f76', '#358a6a'][k % 2], snow=True),
        lambda x, y, k, R: g(pine(x + (30 if x < 540 else -30), y, R.uniform(80, 95), '#4aaa80', snow=True)),
        lambda x, y, k, R: g(shadow(x, y, 100, 16, 0.12), path(pd('M', x - 110, y, 'Q', x - 80, y - 70, x, y - 60, 'Q', x + 70, y - 70, x + 110, y, 'Z'), **filled('#ffffff', w=W)),
                             path(pd('M', x - 60, y - 8, 'Q', x, y - 30, x + 70, y - 8), **stroke('#cfe6f7', 8))),
    ], step=170)
    # a snow-cat (snowman with ears)
    sx, sy = 950, 1700
    items.append((sy, g(shadow(sx, sy, 70, 14, 0.2), circle(sx, sy - 50, 55, **filled('#ffffff', w=W)),
                        poly([(sx - 38, sy - 150), (sx - 30, sy - 190), (sx - 10, sy - 160)], **filled('#ffffff', w=W)),
                        poly([(sx + 38, sy - 150), (sx + 30, sy - 190), (sx + 10, sy - 160)], **filled('#ffffff', w=W)),
                        circle(sx, sy - 130, 42, **filled('#ffffff', w=W)),
                        circle(sx - 15, sy - 135, 6, fill=OUT), circle(sx + 15, sy - 135, 6, fill=OUT),
                        poly([(sx - 6, sy - 122), (sx + 6, sy - 122), (sx, sy - 114)], fill='#ff9a4a'),
                        path('M%d %dq18 10 36 0' % (sx - 18, sy - 92), **stroke('#e8403a', 12)),
                        circle(sx, sy - 60, 5, fill=OUT), circle(sx, sy - 38, 5, fill=OUT))))
    draw_sorted(d, items)
    R = rng(5)
    for k in range(40):
        x, y = R.uniform(0, WD), R.uniform(230, HT)
        d.add(circle(x, y, R.uniform(3, 7), fill='#ffffff', opacity=0.9))
    d.save('bg_2')

def autumn():
    d = Doc(WD, HT)
    ground(d, '#f0c27a', '#dca060', '#f8d69a', 6)
    cols = ['#f07a3a', '#e8503a', '#f6b13a', '#c8602e']
    R = rng(41)
    for (x, y) in scatter(42, 60, (0, 240, WD, HT), mind=90):
        d.add(g(leaf(x, y, R.uniform(16, 22), R.choice(cols), R.randint(0, 360)), opacity=0.55))
    crowns = ['#f0883a', '#e85a3a', '#f6b63a', '#d8702e']
    items = rim(301, [
        lambda x, y, k, R: tree(x, y + 70, R.uniform(100, 120), crowns[k % 4], trunk='#8a5230', seed=k + 20),
        lambda x, y, k, R: bush(x, y, R.uniform(60, 80), ['#e8683a', '#f3a43a', '#d8502e'][k % 3], seed=k + 30),
    ], step=175)
    for (x, y, c) in ((120, 640, '#f0524a'), (150, 670, '#ffb03a'), (960, 820, '#f0524a'), (120, 1530, '#b8643a'), (960, 1250, '#f0524a'), (990, 1280, '#ffb03a')):
        items.append((y, mushroom(x, y, 38, c)))
    # a stump and acorns
    x, y = 960, 1660
    items.append((y, g(shadow(x, y + 8, 70, 14), path('M%d %dV%dQ%d %d %d %dV%dZ' % (x - 55, y, y - 60, x, y - 40, x + 55, y - 60, y), **filled('#b0703e', w=W)),
                       ellipse(x, y - 60, 55, 18, **filled('#e8c28a', w=W)), ellipse(x, y - 60, 30, 9, **stroke('#b0703e', 4)))))
    for (x, y) in ((110, 1150), (960, 1130), (120, 1900)):
        items.append((y, g(ellipse(x, y, 14, 17, **filled('#c07a3a', w=4)), path('M%d %dQ%d %d %d %dZ' % (x - 17, y - 8, x, y - 28, x + 17, y - 8), **filled('#7a4a2a', w=4)))))
    draw_sorted(d, items)
    d.save('bg_3')

def night():
    d = Doc(WD, HT)
    d.add(rect(0, 0, WD, HT, fill=d.lin([(0, '#23245e'), (0.6, '#3a3184'), (1, '#5a3f96')])))
    R = rng(51)
    for k in range(10):
        d.add(ellipse(R.uniform(0, WD), R.uniform(200, HT), R.uniform(160, 320), R.uniform(70, 140), fill='#6a5ab8', opacity=0.18))
    for (x, y) in scatter(52, 90, (0, 230, WD, HT), mind=55):
        r = R.uniform(2, 5)
        d.add(circle(x, y, r, fill='#fff6c8', opacity=R.uniform(0.4, 0.9)))
    for (x, y) in scatter(53, 14, (0, 230, WD, HT), mind=200):
        d.add(sparkle(x, y, R.uniform(12, 20), '#fff3a0', 0.9))
    # moon with a sleepy face
    mx, my, mr = 930, 360, 80
    d.add(circle(mx, my, mr + 40, fill='#fff3b0', opacity=0.12), circle(mx, my, mr + 18, fill='#fff3b0', opacity=0.15))
    md = 'M%s %sA%s %s 0 1 0 %s %sA%s %s 0 1 1 %s %sZ' % tuple(f(float(v)) for v in (mx + 20, my - mr + 2, mr, mr, mx + 20, my + mr - 2, mr * 0.78, mr * 0.78, mx + 20, my - mr + 2))
    d.add(two_tone(md, '#ffe680', '#f5c04a', mx - 20, my, 0.9, -0.03, -0.03, mr, w=W))
    d.add(path('M%d %dq8 8 16 0' % (mx - 44, my - 6), **stroke(w=4)), ellipse(mx - 40, my + 16, 10, 6, fill='#ff9a8a', opacity=0.6))
    # cloud banks down the sides and along the bottom
    items = []
    for k, (x, y, s) in enumerate([(20, 520, 110), (1070, 760, 100), (30, 1050, 95), (1060, 1350, 110), (10, 1620, 120), (540, 1960, 260), (180, 1930, 160), (900, 1930, 170)]):
        items.append((y, cloud(x, y, s, '#c9c4f4', '#9f98e0')))
    draw_sorted(d, items)
    # small ringed planet and a shooting star
    px, py = 110, 320
    d.add(circle(px, py, 38, **filled('#ff9ac0', w=W)), ellipse(px, py + 4, 66, 14, **stroke('#ffd36a', 7, transform='rotate(-15 %d %d)' % (px, py))),
          path('M%d %dA38 38 0 0 1 %d %d' % (px - 38, py, px + 38, py), fill='#ff9ac0', stroke=OUT, stroke_width=W, transform='rotate(-15 %d %d)' % (px, py)))
    d.add(path('M700 300L820 250', **stroke('#fff3a0', 6, opacity=0.6)), sparkle(700, 300, 16, '#fff3a0'))
    d.save('bg_4')

if __name__ == '__main__':
    import lib; lib.PREC = 0
    meadow(); beach(); snowfield(); autumn(); night()
