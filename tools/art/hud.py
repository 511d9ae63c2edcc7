from lib import *
from ui import paw, button_round, button_rect, GREEN, RED, YELLOW, BLUE, PURPLE
from catlib import crown, gem, GOLD, GOLD_D, flame
from enemies import MPAL

def chest(d, cx, by, w, h, body, band, trim=None, lid=None, ow=6, lock='#ffd23f'):
    """A treasure chest standing on (cx, by): body w x h plus a domed lid."""
    x0 = cx - w / 2
    lid = lid or body
    bh = h * 0.58; lh = h * 0.42
    parts = L([shadow(cx, by, w * 0.56, h * 0.08, 0.22)])
    bd = rrect_d(x0, by - bh, w, bh, w * 0.06)
    parts.append(path(bd, fill=dark(body, 0.22)))
    parts.append(path(rrect_d(x0, by - bh, w, bh * 0.8, w * 0.06), fill=body))
    parts.append(path(bd, **stroke(w=ow)))
    ld = pd('M', x0 - w * 0.03, by - bh + 2, 'V', by - bh - lh * 0.45, 'Q', x0 - w * 0.03, by - bh - lh, cx, by - bh - lh,
            'Q', x0 + w * 1.03, by - bh - lh, x0 + w * 1.03, by - bh - lh * 0.45, 'V', by - bh + 2, 'Z')
    parts.append(path(ld, fill=dark(lid, 0.18)))
    parts.append(path(ld, fill=lid, transform=about(cx, by - bh - lh * 0.5, 0.9, 0, -lh * 0.06)))
    parts.append(path(ld, **stroke(w=ow)))
    for bx in (x0 + w * 0.2, x0 + w * 0.8):
        parts.append(path(rrect_d(bx - w * 0.06, by - bh - lh * 0.97, w * 0.12, bh + lh * 0.97, 3), **filled(band, w=ow * 0.7)))
    parts.append(path(pd('M', x0 - w * 0.03, by - bh + 2, 'H', x0 + w * 1.03), **stroke(w=ow)))
    if trim:
        parts.append(path(pd('M', x0 + 4, by - 8, 'H', x0 + w - 4), **stroke(trim, ow * 0.8)))
    # lock plate
    parts.append(path(rrect_d(cx - w * 0.11, by - bh - w * 0.08, w * 0.22, w * 0.24, w * 0.05), **filled(lock, w=ow * 0.8)))
    parts.append(circle(cx, by - bh + w * 0.02, w * 0.03, fill=OUT), path(pd('M', cx, by - bh + w * 0.03, 'V', by - bh + w * 0.1), **stroke(w=w * 0.03)))
    parts.append(path(pd('M', x0 + w * 0.28, by - bh - lh * 0.7, 'Q', cx - w * 0.1, by - bh - lh * 0.92, cx + w * 0.05, by - bh - lh * 0.92), **stroke('#ffffff', ow * 0.9, opacity=0.45)))
    return g(*parts)

