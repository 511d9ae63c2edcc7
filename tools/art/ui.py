from lib import *

CREAM = '#fff5df'; CREAM_D = '#f3d9ad'
GOLD = '#ffd23f'; GOLD_D = '#f29a1f'; GOLD_L = '#fff2a6'

def gloss_rrect(x, y, w, h, r, op=0.38):
    return path(rrect_d(x, y, w, h, r), fill='#ffffff', opacity=op)

def button_rect(doc, x, y, w, h, r, top, base, lipc, ow=7, lip=14, shadow_op=0.22):
    """Chunky casual button: outline, darker lip at the bottom, gradient face, gloss."""
    parts = [path(rrect_d(x, y + 8, w, h, r), fill='#2a1410', opacity=shadow_op),
             path(rrect_d(x, y, w, h, r), fill=OUT),
             path(rrect_d(x + ow, y + ow, w - 2 * ow, h - 2 * ow, r - ow), fill=lipc)]
    face = doc.lin([(0, top), (1, base)])
    parts.append(path(rrect_d(x + ow, y + ow, w - 2 * ow, h - 2 * ow - lip, r - ow), fill=face))
    gh = (h - 2 * ow - lip) * 0.36
    parts.append(gloss_rrect(x + ow + r * 0.35, y + ow + 5, w - 2 * ow - r * 0.7, gh, gh / 2))
    parts.append(ellipse(x + ow + r * 0.45, y + ow + gh * 0.5 + 5, gh * 0.28, gh * 0.22, fill='#ffffff', opacity=0.8))
    return g(*parts)

def button_round(doc, cx, cy, R, top, base, lipc, ow=8, lip=14):
    parts = [circle(cx, cy + 9, R, fill='#2a1410', opacity=0.22),
             circle(cx, cy, R, fill=OUT),
             circle(cx, cy, R - ow, fill=lipc)]
    face = doc.lin([(0, top), (1, base)])
    parts.append(ellipse(cx, cy - lip / 2, R - ow - 1, R - ow - lip / 2, fill=face))
    parts.append(ellipse(cx, cy - R * 0.42, R * 0.58, R * 0.3, fill='#ffffff', opacity=0.33))
    parts.append(ellipse(cx - R * 0.42, cy - R * 0.42, R * 0.1, R * 0.08, fill='#ffffff', opacity=0.85, transform='rotate(-40 %s %s)' % (f(cx - R * 0.42), f(cy - R * 0.42))))
    return g(*parts)

GREEN = ('#a6ef6e', '#5cc93c', '#3a8f2a')
BLUE = ('#8fdcff', '#3fa6ef', '#2469b8')
RED = ('#ffa08a', '#f25a4a', '#b8302f')
YELLOW = ('#fff08a', '#ffc632', '#d98a12')
PURPLE = ('#d8a8ff', '#9a5ce8', '#6234a8')

def make_buttons():
    for name, pal in (('btn_wide', GREEN), ('btn_wide_blue', BLUE), ('btn_wide_red', RED),
                      ('btn_wide_yellow', YELLOW)):
        d = Doc(400, 140)
        d.add(button_rect(d, 6, 4, 388, 124, 44, *pal))
        d.save(name)
    d = Doc(200, 200)
    d.add(button_round(d, 100, 94, 90, *YELLOW))
    d.save('btn_round')
    d = Doc(100, 100)
    d.add(button_round(d, 50, 47, 44, *RED, ow=5, lip=7))
    cross = 'M34 32L62 58M62 32L34 58'
    d.add(path(cross, **stroke(OUT, 17)), path(cross, **stroke('#ffffff', 9)))
    d.save('btn_x')

def paw_d(cx, cy, s):
    """Paw print as ellipse list (main pad + four toes)."""
    return [(cx, cy + 0.18 * s, 0.34 * s, 0.28 * s),
            (cx - 0.36 * s, cy - 0.14 * s, 0.13 * s, 0.16 * s), (cx - 0.13 * s, cy - 0.34 * s, 0.13 * s, 0.17 * s),
            (cx + 0.13 * s, cy - 0.34 * s, 0.13 * s, 0.17 * s), (cx + 0.36 * s, cy - 0.14 * s, 0.13 * s, 0.16 * s)]

