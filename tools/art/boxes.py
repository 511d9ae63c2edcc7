from lib import *
from hud import chest
from ui import paw
from catlib import crown, gem, GOLD, GOLD_D, bolt, snowflake

def rays_glow(n, mid, mid_op, ray_op):
    """A 512 glow: a warm disc fading out, and n rays from its middle."""
    d = Doc(512, 512)
    d.add(circle(256, 256, 254, fill=d.rad([(0, '#fff8c0', 0.95), (mid, '#ffe27a', mid_op), (1, '#ffc83a', 0)])))
    rays = ''
    for k in range(n):
        a0, a1 = math.radians(k * 360 / n - 5), math.radians(k * 360 / n + 5)
        rays += pd('M', 256, 256, 'L', 256 + 256 * math.cos(a0), 256 + 256 * math.sin(a0), 'L', 256 + 256 * math.cos(a1), 256 + 256 * math.sin(a1), 'Z')
    d.add(path(rays, fill=d.rad([(0, '#ffffff', 0.9), (0.7, '#fff6c0', ray_op), (1, '#fff6c0', 0)], cx=50, cy=50, r=50)))
    return d

def boxes():
    specs = [
        # body, band, lid, lock, extra
        ('#c98a4e', '#8a8aa0', None, '#c8ccd8', None),
        ('#ffc83a', '#e8862a', '#ffd86a', '#ff5a6a', 'gold'),
        ('#6ccff6', '#e8f4ff', '#9ae4ff', '#ffffff', 'diamond'),
        ('#9a5ce8', '#ffd23f', '#b07af0', '#ffd23f', 'legend'),
        ('#d8384a', '#3a2a3a', '#e8505e', '#ffd23f', 'boss'),
        ('#3a2a5a', '#ffd23f', '#4a3870', '#ffd23f', 'last'),
    ]
    for i, (body, band, lid, lock, extra) in enumerate(specs):
        d = Doc(256, 256)
        glowc = {None: None, 'gold': '#ffe27a', 'diamond': '#9ae8ff', 'legend': '#e0a8ff', 'boss': '#ff7a7a', 'last': '#b07aff'}[extra]
        if glowc:
            d.add(circle(128, 130, 126, fill=d.rad([(0, glowc, 0.7), (0.6, glowc, 0.3), (1, glowc, 0)])))
        if extra == 'boss' or extra == 'last':
            for tr in (None, 'translate(256 0) scale(-1 1)'):
                d.add(path('M58 92C40 78 34 56 42 34C52 52 66 64 80 74Z', **filled('#fff0d6' if extra == 'boss' else '#d8c8ff', w=6), transform=tr))
        d.add(chest(d, 128, 226, 196, 172, body, band, lid=lid, lock=lock))
        if extra == 'diamond':
            d.add(gem(128, 82, 18, '#ffffff', 4), sparkle(204, 64, 14, '#ffffff'), sparkle(52, 150, 10, '#ffffff'))
        if extra == 'gold':
            d.add(sparkle(210, 70, 14, '#ffffff'), sparkle(44, 110, 10, '#fff6c0'))
        if extra == 'legend':
            d.add(path(star_d(128, 82, 20, 9, rad=3), **filled('#ffd23f', w=4.5)), sparkle(212, 60, 14, '#ffffff'), sparkle(40, 90, 11, '#fff6c0'))
        if extra == 'boss':
            # mouse emblem on the lid
            d.add(circle(113, 74, 8, **filled('#ffe6c0', w=4)), circle(143, 74, 8, **filled('#ffe6c0', w=4)), circle(128, 86, 14, **filled('#ffe6c0', w=4)),
                  circle(122, 86, 2.5, fill=OUT), circle(134, 86, 2.5, fill=OUT), circle(128, 92, 3, fill='#ff8a9c'))
        if extra == 'last':
            d.add(crown(128, 56, 70, 38, gems=('#ff3a5a', '#b07aff', '#4ab0ff')))
            d.add(circle(128, 86, 12, **filled('#b07aff', w=4)), sparkle(214, 110, 12, '#fff3a0'), sparkle(40, 130, 10, '#fff3a0'))
        d.save('box_%d' % i)
    d = rays_glow(16, 0.35, 0.6, 0.35)
    for (x, y, r) in ((120, 110, 18), (400, 140, 14), (420, 380, 20), (100, 400, 14), (256, 60, 12)):
        d.add(sparkle(x, y, r, '#ffffff'))
    d.save('box_open_glow')
    card_glow()

