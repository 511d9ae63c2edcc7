from lib import *
from catlib import flame, flame_d, bolt, bolt_pts, snowflake, swirl_d, crescent_d, bubble, GOLD
from deco import blob_d

def glow(d, cx, cy, r, col, a=0.55):
    return circle(cx, cy, r, fill=d.rad([(0, col, a), (0.6, col, a * 0.45), (1, col, 0)]))

def spiky_d(cx, cy, ro, ri, n, rot=0, curve=0.0):
    pts = star_pts(cx, cy, ro, ri, n, rot)
    return round_poly_d(pts, ro * 0.06)

def bullets():
    # 1 fire
    d = Doc(64, 64)
    d.add(glow(d, 32, 32, 31, '#ff9a2a'))
    d.add(path(spiky_d(32, 32, 25, 15, 8, -90), **filled('#ff6a2a', w=3.5)))
    d.add(circle(32, 32, 12, fill='#ffd23a'), circle(28, 28, 4.5, fill='#ffffff', opacity=0.9))
    d.save('bullet_1')
    # 2 poison
    d = Doc(64, 64)
    d.add(glow(d, 32, 32, 31, '#9ae86a'))
    d.add(circle(32, 33, 19, **filled('#a45ad8', w=3.5)), circle(32, 36, 12, fill='#7ad04a', opacity=0.8),
          circle(25, 26, 5.5, fill='#ffffff', opacity=0.9), bubble(50, 14, 5, '#8ee86a', 2.5), bubble(12, 50, 4, '#c79af0', 2.5))
    d.save('bullet_2')
    # 3 ice
    d = Doc(64, 64)
    d.add(glow(d, 32, 32, 31, '#8fd8ff'))
    pts = [(32, 4), (42, 32), (32, 60), (22, 32)]
    d.add(path(round_poly_d(pts, 3), **filled('#bfeaff', w=3.5)), poly([(32, 4), (42, 32), (32, 32)], fill='#ffffff'),
          path(round_poly_d([(4, 32), (32, 24), (60, 32), (32, 40)], 3), **filled('#8fd0ff', w=3.5)),
          poly([(4, 32), (32, 24), (32, 32)], fill='#e8f8ff'), circle(32, 32, 5, fill='#ffffff'))
    d.save('bullet_3')
    # 4 wind
    d = Doc(64, 64)
    d.add(glow(d, 32, 32, 31, '#9ff0d0'))
    d.add(circle(32, 32, 19, **filled('#c8fbe6', w=3.5)))
    d.add(path(swirl_d(32, 32, 15, 1.6, 0), **stroke('#2fae86', 4)))
    d.add(path('M4 22Q14 16 22 20M44 46Q52 50 60 44', **stroke('#ffffff', 4)))
    d.save('bullet_4')
    # 5 electric
    d = Doc(64, 64)
    d.add(glow(d, 32, 32, 31, '#ffe84a', 0.7))
    d.add(circle(32, 32, 18, **filled('#fff36a', w=3.5)), bolt(32, 32, 13, '#ff9a1a', 3))
    for k in range(6):
        a = math.radians(k * 60 + 15)
        x0, y0 = 32 + 22 * math.cos(a), 32 + 22 * math.sin(a)
        x1, y1 = 32 + 29 * math.cos(a + 0.15), 32 + 29 * math.sin(a + 0.15)
        d.add(path(pd('M', x0, y0, 'L', x1, y1), **stroke('#ffd23a', 3.5)))
    d.save('bullet_5')
    # 6 dark
    d = Doc(64, 64)
    d.add(glow(d, 32, 32, 31, '#a86af0', 0.7))
    d.add(circle(32, 32, 19, **filled('#3a2660', w=3.5)), circle(32, 32, 13, fill='#5e3c90'),
          path(crescent_d(32, 32, 10, -30), fill='#ffe14a'), sparkle(44, 20, 5, '#ffffff'))
    d.save('bullet_6')

