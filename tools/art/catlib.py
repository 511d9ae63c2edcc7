"""The Whiskerwall cat: one construction, dressed by element and rarity."""
from lib import *

# per element: four colour sets by rarity: (body, marking, light belly/muzzle)
PAL = {
    0: [('#ffa54a', '#e4602a', '#fff1d6'), ('#ff8c4a', '#d8452c', '#ffe8d2'), ('#f2684c', '#b33a2e', '#ffe2cf'), ('#ff6a3a', '#c8322a', '#ffe6cf')],
    1: [('#9edb6c', '#9a58c8', '#eaffd8'), ('#7fd08a', '#8a48c0', '#e4ffe8'), ('#b889e6', '#5cbf40', '#f3e8ff'), ('#74cc6a', '#9a3cc8', '#eaffdc')],
    2: [('#cdefff', '#5eaef0', '#ffffff'), ('#b4e2ff', '#4a98e0', '#f2fbff'), ('#eaf7ff', '#7ab8ee', '#ffffff'), ('#a6d9ff', '#3f88d8', '#f0faff')],
    3: [('#c6f3dc', '#2fae86', '#ffffff'), ('#fbfffd', '#3fbf94', '#ffffff'), ('#9fe7c7', '#1f9a78', '#eafff5'), ('#d9fff0', '#25a580', '#ffffff')],
    4: [('#ffe24a', '#f08c1a', '#fff8d0'), ('#ffd23a', '#e8701a', '#fff6cc'), ('#fff08c', '#f0a020', '#fffbe0'), ('#ffe83a', '#f0901a', '#fffbd8')],
    5: [('#6e4ea0', '#3a2664', '#a890d0'), ('#4e3c74', '#2a1c48', '#8a78b0'), ('#3c2c5c', '#1e1434', '#7a68a0'), ('#5e3c90', '#2e1a58', '#9c80cc')],
}
IRIS = {0: '#ff9a2a', 1: '#b06ae8', 2: '#4ab4ff', 3: '#2fc894', 4: '#ff9a1a', 5: None}
EAR_IN = '#ffb0b8'
NOSE = '#ff8a9c'
BLUSH = '#ff6f92'
GOLD = '#ffd23f'; GOLD_D = '#e89a1c'

HEAD = ('M42 108C42 62 78 42 128 42C178 42 214 62 214 108C214 124 210 134 204 142L216 148L198 157'
        'C184 168 160 174 128 174C96 174 72 168 58 157L40 148L52 142C46 134 42 124 42 108Z')
EAR_L = 'M50 88C46 62 49 38 57 22C61 15 68 15 74 20C88 30 101 42 110 54Z'
EAR_L_IN = 'M62 76C59 58 61 44 64 35C74 41 84 49 93 58Z'
BODY = 'M80 238C64 238 64 222 69 206C75 182 96 164 128 164C160 164 181 182 187 206C192 222 192 238 176 238Z'

def mirror(x=256):
    return 'translate(%s 0) scale(-1 1)' % x

def flame_d(cx, by, w, h):
    """A flame standing on (cx, by), w wide, h tall."""
    return pd('M', cx, by - h, 'C', cx + w * 0.3, by - h * 0.62, cx + w * 0.55, by - h * 0.5, cx + w * 0.5, by - h * 0.24,
              'C', cx + w * 0.47, by - h * 0.05, cx + w * 0.25, by, cx, by, 'C', cx - w * 0.25, by, cx - w * 0.47, by - h * 0.05,
              cx - w * 0.5, by - h * 0.24, 'C', cx - w * 0.52, by - h * 0.44, cx - w * 0.3, by - h * 0.5, cx - w * 0.22, by - h * 0.72,
              'C', cx - w * 0.08, by - h * 0.55, cx + w * 0.02, by - h * 0.6, cx, by - h, 'Z')

def flame(cx, by, w, h, outer='#ff6a2a', inner='#ffd23a', ow=5):
    return g(path(flame_d(cx, by, w, h), **filled(outer, w=ow)),
             path(flame_d(cx, by - h * 0.04, w * 0.55, h * 0.6), fill=inner))

def bolt_pts(cx, cy, s):
    return [(cx + s * 0.15, cy - s), (cx - s * 0.55, cy + s * 0.12), (cx - s * 0.02, cy + s * 0.12),
            (cx - s * 0.2, cy + s), (cx + s * 0.55, cy - s * 0.18), (cx + s * 0.02, cy - s * 0.18)]

def bolt(cx, cy, s, col='#ffe14a', ow=5):
    return path(round_poly_d(bolt_pts(cx, cy, s), s * 0.08), **filled(col, w=ow))

