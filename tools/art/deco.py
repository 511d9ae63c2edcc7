"""Scenery pieces shared by the backgrounds (front-view props with outlines)."""
from lib import *

W = 5  # outline width on 1080-wide scenes

def blob_d(cx, cy, r, n=7, seed=0, wob=0.12):
    """Puffy round blob (bush, cloud) as arcs between points on a circle."""
    R = rng(seed); pts = []
    for k in range(n):
        a = 2 * math.pi * k / n + R.uniform(-0.15, 0.15)
        rr = r * (1 + R.uniform(-wob, wob))
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a) * 0.85))
    d = 'M%s %s' % (f(pts[0][0]), f(pts[0][1]))
    for k in range(n):
        p1 = pts[(k + 1) % n]
        chord = math.hypot(p1[0] - pts[k][0], p1[1] - pts[k][1])
        d += 'A%s %s 0 0 1 %s %s' % (f(chord * 0.6), f(chord * 0.6), f(p1[0]), f(p1[1]))
    return d + 'Z'

def bush(cx, cy, r, col, seed=0, berries=None):
    d = blob_d(cx, cy, r, 7, seed)
    parts = [shadow(cx, cy + r * 0.8, r * 1.05, r * 0.25, 0.18),
             two_tone(d, col, dark(col, 0.25), cx, cy, 0.84, -0.05, -0.08, r, w=W)]
    R = rng(seed + 5)
    for k in range(3):
        a = R.uniform(3.6, 5.2); rr = r * R.uniform(0.3, 0.6)
        x, y = cx + rr * math.cos(a), cy + rr * math.sin(a)
        parts.append(path('M%s %sq%s %s %s 0' % (f(x - 10), f(y), f(10.0), f(-8.0), f(20.0)), **stroke(light(col, 0.4), 4)))
    if berries:
        for k in range(4):
            a = R.uniform(0, 6.28); rr = r * R.uniform(0.2, 0.6)
            parts.append(circle(cx + rr * math.cos(a), cy + rr * math.sin(a) * 0.8, r * 0.09, **filled(berries, w=3)))
    return g(*parts)

def tree(cx, cy, s, crown, trunk='#a8683c', seed=0, fruit=None):
    """Round-crowned tree; (cx, cy) is the foot of the trunk."""
    parts = [shadow(cx, cy, s * 0.75, s * 0.17, 0.2)]
    tw = s * 0.22
    parts.append(path('M%s %sQ%s %s %s %sH%sQ%s %s %s %sZ' % tuple(f(float(v)) for v in (
        cx - tw, cy, cx - tw * 0.6, cy - s * 0.4, cx - tw * 0.7, cy - s * 0.9, cx + tw * 0.7,
        cx + tw * 0.6, cy - s * 0.4, cx + tw, cy)), **filled(trunk, w=W)))
    parts.append(path('M%s %sV%s' % (f(cx + tw * 0.2), f(cy - s * 0.12), f(cy - s * 0.45)), **stroke(dark(trunk, 0.3), 4)))
    ccy = cy - s * 1.25
    d = blob_d(cx, ccy, s * 0.72, 8, seed)
    parts.append(two_tone(d, crown, dark(crown, 0.25), cx, ccy, 0.84, -0.05, -0.08, s * 0.72, w=W))
    parts.append(ellipse(cx - s * 0.28, ccy - s * 0.3, s * 0.16, s * 0.09, fill='#ffffff', opacity=0.35,
                         transform='rotate(-30 %s %s)' % (f(cx - s * 0.28), f(ccy - s * 0.3))))
    if fruit:
        R = rng(seed + 9)
        for k in range(5):
            a = R.uniform(0, 6.28); rr = s * R.uniform(0.15, 0.5)
            parts.append(circle(cx + rr * math.cos(a), ccy + rr * math.sin(a), s * 0.07, **filled(fruit, w=3)))
    return g(*parts)

