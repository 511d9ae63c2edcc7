from lib import *
from catlib import cat, flame, bolt, snowflake
from deco import cloud
from ui import button_round, paw

def reel(cx, cy, r, col='#5a5a6e'):
    parts = [circle(cx, cy, r, **filled(col, w=7)), circle(cx, cy, r * 0.82, fill=dark(col, 0.2))]
    for k in range(6):
        a = math.radians(k * 60)
        parts.append(circle(cx + r * 0.5 * math.cos(a), cy + r * 0.5 * math.sin(a), r * 0.2, **filled('#2a2436', w=4)))
    parts += [circle(cx, cy, r * 0.16, **filled('#c8c8d8', w=4)), circle(cx - r * 0.5, cy - r * 0.55, r * 0.1, fill='#ffffff', opacity=0.4)]
    return g(*parts)

def ad_bg():
    d = Doc(1080, 1920)
    d.add(rect(0, 0, 1080, 1920, fill=d.rad([(0, '#ff9fd8'), (0.5, '#b46ae8'), (1, '#4a2a96')], cx=50, cy=46, r=70)))
    rays = ''
    for k in range(18):
        a0, a1 = math.radians(k * 20), math.radians(k * 20 + 10)
        rays += pd('M', 540, 880, 'L', 540 + 2000 * math.cos(a0), 880 + 2000 * math.sin(a0), 'L', 540 + 2000 * math.cos(a1), 880 + 2000 * math.sin(a1), 'Z')
    d.add(path(rays, fill='#ffffff', opacity=0.08))
    # curtains
    for tr in (None, 'translate(1080 0) scale(-1 1)'):
        cur = 'M0 0H200Q150 500 210 900Q260 1300 120 1920H0Z'
        d.add(g(path(cur, fill='#c8283e'), path('M0 0H120Q90 600 130 1000Q150 1400 60 1920H0Z', fill='#e8404e'),
                path('M40 0Q20 700 50 1920', **stroke('#a81e34', 8)), path('M150 80Q110 500 160 900', **stroke('#ff7080', 8, opacity=0.6)),
                path(cur, **stroke(w=7)),
                ellipse(190, 980, 30, 60, **filled('#ffd23f', w=6)), **({'transform': tr} if tr else {})))
    val = 'M0 0H1080V150' + ''.join(pd('Q', 1080 - 67.5 - k * 135, 240, 1080 - 135 - k * 135, 150) for k in range(8)) + 'Z'
    d.add(path(val, fill='#a81e34'), path(val, fill='#e8404e', transform='translate(0 -14)'), path(val, **stroke(w=7, transform='translate(0 -14)')))
    d.add(path('M0 40H1080', **stroke('#ffd23f', 10)))
    # bulbs along the valance
    for k in range(9):
        x = 40 + k * 125
        d.add(circle(x, 90, 16, **filled('#fff3a0', w=5)), circle(x, 90, 30, fill='#fff3a0', opacity=0.25))
    # the TV
    tx, ty, tw, th = 190, 560, 700, 620
    d.add(path(rrect_d(tx, ty + 30, tw, th, 90), fill='#2a1410', opacity=0.3))
    for a, x2 in ((-1, 400), (1, 680)):
        d.add(path(pd('M', 540, ty + 10, 'L', x2, ty - 170), **stroke(w=16)), path(pd('M', 540, ty + 10, 'L', x2, ty - 170), **stroke('#8a8aa0', 7)),
              circle(x2, ty - 170, 22, **filled('#ff5a6a', w=6)))
    d.add(path(rrect_d(tx, ty, tw, th, 90), fill='#e08a3a'))
    d.add(path(rrect_d(tx, ty, tw, th - 24, 90), fill=d.lin([(0, '#ffc266'), (1, '#f0a048')])))
    d.add(path(rrect_d(tx, ty, tw, th, 90), **stroke(w=8)))
    d.add(path(rrect_d(tx + 40, ty + 40, 480, 470, 70), **filled('#3a2a4a', w=8)))
    d.add(path(rrect_d(tx + 56, ty + 56, 448, 438, 60), fill=d.rad([(0, '#b8f4ff'), (1, '#5ac0f0')], cx=45, cy=40, r=70)))
    # the star on the screen: a waving cat
    c = cat(0, 1)
    d.add(embed(d, c, 'translate(%d %d) scale(1.55)' % (tx + 82, ty + 86)))
    d.add(path(rrect_d(tx + 80, ty + 70, 160, 40, 20), fill='#ffffff', opacity=0.4, transform='rotate(-12 %d %d)' % (tx + 160, ty + 90)))
    for k, yy in enumerate((ty + 120, ty + 250)):
        d.add(circle(tx + 610, yy, 42, **filled('#8a5a3a', w=7)), path(pd('M', tx + 610, yy - 30, 'V', yy), **stroke(w=8)))
    for k in range(5):
        d.add(path(pd('M', tx + 570, ty + 360 + k * 26, 'H', tx + 650), **stroke(w=7)))
    for x in (tx + 120, tx + tw - 120):
        d.add(path(rrect_d(x - 40, ty + th - 6, 80, 50, 18), **filled('#8a5a3a', w=7)))
    # film reels and a curling strip
    d.add(reel(250, 380, 110, '#6a5a8e'), reel(860, 1380, 90, '#5a6a9e'))
    strip = 'M120 1480C300 1380 420 1600 620 1500C800 1410 900 1560 1080 1480'
    d.add(path(strip, **stroke(w=86)), path(strip, **stroke('#3a3448', 72)))
    d.add(path(strip, **stroke('#ffffff', 16, stroke_dasharray='14 22', stroke_linecap='butt', transform='translate(0 -24)')))
    d.add(path(strip, **stroke('#ffffff', 16, stroke_dasharray='14 22', stroke_linecap='butt', transform='translate(0 24)')))
    # popcorn bucket
    px, py = 230, 1700
    d.add(path(pd('M', px - 120, py - 180, 'L', px + 120, py - 180, 'L', px + 90, py + 90, 'L', px - 90, py + 90, 'Z'), fill='#ffffff'))
    for k in range(3):
        x0 = px - 120 + k * 80 + 20
        d.add(path(pd('M', x0, py - 180, 'L', x0 + 40, py - 180, 'L', x0 + 40 - 8 - k * 4, py + 90, 'L', x0 - 4 + k * 4 + 6, py + 90, 'Z'), fill='#ff4a5a'))
    for (dx, dy, r) in ((-90, -200, 40), (-40, -230, 46), (20, -220, 44), (80, -200, 40), (0, -260, 36), (-70, -250, 30), (60, -255, 32)):
        d.add(circle(px + dx, py + dy, r, **filled('#fff6dc', w=6)), circle(px + dx + r * 0.3, py + dy + r * 0.3, r * 0.35, fill='#ffd97a'))
    d.add(path(pd('M', px - 120, py - 180, 'L', px + 120, py - 180, 'L', px + 90, py + 90, 'L', px - 90, py + 90, 'Z'), **stroke(w=7)))
    # audience: cat heads from behind along the bottom
    for k, (x, col) in enumerate(((420, '#ffa54a'), (620, '#6e4ea0'), (820, '#cdefff'), (1000, '#ffe24a'))):
        y = 1900
        d.add(g(path(pd('M', x - 90, y - 60, 'L', x - 70, y - 170, 'L', x - 20, y - 110, 'Z'), **filled(col, w=7)),
                path(pd('M', x + 90, y - 60, 'L', x + 70, y - 170, 'L', x + 20, y - 110, 'Z'), **filled(col, w=7)),
                ellipse(x, y - 20, 110, 110, **filled(col, w=7)), ellipse(x - 30, y - 80, 30, 16, fill='#ffffff', opacity=0.35)))
    # confetti and stars
    R = rng(77)
    for k in range(40):
        x, y = R.uniform(60, 1020), R.uniform(260, 1750)
        if 160 < x < 920 and 380 < y < 1230: continue
        c = R.choice(['#ffd23f', '#4ab4ff', '#6ad04a', '#ff6a8a', '#ffffff'])
        if k % 3 == 0: d.add(sparkle(x, y, R.uniform(14, 24), c))
        else: d.add(rect(x, y, 22, 12, rx=4, fill=c, transform='rotate(%d %s %s)' % (R.randint(0, 180), f(x), f(y))))
    d.add(path(star_d(920, 420, 60, 28, rad=8), **filled('#ffd23f', w=7)), path(star_d(140, 1180, 46, 22, rad=6), **filled('#ffd23f', w=6)))
    d.save('ad_card_bg')

