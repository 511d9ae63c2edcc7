"""The shop's pictures: offer plates, tabs, diamond and star amounts, the event packages,
the sold stamp, the reroll and video icons, and the three boosts' buttons and titles."""
from lib import *
from ui import paw, button_round, GOLD, GOLD_D, GOLD_L, CREAM, CREAM_D, GREEN, BLUE, YELLOW, PURPLE, RED
from hud import chest
from catlib import crown, bolt

SHADOW = '#2a1410'

# --- pieces ----------------------------------------------------------------------------

def diamond(d, cx, cy, s, ow=None):
    """The counter's diamond, `s` its width."""
    k = s / 108.0
    pts = lambda ps: [(cx + (x - 64) * k, cy + (y - 71) * k) for x, y in ps]
    top = pts([(34, 26), (94, 26), (118, 52), (64, 116), (10, 52)])
    ow = ow or max(3, 6 * k)
    return g(path(round_poly_d([(x, y + 5 * k) for x, y in top], 6 * k), fill=SHADOW, opacity=0.2),
             path(round_poly_d(top, 6 * k), fill='#3c9ff0'),
             poly(pts([(34, 26), (94, 26), (118, 52), (10, 52)]), fill='#9ff0ff'),
             poly(pts([(34, 26), (50, 52), (64, 26)]), fill='#d8fbff'),
             poly(pts([(64, 26), (78, 52), (94, 26)]), fill='#6fd8fa'),
             poly(pts([(10, 52), (50, 52), (64, 116)]), fill='#5fc4f7'),
             poly(pts([(50, 52), (78, 52), (64, 116)]), fill='#8fe4ff'),
             poly(pts([(78, 52), (118, 52), (64, 116)]), fill='#2b7fd8'),
             path(round_poly_d(top, 6 * k), **stroke(w=ow)))

def star(d, cx, cy, r, ow=None):
    sd = star_d(cx, cy, r, r * 0.47, rad=r * 0.15)
    ow = ow or max(3, r * 0.1)
    return g(path(sd, fill=SHADOW, opacity=0.2, transform='translate(0 %s)' % f(r * 0.07)),
             path(sd, fill=GOLD_D),
             path(sd, fill=d.lin([(0, GOLD_L), (0.6, GOLD)]), transform=about(cx, cy, 0.82, -r * 0.05, -r * 0.07)),
             path(sd, **stroke(w=ow)),
             path(pd('M', cx - r * 0.24, cy - r * 0.17, 'Q', cx - r * 0.17, cy - r * 0.34, cx - r * 0.07, cy - r * 0.45),
                  **stroke('#ffffff', r * 0.1, opacity=0.85)))

def plate(d, w, h, r, face=(CREAM, CREAM_D), rim=('#ffc766', '#f08c3a'), inset=12):
    """A rounded offer plate: warm rim, cream face, soft paws."""
    parts = [path(rrect_d(6, 14, w - 12, h - 18, r), fill=SHADOW, opacity=0.2),
             path(rrect_d(4, 4, w - 8, h - 14, r), fill=OUT),
             path(rrect_d(10, 10, w - 20, h - 26, r - 6), fill=d.lin([(0, rim[0]), (1, rim[1])])),
             path(rrect_d(10 + inset, 10 + inset, w - 20 - 2 * inset, h - 26 - 2 * inset, r - 6 - inset / 2), fill=OUT, opacity=0.55),
             path(rrect_d(13 + inset, 13 + inset, w - 26 - 2 * inset, h - 32 - 2 * inset, r - 8 - inset / 2),
                  fill=d.lin([(0, face[0]), (1, face[1])])),
             path(rrect_d(24, 14, w - 48, min(26, h * 0.08), 12), fill='#ffffff', opacity=0.3)]
    rr = rng(w * 7 + h)
    for k in range(int(w * h / 60000) + 2):
        parts.append(paw(rr.uniform(50, w - 50), rr.uniform(60, h - 60), min(w, h) * 0.12, '#f0c98a', outline=False, op=0.3,
                         rot=rr.uniform(-30, 30)))
    return g(*parts)

