from catlib import *
for cid in range(24):
    cat(cid // 4, cid % 4).save('cat_%d' % cid)
