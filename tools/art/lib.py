"""Tiny SVG writing helpers for the Whiskerwall sprites (nanosvg-safe subset)."""
import math, os, random

OUT = '#4a2a20'      # the one outline colour: dark warm brown
OUTW = 6             # default outline width at 256 px
DEST = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'assets', 'sprites')

PREC = 1  # decimals kept in numbers; the full-screen scenes get away with 0

def f(v):
    if isinstance(v, float):
        s = ('%.*f' % (PREC, v))
        if s.endswith('.0'): s = s[:-2]
        if s == '-0': s = '0'
        return s
    return str(v)

def frac(v):
    """An opacity or a gradient offset: a fraction of one, which the coordinates'
    precision would round to 0 or 1 (a 0.35 patch would vanish)."""
    if not isinstance(v, (int, float)): return str(v)
    s = ('%.2f' % v).rstrip('0').rstrip('.')
    return '0' if s in ('', '-0') else s

def attrs(a):
    out = []
    for k, v in a.items():
        if v is None: continue
        k = k.rstrip('_').replace('_', '-')
        out.append('%s="%s"' % (k, frac(v) if k.endswith('opacity') else f(v)))
    return ' '.join(out)

def el(tag, **a):
    return '<%s %s/>' % (tag, attrs(a))

def g(*children, **a):
    body = ''.join(c for c in children if c)
    if not a: return body
    return '<g %s>%s</g>' % (attrs(a), body)

def circle(cx, cy, r, **a): return el('circle', cx=cx, cy=cy, r=r, **a)
def ellipse(cx, cy, rx, ry, **a): return el('ellipse', cx=cx, cy=cy, rx=rx, ry=ry, **a)
def rect(x, y, w, h, rx=0, **a): return el('rect', x=x, y=y, width=w, height=h, rx=rx if rx else None, **a)
def path(d, **a): return el('path', d=d, **a)
def line(x1, y1, x2, y2, **a): return el('line', x1=x1, y1=y1, x2=x2, y2=y2, **a)
def poly(pts, **a): return el('polygon', points=' '.join('%s,%s' % (f(float(x)), f(float(y))) for x, y in pts), **a)

def stroke(col=OUT, w=OUTW, **a):
    d = dict(fill='none', stroke=col, stroke_width=w, stroke_linecap='round', stroke_linejoin='round')
    d.update(a); return d

def filled(col, outline=True, w=OUTW, **a):
    d = dict(fill=col)
    if outline:
        d.update(stroke=OUT, stroke_width=w, stroke_linejoin='round', stroke_linecap='round')
    d.update(a); return d

class Doc:
    def __init__(self, w, h, vb=None):
        self.w, self.h = w, h
        self.vb = vb or (0, 0, w, h)
        self.defs = []
        self.body = []
        self.n = 0
    def add(self, *parts):
        self.body.extend(p for p in parts if p)
        return self
    def _id(self, p):
        self.n += 1; return '%s%d' % (p, self.n)
    def lin(self, stops, x1=0, y1=0, x2=0, y2=100, user=False):
        """Vertical by default. Coordinates in % of the shape box (nanosvg needs %)."""
        i = self._id('l')
        u = ' gradientUnits="userSpaceOnUse"' if user else ''
        if user:
            co = 'x1="%s" y1="%s" x2="%s" y2="%s"' % tuple(f(float(v)) for v in (x1, y1, x2, y2))
        else:
            co = 'x1="%s%%" y1="%s%%" x2="%s%%" y2="%s%%"' % tuple(f(float(v)) for v in (x1, y1, x2, y2))
        self.defs.append('<linearGradient id="%s" %s%s>%s</linearGradient>' % (i, co, u, _stops(stops)))
        return 'url(#%s)' % i
    def rad(self, stops, cx=50, cy=50, r=50, user=False):
        i = self._id('r')
        if user:
            co = 'cx="%s" cy="%s" r="%s" gradientUnits="userSpaceOnUse"' % tuple(f(float(v)) for v in (cx, cy, r))
        else:
            co = 'cx="%s%%" cy="%s%%" r="%s%%"' % tuple(f(float(v)) for v in (cx, cy, r))
        self.defs.append('<radialGradient id="%s" %s>%s</radialGradient>' % (i, co, _stops(stops)))
        return 'url(#%s)' % i
    def text(self):
        d = '<defs>%s</defs>' % ''.join(self.defs) if self.defs else ''
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="%s">%s%s</svg>\n'
                % (self.w, self.h, ' '.join(f(v) for v in self.vb), d, ''.join(self.body)))
    def save(self, name):
        os.makedirs(DEST, exist_ok=True)
        with open(os.path.join(DEST, name + '.svg'), 'w') as fh:
            fh.write(self.text())

def _stops(stops):
    out = []
    for s in stops:
        off, col = s[0], s[1]
        op = s[2] if len(s) > 2 else None
        out.append('<stop offset="%s" stop-color="%s"%s/>' % (frac(float(off)), col,
                   ' stop-opacity="%s"' % frac(float(op)) if op is not None else ''))
    return ''.join(out)

# --- colour helpers -------------------------------------------------------
def hx(c):
    c = c.lstrip('#'); return tuple(int(c[i:i+2], 16) for i in (0, 2, 4))
def tohex(t): return '#%02x%02x%02x' % tuple(max(0, min(255, int(round(v)))) for v in t)
def mix(a, b, t):
    a, b = hx(a), hx(b); return tohex(tuple(a[i] + (b[i] - a[i]) * t for i in range(3)))
def dark(c, t=0.22): return mix(c, '#3a1830', t)
def light(c, t=0.45): return mix(c, '#ffffff', t)