def pile_of(d, item, cx, by, n, size):
    """n diamonds or stars heaped on (cx, by), biggest in front."""
    spots = [(0, 0), (-0.55, -0.15), (0.55, -0.15), (-0.28, -0.55), (0.28, -0.55), (0, -0.95),
             (-0.9, 0.05), (0.9, 0.05), (-0.6, -0.85), (0.6, -0.85)]
    parts = []
    for k in reversed(range(n)):
        dx, dy = spots[k]
        s = size * (1 - 0.06 * k)
        x, y = cx + dx * size, by - size * 0.5 + dy * size
        parts.append(item(d, x, y, s))
    return g(*parts)

def glow(d, cx, cy, r, col, op=0.7):
    return circle(cx, cy, r, fill=d.rad([(0, col, op), (0.6, col, op * 0.4), (1, col, 0)]))

# --- the offers ----------------------------------------------------------------------------

def offers():
    for name, (w, h, r) in (('shop_offer', (470, 580, 54)), ('shop_offer_wide', (980, 340, 56)),
                            ('shop_offer_small', (470, 390, 50))):
        d = Doc(w, h)
        d.add(plate(d, w, h, r))
        d.save(name)

    d = Doc(320, 100)
    d.add(path(rrect_d(4, 10, 312, 84, 42), fill=SHADOW, opacity=0.2))
    d.add(path(rrect_d(4, 4, 312, 84, 42), fill=OUT))
    d.add(path(rrect_d(10, 10, 300, 72, 36), fill=d.lin([(0, '#a8ef70'), (1, '#4fb83a')])))
    d.add(path(rrect_d(30, 14, 260, 22, 11), fill='#ffffff', opacity=0.35))
    d.save('shop_price')

    for name, (top, base) in (('shop_badge', ('#ff8a7a', '#e2443c')), ('shop_badge_best', ('#c89aff', '#7a44d0'))):
        d = Doc(230, 84)
        ribbon = 'M10 8H220L204 42L220 76H10L26 42Z'
        d.add(path(ribbon, fill=SHADOW, opacity=0.2, transform='translate(0 4)'))
        d.add(path(ribbon, fill=d.lin([(0, top), (1, base)])))
        d.add(path('M30 16H200', **stroke('#ffffff', 6, opacity=0.35)))
        d.add(path(ribbon, **stroke(w=5)))
        d.add(sparkle(206, 14, 9, '#fff6c0'))
        d.save(name)

    # Taken for today: a red stamp with a tick, tilted like a hand-pressed one.
    d = Doc(420, 200)
    t = 'rotate(-8 210 100)'
    d.add(path(rrect_d(30, 30, 360, 140, 40), fill='#ffffff', opacity=0.55, transform=t))
    d.add(path(rrect_d(30, 30, 360, 140, 40), **stroke('#e2443c', 14, transform=t)))
    d.add(path(rrect_d(50, 50, 320, 100, 28), **stroke('#e2443c', 5, opacity=0.8, transform=t)))
    tick = 'M150 102L192 138L276 62'
    d.add(path(tick, **stroke(OUT, 30, transform=t)), path(tick, **stroke('#e2443c', 20, transform=t)))
    d.save('shop_sold')