def snowflake(cx, cy, r, col='#ffffff', ow=4, w=None):
    w = w or r * 0.28
    d = ''
    for k in range(3):
        a = math.radians(90 + k * 60)
        dx, dy = r * math.cos(a), r * math.sin(a)
        d += pd('M', cx - dx, cy - dy, 'L', cx + dx, cy + dy)
    for k in range(6):
        a = math.radians(90 + k * 60)
        px, py = cx + r * 0.62 * math.cos(a), cy + r * 0.62 * math.sin(a)
        for s in (-1, 1):
            b = a + s * math.radians(40)
            d += pd('M', px, py, 'L', px + r * 0.3 * math.cos(b), py + r * 0.3 * math.sin(b))
    return g(path(d, **stroke(OUT, w + ow * 2)), path(d, **stroke(col, w)))

def swirl_d(cx, cy, r, turns=1.6, start=0):
    d = []; n = 24
    for k in range(n + 1):
        t = k / n
        a = start + t * turns * 2 * math.pi
        rr = r * (0.15 + 0.85 * t)
        d.append(('M' if k == 0 else 'L') + '%s %s' % (f(cx + rr * math.cos(a)), f(cy + rr * math.sin(a))))
    return ''.join(d)

def crescent_d(cx, cy, r, tilt=-20):
    a = math.radians(tilt)
    # outer arc then inner arc of an offset circle
    p1 = (cx + r * math.cos(a - 1.9), cy + r * math.sin(a - 1.9))
    p2 = (cx + r * math.cos(a + 1.9), cy + r * math.sin(a + 1.9))
    return pd('M', p1[0], p1[1], 'A', r, r, 0, 1, 0, p2[0], p2[1], 'A', r * 0.8, r * 0.8, 0, 0, 1, p1[0], p1[1], 'Z')

def bubble(cx, cy, r, col='#c79af0', ow=3):
    return g(circle(cx, cy, r, fill=col, stroke=OUT, stroke_width=ow, fill_opacity=0.85),
             circle(cx - r * 0.35, cy - r * 0.35, r * 0.28, fill='#ffffff', opacity=0.9))

def gem(cx, cy, s, col='#ff4a7a', ow=3):
    pts = [(cx, cy - s), (cx + s * 0.8, cy - s * 0.2), (cx, cy + s), (cx - s * 0.8, cy - s * 0.2)]
    return g(poly(pts, fill=col), poly([(cx, cy - s), (cx + s * 0.8, cy - s * 0.2), (cx, cy)], fill=light(col, 0.35)),
             path(round_poly_d(pts, s * 0.1), **stroke(w=ow)),
             circle(cx - s * 0.25, cy - s * 0.35, s * 0.16, fill='#ffffff', opacity=0.9))

def crown(cx, by, w, h, col=GOLD, ow=5, gems=('#ff4a6a', '#4ab0ff', '#4ade7a')):
    pts = [(cx - w / 2, by), (cx - w / 2 - w * 0.05, by - h), (cx - w * 0.25, by - h * 0.55), (cx, by - h * 1.1),
           (cx + w * 0.25, by - h * 0.55), (cx + w / 2 + w * 0.05, by - h), (cx + w / 2, by)]
    d = round_poly_d(pts, w * 0.04)
    parts = [path(d, fill=GOLD_D), path(d, fill=col, transform=about(cx, by - h * 0.5, 0.86, -w * 0.03, -h * 0.05)),
             path(d, **stroke(w=ow)),
             path(pd('M', cx - w / 2 + 2, by - h * 0.22, 'H', cx + w / 2 - 2), **stroke(w=ow * 0.7))]
    for px in (-w / 2 - w * 0.05, 0, w / 2 + w * 0.05):
        parts.append(circle(cx + px, by - (h * 1.1 if px == 0 else h) - 1, w * 0.07, **filled('#fff6c0', w=ow * 0.6)))
    for k, px in enumerate((-w * 0.28, 0, w * 0.28)):
        parts.append(circle(cx + px, by - h * 0.42, w * 0.075, **filled(gems[k % len(gems)], w=ow * 0.6)))
    return g(*parts)