def pine(cx, cy, s, col='#3fa36a', snow=False):
    parts = [shadow(cx, cy, s * 0.55, s * 0.13, 0.2),
             rect(cx - s * 0.1, cy - s * 0.35, s * 0.2, s * 0.35, **filled('#9a5a34', w=W))]
    for k, (y, hw) in enumerate(((0.25, 0.62), (0.7, 0.5), (1.1, 0.36))):
        base = cy - s * y
        top = base - s * 0.62
        pts = [(cx, top), (cx + s * hw, base), (cx - s * hw, base)]
        dd = round_poly_d(pts, s * 0.08)
        parts.append(path(dd, fill=dark(col, 0.25)))
        parts.append(path(round_poly_d([(cx - s * 0.06, top + s * 0.04), (cx + s * hw * 0.55, base - s * 0.02), (cx - s * hw * 0.95, base - s * 0.02)], s * 0.06), fill=col))
        parts.append(path(dd, **stroke(w=W)))
        if snow:
            sy = top + s * 0.2
            sd = pd('M', cx - s * 0.13, sy, 'L', cx, top + s * 0.02, 'L', cx + s * 0.13, sy, 'Q', cx + s * 0.07, sy + s * 0.08, cx + s * 0.02, sy + s * 0.02, 'Q', cx - s * 0.05, sy + s * 0.1, cx - s * 0.13, sy, 'Z')
            parts.append(path(sd, fill='#ffffff', stroke=OUT, stroke_width=3, stroke_linejoin='round'))
            parts.append(path('M%s %sq%s %s %s %s' % (f(cx - s * hw * 0.8), f(base - 2), f(s * hw * 0.4), f(-s * 0.12), f(s * hw * 0.9), f(-s * 0.04)), **stroke('#ffffff', 6, opacity=0.9)))
    return g(*parts)

def flower(cx, cy, s, petal='#ffffff', heart='#ffcf3a', outline=True):
    parts = []
    for k in range(5):
        a = math.radians(-90 + k * 72)
        x, y = cx + s * 0.5 * math.cos(a), cy + s * 0.5 * math.sin(a)
        parts.append(circle(x, y, s * 0.38, **(filled(petal, w=3) if outline else dict(fill=petal))))
    parts.append(circle(cx, cy, s * 0.32, **(filled(heart, w=3) if outline else dict(fill=heart))))
    return g(*parts)

def tuft(cx, cy, s, col):
    return path('M%s %sq%s %s %s %sM%s %sq%s %s %s %sM%s %sq%s %s %s %s' % tuple(f(float(v)) for v in (
        cx - s * 0.5, cy, s * 0.1, -s * 0.6, -s * 0.3, -s * 0.9,
        cx, cy, 0, -s * 0.7, s * 0.05, -s * 1.1,
        cx + s * 0.5, cy, -s * 0.1, -s * 0.6, s * 0.3, -s * 0.9)), **stroke(col, max(3, s * 0.16)))

def rock(cx, cy, s, col='#b7a79a'):
    d = pd('M', cx - s, cy, 'Q', cx - s * 0.9, cy - s * 0.8, cx - s * 0.1, cy - s * 0.85, 'Q', cx + s * 0.7, cy - s * 0.9,
           cx + s * 0.95, cy - s * 0.2, 'Q', cx + s, cy, cx, cy + s * 0.05, 'Z')
    return g(shadow(cx, cy + 2, s * 1.05, s * 0.2, 0.18), two_tone(d, col, dark(col, 0.2), cx, cy - s * 0.4, 0.8, -0.1, -0.1, s, w=W),
             path(pd('M', cx - s * 0.5, cy - s * 0.5, 'q', s * 0.2, -s * 0.2, s * 0.45, -s * 0.2), **stroke('#ffffff', 4, opacity=0.5)))