def paw(cx, cy, s, col, outline=True, op=None, w=OUTW, rot=0):
    parts = []
    for (x, y, rx, ry) in paw_d(cx, cy, s):
        a = dict(fill=col)
        if outline: a.update(stroke=OUT, stroke_width=w)
        parts.append(ellipse(x, y, rx, ry, **a))
    kw = {}
    if op is not None: kw['opacity'] = op
    if rot: kw['transform'] = 'rotate(%s %s %s)' % (f(float(rot)), f(float(cx)), f(float(cy)))
    return g(*parts, **kw) if kw else g(*parts)

def make_panels():
    d = Doc(900, 1100)
    d.add(path(rrect_d(14, 26, 872, 1066, 76), fill='#2a1410', opacity=0.25))
    d.add(path(rrect_d(10, 10, 880, 1066, 76), fill=OUT))
    d.add(path(rrect_d(18, 18, 864, 1050, 68), fill=d.lin([(0, '#ffc766'), (1, '#f08c3a')])))
    d.add(path(rrect_d(26, 22, 848, 40, 20), fill='#ffffff', opacity=0.3))
    d.add(path(rrect_d(54, 54, 792, 978, 44), fill=OUT))
    d.add(path(rrect_d(60, 60, 780, 966, 38), fill=CREAM_D))
    d.add(path(rrect_d(60, 74, 780, 952, 38), fill=CREAM))
    r = rng(7)
    for k in range(18):
        x = 110 + (k % 3) * 290 + r.uniform(-30, 30); y = 150 + (k // 3) * 160 + r.uniform(-20, 20)
        d.add(paw(x, y, 60, '#f0c98a', outline=False, op=0.35, rot=r.uniform(-30, 30)))
    for (x, y) in ((36, 36), (864, 36), (36, 1050), (864, 1050)):
        d.add(circle(x, y, 13, **filled(GOLD, w=4)), circle(x - 4, y - 4, 4, fill='#ffffff', opacity=0.8))
    d.save('panel_frame')

    d = Doc(700, 120)
    tail = [(4, 36), (132, 36), (132, 114), (4, 114), (30, 75)]
    for tr in ('', 'translate(700 0) scale(-1 1)'):
        d.add(g(path(round_poly_d(tail, 5), **filled(d.lin([(0, '#e8464e'), (1, '#b82836')]), w=6)),
                poly([(84, 92), (132, 92), (132, 114)], fill='#7a1a26'),
                path('M84 92L132 114', **stroke(w=5)),
                path('M20 52H120', **stroke('#ffffff', 4, opacity=0.25)),
                **({'transform': tr} if tr else {})))
    d.add(path(rrect_d(80, 14, 540, 80, 16), fill='#2a1410', opacity=0.2))
    d.add(path(rrect_d(80, 8, 540, 84, 16), **filled(d.lin([(0, '#ff8070'), (1, '#e23c48')]), w=6)))
    d.add(path(rrect_d(100, 16, 500, 20, 10), fill='#ffffff', opacity=0.3))
    d.add(path('M100 80H600', **stroke('#ffd2b8', 3, stroke_dasharray='10 9', opacity=0.7)))
    d.add(path('M100 22H600', **stroke('#ffd2b8', 3, stroke_dasharray='10 9', opacity=0.5)))
    d.save('panel_title')

    d = Doc(64, 64)
    d.add(rect(0, 0, 64, 64, fill='#000000'))
    d.save('mask_dim')

def make_icons():
    d = Doc(128, 128)
    d.add(path(star_d(64, 72, 58, 27, rad=9), fill='#2a1410', opacity=0.2, transform='translate(0 4)'))
    sd = star_d(64, 68, 58, 27, rad=9)
    d.add(path(sd, fill=GOLD_D))
    d.add(path(sd, fill=d.lin([(0, GOLD_L), (0.6, GOLD)]), transform=about(64, 68, 0.82, -3, -4)))
    d.add(path(sd, **stroke(w=6)))
    d.add(path('M50 58Q54 48 60 42', **stroke('#ffffff', 6, opacity=0.85)))
    d.add(sparkle(98, 24, 11, '#ffffff'))
    d.save('icon_star')

    d = Doc(128, 128)
    top = [(34, 26), (94, 26), (118, 52), (64, 116), (10, 52)]
    d.add(path(round_poly_d([(x, y + 5) for x, y in top], 6), fill='#2a1410', opacity=0.2))
    d.add(path(round_poly_d(top, 6), fill='#3c9ff0'))
    d.add(poly([(34, 26), (94, 26), (118, 52), (10, 52)], fill='#9ff0ff'))
    d.add(poly([(34, 26), (50, 52), (64, 26)], fill='#d8fbff'))
    d.add(poly([(64, 26), (78, 52), (94, 26)], fill='#6fd8fa'))
    d.add(poly([(10, 52), (50, 52), (64, 116)], fill='#5fc4f7'))
    d.add(poly([(50, 52), (78, 52), (64, 116)], fill='#8fe4ff'))
    d.add(poly([(78, 52), (118, 52), (64, 116)], fill='#2b7fd8'))
    d.add(path('M34 26L50 52L64 26L78 52L94 26M10 52H118M50 52L64 116L78 52', **stroke(OUT, 3, opacity=0.45)))
    d.add(path(round_poly_d(top, 6), **stroke(w=6)))
    d.add(path('M40 34L30 46', **stroke('#ffffff', 5, opacity=0.9)))
    d.add(sparkle(104, 20, 10, '#ffffff'))
    d.save('icon_diamond')

def make_bg_icon():
    """The background screen's menu sign: a framed little landscape with a sun."""
    d = Doc(128, 128)
    d.add(path(rrect_d(12, 22, 104, 88, 14), fill='#2a1410', opacity=0.2, transform='translate(0 5)'))
    d.add(path(rrect_d(12, 22, 104, 88, 14), fill=GOLD))
    d.add(path(rrect_d(22, 32, 84, 68, 8), fill='#9fe0ff'))
    d.add(circle(84, 50, 10, fill='#fff2a6'))
    d.add(path('M22 86L46 58L62 76L76 62L106 92V92Q106 100 98 100H30Q22 100 22 92Z', fill='#5cc93c'))
    d.add(path('M22 100V90Q50 80 106 94V100Z', fill='#3a8f2a'))
    d.add(path(rrect_d(22, 32, 84, 68, 8), **stroke(w=4)))
    d.add(path(rrect_d(12, 22, 104, 88, 14), **stroke(w=6)))
    d.add(sparkle(108, 20, 10, '#ffffff'))
    d.save('icon_bg')

def make_hud():
    d = Doc(360, 100)
    d.add(path(rrect_d(6, 12, 348, 80, 40), fill='#2a1410', opacity=0.18, transform='translate(0 4)'))
    d.add(path(rrect_d(6, 10, 348, 80, 40), fill=OUT, opacity=0.72))
    d.add(path(rrect_d(14, 18, 332, 64, 32), fill='#1e0e0a', opacity=0.35))
    d.add(path(rrect_d(40, 18, 280, 14, 7), fill='#ffffff', opacity=0.12))
    d.add(path(rrect_d(6, 10, 348, 80, 40), **stroke('#fff0d0', 4, opacity=0.55)))
    d.save('hud_counter')

    d = Doc(1080, 220)
    band = 'M0 0H1080V168Q1080 196 1052 196H28Q0 196 0 168Z'
    d.add(path(band, fill='#2a1410', opacity=0.25, transform='translate(0 14)'))
    d.add(path(band, fill=d.lin([(0, '#8a5238'), (1, '#5c3020')])))
    # plank seams and studs
    for x in (270, 540, 810):
        d.add(path('M%d 6V186' % x, **stroke('#3e1e14', 4, opacity=0.35)))
    d.add(path('M0 8H1080V40H0Z', fill='#ffffff', opacity=0.08))
    d.add(path('M12 176Q14 186 30 186H1050Q1066 186 1068 176', **stroke(GOLD, 8)))
    d.add(path(band, **stroke(w=6)))
    for x in (40, 1040):
        d.add(circle(x, 150, 10, **filled(GOLD, w=4)))
    d.save('hud_topbar')

if __name__ == '__main__':
    make_buttons(); make_panels(); make_icons(); make_bg_icon(); make_hud()