def ad_small():
    d = Doc(240, 100)
    d.add(path(rrect_d(6, 12, 228, 80, 40), fill='#1a0e0a', opacity=0.25))
    d.add(path(rrect_d(6, 6, 228, 80, 40), fill='#2a1a30', opacity=0.78))
    d.add(path(rrect_d(6, 6, 228, 80, 40), **stroke('#ffffff', 5)))
    d.add(poly([(158, 28), (184, 46), (158, 64)], fill='#ffffff'), poly([(182, 28), (208, 46), (182, 64)], fill='#ffffff'),
          rect(206, 28, 8, 36, rx=3, fill='#ffffff'))
    d.save('ad_skip')
    d = Doc(800, 40)
    # a bright bar: it reads both as the growing fill and as a frame over a dark track
    d.add(path(rrect_d(3, 3, 794, 34, 17), fill=OUT))
    d.add(path(rrect_d(7, 7, 786, 26, 13), fill=d.lin([(0, '#fff08a'), (0.55, '#ffc632'), (1, '#f29a1f')])))
    d.add(path(rrect_d(16, 10, 768, 8, 4), fill='#ffffff', opacity=0.55))
    d.save('ad_progress')
    d = Doc(100, 100)
    d.add(circle(50, 54, 44, fill='#1a0e0a', opacity=0.25), circle(50, 50, 44, fill='#2a1a30', opacity=0.78), circle(50, 50, 44, **stroke('#ffffff', 5)))
    d.add(path('M34 34L66 66M66 34L34 66', **stroke('#ffffff', 9)))
    d.save('ad_close')

if __name__ == '__main__':
    ad_bg(); ad_small()