def effects():
    # fire burst
    d = Doc(256, 256)
    d.add(glow(d, 128, 128, 126, '#ff8a2a', 0.5))
    for k in range(8):
        a = k * 45
        d.add(g(flame(128, 128 - 30, 44, 92, '#ff6a2a', '#ffd23a'), transform='rotate(%d 128 128)' % a))
    d.add(circle(128, 128, 44, **filled('#ffb02a', w=5)), circle(128, 128, 28, fill='#fff2a0'))
    R = rng(3)
    for k in range(10):
        a = R.uniform(0, 6.28); r = R.uniform(80, 118)
        d.add(circle(128 + r * math.cos(a), 128 + r * math.sin(a), R.uniform(3, 7), fill='#ffd23a'))
    d.save('fireEffect')
    # poison cloud
    d = Doc(256, 256)
    d.add(glow(d, 128, 136, 124, '#9ae86a', 0.35))
    for (x, y, r, s, c) in ((90, 150, 56, 1, '#8ed653'), (166, 146, 58, 2, '#7ac84a'), (128, 110, 64, 3, '#9ee06a'), (128, 168, 52, 4, '#86d05a')):
        d.add(g(path(blob_d(x, y, r, 7, s), fill=dark(c, 0.15)), path(blob_d(x - 4, y - 6, r * 0.86, 7, s), fill=c), opacity=0.9))
    d.add(path(blob_d(128, 140, 92, 9, 8, 0.08), **stroke(w=5, opacity=0.0)))
    for (x, y, r) in ((104, 112, 11), (150, 96, 8), (170, 156, 12), (96, 170, 7), (132, 146, 9)):
        d.add(circle(x, y, r, fill='#a45ad8', opacity=0.8))
    for (x, y, r) in ((40, 60, 12), (210, 56, 9), (222, 190, 11), (34, 196, 8), (128, 30, 10)):
        d.add(bubble(x, y, r, '#b07ae8', 3.5))
    d.save('poisonEffect')
    # ice shards
    d = Doc(256, 256)
    d.add(glow(d, 128, 128, 124, '#9fdcff', 0.5))
    d.add(circle(128, 128, 84, **stroke('#ffffff', 6, opacity=0.7)))
    for k in range(7):
        a = k * 360 / 7 + 10
        L = 110 if k % 2 == 0 else 86
        sh = [(128, 128 - L), (142, 128 - L * 0.45), (128, 128 - 18), (114, 128 - L * 0.45)]
        d.add(g(path(round_poly_d(sh, 3), **filled('#bfeaff', w=5)), poly([(128, 128 - L), (142, 128 - L * 0.45), (128, 128 - 18)], fill='#ffffff'),
                transform='rotate(%s 128 128)' % f(float(a))))
    d.add(snowflake(128, 128, 26, '#ffffff', 4, 6))
    d.save('iceEffect')
    # wind swirl
    d = Doc(256, 256)
    d.add(glow(d, 128, 128, 124, '#9ff0d0', 0.4))
    for (r, t, st, w, c) in ((104, 1.05, 0.0, 12, '#d8fff0'), (74, 1.15, 2.2, 11, '#a8f0d4'), (44, 1.3, 4.0, 9, '#ffffff')):
        d.add(tube(swirl_d(128, 128, r, t, st), c, w, 4.5))
    for (x, y, rot, c) in ((40, 70, 30, '#6ad06a'), (210, 190, 200, '#9ae86a'), (200, 50, 120, '#6ad06a')):
        d.add(g(path('M0 -14Q11 -3 0 14Q-11 -3 0 -14Z', **filled(c, w=3.5)), path('M0 -8V16', **stroke(w=3)),
                transform='translate(%d %d) rotate(%d)' % (x, y, rot)))
    d.save('windEffect')
    # electric bolt
    d = Doc(256, 256)
    d.add(glow(d, 128, 128, 124, '#ffe84a', 0.6))
    for k in range(8):
        a = math.radians(k * 45 + 20)
        d.add(path(pd('M', 128 + 70 * math.cos(a), 128 + 70 * math.sin(a), 'L', 128 + 96 * math.cos(a + 0.12), 128 + 96 * math.sin(a + 0.12),
                       'L', 128 + 104 * math.cos(a - 0.05), 128 + 104 * math.sin(a - 0.05)), **stroke('#ffd23a', 7)))
    bp = bolt_pts(128, 128, 100)
    d.add(path(round_poly_d(bp, 6), **filled('#ffe84a', w=7)))
    d.add(path(round_poly_d(bolt_pts(128, 128, 62), 4), fill='#ffffff', opacity=0.85))
    d.save('lightEffect')
    # dark void burst
    d = Doc(256, 256)
    d.add(glow(d, 128, 128, 126, '#8a4af0', 0.6))
    d.add(path(spiky_d(128, 128, 112, 70, 12, -90), **filled('#5e3c90', w=5)))
    d.add(circle(128, 128, 66, **filled('#2a1a48', w=5)))
    d.add(path(swirl_d(128, 128, 52, 1.5, 0), **stroke('#a86af0', 8)))
    d.add(circle(128, 128, 14, fill='#120a20'))
    for (x, y, r) in ((40, 40, 12), (218, 60, 9), (210, 214, 12), (44, 206, 8)):
        d.add(sparkle(x, y, r, '#fff3a0'))
    d.save('darkEffect')
    # die: poof
    d = Doc(256, 256)
    for k in range(8):
        a = math.radians(k * 45 + 10)
        x, y = 128 + 72 * math.cos(a), 128 + 72 * math.sin(a)
        d.add(circle(x, y + 4, 36 - (k % 2) * 8, fill='#c8c0d8'), circle(x - 3, y, 33 - (k % 2) * 8, fill='#ffffff'))
    d.add(circle(128, 132, 56, fill='#d8d0e8'), circle(124, 126, 52, fill='#ffffff'))
    for k in range(8):
        a = math.radians(k * 45 + 10)
        x, y = 128 + 72 * math.cos(a), 128 + 72 * math.sin(a)
        d.add(circle(x, y + 2, 36 - (k % 2) * 8, **stroke('#8a80a8', 4, opacity=0.5)))
    for (x, y, s, c) in ((128, 120, 18, '#ffd23f'), (84, 90, 11, '#ffd23f'), (176, 100, 13, '#ffd23f'), (150, 160, 9, '#ff9ac0')):
        d.add(path(star_d(x, y, s, s * 0.45, rad=s * 0.15), **filled(c, w=3.5)))
    d.save('dieEffect')
    # clear: confetti burst
    d = Doc(256, 256)
    R = rng(9)
    cols = ['#ff5a6a', '#ffd23f', '#3fa6ef', '#6ad04a', '#b46ae8', '#ff9ac0']
    for k in range(24):
        a = k * 15 + R.uniform(-5, 5); r = R.uniform(50, 116)
        x, y = 128 + r * math.cos(math.radians(a)), 128 + r * math.sin(math.radians(a))
        c = cols[k % len(cols)]
        if k % 3 == 0:
            d.add(path(star_d(x, y, 10, 4.5, rad=1.5), **filled(c, w=2.5)))
        elif k % 3 == 1:
            d.add(rect(x - 8, y - 4, 16, 8, rx=2, fill=c, stroke=OUT, stroke_width=2.5, transform='rotate(%d %s %s)' % (R.randint(0, 180), f(x), f(y))))
        else:
            d.add(path(pd('M', x - 10, y, 'q', 5, -8, 10, 0, 't', 10, 0), **stroke(c, 5), transform='rotate(%d %s %s)' % (R.randint(0, 180), f(x), f(y))))
    d.add(sparkle(128, 128, 34, '#fff6c0'), sparkle(128, 128, 18, '#ffffff'))
    d.save('clearEffect')
    # union: sparkle ring
    d = Doc(256, 256)
    d.add(glow(d, 128, 128, 124, '#fff08a', 0.55))
    d.add(circle(128, 128, 88, **stroke('#ffd23f', 14)), circle(128, 128, 88, **stroke('#fff8c8', 5)))
    for k in range(8):
        a = math.radians(k * 45)
        s = 18 if k % 2 == 0 else 11
        d.add(sparkle(128 + 88 * math.cos(a), 128 + 88 * math.sin(a), s, '#ffffff', outline=False))
    d.add(sparkle(128, 128, 30, '#fff6c0'))
    d.save('unionEffect')

