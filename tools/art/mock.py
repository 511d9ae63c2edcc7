import sys
S = '/work/main/assets/sprites/'
bgi = int(sys.argv[1]) if len(sys.argv) > 1 else 0
L = []
def put(n, x, y, w, h=None, a=0): L.append('%s%s.svg %d %d %d %d %d' % (S, n, x, y, w, h or w, a))
put('bg_%d' % bgi, 540, 960, 1080, 1920)
# path: serpentine
T = 130
rows = [420, 760, 1100]
for i, y in enumerate(rows):
    for x in range(160, 940, T):
        put('path_tile', x + T // 2, y, T)
for (x, y0, y1) in ((930 - T // 2 + 5, 420, 760), (160 + T // 2, 760, 1100)):
    for y in range(y0 + T, y1, T):
        put('path_tile', x, y, T)
put('path_start', 110, 400, 170)
put('path_end', 980, 1080, 180)
# field slots between the rows
slots = [(260, 590), (430, 590), (600, 590), (770, 590), (330, 930), (500, 930), (670, 930), (840, 930)]
for (x, y) in slots: put('slot_field', x, y, 150)
cats = [0, 5, 10, 15, 19, 22, 7, 13]
for k, (x, y) in enumerate(slots[:7]):
    put('cat_field_ring', x, y + 30, 150, 56)
    put('cat_%d' % cats[k], x, y - 20, 150)
# enemies
for k, (x, y) in enumerate(((300, 400), (470, 400), (700, 400), (905, 560), (600, 740))):
    put('enemy_%d' % (k % 6 + 1), x, y, 110)
put('boss_6', 380, 740, 190)
put('bullet_1', 330, 500, 44); put('bullet_3', 620, 500, 44); put('bullet_5', 700, 820, 44)
put('fireEffect', 470, 400, 120); put('stun', 905, 500, 80, 40)
# make grid
for r in range(3):
    for c in range(5):
        x, y = 220 + c * 160, 1330 + r * 150
        put('slot_make' if (r, c) != (2, 4) else 'slot_locked', x, y, 140)
for k, (r, c) in enumerate(((0, 0), (0, 1), (0, 3), (1, 2), (1, 4), (2, 0))):
    put('cat_%d' % [1, 1, 8, 20, 16, 4][k], 220 + c * 160, 1320 + r * 150, 130)
put('make_btn', 540, 1790, 220); put('make_fill', 540, 1790, 220)
put('recycle_bin', 880, 1790, 150)
put('ufo', 820, 280, 180, 112)
# HUD
put('hud_topbar', 540, 110, 1080, 220)
put('hud_counter', 250, 95, 360, 100); put('icon_star', 100, 95, 112)
put('hud_counter', 830, 95, 360, 100); put('icon_diamond', 680, 95, 112)
for i in range(5):
    put('stage_entry' if i < 4 else 'stage_entry_boss', 300 + i * 120, 270, 100)
put('btn_round', 80, 1790, 130)
open('/tmp/art/mock/layout%d.txt' % bgi, 'w').write('\n'.join(L) + '\n')