def amounts():
    # Six diamond amounts: a few gems, then a pouch, a bag, a crate, a chest and a vault.
    for i in range(6):
        d = Doc(256, 256)
        d.add(glow(d, 128, 128, 124, '#9ae8ff', 0.35 + 0.08 * i))
        if i == 0:
            d.add(pile_of(d, diamond, 128, 210, 2, 96))
        elif i == 1:
            d.add(pile_of(d, diamond, 128, 214, 4, 78))
        elif i == 2:
            # a drawstring pouch spilling gems
            bag = 'M70 120Q50 214 128 222Q206 214 186 120Q170 98 128 96Q86 98 70 120Z'
            d.add(path(bag, fill='#c07a4a'), path(bag, fill='#de9a62', transform=about(128, 160, 0.88, -6, -8)), path(bag, **stroke(w=6)))
            d.add(path('M92 106Q128 122 164 106', **stroke('#7a4a2a', 8)), path('M96 100Q128 64 160 100', **filled('#6ccff6', w=6)))
            d.add(pile_of(d, diamond, 128, 120, 3, 56), diamond(d, 196, 206, 50))
        elif i == 3:
            d.add(chest(d, 128, 230, 176, 120, '#6ccff6', '#e8f4ff', lid='#9ae4ff', lock='#ffffff'))
            d.add(pile_of(d, diamond, 128, 126, 5, 52))
        else:
            body, band, lid = (('#8a5a3a', GOLD, '#a8704a') if i == 4 else ('#5a5e78', GOLD, '#6e7494'))
            d.add(pile_of(d, diamond, 128, 132, 8 if i == 4 else 10, 50 if i == 4 else 48))
            d.add(chest(d, 128, 236, 196, 120, body, band, lid=lid, lock=GOLD))
            if i == 5:
                d.add(crown(128, 56, 60, 28))
        for (x, y, r) in ((214, 48, 14), (40, 92, 10)):
            d.add(sparkle(x, y, r, '#ffffff'))
        d.save('shop_dia_%d' % i)

    for i, n in enumerate((1, 3, 7)):
        d = Doc(256, 256)
        d.add(glow(d, 128, 128, 124, '#ffe27a', 0.4 + 0.15 * i))
        if n == 1:
            d.add(star(d, 128, 130, 92))
        else:
            d.add(pile_of(d, lambda dd, x, y, s: star(dd, x, y, s * 0.55), 128, 214, n, 104 if n == 3 else 88))
        d.add(sparkle(210, 54, 14, '#ffffff'), sparkle(44, 190, 10, '#fff6c0'))
        d.save('shop_star_%d' % i)

def packages():
    # The four packages, each glowing in its box's colour: its box in front of its diamonds.
    specs = [('#ffe27a', ('#ffc83a', '#e8862a', '#ffd86a', '#ff5a6a'), 1, 3),
             ('#9ae8ff', ('#6ccff6', '#e8f4ff', '#9ae4ff', '#ffffff'), 1, 5),
             ('#e0a8ff', ('#9a5ce8', '#ffd23f', '#b07af0', '#ffd23f'), 1, 7),
             ('#ffb0e8', ('#9a5ce8', '#ffd23f', '#b07af0', '#ffd23f'), 5, 10)]
    for i, (glowc, (body, band, lid, lock), boxes, gems) in enumerate(specs):
        d = Doc(260, 260)
        d.add(glow(d, 130, 130, 128, glowc, 0.8))
        d.add(pile_of(d, diamond, 130, 140, gems, 50))
        if boxes == 1:
            d.add(chest(d, 130, 244, 170, 140, body, band, lid=lid, lock=lock))
        else:
            for k, (x, by, w) in enumerate(((70, 206, 88), (190, 206, 88), (98, 236, 100), (162, 236, 100), (130, 246, 112))):
                d.add(chest(d, x, by, w, w * 0.78, body, band, lid=lid, lock=lock, ow=5))
            d.add(crown(130, 58, 64, 30))
        d.add(sparkle(220, 40, 14, '#ffffff'), sparkle(36, 70, 11, '#ffffff'))
        d.save('shop_pack_%d' % i)

    d = Doc(900, 360)
    d.add(plate(d, 900, 360, 60, face=('#fff2fb', '#f4d8ff'), rim=('#d8a8ff', '#8a4ee0')))
    d.add(path('M40 24H860', **stroke('#ffffff', 6, opacity=0.25)))
    d.save('shop_pack_row')

