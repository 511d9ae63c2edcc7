from lib import *
from ui import paw, button_round, button_rect, GREEN, RED, YELLOW, BLUE
from catlib import crown, gem, GOLD, GOLD_D, flame
from deco import tuft

def padlock(cx, cy, s, body='#ffc83a', ow=5):
    sh = pd('M', cx - s * 0.32, cy - s * 0.05, 'V', cy - s * 0.32, 'A', s * 0.32, s * 0.32, 0, 0, 1, cx + s * 0.32, cy - s * 0.32, 'V', cy - s * 0.05)
    parts = [tube(sh, '#c8ccd8', s * 0.12, ow),
             path(rrect_d(cx - s * 0.5, cy - s * 0.12, s, s * 0.72, s * 0.16), fill=dark(body, 0.2)),
             path(rrect_d(cx - s * 0.5, cy - s * 0.12, s, s * 0.62, s * 0.16), fill=body),
             path(rrect_d(cx - s * 0.5, cy - s * 0.12, s, s * 0.72, s * 0.16), **stroke(w=ow)),
             circle(cx, cy + s * 0.18, s * 0.1, fill=OUT), path(pd('M', cx, cy + s * 0.2, 'V', cy + s * 0.38), **stroke(w=s * 0.09)),
             path(rrect_d(cx - s * 0.38, cy - s * 0.05, s * 0.3, s * 0.08, s * 0.04), fill='#ffffff', opacity=0.6)]
    return g(*parts)

def tile(d, grey=False):
    base = '#fff6e2' if not grey else '#d8d4dc'
    d.add(path(rrect_d(8, 12, 184, 184, 34), fill='#2a1410', opacity=0.18))
    d.add(path(rrect_d(8, 8, 184, 184, 34), fill='#6a4432', opacity=0.35))
    d.add(path(rrect_d(16, 16, 168, 168, 28), fill=base, opacity=0.8))
    d.add(path(rrect_d(16, 16, 168, 24, 12), fill='#c8a888' if not grey else '#a8a4ae', opacity=0.35))
    d.add(path(rrect_d(8, 8, 184, 184, 34), **stroke('#ffffff', 4, opacity=0.7)))

def slots():
    d = Doc(200, 200); tile(d)
    d.add(paw(100, 106, 70, '#e8c89a', outline=False, op=0.5))
    d.save('slot_make')
    d = Doc(200, 200); tile(d, grey=True)
    d.add(padlock(100, 104, 80))
    d.save('slot_locked')
    d = Doc(220, 220)
    d.add(shadow(110, 182, 100, 26, 0.22))
    side = 'M16 112V138C16 170 58 190 110 190C162 190 204 170 204 138V112Z'
    d.add(path(side, fill='#9a8a86'), path('M16 138C16 170 58 190 110 190C162 190 204 170 204 138V150C204 180 162 196 110 196C58 196 16 180 16 150Z', fill='#7a6a68'))
    d.add(path(side, **stroke(w=6)))
    d.add(ellipse(110, 112, 94, 56, **filled('#d8ccc4', w=6)))
    d.add(ellipse(110, 116, 78, 44, fill='#c4b6ae'), ellipse(110, 112, 76, 42, fill='#e8dfd8'))
    d.add(g(paw(110, 112, 56, '#cbbdb4', outline=False), transform='translate(0 0)'))
    for (x, y) in ((42, 156), (176, 160), (110, 176)):
        d.add(path(pd('M', x - 8, y, 'L', x + 8, y - 6), **stroke('#6a5a58', 3, opacity=0.5)))
    d.add(path('M40 96Q70 66 120 62', **stroke('#ffffff', 5, opacity=0.6)))
    d.save('slot_field')
    d = Doc(256, 96)
    d.add(ellipse(128, 52, 116, 38, fill='#2a1410', opacity=0.2), ellipse(128, 50, 104, 32, **stroke('#ffffff', 6, opacity=0.55)),
          ellipse(128, 50, 90, 26, fill='#2a1410', opacity=0.12))
    d.save('cat_field_ring')

