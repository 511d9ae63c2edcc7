from lib import *
from ui import paw, button_round
from catlib import crown, gem, GOLD, GOLD_D, cat, EAR_IN
from board import padlock

def badge(d, col):
    d.add(circle(80, 84, 72, fill='#2a1410', opacity=0.18), circle(80, 80, 72, **filled(col, w=6)),
          circle(80, 80, 60, fill=light(col, 0.35)), path('M36 56Q52 26 90 22', **stroke('#ffffff', 7, opacity=0.6)))

def arrow_up(cx, cy, s, col='#5ad04a'):
    pts = [(cx, cy - s), (cx + s * 0.8, cy - s * 0.1), (cx + s * 0.32, cy - s * 0.1), (cx + s * 0.32, cy + s * 0.8),
           (cx - s * 0.32, cy + s * 0.8), (cx - s * 0.32, cy - s * 0.1), (cx - s * 0.8, cy - s * 0.1)]
    return path(round_poly_d(pts, s * 0.1), **filled(col, w=5))

def items():
    # 24 make grade +1: a paw with a green up arrow
    d = Doc(160, 160); badge(d, '#ffb03a')
    d.add(paw(70, 88, 80, '#ffffff', w=5), arrow_up(118, 56, 28))
    d.save('item_24')
    # 25 make time: a cat-eared alarm clock
    d = Doc(160, 160); badge(d, '#5ab8f6')
    for x in (50, 110):
        d.add(path(pd('M', x - 18, 52, 'L', x + (-6 if x < 80 else 6), 20, 'L', x + 18, 44, 'Z'), **filled('#ff8a5a', w=5)))
    d.add(circle(80, 86, 44, **filled('#ffffff', w=6)), circle(80, 86, 34, **stroke('#ffd0a8', 4)))
    d.add(path('M80 86V62M80 86L98 96', **stroke(w=6)), circle(80, 86, 5, fill=OUT))
    for k in range(12):
        a = math.radians(k * 30)
        d.add(circle(80 + 38 * math.cos(a), 86 + 38 * math.sin(a), 2.5 if k % 3 else 4, fill=OUT))
    d.add(path('M54 130L46 140M106 130L114 140', **stroke(w=7)))
    d.save('item_25')
    # 26 max charges: a battery full of paw power
    d = Doc(160, 160); badge(d, '#5ad04a')
    d.add(path(rrect_d(66, 26, 28, 14, 4), **filled('#c8ccd8', w=5)))
    d.add(path(rrect_d(46, 36, 68, 104, 14), **filled('#ffffff', w=6)))
    for k, c in enumerate(('#6ad04a', '#9ae86a', '#c8f6a0')):
        d.add(path(rrect_d(56, 110 - k * 30, 48, 22, 6), fill=c, stroke=OUT, stroke_width=3))
    d.add(paw(80, 118, 20, '#ffffff', outline=False))
    d.save('item_26')
    # 27 make slots: a grid of tiles with a plus
    d = Doc(160, 160); badge(d, '#b478f0')
    for (x, y) in ((40, 40), (84, 40), (40, 84)):
        d.add(path(rrect_d(x, y, 38, 38, 9), **filled('#fff6e2', w=5)))
    d.add(path(rrect_d(84, 84, 38, 38, 9), **filled('#7ad04a', w=5)), path('M103 92V114M92 103H114', **stroke('#ffffff', 7)))
    d.save('item_27')
    # 28 make chance: a four-leaf clover
    d = Doc(160, 160); badge(d, '#ffd23f')
    d.add(path('M80 90Q92 120 104 136', **stroke(w=12)), path('M80 90Q92 120 104 136', **stroke('#3f9a3a', 5)))
    for k in range(4):
        a = k * 90 + 45
        d.add(g(path('M0 0C-24 -10 -30 -34 -16 -42C-8 -46 0 -40 0 -34C0 -40 8 -46 16 -42C30 -34 24 -10 0 0Z', **filled('#5ad04a', w=5)),
                path('M0 -6L0 -30', **stroke('#3f9a3a', 3)), transform='translate(80 80) rotate(%d)' % a))
    d.add(circle(80, 80, 7, **filled('#3f9a3a', w=3)), sparkle(122, 36, 12, '#ffffff'))
    d.save('item_28')
    # 29 merge chance: two paws bumping with a heart-spark
    d = Doc(160, 160); badge(d, '#ff6f92')
    d.add(paw(54, 96, 50, '#ffffff', w=4.5, rot=30), paw(106, 96, 50, '#ffffff', w=4.5, rot=-30))
    hd = 'M80 68C72 56 56 58 56 70C56 82 72 90 80 98C88 90 104 82 104 70C104 58 88 56 80 68Z'
    d.add(path(hd, **filled('#ff4a6a', w=5), transform=about(80, 76, 0.75, 0, -22)))
    d.add(sparkle(40, 44, 9, '#ffffff'), sparkle(122, 40, 11, '#ffffff'))
    d.save('item_29')