# --- the shop's frame ------------------------------------------------------------------------

def frame():
    d = Doc(1080, 230)
    band = 'M0 30Q0 0 30 0H1050Q1080 0 1080 30V230H0Z'
    d.add(path(band, fill=SHADOW, opacity=0.25, transform='translate(0 -10)'))
    d.add(path(band, fill=d.lin([(0, '#8a5238'), (1, '#5c3020')])))
    for x in (270, 540, 810):
        d.add(path('M%d 16V224' % x, **stroke('#3e1e14', 4, opacity=0.35)))
    d.add(path('M14 20Q16 10 32 10H1048Q1064 10 1066 20', **stroke(GOLD, 8)))
    d.add(path(band, **stroke(w=6)))
    d.save('shop_tabbar')

    d = Doc(250, 196)
    tab = rrect_d(8, 8, 234, 178, 36)
    d.add(path(rrect_d(8, 16, 234, 178, 36), fill=SHADOW, opacity=0.25))
    d.add(path(tab, fill=OUT))
    d.add(path(rrect_d(14, 14, 222, 166, 30), fill=d.lin([(0, '#fff7e6'), (1, '#f6d7a4')])))
    d.add(path(rrect_d(30, 20, 190, 24, 12), fill='#ffffff', opacity=0.5))
    d.save('shop_tab')

    # Daily shop: a calendar page with a star for today.
    d = Doc(128, 128)
    d.add(path(rrect_d(14, 24, 100, 94, 16), fill=SHADOW, opacity=0.2, transform='translate(0 4)'))
    d.add(path(rrect_d(14, 24, 100, 94, 16), **filled('#ffffff', w=6)))
    d.add(path('M14 40Q14 24 30 24H98Q114 24 114 40V52H14Z', **filled('#f25a4a', w=6)))
    for x in (40, 88):
        d.add(path(rrect_d(x - 6, 12, 12, 26, 6), **filled('#ffd23f', w=4)))
    d.add(path(star_d(64, 86, 24, 11, rad=3), **filled(GOLD, w=4.5)))
    d.save('shop_icon_daily')

    # The event shop's button: a ribboned present bursting with sparkles.
    d = Doc(160, 160)
    d.add(glow(d, 80, 80, 78, '#ffb0e8', 0.8))
    d.add(path(rrect_d(30, 70, 100, 70, 12), **filled('#9a5ce8', w=6)))
    d.add(path(rrect_d(22, 52, 116, 28, 10), **filled('#b07af0', w=6)))
    d.add(path(rrect_d(70, 52, 20, 88, 4), **filled(GOLD, w=5)))
    for tr in (None, 'translate(160 0) scale(-1 1)'):
        d.add(path('M80 52Q50 20 40 34Q32 50 80 52Z', **filled(GOLD, w=5), transform=tr))
    d.add(sparkle(134, 30, 13, '#ffffff'), sparkle(26, 36, 9, '#fff6c0'), sparkle(140, 120, 9, '#ffffff'))
    d.save('shop_event_btn')

def icons():
    # The reroll: two arrows chasing each other round.
    d = Doc(128, 128)
    for rot in (0, 180):
        t = 'rotate(%d 64 64)' % rot
        arc = 'M24 70A40 40 0 0 1 92 34'
        d.add(path(arc, **stroke(OUT, 22, transform=t)), path(arc, **stroke('#ffffff', 12, transform=t)))
        d.add(path(round_poly_d([(80, 16), (112, 36), (80, 54)], 4), **filled('#ffffff', w=5), transform=t))
    d.save('shop_reroll')

    # A video to watch: a little film camera with a play mark.
    d = Doc(128, 128)
    d.add(path(rrect_d(10, 34, 84, 68, 16), fill=SHADOW, opacity=0.2, transform='translate(0 4)'))
    d.add(path(rrect_d(10, 34, 84, 68, 16), **filled('#f25a4a', w=6)))
    d.add(path(round_poly_d([(92, 56), (118, 40), (118, 96), (92, 80)], 6), **filled('#f25a4a', w=6)))
    d.add(path(round_poly_d([(40, 50), (68, 68), (40, 86)], 4), **filled('#ffffff', w=4)))
    d.add(path(rrect_d(20, 40, 50, 10, 5), fill='#ffffff', opacity=0.4))
    d.save('icon_video')