def hud():
    # summon button
    d = Doc(300, 300)
    d.add(button_round(d, 150, 144, 128, '#ffe08a', '#ffab2e', '#d8741a', ow=9, lip=16))
    d.add(paw(150, 134, 120, '#ffffff', w=6))
    d.add(sparkle(222, 70, 14, '#ffffff'))
    d.save('make_btn')
    d = Doc(300, 300)
    ring = pd('M', 150, 6, 'A', 144, 144, 0, 1, 1, 149.9, 6, 'Z', 'M', 150, 28, 'A', 122, 122, 0, 1, 0, 150.1, 28, 'Z')
    d.add(path(ring, fill=d.lin([(0, '#9cf06a'), (1, '#3fbf40')]), fill_rule='evenodd'))
    d.add(path(ring, **stroke(w=4)))
    d.save('make_fill')
    d = Doc(300, 300)
    d.add(circle(150, 144, 120, fill='#1a0e14', opacity=0.55))
    d.save('make_cover')
    # recycle bin
    d = Doc(220, 220)
    d.add(shadow(110, 204, 78, 12, 0.22))
    binb = 'M44 70H176L162 196Q160 204 150 204H70Q60 204 58 196Z'
    d.add(two_tone(binb, '#5cc86a', '#3f9a4e', 110, 130, 0.9, -0.03, -0.03, 80))
    for x in (80, 110, 140):
        d.add(path(pd('M', x, 96, 'L', x + (x - 110) * 0.06, 180), **stroke('#3a8a44', 7, opacity=0.5)))
    # recycle arrows
    cx, cy, r = 110, 138, 28
    arr = ''
    for k in range(3):
        a0 = math.radians(-90 + k * 120 + 16); a1 = math.radians(-90 + k * 120 + 96)
        arr += pd('M', cx + r * math.cos(a0), cy + r * math.sin(a0), 'A', r, r, 0, 0, 1, cx + r * math.cos(a1), cy + r * math.sin(a1))
    d.add(path(arr, **stroke(OUT, 16)), path(arr, **stroke('#ffffff', 8)))
    for k in range(3):
        a1 = math.radians(-90 + k * 120 + 96)
        tx, ty = cx + r * math.cos(a1), cy + r * math.sin(a1)
        ta = a1 + math.pi / 2
        pts = [(tx + 12 * math.cos(ta), ty + 12 * math.sin(ta)), (tx + 11 * math.cos(ta - 2.2), ty + 11 * math.sin(ta - 2.2)), (tx + 11 * math.cos(ta + 2.2), ty + 11 * math.sin(ta + 2.2))]
        d.add(path(round_poly_d(pts, 2), fill='#ffffff', stroke=OUT, stroke_width=4, stroke_linejoin='round'))
    d.add(g(path(rrect_d(30, 44, 160, 28, 12), **filled('#6ad878', w=6)), path(rrect_d(88, 26, 44, 24, 10), **filled('#6ad878', w=6)),
            path(rrect_d(40, 50, 140, 8, 4), fill='#ffffff', opacity=0.4), transform='rotate(-8 40 72)'))
    d.save('recycle_bin')
    # stage strip bubbles: a mouse-head badge with room for the number
    for name, boss in (('stage_entry', False), ('stage_entry_boss', True)):
        d = Doc(150, 150)
        face = '#ffffff' if not boss else '#ffd0c8'
        rim = '#f2e6d8' if not boss else '#ff8a7a'
        for x in (34, 116):
            d.add(circle(x, 40, 22, **filled(face, w=5)), circle(x, 41, 12, fill='#ffb8c4'))
        if boss:
            for tr in (None, 'translate(150 0) scale(-1 1)'):
                d.add(path('M50 44C40 34 36 20 42 6C50 16 58 26 64 38Z', **filled('#fff0d6', w=4.5), transform=tr))
        d.add(circle(75, 84, 56, fill='#2a1410', opacity=0.2, transform='translate(0 4)'))
        d.add(circle(75, 84, 56, **filled(rim, w=6)), circle(75, 82, 47, fill=face))
        d.add(path('M44 64Q56 46 76 42', **stroke('#ffffff', 6, opacity=0.8)))
        if boss:
            d.add(crown(75, 34, 40, 22))
        d.save(name)
    # stage banner ribbon
    d = Doc(900, 200)
    tail = [(6, 60), (170, 60), (170, 176), (6, 176), (44, 118)]
    for tr in ('', 'translate(900 0) scale(-1 1)'):
        d.add(g(path(round_poly_d(tail, 6), **filled(d.lin([(0, '#4aa8f0'), (1, '#2a78c8')]), w=7)),
                poly([(120, 150), (170, 150), (170, 176)], fill='#1a4a8a'), path('M120 150L170 176', **stroke(w=6)),
                **({'transform': tr} if tr else {})))
    d.add(path(rrect_d(110, 28, 680, 126, 24), fill='#2a1410', opacity=0.2, transform='translate(0 8)'))
    d.add(path(rrect_d(110, 24, 680, 126, 24), **filled(d.lin([(0, '#ffe27a'), (1, '#ffb02e')]), w=7)))
    d.add(path(rrect_d(134, 34, 632, 30, 15), fill='#ffffff', opacity=0.4))
    d.add(path('M132 136H768', **stroke('#e88a1a', 4, stroke_dasharray='12 10', opacity=0.7)))
    for x in (150, 750):
        d.add(path(star_d(x, 90, 26, 12, rad=3), **filled('#ffffff', w=5)))
    d.save('banner')
    # fight-the-boss button
    d = Doc(260, 120)
    d.add(button_rect(d, 4, 4, 252, 104, 40, *RED))
    # a crowned mouse face on the left, the label goes on the right
    cx, cy = 60, 56
    for x in (cx - 22, cx + 22):
        d.add(circle(x, cy - 16, 13, **filled('#ffffff', w=4)), circle(x, cy - 15, 7, fill='#ffb8c4'))
    d.add(circle(cx, cy, 26, **filled('#ffffff', w=4)))
    d.add(path(pd('M', cx - 16, cy - 8, 'L', cx - 4, cy - 2), **stroke(w=4.5)), path(pd('M', cx + 16, cy - 8, 'L', cx + 4, cy - 2), **stroke(w=4.5)),
          circle(cx - 8, cy + 4, 4, fill=OUT), circle(cx + 8, cy + 4, 4, fill=OUT), ellipse(cx, cy + 13, 5, 4, fill='#ff8a9c', stroke=OUT, stroke_width=2.5))
    d.add(crown(cx, cy - 22, 30, 16))
    d.save('boss_fight_btn')
    # speech bubble
    d = Doc(300, 140)
    bub = 'M40 10H260Q290 10 290 40V80Q290 110 260 110H92L58 134L66 110H40Q10 110 10 80V40Q10 10 40 10Z'
    d.add(path(bub, fill='#2a1410', opacity=0.18, transform='translate(0 4)'))
    d.add(path(bub, **filled('#ffffff', w=6)))
    d.add(path('M40 22H200', **stroke('#e8eef8', 8)))
    d.save('boss_bubble')
    # gauges
    d = Doc(600, 60)
    d.add(path(rrect_d(3, 5, 594, 52, 26), fill='#2a1410', opacity=0.2))
    d.add(path(rrect_d(3, 3, 594, 52, 26), fill=OUT))
    d.add(path(rrect_d(10, 10, 580, 38, 19), fill='#3a2420'))
    d.add(path(rrect_d(10, 10, 580, 12, 6), fill='#000000', opacity=0.25))
    d.save('gauge_back')
    d = Doc(600, 60)
    d.add(path(rrect_d(10, 10, 580, 38, 19), fill=d.lin([(0, '#b4f27a'), (0.5, '#6ad04a'), (1, '#3f9f36')])))
    d.add(path(rrect_d(24, 14, 552, 10, 5), fill='#ffffff', opacity=0.5))
    d.save('gauge_fill')
    d = Doc(140, 140)
    d.add(chest(d, 70, 124, 104, 96, '#d8843e', '#ffd23f', ow=5))
    d.add(sparkle(118, 26, 11, '#ffffff'))
    d.save('reward_chest')

if __name__ == '__main__':
    hud()