# --- shapes ---------------------------------------------------------------
def star_pts(cx, cy, ro, ri, n=5, rot=-90):
    pts = []
    for k in range(n * 2):
        r = ro if k % 2 == 0 else ri
        a = math.radians(rot + k * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts

def round_poly_d(pts, rad):
    """Closed polygon with rounded corners (quadratic corners)."""
    n = len(pts); d = []
    for i in range(n):
        p0, p1, p2 = pts[i - 1], pts[i], pts[(i + 1) % n]
        def towards(a, b, r):
            dx, dy = b[0] - a[0], b[1] - a[1]; L = math.hypot(dx, dy) or 1
            r = min(r, L / 2.2)
            return (a[0] + dx / L * r, a[1] + dy / L * r)
        a = towards(p1, p0, rad); b = towards(p1, p2, rad)
        d.append(('M' if i == 0 else 'L') + '%s %s' % (f(a[0]), f(a[1])))
        d.append('Q%s %s %s %s' % (f(p1[0]), f(p1[1]), f(b[0]), f(b[1])))
    return ''.join(d) + 'Z'

def star_d(cx, cy, ro, ri, n=5, rot=-90, rad=None):
    pts = star_pts(cx, cy, ro, ri, n, rot)
    return round_poly_d(pts, rad if rad is not None else ro * 0.12)

def rrect_d(x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    return ('M%s %sH%sQ%s %s %s %sV%sQ%s %s %s %sH%sQ%s %s %s %sV%sQ%s %s %s %sZ' % tuple(f(float(v)) for v in (
        x + r, y, x + w - r, x + w, y, x + w, y + r, y + h - r, x + w, y + h, x + w - r, y + h,
        x + r, x, y + h, x, y + h - r, y + r, x, y, x + r, y)))

def sparkle_d(cx, cy, r, thin=0.28):
    """Four-point twinkle."""
    t = r * thin
    return ('M%s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sZ' % tuple(f(float(v)) for v in (
        cx, cy - r, cx + t, cy - t, cx + r, cy, cx + t, cy + t, cx, cy + r, cx - t, cy + t, cx - r, cy, cx - t, cy - t, cx, cy - r)))

def sparkle(cx, cy, r, col='#ffffff', op=1.0, outline=False):
    if outline:
        return path(sparkle_d(cx, cy, r), fill=col, stroke=OUT, stroke_width=max(2, r * 0.18), stroke_linejoin='round', opacity=op if op < 1 else None)
    return path(sparkle_d(cx, cy, r), fill=col, opacity=op if op < 1 else None)

def twinkle(d, cx, cy, r, col='#ffffff', glow='#fff3a0', outline=False):
    """A sparkle that reads as one even when small: a soft halo, a long four-point star,
    a smaller diagonal one behind it and a bright round core."""
    parts = [circle(cx, cy, r * 0.95, fill=d.rad([(0, glow, 0.85), (0.5, glow, 0.35), (1, glow, 0)]))]
    diag = sparkle_d(0, 0, r * 0.55, thin=0.3)
    parts.append(path(diag, fill=col, opacity=0.8, transform='translate(%s %s) rotate(45)' % (f(float(cx)), f(float(cy)))))
    star = sparkle_d(cx, cy, r, thin=0.24)
    if outline:
        parts.append(path(star, fill=col, stroke=OUT, stroke_width=max(2, r * 0.12), stroke_linejoin='round'))
    else:
        parts.append(path(star, fill=col))
    parts.append(circle(cx, cy, r * 0.2, fill='#ffffff'))
    return g(*parts)

def about(cx, cy, s, dx=0, dy=0):
    """Transform that scales about (cx,cy) and then shifts."""
    return 'translate(%s %s) scale(%s) translate(%s %s)' % (f(float(cx + dx)), f(float(cy + dy)), f(float(s)), f(float(-cx)), f(float(-cy)))

def two_tone(d, base, shade, cx, cy, s=0.9, dx=-0.04, dy=-0.06, size=100, w=OUTW, outline=True, hi=None):
    """Shade crescent at lower right: shade fill, lit copy shifted up-left, outline on top."""
    parts = [path(d, fill=shade),
             path(d, fill=base, transform=about(cx, cy, s, dx * size, dy * size))]
    if hi:
        parts.append(hi)
    if outline:
        parts.append(path(d, **stroke(w=w)))
    return g(*parts)

def tube(d, col, w, ow=OUTW, cap='round'):
    """A stroked 'tube' (tails, handles): outline stroke then colour stroke."""
    return g(path(d, fill='none', stroke=OUT, stroke_width=w + 2 * ow, stroke_linecap=cap, stroke_linejoin='round'),
             path(d, fill='none', stroke=col, stroke_width=w, stroke_linecap=cap, stroke_linejoin='round'))

def shadow(cx, cy, rx, ry, op=0.2):
    return ellipse(cx, cy, rx, ry, fill='#2a1410', opacity=op)

def rng(seed): return random.Random(seed)

def pd(*tok):
    """Path data from commands and numbers: pd('M', x, y, 'Q', x1, y1, x, y, 'Z')."""
    out = []
    for t in tok:
        if isinstance(t, str): out.append(t)
        else: out.append(' ' + f(float(t)) if out and not out[-1].isalpha() else f(float(t)))
    return ''.join(out)

_embed_n = [0]
def embed(dst, src, transform):
    """Draw another Doc inside dst under a transform (gradient ids renamed)."""
    _embed_n[0] += 1
    pre = 'e%d' % _embed_n[0]
    import re
    ren = lambda s: re.sub(r'(id="|url\(#)', lambda m: m.group(1) + pre, s)
    dst.defs.extend(ren(x) for x in src.defs)
    return '<g transform="%s">%s</g>' % (transform, ren(''.join(src.body)))

class L(list):
    """A list whose append takes any number of parts."""
    def append(self, *a): self.extend(a)
