from lib import *
from catlib import flame, bolt, snowflake, swirl_d, crescent_d, bubble, gem, crown, GOLD, GOLD_D

# element number 0..6 (0 is the plain mouse of a stage with no element): (body, belly/snout, accent)
MPAL = {0: ('#b9aaa0', '#f3ebe4', '#8a7a70'), 1: ('#ff7a5c', '#ffd9c8', '#ffcf3a'), 2: ('#8ed653', '#e2ffc4', '#9a4ad0'), 3: ('#bfe4ff', '#f4fbff', '#4a9ef0'),
        4: ('#9fe8c4', '#ecfff6', '#ff8a4a'), 5: ('#a99cf0', '#ece8ff', '#ffd83a'), 6: ('#5c4590', '#a995d8', '#ffe14a')}
PINK = '#ff9cb0'
BODY = 'M40 124C40 74 64 50 96 50C128 50 152 74 152 124C152 160 130 176 96 176C62 176 40 160 40 124Z'
SLIME = ('M40 124C40 74 64 50 96 50C128 50 152 74 152 124C152 146 150 160 156 170C158 178 146 180 140 174'
         'C136 182 124 184 120 176C110 184 82 184 72 176C68 184 54 182 52 174C44 180 34 176 36 168C42 160 40 146 40 124Z')

def mouse(el, boss=False):
    body, belly, acc = MPAL[el]
    shade = dark(body, 0.22 if el != 6 else 0.35)
    parts = L()
    parts.append(shadow(96, 180, 60, 9, 0.22))
    # tail
    if el == 5:
        tp = 'M136 160L160 150L150 134L172 122L162 104'
    else:
        tp = 'M136 160C170 164 182 140 172 118C166 104 150 106 154 118'
    parts.append(tube(tp, PINK if el not in (2, 6) else dark(body, 0.1), 7, 4.5))
    if el == 1:
        parts.append(flame(154, 122, 20, 28))
    # dark bat wings behind
    if el == 6:
        for tr in (None, 'translate(192 0) scale(-1 1)'):
            wing = 'M52 110C30 92 12 96 4 110C14 110 18 118 16 126C24 120 32 124 34 132C40 124 46 124 52 128Z'
            parts.append(path(wing, **filled('#3a2a5c', w=4.5), transform=tr))
    if boss:
        cape = '#c8283e' if el != 6 else '#2a1c44'
        cd = 'M58 80C22 110 14 160 18 184L174 184C178 160 170 110 134 80Z'
        parts.append(two_tone(cd, cape, dark(cape, 0.3), 96, 140, 0.92, -0.03, -0.04, 80, w=5))
        parts.append(path('M20 178Q96 190 172 178', **stroke(GOLD, 6)))
    # ears
    for x in (50, 142):
        parts.append(circle(x, 58, 28, **filled(body, w=5.5)))
        parts.append(circle(x, 60, 17, fill=PINK if el != 6 else '#b07ad8'))
        if el == 3:
            parts.append(path(pd('M', x - 20, 40, 'Q', x, 22, x + 20, 40, 'Q', x, 34, x - 20, 40, 'Z'), fill='#ffffff'))
            parts.append(circle(x, 58, 28, **stroke(w=5.5)))
        if el == 5:
            parts.append(bolt(x, 58, 11, acc, 3))
    # body
    bd = SLIME if el == 2 else BODY
    parts.append(two_tone(bd, body, shade, 96, 112, 0.92, -0.03, -0.04, 60, w=5.5))
    parts.append(ellipse(96, 150, 34, 22, fill=belly))
    # markings
    if el == 2:
        parts.append(g(circle(60, 86, 8, fill=acc), circle(134, 134, 6, fill=acc), circle(126, 74, 4, fill=acc)))
    if el == 4:
        parts.append(path(swirl_d(64, 146, 9, 1.3, 3.5), **stroke(dark(body, 0.35), 3.5)))
    if el == 5:
        parts.append(bolt(96, 152, 13, acc, 3.5))
    if el == 6:
        parts.append(path(crescent_d(96, 68, 9, -30), **filled(acc, w=3)))
    # eyes: half-lidded and up to something
    for (x, s) in ((76, -1), (116, 1)):
        eyec = '#2e1a18' if el != 6 else '#ff4a6a'
        parts.append(ellipse(x, 100, 10.5, 13, fill=eyec))
        parts.append(circle(x - 3, 97, 4, fill='#ffffff'))
        lid = pd('M', x - 13, 96, 'Q', x, 80, x + 13, 96, 'L', x + 13, 84, 'L', x - 13, 84, 'Z')
        parts.append(path(lid, fill=body))
        parts.append(path(pd('M', x - 12, 94 + s * 2.5, 'L', x + 12, 94 - s * 2.5), **stroke(w=4.5)))
        if boss:
            parts.append(path(pd('M', x - 14 * s, 88, 'L', x + 12 * s, 78), **stroke(w=6)))
    # snout, nose, grin and a buck tooth
    parts.append(ellipse(96, 124, 21, 14, fill=belly))
    parts.append(rect(91, 131, 10, 9, rx=2, fill='#ffffff', stroke=OUT, stroke_width=3))
    parts.append(path('M80 128Q96 138 114 126', **stroke(w=4)))
    parts.append(ellipse(96, 117, 7.5, 6, **filled(PINK if el != 1 else '#ff5a6a', w=3.5)))
    parts.append(path('M74 120L48 114M74 128L50 132M118 120L144 114M118 128L142 132', **stroke(w=3)))
    parts.append(ellipse(64, 122, 7, 4.5, fill='#ff5a7a', opacity=0.5), ellipse(128, 122, 7, 4.5, fill='#ff5a7a', opacity=0.5))
    # scheming little hands and feet
    for x in (62, 130):
        parts.append(ellipse(x, 150, 11, 9, **filled(body, w=4.5)))
    for x in (74, 118):
        parts.append(ellipse(x, 176, 15, 8, **filled(PINK if el not in (2, 6) else shade, w=4.5)))
    # head-top props
    if el == 1 and not boss:
        parts.append(flame(96, 56, 24, 32))
    if el == 2:
        parts.append(bubble(150, 38, 9, acc), bubble(36, 30, 6, '#c8ff9a'))
    if el == 3 and not boss:
        parts.append(snowflake(96, 62, 10, '#ffffff', 2.5, 3))
    if el == 4 and not boss:
        # propeller cap
        parts.append(path('M74 58Q96 36 118 58Z', **filled('#ff8a4a', w=4)))
        parts.append(path('M74 58Q96 36 118 58', fill='none'))
        parts.append(path('M96 44V32', **stroke(w=4)))
        parts.append(ellipse(82, 30, 14, 5, **filled('#3fb4ff', w=3.5)), ellipse(110, 30, 14, 5, **filled('#ffd23f', w=3.5)))
        parts.append(circle(96, 31, 4, **filled('#ffffff', w=3)))
    if el == 5 and not boss:
        parts.append(bolt(96, 50, 12, acc, 3.5))
    return parts

