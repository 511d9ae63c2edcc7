"""The card screens: collection tiles, the detail panel's frames and badges, element tabs,
the settings' slider and switch, the level-up glow and the level-up point."""
from lib import *
from ui import paw, button_rect, button_round, GREEN, BLUE, RED, YELLOW, CREAM, CREAM_D
from catlib import crown, gem, GOLD, GOLD_D
from board import padlock
from boxes import RAR
from misc import arrow_up

# One colour per element, fire first (the board's element colours).
ELEMENTS = ['#ff7a3d', '#7bc74d', '#6cc7f0', '#9be3c4', '#ffd23f', '#8a5cd1']


def plates():
    """The backdrop behind a cat on its tile, one per rarity."""
    for r, (c, cd, cl) in enumerate(RAR):
        d = Doc(240, 320)
        d.add(path(rrect_d(12, 12, 216, 296, 20), fill=d.rad([(0, light(c, 0.75)), (0.55, light(c, 0.3)), (1, c)], 50, 42, 70)))
        R = rng(11 + r)
        for k in range(9):
            x, y = 52 + (k % 3) * 68, 70 + (k // 3) * 90
            d.add(paw(x, y, 30, '#ffffff', outline=False, op=0.16, rot=R.uniform(-25, 25)))
        # A floor for the cat to stand on, and the strip where its level and copies are written.
        d.add(ellipse(120, 226, 80, 18, fill=dark(c, 0.3), opacity=0.28))
        d.add(path(rrect_d(12, 246, 216, 62, 14), fill=dark(cd, 0.35), opacity=0.55))
        d.save('card_plate_%d' % r)


def stat_frame():
    """A stat row's frame; the panel tints it blue, or yellow for the values a level raises."""
    d = Doc(420, 100)
    d.add(path(rrect_d(6, 10, 408, 84, 30), fill='#2a1410', opacity=0.16))
    d.add(path(rrect_d(6, 6, 408, 84, 30), fill='#ffffff'))
    d.add(path(rrect_d(14, 12, 392, 26, 13), fill='#ffffff', opacity=0.6))
    d.add(path(rrect_d(6, 6, 408, 84, 30), **stroke('#8a7468', 4, opacity=0.5)))
    d.save('stat_frame')


def element_symbol(e, cx, cy, s):
    """A flat sign of an element: flame, drop, crystal, swirl, bolt, crescent."""
    col = ELEMENTS[e]
    k = s / 100.0
    if e == 0:
        dd = pd('M', cx, cy - 46 * k, 'C', cx + 30 * k, cy - 14 * k, cx + 40 * k, cy + 6 * k, cx + 34 * k, cy + 24 * k,
                'C', cx + 26 * k, cy + 46 * k, cx - 26 * k, cy + 46 * k, cx - 34 * k, cy + 24 * k,
                'C', cx - 40 * k, cy + 4 * k, cx - 22 * k, cy - 10 * k, cx - 12 * k, cy - 22 * k,
                'C', cx - 8 * k, cy - 8 * k, cx - 2 * k, cy - 6 * k, cx, cy - 46 * k, 'Z')
        inner = pd('M', cx, cy - 6 * k, 'C', cx + 16 * k, cy + 10 * k, cx + 18 * k, cy + 34 * k, cx, cy + 36 * k,
                   'C', cx - 18 * k, cy + 34 * k, cx - 16 * k, cy + 14 * k, cx, cy - 6 * k, 'Z')
        return g(path(dd, **filled(col, w=5 * k)), path(inner, fill='#ffe27a'))
    if e == 1:
        dd = pd('M', cx, cy - 44 * k, 'C', cx + 22 * k, cy - 14 * k, cx + 36 * k, cy + 4 * k, cx + 36 * k, cy + 18 * k,
                'C', cx + 36 * k, cy + 40 * k, cx + 18 * k, cy + 46 * k, cx, cy + 46 * k,
                'C', cx - 18 * k, cy + 46 * k, cx - 36 * k, cy + 40 * k, cx - 36 * k, cy + 18 * k,
                'C', cx - 36 * k, cy + 4 * k, cx - 22 * k, cy - 14 * k, cx, cy - 44 * k, 'Z')
        return g(path(dd, **filled(col, w=5 * k)), circle(cx - 12 * k, cy + 14 * k, 9 * k, fill='#ffffff', opacity=0.7),
                 circle(cx + 30 * k, cy - 30 * k, 8 * k, **filled('#b47ae0', w=3 * k)))
    if e == 2:
        pts = [(cx, cy - 46 * k), (cx + 30 * k, cy), (cx, cy + 46 * k), (cx - 30 * k, cy)]
        return g(path(round_poly_d(pts, 5 * k), **filled(col, w=5 * k)),
                 poly([(cx, cy - 46 * k), (cx + 30 * k, cy), (cx, cy)], fill='#e8f8ff'),
                 path(pd('M', cx - 44 * k, cy, 'H', cx + 44 * k), **stroke(w=5 * k)))
    if e == 3:
        sw = pd('M', cx - 40 * k, cy - 16 * k, 'H', cx + 14 * k, 'C', cx + 34 * k, cy - 16 * k, cx + 34 * k, cy - 44 * k,
                cx + 14 * k, cy - 40 * k)
        sw2 = pd('M', cx - 40 * k, cy + 4 * k, 'H', cx + 26 * k, 'C', cx + 46 * k, cy + 4 * k, cx + 46 * k, cy + 34 * k,
                 cx + 24 * k, cy + 32 * k)
        sw3 = pd('M', cx - 30 * k, cy + 22 * k, 'H', cx + 2 * k)
        return g(tube(sw, col, 11 * k, 5 * k), tube(sw2, col, 11 * k, 5 * k), tube(sw3, col, 11 * k, 5 * k))
    if e == 4:
        pts = [(cx + 8 * k, cy - 48 * k), (cx - 26 * k, cy + 6 * k), (cx - 2 * k, cy + 6 * k), (cx - 10 * k, cy + 48 * k),
               (cx + 28 * k, cy - 10 * k), (cx + 4 * k, cy - 10 * k)]
        return path(round_poly_d(pts, 3 * k), **filled(col, w=5 * k))
    moon = pd('M', cx + 10 * k, cy - 44 * k, 'A', 44 * k, 44 * k, 0, 1, 0, cx + 40 * k, cy + 26 * k,
              'A', 34 * k, 34 * k, 0, 1, 1, cx + 10 * k, cy - 44 * k, 'Z')
    return g(path(moon, **filled(col, w=5 * k)), sparkle(cx + 26 * k, cy - 18 * k, 10 * k, '#ffe27a'))


def tabs():
    """The collection's tab buttons, one per element; an unselected tab is tinted grey."""
    for e, col in enumerate(ELEMENTS):
        d = Doc(160, 150)
        shape = 'M10 146V46Q10 10 46 10H114Q150 10 150 46V146Z'
        d.add(path(shape, fill='#2a1410', opacity=0.2, transform='translate(0 4)'))
        d.add(path(shape, fill=OUT))
        d.add(path('M17 146V48Q17 17 48 17H112Q143 17 143 48V146Z', fill=d.lin([(0, light(col, 0.55)), (1, col)])))
        d.add(path(rrect_d(30, 22, 100, 22, 11), fill='#ffffff', opacity=0.35))
        d.add(circle(80, 86, 44, fill='#ffffff', opacity=0.85))
        d.add(element_symbol(e, 80, 86, 72))
        d.save('tab_%d' % e)


def outlines():
    """The detail panel's frame around the cat's picture, in its element's colour."""
    for e, col in enumerate(ELEMENTS):
        d = Doc(400, 400)
        ring = rrect_d(10, 10, 380, 380, 60) + rrect_d(34, 34, 332, 332, 42)
        d.add(path(rrect_d(14, 18, 380, 380, 60), fill='#2a1410', opacity=0.18))
        d.add(path(rrect_d(34, 34, 332, 332, 42), fill=d.rad([(0, '#ffffff'), (0.7, light(col, 0.72)), (1, light(col, 0.4))])))
        d.add(path(ring, fill=OUT, fill_rule='evenodd'))
        d.add(path(rrect_d(17, 17, 366, 366, 54) + rrect_d(28, 28, 344, 344, 46),
                   fill=d.lin([(0, light(col, 0.5)), (0.5, col), (1, dark(col, 0.25))]), fill_rule='evenodd'))
        d.add(path(rrect_d(60, 20, 280, 8, 4), fill='#ffffff', opacity=0.5))
        # The element's sign in a medallion at the top-left corner.
        d.add(circle(56, 56, 44, **filled('#fff6e2', w=6)), element_symbol(e, 56, 56, 58))
        d.save('card_outline_%d' % e)


def badges():
    # Rarity: a ribbon with a gem, one to four of them by rarity.
    for r, (c, cd, cl) in enumerate(RAR):
        d = Doc(240, 90)
        band = 'M24 14H216L232 45L216 76H24L8 45Z'
        d.add(path(band, fill='#2a1410', opacity=0.2, transform='translate(0 4)'))
        d.add(path(band, **filled(d.lin([(0, cl), (0.5, c), (1, cd)]), w=6)))
        d.add(path('M30 22H210', **stroke('#ffffff', 5, opacity=0.45)))
        n = r + 1
        for k in range(n):
            x = 120 + (k - (n - 1) / 2) * 36
            d.add(gem(x, 45, 15, ['#e8eef6', '#4ab0ff', '#ff4a8a', '#ff3a5a'][r], 3.5))
        d.save('badge_rarity_%d' % r)
    # Maximum level: a golden plaque with a crown, the word is written over it.
    d = Doc(260, 110)
    d.add(path(rrect_d(10, 30, 240, 74, 30), fill='#2a1410', opacity=0.2))
    d.add(path(rrect_d(10, 24, 240, 74, 30), **filled(d.lin([(0, '#fff2a6'), (0.5, GOLD), (1, GOLD_D)]), w=6)))
    d.add(path(rrect_d(26, 30, 208, 16, 8), fill='#ffffff', opacity=0.45))
    d.add(crown(130, 30, 60, 24))
    d.save('badge_max')
    # In the squad: a green seal with a paw and a tick.
    d = Doc(120, 120)
    d.add(circle(60, 64, 52, fill='#2a1410', opacity=0.2))
    d.add(path(star_d(60, 60, 54, 46, n=12, rad=3), **filled('#5cc93c', w=5)))
    d.add(circle(60, 60, 36, fill='#a6ef6e'))
    d.add(paw(60, 62, 44, '#ffffff', outline=False, op=0.5))
    d.add(path('M40 60L54 74L82 44', **stroke(OUT, 16)), path('M40 60L54 74L82 44', **stroke('#ffffff', 8)))
    d.save('badge_squad')
    # New cards: a red rounded tag.
    d = Doc(140, 70)
    d.add(path(rrect_d(6, 12, 128, 52, 26), fill='#2a1410', opacity=0.2))
    d.add(path(rrect_d(6, 8, 128, 52, 26), **filled(d.lin([(0, '#ff7a6a'), (1, '#e23c3c')]), w=5)))
    d.add(path(rrect_d(20, 14, 100, 12, 6), fill='#ffffff', opacity=0.4))
    d.save('badge_new')
    # A shortfall: a small red pill the missing number is written on.
    d = Doc(200, 80)
    d.add(path(rrect_d(6, 12, 188, 62, 31), fill='#2a1410', opacity=0.2))
    d.add(path(rrect_d(6, 8, 188, 62, 31), **filled('#f25a4a', w=5)))
    d.add(path(rrect_d(24, 14, 152, 14, 7), fill='#ffffff', opacity=0.35))
    d.save('badge_short')


def focus():
    """The frame around a squad member's tile."""
    d = Doc(280, 360)
    ring = rrect_d(8, 8, 264, 344, 34) + rrect_d(22, 22, 236, 316, 24)
    d.add(path(ring, fill=OUT, fill_rule='evenodd'))
    d.add(path(rrect_d(12, 12, 256, 336, 30) + rrect_d(19, 19, 242, 322, 26),
               fill=d.lin([(0, '#fff2a6'), (0.5, GOLD), (1, GOLD_D)]), fill_rule='evenodd'))
    for (x, y) in ((16, 16), (264, 16), (16, 344), (264, 344)):
        d.add(sparkle(x, y, 14, '#ffffff', outline=True))
    d.save('card_focus')


def arrows():
    d = Doc(100, 110)
    d.add(g(arrow_up(50, 58, 46, '#5ad04a'), transform='translate(0 4)', opacity=0.2))
    d.add(arrow_up(50, 54, 46, '#5ad04a'))
    d.add(path('M40 30L50 18', **stroke('#ffffff', 6, opacity=0.7)))
    d.save('arrow_up')


def point_icon():
    """A level-up point: a purple token with a rising arrow."""
    d = Doc(128, 128)
    d.add(circle(64, 70, 56, fill='#2a1410', opacity=0.2))
    d.add(circle(64, 64, 56, **filled('#7a44c8', w=6)))
    d.add(circle(64, 64, 44, fill=d.lin([(0, '#ecdcff'), (1, '#b478f0')])))
    d.add(arrow_up(64, 66, 30, '#ffd23f'))
    d.add(sparkle(100, 26, 11, '#ffffff'))
    d.save('icon_points')


def glow_rays():
    """The light that turns behind a card that just gained a level."""
    d = Doc(512, 512)
    d.add(circle(256, 256, 250, fill=d.rad([(0, '#fff6b0', 0.9), (0.45, '#ffd23f', 0.45), (1, '#ffd23f', 0)])))
    for k in range(16):
        a0, a1 = math.radians(k * 22.5 - 4), math.radians(k * 22.5 + 4)
        d.add(poly([(256, 256), (256 + 250 * math.cos(a0), 256 + 250 * math.sin(a0)),
                    (256 + 250 * math.cos(a1), 256 + 250 * math.sin(a1))],
                   fill='#fff2a6', opacity=0.32 if k % 2 else 0.5))
    for (x, y, r) in ((120, 150, 18), (400, 130, 14), (420, 380, 20), (110, 390, 12)):
        d.add(sparkle(x, y, r, '#ffffff'))
    d.save('levelup_glow')


def covers():
    """The sign over a section that opens later in the first run."""
    d = Doc(420, 300)
    d.add(path(rrect_d(16, 26, 388, 266, 40), fill='#2a1410', opacity=0.25))
    d.add(path(rrect_d(16, 16, 388, 266, 40), **filled(d.lin([(0, '#6a5a7a'), (1, '#3a2e48')]), w=7)))
    d.add(path(rrect_d(40, 30, 340, 18, 9), fill='#ffffff', opacity=0.15))
    for x in (60, 360):
        d.add(circle(x, 50, 10, **filled('#c8ccd8', w=4)))
    d.add(padlock(210, 118, 110))
    d.save('section_lock')


def settings_controls():
    # The slider: a groove, its fill and a paw knob.
    d = Doc(600, 60)
    d.add(path(rrect_d(6, 12, 588, 40, 20), fill='#2a1410', opacity=0.15))
    d.add(path(rrect_d(6, 8, 588, 40, 20), **filled('#e8d8c0', w=5)))
    d.add(path(rrect_d(16, 14, 568, 14, 7), fill='#c8b8a0', opacity=0.6))
    d.save('slider_track')
    d = Doc(600, 60)
    d.add(path(rrect_d(6, 8, 588, 40, 20), fill=d.lin([(0, '#ffe27a'), (1, '#f2a22a')])))
    d.add(path(rrect_d(16, 12, 568, 12, 6), fill='#ffffff', opacity=0.45))
    d.save('slider_fill')
    d = Doc(110, 110)
    d.add(button_round(d, 55, 52, 48, '#ffffff', '#ffe8c8', '#d8a868', ow=6, lip=8))
    d.add(paw(55, 52, 46, '#f2a22a', outline=False))
    d.save('slider_knob')
    # The switch, on (green, knob right) and off (grey, knob left).
    for name, (col, lip), knob in (('switch_on', ('#7ad04a', '#3a8f2a'), 146), ('switch_off', ('#c8c4cc', '#8a8690'), 54)):
        d = Doc(200, 110)
        d.add(path(rrect_d(8, 18, 184, 84, 42), fill='#2a1410', opacity=0.2))
        d.add(path(rrect_d(8, 12, 184, 84, 42), fill=OUT))
        d.add(path(rrect_d(15, 19, 170, 70, 35), fill=lip))
        d.add(path(rrect_d(15, 19, 170, 62, 31), fill=col))
        d.add(path(rrect_d(30, 24, 140, 14, 7), fill='#ffffff', opacity=0.35))
        d.add(circle(knob, 52, 36, fill=OUT), circle(knob, 50, 30, fill='#ffffff'),
              circle(knob - 8, 42, 8, fill='#ffffff'), ellipse(knob, 60, 22, 8, fill='#e8e0d8'))
        d.save(name)


def setting_icons():
    """Round signs in front of the settings' rows: music, sound, merging, language, rebirths."""
    def coin(d, col):
        d.add(circle(60, 64, 54, fill='#2a1410', opacity=0.18), circle(60, 60, 54, **filled(col, w=6)),
              circle(60, 60, 42, fill=light(col, 0.4)))
    d = Doc(120, 120); coin(d, '#b478f0')
    d.add(path('M46 86V40L86 32V78', **stroke(w=9)), path('M46 86V40L86 32V78', **stroke('#ffffff', 4)),
          ellipse(40, 86, 11, 9, **filled('#ffffff', w=5)), ellipse(80, 78, 11, 9, **filled('#ffffff', w=5)))
    d.save('icon_music')
    d = Doc(120, 120); coin(d, '#5ab8f6')
    d.add(path(round_poly_d([(30, 50), (46, 50), (66, 32), (66, 88), (46, 70), (30, 70)], 4), **filled('#ffffff', w=5)))
    d.add(path('M76 46Q86 60 76 74M84 38Q100 60 84 82', **stroke(OUT, 6)))
    d.save('icon_sfx')
    d = Doc(120, 120); coin(d, '#ff6f92')
    d.add(paw(40, 66, 36, '#ffffff', w=4, rot=30), paw(80, 66, 36, '#ffffff', w=4, rot=-30))
    d.add(arrow_up(60, 40, 18, '#ffd23f'))
    d.save('icon_merge')
    d = Doc(120, 120); coin(d, '#5ad04a')
    d.add(circle(60, 60, 30, **filled('#bfeaff', w=5)),
          path('M30 60H90M60 30Q44 60 60 90M60 30Q76 60 60 90', **stroke(w=4)))
    d.save('icon_language')
    d = Doc(120, 120); coin(d, '#ffb03a')
    d.add(path('M36 62A24 24 0 1 0 48 40', **stroke(w=12)), path('M36 62A24 24 0 1 0 48 40', **stroke('#ffffff', 5)),
          poly([(36, 28), (56, 40), (38, 52)], **filled('#ffffff', w=4)))
    d.save('icon_rebirth')


def screen_back():
    """The collection and item screens' background: a warm wall with shelves of paws."""
    global PREC
    d = Doc(1080, 1920)
    d.add(rect(0, 0, 1080, 1920, fill=d.lin([(0, '#ffe0a8'), (1, '#f4b870')])))
    R = rng(5)
    for k in range(40):
        x, y = R.uniform(40, 1040), R.uniform(260, 1880)
        d.add(paw(x, y, R.uniform(50, 90), '#ffffff', outline=False, op=0.12, rot=R.uniform(-40, 40)))
    for y in (700, 1240):
        d.add(path(rrect_d(0, y, 1080, 36, 0), fill='#c8803a', opacity=0.35))
    d.save('screen_back')


if __name__ == '__main__':
    plates(); stat_frame(); tabs(); focus(); outlines(); badges(); arrows(); point_icon(); glow_rays(); covers()
    settings_controls(); setting_icons(); screen_back()