def mushroom(cx, cy, s, cap='#f0524a'):
    parts = [shadow(cx, cy, s * 0.6, s * 0.13, 0.2),
             path('M%s %sQ%s %s %s %sH%sQ%s %s %s %sZ' % tuple(f(float(v)) for v in (
                 cx - s * 0.22, cy, cx - s * 0.28, cy - s * 0.4, cx - s * 0.18, cy - s * 0.6, cx + s * 0.18,
                 cx + s * 0.28, cy - s * 0.4, cx + s * 0.22, cy)), **filled('#fff2dc', w=W))]
    capd = 'M%s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sZ' % tuple(f(float(v)) for v in (
        cx - s * 0.62, cy - s * 0.5, cx - s * 0.58, cy - s * 1.15, cx, cy - s * 1.15, cx + s * 0.58, cy - s * 1.15,
        cx + s * 0.62, cy - s * 0.5, cx, cy - s * 0.62, cx - s * 0.62, cy - s * 0.5))
    parts.append(two_tone(capd, cap, dark(cap, 0.25), cx, cy - s * 0.8, 0.85, -0.04, -0.05, s, w=W))
    for (dx, dy, r) in ((-0.3, -0.8, 0.1), (0.12, -0.95, 0.12), (0.35, -0.7, 0.08)):
        parts.append(circle(cx + dx * s, cy + dy * s, r * s, fill='#ffffff'))
    return g(*parts)

def cloud(cx, cy, s, col='#ffffff', shade='#dfe6ff', op=None):
    d = ('M%s %sA%s %s 0 0 1 %s %sA%s %s 0 0 1 %s %sA%s %s 0 0 1 %s %sA%s %s 0 0 1 %s %sZ' % tuple(f(float(v)) for v in (
        cx - s, cy, s * 0.35, s * 0.35, cx - s * 0.45, cy - s * 0.35, s * 0.45, s * 0.45, cx + s * 0.3, cy - s * 0.4,
        s * 0.38, s * 0.38, cx + s, cy, s * 2, s * 2, cx - s, cy)))
    gg = two_tone(d, col, shade, cx, cy - s * 0.2, 0.9, -0.02, -0.06, s, w=W)
    return g(gg, opacity=op) if op else gg

def leaf(cx, cy, s, col, rot):
    d = 'M%s %sQ%s %s %s %sQ%s %s %s %sZ' % tuple(f(float(v)) for v in (
        cx, cy - s, cx + s * 0.75, cy - s * 0.2, cx, cy + s, cx - s * 0.75, cy - s * 0.2, cx, cy - s))
    return g(path(d, **filled(col, w=3)), path('M%s %sV%s' % (f(cx), f(cy - s * 0.6), f(cy + s * 1.2)), **stroke(w=3)),
             transform='rotate(%d %s %s)' % (rot, f(cx), f(cy)))

def shell(cx, cy, s, col='#ffb6a8', rot=0):
    d = pd('M', cx - s, cy, 'Q', cx - s, cy - s * 1.3, cx, cy - s * 1.3, 'Q', cx + s, cy - s * 1.3, cx + s, cy, 'Q', cx, cy + s * 0.3, cx - s, cy, 'Z')
    ribs = ''.join('M%s %sL%s %s' % (f(cx), f(cy + s * 0.1), f(cx + s * 0.8 * math.cos(math.radians(a))), f(cy - s * 1.05 * math.sin(math.radians(a)))) for a in (35, 65, 90, 115, 145))
    return g(path(d, **filled(col, w=4)), path(ribs, **stroke(dark(col, 0.3), 3)),
             transform='rotate(%d %s %s)' % (rot, f(cx), f(cy)))

def starfish(cx, cy, s, col='#ff8a5a', rot=0):
    return g(path(star_d(cx, cy, s, s * 0.45, rad=s * 0.2, rot=-90 + rot), **filled(col, w=4)),
             circle(cx, cy, s * 0.08, fill='#ffffff', opacity=0.7),
             *[circle(cx + s * 0.55 * math.cos(math.radians(-90 + rot + k * 72)), cy + s * 0.55 * math.sin(math.radians(-90 + rot + k * 72)), s * 0.06, fill='#ffffff', opacity=0.7) for k in range(5)])

def scatter(seed, n, box, avoid=None, mind=60):
    """Deterministic scattered points inside box=(x0,y0,x1,y1), kept apart."""
    R = rng(seed); pts = []
    tries = 0
    while len(pts) < n and tries < n * 60:
        tries += 1
        x, y = R.uniform(box[0], box[2]), R.uniform(box[1], box[3])
        if avoid and avoid(x, y): continue
        if any(math.hypot(x - a, y - b) < mind for a, b in pts): continue
        pts.append((x, y))
    return pts