def card_glow():
    """The glow behind a prize card: rays, and sparkles that stand wholly beside the card
    (whose half width is under 165 of these 512 units), so none is half hidden behind it
    and left looking like a stray arrow."""
    d = rays_glow(12, 0.4, 0.55, 0.3)
    for (x, y, r) in ((52, 120, 34), (462, 190, 28), (470, 372, 36), (44, 330, 24), (84, 446, 16), (430, 60, 18)):
        d.add(twinkle(d, x, y, r))
    d.save('card_glow')

RAR = [('#b8c2d4', '#8a96ac', '#e8eef6'), ('#5ab8f6', '#2a7cc8', '#c8ecff'), ('#b478f0', '#7a44c8', '#ecdcff'), ('#ffd23f', '#e8921c', '#fff4b8')]

def cards():
    d = Doc(240, 320)
    d.add(path(rrect_d(8, 12, 224, 304, 26), fill='#2a1410', opacity=0.2))
    d.add(path(rrect_d(6, 6, 228, 304, 26), fill=OUT))
    d.add(path(rrect_d(12, 12, 216, 292, 21), fill=d.lin([(0, '#7a6af0'), (1, '#4a3aa8')])))
    d.add(path(rrect_d(26, 26, 188, 264, 14), **stroke('#ffd23f', 5)))
    R = rng(2)
    for k in range(12):
        x, y = 50 + (k % 3) * 70, 60 + (k // 3) * 66
        d.add(paw(x, y, 26, '#ffffff', outline=False, op=0.12, rot=R.uniform(-20, 20)))
    d.add(circle(120, 158, 56, **filled('#ffd23f', w=6)), circle(120, 158, 44, fill='#ffe98a'), paw(120, 158, 62, '#ffffff', w=5))
    d.add(path(rrect_d(24, 18, 192, 30, 15), fill='#ffffff', opacity=0.18))
    d.save('card_back')
    for r, (c, cd, cl) in enumerate(RAR):
        d = Doc(240, 320)
        outer = rrect_d(6, 6, 228, 308, 26)
        inner = rrect_d(24, 24, 192, 272, 12)
        d.add(path(rrect_d(8, 12, 226, 306, 26), fill='#2a1410', opacity=0.2))
        d.add(path(outer + inner, fill=OUT, fill_rule='evenodd'))
        d.add(path(rrect_d(11, 11, 218, 298, 22) + rrect_d(20, 20, 200, 280, 14), fill=d.lin([(0, cl), (0.4, c), (1, cd)]), fill_rule='evenodd'))
        d.add(path(rrect_d(15, 14, 210, 6, 3), fill='#ffffff', opacity=0.5))
        d.add(path(inner, **stroke(w=4)))
        if r >= 1:
            d.add(gem(120, 22, 13, {1: '#4ab0ff', 2: '#ff4a8a', 3: '#ff3a5a'}[r], 3.5))
        if r >= 2:
            for (x, y) in ((22, 22), (218, 22), (22, 298), (218, 298)):
                d.add(gem(x, y, 9, '#4ade7a' if r == 2 else '#4ab0ff', 3))
        if r == 3:
            d.add(crown(120, 36, 70, 25))
            for (x, y) in ((16, 150), (224, 150)):
                d.add(twinkle(d, x, y, 14, outline=True))
        d.save('card_frame_%d' % r)

if __name__ == '__main__':
    boxes(); cards()