def status():
    d = Doc(128, 128)
    # a cat face with its mouth zipped shut
    head = 'M14 72C14 52 18 42 24 36L26 8Q27 4 31 6L54 24C60 23 68 23 74 24L97 6Q101 4 102 8L104 36C110 42 114 52 114 72C114 102 92 118 64 118C36 118 14 102 14 72Z'
    d.add(path(head, fill='#2a1410', opacity=0.2, transform='translate(0 4)'))
    d.add(two_tone(head, '#ffffff', '#dcdcec', 64, 72, 0.93, -0.02, -0.03, 60))
    d.add(path('M34 60L46 66L34 72M94 60L82 66L94 72', **stroke(w=5)))
    d.add(path('M30 92H98', **stroke(w=13)), path('M30 92H98', **stroke('#b8b8c8', 7)))
    zz = ''.join(pd('M', x, 85, 'V', 99) for x in range(36, 94, 7))
    d.add(path(zz, **stroke(OUT, 2.5)))
    d.add(rect(92, 86, 14, 22, rx=4, **filled('#ffd23f', w=3.5)), circle(99, 102, 2.5, fill=OUT))
    d.add(ellipse(28, 80, 8, 5, fill='#ff6f92', opacity=0.45), ellipse(100, 76, 8, 5, fill='#ff6f92', opacity=0.45))
    d.save('silence')
    d = Doc(128, 64)
    d.add(ellipse(64, 36, 52, 16, **stroke('#ffe14a', 4, opacity=0.6)))
    for (x, y, s) in ((24, 34, 13), (64, 50, 15), (104, 30, 13), (64, 18, 10)):
        d.add(path(star_d(x, y, s, s * 0.45, rad=s * 0.15), **filled('#ffe14a', w=3.5)), circle(x - s * 0.25, y - s * 0.2, s * 0.12, fill='#ffffff'))
    d.save('stun')
    d = Doc(64, 64)
    d.add(circle(32, 34, 28, fill='#2a1410', opacity=0.2), circle(32, 32, 28, **filled('#5ab4f0', w=4)), circle(32, 32, 22, fill='#7fcbff'))
    d.add(snowflake(32, 32, 17, '#ffffff', 2.5, 4))
    d.save('slow')
    d = Doc(64, 64)
    d.add(circle(32, 34, 28, fill='#2a1410', opacity=0.2), circle(32, 32, 28, **filled('#7ad04a', w=4)), circle(32, 32, 22, fill='#96e06a'))
    d.add(path('M32 12C40 24 46 32 46 40C46 48 40 54 32 54C24 54 18 48 18 40C18 32 24 24 32 12Z', **filled('#a45ad8', w=3.5)),
          circle(27, 40, 4, fill='#ffffff', opacity=0.85), circle(38, 46, 3, fill='#ffffff', opacity=0.6))
    d.save('poison_mark')

if __name__ == '__main__':
    bullets(); effects(); status()