def paths():
    d = Doc(160, 160)
    d.add(rect(0, 0, 160, 160, fill='#bf8a58'))
    R = rng(4)
    for k in range(7):
        x, y = R.uniform(20, 140), R.uniform(20, 140)
        d.add(ellipse(x, y, R.uniform(14, 24), R.uniform(6, 10), fill='#a8744a', opacity=0.6))
    for (x, y, r) in ((34, 40, 7), (118, 30, 5), (96, 100, 8), (40, 122, 5), (132, 132, 6), (70, 70, 4)):
        d.add(ellipse(x, y + 2, r + 1, r * 0.8, fill='#8a5a36'), ellipse(x, y, r, r * 0.75, fill='#e8c898'))
    d.save('path_tile')
    # the burrow the mice pour out of
    d = Doc(200, 200)
    d.add(shadow(100, 170, 94, 20, 0.2))
    mound = 'M10 166C14 110 52 64 100 64C148 64 186 110 190 166C150 182 50 182 10 166Z'
    d.add(two_tone(mound, '#c8905a', '#a8703e', 100, 120, 0.92, -0.03, -0.04, 90))
    d.add(path('M56 166C56 126 76 104 100 104C124 104 144 126 144 166Z', **filled('#3a2018', w=6)))
    d.add(ellipse(84, 140, 7, 9, fill='#ffe14a'), ellipse(116, 140, 7, 9, fill='#ffe14a'), circle(86, 138, 2.5, fill='#3a2018'), circle(118, 138, 2.5, fill='#3a2018'))
    for (x, y, r) in ((36, 132, 6), (160, 128, 7), (128, 84, 5), (64, 92, 4)):
        d.add(circle(x, y, r, fill='#e4b87c'))
    d.add(tuft(24, 168, 20, '#5cae4a'), tuft(178, 168, 22, '#5cae4a'), tuft(146, 76, 16, '#5cae4a'))
    d.add(path('M36 120Q50 90 80 76', **stroke('#ffffff', 5, opacity=0.35)))
    d.save('path_start')
    # the cats' little castle
    d = Doc(200, 200)
    d.add(shadow(100, 184, 90, 14, 0.22))
    for x in (26, 150):
        d.add(path(rrect_d(x, 76, 24, 108, 4), **filled('#f4e4d0', w=5)))
        d.add(path(round_poly_d([(x - 8, 80), (x + 12, 36), (x + 32, 80)], 4), **filled('#5ab4f0', w=5)))
        d.add(rect(x + 5, 100, 14, 20, rx=7, **filled('#6a4a9a', w=3.5)))
    d.add(path(rrect_d(42, 96, 116, 88, 8), **filled('#fff2e0', w=6)))
    # roof with cat ears
    roof = 'M30 102L56 40L70 58Q100 44 130 58L144 40L170 102Z'
    d.add(two_tone(roof, '#ff7a8a', '#e2566a', 100, 76, 0.9, -0.02, -0.04, 70))
    d.add(path('M58 56L62 74L72 66Z', fill='#ffc8d0'), path('M142 56L138 74L128 66Z', fill='#ffc8d0'))
    d.add(path('M100 50V14', **stroke(w=5)), path('M100 14L128 22L100 32Z', **filled('#ffd23f', w=4)))
    d.add(path('M46 176V150A14 14 0 0 1 46 150', fill='none'))
    d.add(path('M80 184V148A20 20 0 0 1 120 148V184Z', **filled('#b8743e', w=5)), circle(110, 166, 3.5, fill=OUT))
    d.add(circle(100, 118, 14, **filled('#8fd8ff', w=4)), path('M100 104V132M86 118H114', **stroke(w=3)))
    for x in (56, 144):
        d.add(rect(x - 8, 130, 16, 16, rx=3, **filled('#8fd8ff', w=3.5)))
    d.add(path('M36 90L164 90', **stroke('#ffffff', 0, opacity=0)))
    d.add(paw(70, 168, 14, '#ffd0a8', outline=False), paw(132, 168, 14, '#ffd0a8', outline=False))
    d.save('path_end')

if __name__ == '__main__':
    slots(); paths()