# ---------------------------------------------------------------------------------------------
def eye(cx, cy, style, iris, dark_cat=False, side=1):
    rx, ry = 17, 21
    if style == 'wink' and side == 1:
        return path(pd('M', cx - 15, cy + 4, 'Q', cx, cy - 12, cx + 15, cy + 4), **stroke(w=6))
    parts = []
    if dark_cat:
        parts += [ellipse(cx, cy, rx, ry, **filled('#ffe14a', w=4)),
                  ellipse(cx, cy + 2, 5, 15, fill='#2a1622'),
                  ellipse(cx, cy + 9, 12, 8, fill='#ffb01a', opacity=0.7)]
    else:
        parts += [ellipse(cx, cy, rx, ry, fill='#2e1a18'),
                  ellipse(cx, cy + 7, 12, 10, fill=iris, opacity=0.85)]
    if style == 'sparkle':
        parts += [path(star_d(cx - 5, cy - 7, 9, 3.8, 4, rad=1), fill='#ffffff'), circle(cx + 7, cy + 8, 3.5, fill='#ffffff')]
    else:
        parts += [circle(cx - 6, cy - 8, 7, fill='#ffffff'), circle(cx + 7, cy + 7, 3.4, fill='#ffffff')]
    if style == 'determined':
        # a lid line and a brow make the look focused
        bx = cx + side * 2
        parts.append(path(pd('M', cx - 19 * side, cy - 21, 'L', cx + 15 * side, cy - 32), **stroke(w=6.5)))
    return g(*parts)

def mouth(style):
    if style == 'w':
        return path('M113 139Q120.5 148 128 139Q135.5 148 143 139', **stroke(w=4.5))
    if style == 'open':
        return g(path('M114 138Q128 162 142 138Q128 144 114 138Z', **filled('#d8404e', w=4.5)),
                 path('M121 148Q128 144 135 148Q128 154 121 148Z', fill='#ff8a9a'))
    if style == 'smirk':
        return path('M114 141Q126 148 144 134', **stroke(w=4.5))
    if style == 'fang':
        return g(path('M112 138Q128 160 144 138Q128 145 112 138Z', **filled('#d8404e', w=4.5)),
                 poly([(118, 140.5), (124, 141.5), (121, 148)], fill='#ffffff', stroke=OUT, stroke_width=2, stroke_linejoin='round'))
    return ''

POSES = [
    dict(tilt=0, eyes='round', mouth='w', tail=1, wave=False),
    dict(tilt=-7, eyes='wink', mouth='open', tail=-1, wave=True),
    dict(tilt=5, eyes='determined', mouth='smirk', tail=1, wave=False),
    dict(tilt=0, eyes='sparkle', mouth='fang', tail=-1, wave=False),
]

def tail_path(el, side):
    if el == 4:
        d = 'M176 222L208 214L196 194L224 184L212 160'
    elif el == 3:
        d = 'M176 224C214 224 230 196 214 172C204 158 186 166 192 178'
    else:
        d = 'M176 224C214 222 228 190 214 156'
    return d