def ufo():
    d = Doc(256, 160)
    d.add(path('M92 118L70 158H186L164 118Z', fill='#fff6a0', opacity=0.25))
    # glass dome with a cat pilot
    dome = 'M58 90C58 34 90 6 128 6C166 6 198 34 198 90Z'
    d.add(path(dome, fill='#bfeaff', opacity=0.9))
    c = cat(3, 0)
    d.add(embed(d, c, 'translate(70 8) scale(0.455)'))
    d.add(path(dome, fill='#e8f8ff', opacity=0.25), path(dome, **stroke(w=6)), path('M76 46Q88 22 112 16', **stroke('#ffffff', 7, opacity=0.8)))
    # saucer
    sau = 'M12 100C12 82 66 74 128 74C190 74 244 82 244 100C244 118 190 128 128 128C66 128 12 118 12 100Z'
    d.add(two_tone(sau, '#c8cce0', '#9a9ec0', 128, 100, 0.94, -0.01, -0.05, 120))
    d.add(path('M22 96Q128 80 234 96', **stroke('#ffffff', 5, opacity=0.6)))
    for k, (x, col) in enumerate(((44, '#ff5a6a'), (86, '#ffd23f'), (128, '#5ad04a'), (170, '#4ab4ff'), (212, '#ff9ac0'))):
        y = 106 + (4 if k in (1, 2, 3) else 0)
        d.add(circle(x, y, 8, **filled(col, w=4)), circle(x - 2, y - 2, 2.5, fill='#ffffff'))
    d.add(ellipse(128, 130, 40, 9, **filled('#8a8eb0', w=5)))
    d.save('ufo')

def gift():
    d = Doc(160, 160)
    d.add(shadow(80, 146, 60, 10))
    d.add(path(rrect_d(26, 70, 108, 76, 10), fill='#d83a4e'), path(rrect_d(26, 70, 108, 66, 10), fill='#ff5a6a'), path(rrect_d(26, 70, 108, 76, 10), **stroke(w=6)))
    d.add(path(rrect_d(18, 52, 124, 28, 9), **filled('#ff7080', w=6)))
    d.add(path(rrect_d(70, 52, 20, 94, 3), **filled('#ffd23f', w=5)))
    d.add(path('M80 52C62 24 36 28 42 44C46 54 66 54 80 52Z', **filled('#ffd23f', w=5)), path('M80 52C98 24 124 28 118 44C114 54 94 54 80 52Z', **filled('#ffd23f', w=5)))
    d.add(circle(80, 50, 9, **filled('#ffc02a', w=5)), path('M30 60H66', **stroke('#ffffff', 5, opacity=0.5)))
    d.add(paw(50, 112, 22, '#ffffff', outline=False, op=0.5), paw(112, 112, 22, '#ffffff', outline=False, op=0.5))
    d.add(sparkle(136, 26, 11, '#ffffff', outline=True), sparkle(22, 36, 8, '#ffffff', outline=True))
    d.save('gift')

def finger():
    # a white paw-mitten pointing up; the fingertip is at (80, 8)
    d = Doc(160, 200)
    hand = ('M66 22C66 12 72 6 80 6C88 6 94 12 94 22V86C98 80 112 80 116 90C122 86 134 90 134 102'
            'C140 102 146 110 144 122L140 152C136 176 118 190 94 190H82C56 190 36 172 34 146L30 118'
            'C28 104 44 100 52 110L66 124Z')
    d.add(path(hand, fill='#2a1410', opacity=0.2, transform='translate(5 6)'))
    d.add(two_tone(hand, '#ffffff', '#dfe2f0', 88, 120, 0.93, -0.02, -0.03, 100))
    d.add(path('M94 92V118M116 94V120', **stroke(w=4.5)))
    d.add(ellipse(90, 156, 16, 12, fill=EAR_IN), ellipse(80, 30, 7, 9, fill=EAR_IN))
    d.add(path('M72 20Q74 12 80 12', **stroke('#ffffff', 4)))
    d.save('finger')

def small():
    d = Doc(96, 96)
    d.add(padlock(48, 52, 68))
    d.save('lock')
    # a bouncy pointer arrow, pointing down
    d = Doc(128, 128)
    pts = [(64, 120), (118, 62), (86, 62), (86, 10), (42, 10), (42, 62), (10, 62)]
    d.add(path(round_poly_d([(x + 4, y + 5) for x, y in pts], 8), fill='#2a1410', opacity=0.2))
    d.add(path(round_poly_d(pts, 8), fill='#f0901a'))
    d.add(path(round_poly_d([(64, 110), (106, 66), (80, 66), (80, 16), (48, 16), (48, 66), (22, 66)], 6), fill='#ffd23f'))
    d.add(path(round_poly_d(pts, 8), **stroke(w=6)))
    d.add(path('M54 22V54', **stroke('#ffffff', 6, opacity=0.8)))
    d.save('arrow')

def chapter():
    for name, locked in (('chapter_node', False), ('chapter_node_locked', True)):
        d = Doc(200, 200)
        rim, face, pawc = (('#ffd23f', '#ff9a3a', '#ffffff') if not locked else ('#b8b4c0', '#8a8698', '#a8a4b4'))
        d.add(circle(100, 108, 84, fill='#2a1410', opacity=0.2))
        d.add(circle(100, 100, 84, **filled(rim, w=7)))
        for k in range(12):
            a = math.radians(k * 30)
            d.add(circle(100 + 76 * math.cos(a), 100 + 76 * math.sin(a), 4, fill=dark(rim, 0.25)))
        d.add(circle(100, 100, 64, **filled(face, w=6)), path('M54 76Q70 46 106 40', **stroke('#ffffff', 8, opacity=0.45)))
        if locked:
            d.add(padlock(100, 104, 74, body='#d8d4e0'))
        else:
            d.add(paw(100, 104, 80, pawc, w=5))
        d.save(name)
    d = Doc(40, 200)
    for y in (25, 75, 125, 175):
        d.add(circle(20, y + 2, 12, fill='#2a1410', opacity=0.2), circle(20, y, 12, **filled('#fff6e2', w=4)))
    d.save('chapter_path')

if __name__ == '__main__':
    items(); ufo(); gift(); finger(); small(); chapter()