# --- the boosts ------------------------------------------------------------------------------

def boost_mark(d, i, cx, cy, s):
    """What each boost does, drawn in a box of size s: stars twice, quick paws, cats merging."""
    if i == 0:
        return g(star(d, cx - s * 0.12, cy + s * 0.04, s * 0.36), star(d, cx + s * 0.2, cy - s * 0.16, s * 0.24))
    if i == 1:
        parts = [path(pd('M', cx - s * 0.46, cy + s * (k * 0.2 - 0.2), 'H', cx - s * 0.2), **stroke('#ffffff', s * 0.06, opacity=0.9))
                 for k in range(3)]
        parts.append(bolt(cx + s * 0.08, cy, s * 0.4, '#ffe14a', ow=max(4, s * 0.05)))
        return g(*parts)
    parts = []
    for dx, col in ((-0.22, '#ffb870'), (0.22, '#ffb870')):
        x = cx + dx * s
        parts.append(circle(x, cy + s * 0.08, s * 0.2, **filled(col, w=max(4, s * 0.04))))
        for ex in (-0.12, 0.12):
            ear = [(x + ex * s - s * 0.07, cy - s * 0.04), (x + ex * s + (s * 0.02 if ex < 0 else -s * 0.02), cy - s * 0.2),
                   (x + ex * s + s * 0.07, cy - s * 0.04)]
            parts.append(path(round_poly_d(ear, s * 0.02), **filled(col, w=max(3, s * 0.03))))
        parts.append(circle(x - s * 0.06, cy + s * 0.06, s * 0.025, fill=OUT))
        parts.append(circle(x + s * 0.06, cy + s * 0.06, s * 0.025, fill=OUT))
    parts.append(path(star_d(cx, cy - s * 0.34, s * 0.14, s * 0.06, rad=2), **filled('#ffffff', w=max(3, s * 0.03))))
    return g(*parts)

def boosts():
    pals = (YELLOW, BLUE, GREEN)
    for i in range(3):
        d = Doc(160, 160)
        d.add(button_round(d, 80, 76, 70, *pals[i], ow=6, lip=10))
        d.add(boost_mark(d, i, 80, 72, 110))
        d.save('boost_btn_%d' % i)

        d = Doc(280, 280)
        d.add(glow(d, 140, 140, 138, ('#ffe27a', '#9ae8ff', '#b8f090')[i], 0.85))
        d.add(boost_mark(d, i, 140, 140, 230))
        d.add(sparkle(236, 50, 16, '#ffffff'), sparkle(44, 220, 12, '#ffffff'))
        d.save('boost_title_%d' % i)

    d = Doc(300, 60)
    d.add(path(rrect_d(3, 3, 294, 54, 27), fill=OUT))
    d.add(path(rrect_d(9, 9, 282, 42, 21), fill='#3a2018'))
    d.save('boost_bar_back')
    d = Doc(284, 44)
    d.add(path(rrect_d(0, 0, 284, 44, 22), fill=d.lin([(0, '#c8f57a'), (1, '#4fb83a')])))
    d.add(path(rrect_d(12, 5, 260, 12, 6), fill='#ffffff', opacity=0.45))
    d.save('boost_bar_fill')

if __name__ == '__main__':
    offers(); amounts(); packages(); frame(); icons(); boosts()