def cat(el, rar, size=256):
    body, mark, belly = PAL[el][rar]
    shade = dark(body, 0.2) if el != 5 else dark(body, 0.35)
    pose = POSES[rar]
    iris = IRIS[el]
    dark_cat = el == 5
    d = Doc(size, size, (0, 0, 256, 256))
    # legend aura
    if rar == 3:
        aura = d.rad([(0, '#fff2a0', 0.9), (0.55, '#ffd23f', 0.45), (1, '#ffd23f', 0)])
        d.add(circle(128, 122, 126, fill=aura))
        rays = ''
        for k in range(12):
            a0 = math.radians(k * 30 - 4); a1 = math.radians(k * 30 + 4)
            rays += pd('M', 128, 122, 'L', 128 + 130 * math.cos(a0), 122 + 130 * math.sin(a0), 'L', 128 + 130 * math.cos(a1), 122 + 130 * math.sin(a1), 'Z')
        d.add(path(rays, fill='#fff6c0', opacity=0.35))
    if rar in (1, 2):
        gc = '#7fd0ff' if rar == 1 else '#d49aff'
        d.add(circle(128, 130, 120, fill=d.rad([(0, gc, 0.55), (0.6, gc, 0.25), (1, gc, 0)])))
    d.add(shadow(128, 240, 80, 12, 0.2))
    # epic cape behind the body
    if rar == 2:
        cape = '#8a4ad8' if el != 5 else '#d83a4a'
        cd = 'M80 164C44 186 30 226 36 244L220 244C226 226 212 186 176 164Z'
        d.add(two_tone(cd, cape, dark(cape, 0.3), 128, 205, 0.9, -0.03, -0.04, 100))
        d.add(path('M40 236Q128 246 216 236', **stroke(GOLD, 7)))
    # tail
    tp = tail_path(el, pose['tail'])
    tail = tube(tp, body, 20)
    tip = {0: None, 1: mark, 2: '#ffffff', 3: mark, 4: None, 5: mark}[el]
    tailg = [tail]
    if el == 0:
        tailg.append(flame(214, 168, 34, 46, '#ff6a2a', '#ffd23a'))
    elif el == 4:
        tailg.append(path('M212 160L224 184', **stroke(mark, 20)))
        tailg.append(path('M176 222L208 214L196 194L224 184L212 160', **stroke(w=3, opacity=0)))
    elif tip:
        tipd = {1: 'M214 156C222 180 218 196 206 208', 2: 'M214 156C222 180 218 196 206 208', 3: 'M204 170C196 164 188 170 192 178', 5: 'M214 156C222 180 218 196 206 208'}[el]
        if el == 3:
            tailg.append(path('M206 164C196 160 186 168 192 178', **stroke(mark, 20)))
        else:
            tailg.append(path('M214 156C222 180 219 194 212 204', **stroke(tip, 20)))
        tailg.append(g())
    tailgrp = g(*tailg, transform=mirror() if pose['tail'] < 0 else None)
    d.add(tailgrp)
    # body
    d.add(two_tone(BODY, body, shade, 128, 200, 0.9, -0.04, -0.05, 80))
    d.add(ellipse(128, 208, 30, 26, fill=belly))
    if el == 1:
        d.add(circle(90, 214, 8, fill=mark), circle(168, 196, 6, fill=mark))
    if el == 0:
        d.add(path('M76 200L90 204M74 214L88 216M180 200L166 204M182 214L168 216', **stroke(mark, 6)))
    if el == 5:
        d.add(sparkle(94, 206, 7, '#fff3a0'), sparkle(164, 214, 5, '#fff3a0'))
    if el == 4:
        d.add(path('M76 204L88 198L86 210L98 204', **stroke(mark, 5)), path('M180 204L168 198L170 210L158 204', **stroke(mark, 5)))
    if el == 3:
        d.add(path(swirl_d(168, 206, 11, 1.3, 3.5), **stroke(mark, 4)))
    if el == 2:
        d.add(snowflake(88, 208, 9, '#ffffff', 2.5, 3))
    # paws
    paw = lambda x: g(ellipse(x, 232, 18, 11, **filled(body, w=5)),
                      path(pd('M', x - 5, 227, 'V', 235, 'M', x + 5, 227, 'V', 235), **stroke(w=3)))
    d.add(paw(106))
    if not pose['wave']:
        d.add(paw(150))
    else:
        d.add(ellipse(150, 232, 18, 11, **filled(body, w=5)))
    # collar (rare and up)
    if rar >= 1:
        ccol = {1: '#e8404e', 2: '#ffd23f', 3: '#ffd23f'}[rar]
        if el == 0 and rar == 1: ccol = '#3f8ff0'
        d.add(tube('M86 166Q128 190 170 166', ccol, 10, 4.5))
        if rar == 1:
            d.add(circle(128, 184, 12, **filled(GOLD, w=4.5)), path('M120 186H136', **stroke(w=3)), circle(128, 190, 2.5, fill=OUT),
                  circle(124, 180, 3.5, fill='#ffffff', opacity=0.9))
        elif rar == 2:
            d.add(gem(128, 184, 14, '#ff4a8a'), gem(96, 178, 7, '#4ab0ff'), gem(160, 178, 7, '#4ade7a'))
        else:
            d.add(circle(128, 186, 16, **filled(GOLD, w=4.5)), gem(128, 186, 10, '#ff3a5a', 2.5))
    # head (tilted with its ears and accessories)
    hd = []
    earc = body
    for tr in (None, mirror()):
        ear = [path(EAR_L, **filled(earc, w=6)), path(EAR_L_IN, fill=EAR_IN if not dark_cat else '#c07ad0')]
        if el == 2:
            ear.append(path('M57 22C61 15 68 15 74 20L78 24L62 36Z', fill='#ffffff'))
            ear.append(path(EAR_L, **stroke(w=6)))
        if rar == 3:
            ear.append(path('M57 22C61 15 68 15 74 20L78 24L62 36Z', fill=GOLD))
            ear.append(path(EAR_L, **stroke(w=6)))
        hd.append(g(*ear, transform=tr))
    hd.append(two_tone(HEAD, body, shade, 128, 110, 0.93, -0.02, -0.035, 90))
    hd.append(ellipse(128, 142, 28, 18, fill=belly))
    # element face marks
    if el == 0:
        hd.append(path('M128 48V66M106 52L111 65M150 52L145 65M44 110L60 113M44 122L58 122M212 110L196 113M212 122L198 122', **stroke(mark, 7)))
    elif el == 1:
        hd.append(g(circle(80, 72, 10, fill=mark), circle(96, 60, 5, fill=mark), circle(182, 84, 7, fill=mark)))
        hd.append(path('M128 50C136 62 138 68 128 72C118 68 120 62 128 50Z', **filled(mark, w=4)))
    elif el == 2:
        hd.append(snowflake(128, 64, 14, '#ffffff', 3, 4))
        hd.append(path('M48 120L60 116M208 120L196 116', **stroke(mark, 5)))
    elif el == 3:
        hd.append(path(swirl_d(62, 112, 12, 1.4, 3.8), **stroke(mark, 4)))
        hd.append(path(swirl_d(194, 112, 12, 1.4, -0.7), **stroke(mark, 4)))
        hd.append(path('M110 58Q128 46 146 58', **stroke(mark, 6)))
    elif el == 4:
        hd.append(bolt(128, 64, 16, '#ff9a1a', 4))
        hd.append(path('M44 112L56 108L52 118L62 116M212 112L200 108L204 118L194 116', **stroke(mark, 5)))
    elif el == 5:
        hd.append(path(crescent_d(128, 62, 13, -30), **filled('#ffe14a', w=4)))
    # eyes, nose, mouth, cheeks, whiskers
    hd.append(eye(92, 110, pose['eyes'], iris, dark_cat, side=-1))
    hd.append(eye(164, 110, pose['eyes'], iris, dark_cat, side=1))
    hd.append(ellipse(68, 136, 13, 8, fill=BLUSH, opacity=0.45 if not dark_cat else 0.6))
    hd.append(ellipse(188, 136, 13, 8, fill=BLUSH, opacity=0.45 if not dark_cat else 0.6))
    hd.append(path('M122 129Q128 125 134 129Q131 135 128 136Q125 135 122 129Z', **filled(NOSE, w=3)))
    hd.append(mouth(pose['mouth']))
    hd.append(path('M46 128L20 122M46 138L22 142M210 128L236 122M210 138L234 142', **stroke(w=3.5)))
    # head-top accessory
    if rar == 3:
        hd.append(crown(128, 54, 62, 34))
    elif el == 0:
        hd.append(flame(128, 52, 30, 40))
    elif el == 3 and rar != 2:
        hd.append(g(path('M128 46C120 30 128 18 146 14C148 30 140 42 128 46Z', **filled('#6ad06a', w=4)),
                    path('M129 44Q136 30 144 18', **stroke(w=3))))
    elif el == 4 and rar != 2:
        hd.append(g(bolt(84, 30, 10, '#fff36a', 3), bolt(176, 28, 8, '#fff36a', 3)))
    d.add(g(*hd, transform='rotate(%d 128 160)' % pose['tilt'] if pose['tilt'] else None))
    # waving paw in front
    if pose['wave']:
        d.add(tube('M166 196Q186 180 192 160', body, 20, 5))
        d.add(circle(194, 152, 17, **filled(body, w=5)),
              ellipse(194, 156, 7, 5.5, fill=EAR_IN), circle(186, 145, 3, fill=EAR_IN), circle(194, 142, 3, fill=EAR_IN), circle(202, 145, 3, fill=EAR_IN))
    # floating element bits
    if el == 0:
        d.add(flame(30, 84, 16, 24, '#ff6a2a', '#ffd23a', 3.5), flame(228, 76, 13, 20, '#ff6a2a', '#ffd23a', 3.5))
    elif el == 1:
        d.add(bubble(40, 62, 11, mark if rar != 2 else '#8ee86a'), bubble(222, 70, 8, '#8ee86a' if rar != 2 else mark), bubble(30, 88, 6, '#8ee86a'))
    elif el == 2:
        d.add(snowflake(30, 60, 9, '#ffffff', 2.5, 3), snowflake(226, 52, 7, '#ffffff', 2.5, 3))
    elif el == 3:
        d.add(path('M14 80Q34 70 52 80M206 70Q222 62 242 70', **stroke('#ffffff', 5)), path('M14 80Q34 70 52 80M206 70Q222 62 242 70', **stroke(mark, 2.5)))
    elif el == 4:
        d.add(bolt(30, 70, 11, '#fff36a', 3), bolt(228, 80, 9, '#fff36a', 3))
    elif el == 5:
        d.add(sparkle(28, 60, 9, '#fff3a0'), sparkle(230, 52, 7, '#fff3a0'), sparkle(36, 92, 5, '#fff3a0'))
    if rar == 3:
        d.add(sparkle(24, 150, 10, '#ffffff'), sparkle(234, 130, 8, '#ffffff'))
    if rar == 2:
        d.add(sparkle(22, 170, 8, '#f0d8ff'), sparkle(236, 160, 7, '#f0d8ff'))
    return d