def boss_props(el):
    body, belly, acc = MPAL[el]
    parts = L()
    horns = el in (1, 5, 6)
    if horns:
        hc = '#fff0d6' if el != 6 else '#d8c8ff'
        for tr in (None, 'translate(192 0) scale(-1 1)'):
            parts.append(path('M70 62C60 50 56 34 62 18C70 30 80 40 88 52Z', **filled(hc, w=5), transform=tr))
            parts.append(path('M66 34Q74 40 80 44', **stroke(dark(hc, 0.25), 3.5), transform=tr))
    if el == 1:
        parts.append(flame(96, 54, 30, 40))
        parts.append(flame(30, 150, 20, 28), flame(162, 150, 20, 28))
    if el in (0, 2, 4, 6):
        parts.append(crown(96, 58, 54, 30, gems=('#ff4a6a', acc, '#4ade7a')))
    if el == 3:
        # crown of ice crystals
        for k, (x, h) in enumerate(((70, 26), (83, 36), (96, 46), (109, 36), (122, 26))):
            parts.append(path(round_poly_d([(x - 8, 58), (x, 58 - h), (x + 8, 58)], 2), **filled('#dff4ff' if k % 2 else '#8fd0ff', w=4)))
        parts.append(path(rrect_d(64, 52, 64, 12, 5), **filled('#8fd0ff', w=4)), gem(96, 58, 6, '#4a7af0', 2.5))
    if el == 5:
        parts.append(bolt(96, 46, 14, acc, 4), bolt(26, 92, 10, acc, 3), bolt(166, 96, 10, acc, 3))
    if el == 4:
        parts.append(path('M14 80Q30 70 46 80M146 86Q162 76 180 86M20 170Q40 162 56 170', **stroke('#ffffff', 6)),
                     path('M14 80Q30 70 46 80M146 86Q162 76 180 86M20 170Q40 162 56 170', **stroke('#3fb890', 3)))
    if el == 2:
        parts.append(path('M58 168Q60 184 52 188M140 170Q142 186 150 190', **stroke('#8ed653', 7)))
    # a medal on the belly
    parts.append(circle(96, 160, 10, **filled(GOLD, w=4)), path(star_d(96, 160, 6, 2.6, rad=0.8), fill='#fff6c0'))
    return parts

def make():
    for el in range(0, 7):
        d = Doc(192, 192)
        d.add(*mouse(el))
        d.save('enemy_%d' % el)
        d = Doc(320, 320, (-10, -18, 212, 212))
        d.add(circle(96, 110, 108, fill=d.rad([(0, '#ff4a4a', 0.35), (0.7, '#ff4a4a', 0.12), (1, '#ff4a4a', 0)])))
        body = mouse(el, boss=True)
        d.add(*body)
        d.add(*boss_props(el))
        d.save('boss_%d' % el)

if __name__ == '__main__':
    make()
