"""The shape of each Mazeburst layout, carved on the draft's room lattice.

A shape is a set of corridors the layout always has (avenues, rings, a
spiral, rooms with doors, a grid of blocks ...), the rooms filled with a
random maze, a mirror, and where lairs may stand. carve() turns it into open
cells of a Draft and joins whatever the lairs cut off; lanes() gives every
lair a straight corridor of three rooms to one of its walls, or the lanes
its shape draws (a walled lane out to the wall of its maze; where the shape
asks for shielded lanes, a walled one of five or six rooms, entered by a
turn at its far end). braid_dead_ends() opens dead ends where a layout
keeps too many of the cells a lair is shot from in them (a walled lane's
side exit among them).
"""
from collections import deque

import kx_level_sight

LW, LH = 40, 20

# Gates of Passage: the walls between its mazes (room columns, room row) and
# the rooms where gates cross them.
GATE_BANDS = ((9, 19, 29), 9)
GATE_ROWS = (4, 15)
GATE_COLUMNS = (4, 14, 24, 34)
LONG_LANE = 5   # rooms: 9 cells out from the lair's wall and more
DX = [0, 0, 1, -1]
DY = [-1, 1, 0, 0]


def hline(j, i0, i1):
    return [((i, j), (i + 1, j)) for i in range(i0, i1)]


def vline(i, j0, j1):
    return [((i, j), (i, j + 1)) for j in range(j0, j1)]


def rect(i0, j0, i1, j1):
    return hline(j0, i0, i1) + hline(j1, i0, i1) + vline(i0, j0, j1) + vline(i1, j0, j1)


def spiral(step):
    out = []
    i0, j0, i1, j1 = 0, 0, LW - 1, LH - 1
    while i1 - i0 >= step and j1 - j0 >= step:
        out += hline(j0, i0, i1) + vline(i1, j0, j1) + hline(j1, i0, i1)
        out += vline(i0, j0 + step, j1)
        out += hline(j0 + step, i0, i0 + step)
        i0, j0, i1, j1 = i0 + step, j0 + step, i1 - step, j1 - step
    return out


def staircases(gap):
    out = []
    for k in range(-LH * 2, LW, gap):
        i, j = k, 0
        while j < LH and i < LW - 1:
            for _ in range(2):
                if 0 <= i < LW - 1:
                    out.append(((i, j), (i + 1, j)))
                i += 1
            if j + 1 < LH and 0 <= i < LW:
                out.append(((i, j), (i, j + 1)))
            j += 1
    return out


def stair(a, b):
    # From room a to room b: two rooms across, one down or up, and again.
    out = []
    (i, j), si, sj = a, (1 if b[0] > a[0] else -1), (1 if b[1] > a[1] else -1)
    while (i, j) != b:
        for _ in range(2):
            if i != b[0]:
                out.append(((i, j), (i + si, j)))
                i += si
        if j != b[1]:
            out.append(((i, j), (i, j + sj)))
            j += sj
    return out


def serpentine(step):
    out = []
    rows = list(range(0, LH, step))
    for n, j in enumerate(rows):
        out += hline(j, 1, LW - 2)
        if n + 1 < len(rows):
            i = LW - 2 if n % 2 == 0 else 1
            out += vline(i, j, rows[n + 1])
    return out


def every(a, b):
    return lambda v: v % a == b


# layout: lines, fill (room -> bool), mirror ("x", "y", "xy", "r"), lair_ok
# (top-left room -> bool), loops between open rooms.
def shape(n):
    s = {"lines": [], "fill": None, "mirror": None, "lair_ok": lambda i, j: True, "loops": 0}
    if n == 1:      # long avenues across the fields; the lairs open on the edge avenues
        for j in (0, 5, 14, 19):
            s["lines"] += hline(j, 0, LW - 1)
        # The middle avenue stops at the centre lanes, which meet only above
        # and below the starts: a start is far from the next by path.
        s["lines"] += hline(10, 0, 18) + hline(10, 20, LW - 1)
        for i in (3, 9, 14, 25, 30, 36):
            s["lines"] += vline(i, 1, LH - 2)
        for i in (18, 20):
            s["lines"] += vline(i, 4, 15)
        # The edge avenues meet the fields only at two far corners.
        s["lines"] += [((0, 0), (0, 1)), ((LW - 1, LH - 1), (LW - 1, LH - 2))]
        s["sealed"] = {(i, j) for i in range(LW) for j in (0, LH - 1)}
        s["fill"] = lambda r: r[1] not in (0, 5, 10, 14, 19) and r[0] not in (3, 9, 14, 18, 19, 20, 25, 30, 36)
        s["loops"] = 30
    elif n == 2:    # two halves that mirror
        s["fill"] = lambda r: r[0] < LW // 2
        s["mirror"] = "x"
        s["halves"] = True
        s["lines"] += hline(9, 17, 22) + hline(3, 17, 22) + hline(16, 17, 22)
        s["lair_ok"] = lambda i, j: i + 2 <= LW // 2 - 5
        s["loops"] = 50
        # Walled lanes of six or five rooms, entered by a turn at the far end
        # and left by a side exit near the lair (shielded_lanes); no straight
        # run longer than 12 cells.
        s["shielded"] = (6, 5)
        s["sight"] = 12
    elif n == 3:    # eight mazes walled off from each other, joined by gates
        bands_i, band_j = GATE_BANDS
        s["fill"] = lambda r: r[0] not in bands_i and r[1] != band_j
        for i in bands_i:
            for j in GATE_ROWS:
                s["lines"] += [((i - 1, j), (i, j)), ((i, j), (i + 1, j))]
        for i in GATE_COLUMNS:
            s["lines"] += [((i, band_j - 1), (i, band_j)), ((i, band_j), (i, band_j + 1))]
        s["sealed"] = {(i, j) for i in bands_i for j in range(LH)} | {(i, band_j) for i in range(LW)}
        # Each lair stands where a long lane runs from one of its walls to the
        # wall of its maze: the lane is walled in (gate_lanes).
        s["lair_ok"] = lambda i, j: (not any(i <= b <= i + 2 for b in bands_i) and not j <= band_j <= j + 2
                                     and not gate_ends() & {(i + a, j + b) for a in range(-1, 4) for b in range(-1, 4)}
                                     and any(band_lane(i, j, side) for side in range(4)))
        s["lanes"] = gate_lanes
        # Its lanes' side exits leave from their third room, 5 cells out:
        # nearer, they let cyborgs in on a player firing from 3 cells out.
        s["exits"] = (3,)
        s["loops"] = 10
    elif n == 4:    # tall columns
        for i in range(0, LW, 4):
            s["lines"] += vline(i, 0, LH - 1)
        for j in (0, 9, LH - 1):
            s["lines"] += hline(j, 0, LW - 1)
        for i in range(2, LW, 4):
            s["lines"] += vline(i, 1, 4) + vline(i, 15, 18)
        for j in (4, 14):
            s["lines"] += hline(j, 36, LW - 1)
        s["lair_ok"] = lambda i, j: i % 4 == 1 and 1 <= j <= 5 or i % 4 == 1 and 10 <= j <= 15
        s["fill"] = lambda r: r[0] % 4 and r[1] not in (0, 9, LH - 1)
        s["sight"] = 16
    elif n == 5:    # thick-walled rooms, each a maze, joined by doors
        # The map's last column and row stay rooms: the wrap tunnels cross there.
        band_i, band_j = (lambda i: i % 5 == 4 and i < LW - 1), (lambda j: j % 5 == 4 and j < LH - 1)
        for a in range(8):
            for b in range(4):
                k = 1 + (a + b) % 2
                if a < 7:
                    s["lines"] += [((5 * a + 3, 5 * b + k), (5 * a + 4, 5 * b + k)),
                                   ((5 * a + 4, 5 * b + k), (5 * a + 5, 5 * b + k))]
                if b < 3:
                    s["lines"] += [((5 * a + k, 5 * b + 3), (5 * a + k, 5 * b + 4)),
                                   ((5 * a + k, 5 * b + 4), (5 * a + k, 5 * b + 5))]
        s["lair_ok"] = lambda i, j: i % 5 <= 1 and j % 5 <= 1
        s["fill"] = lambda r: not band_i(r[0]) and not band_j(r[1])
        s["sealed"] = {(i, j) for i in range(LW) for j in range(LH) if band_i(i) or band_j(j)}
        s["loops"] = 10
        # Each lair's lane runs walled, five or six rooms out, and is entered
        # by a turn at its far end (shielded_lanes).
        s["shielded"] = (6, 5)
    elif n == 6:    # rings around a centre
        for k in (0, 4, 8):
            s["lines"] += rect(k, k, LW - 1 - k, LH - 1 - k)
        s["lines"] += vline(19, 0, 8) + vline(20, 11, LH - 1) + hline(9, 0, 8) + hline(10, 31, LW - 1)
        s["lines"] += hline(9, 8, 31)
        s["lair_ok"] = lambda i, j: (j == 1 or j == 16 or i == 1 or i == 36 or j == 5 or j == 12)
        # The rings run through a maze, broken where they would carry a
        # cyborg's shot far.
        s["fill"] = lambda r: True
        s["loops"] = 30
        s["sight"] = 12
    elif n == 7:    # a spiral
        s["lines"] += spiral(4)
        s["lines"] += vline(2, 0, 4) + vline(37, 15, LH - 1) + hline(10, 4, 8) + hline(9, 31, 35)
    elif n == 8:    # four quarters that mirror
        s["fill"] = lambda r: r[0] < LW // 2 and r[1] < LH // 2
        s["mirror"] = "xy"
        s["lines"] += vline(19, 0, LH - 1) + hline(9, 0, LW - 1) + hline(10, 0, LW - 1)
        s["loops"] = 20
    elif n == 9:    # diagonal stairs
        s["lines"] += staircases(9)
        s["lines"] += hline(0, 0, LW - 1) + hline(LH - 1, 0, LW - 1)
        s["loops"] = 20
    elif n == 10:   # twin halves, each a maze round a hall
        s["fill"] = lambda r: r[0] not in (19, 20)
        s["lines"] += rect(4, 4, 15, 15) + rect(24, 4, 35, 15) + vline(19, 0, LH - 1) + vline(20, 0, LH - 1)
        s["loops"] = 30
    elif n == 11:   # a comb: a spine with long teeth
        s["lines"] += hline(9, 0, LW - 1) + hline(10, 0, LW - 1)
        for i in range(0, LW, 3):
            s["lines"] += vline(i, 0, 9) + vline(i, 10, LH - 1)
        s["lines"] += hline(0, 0, LW - 1)
        s["lair_ok"] = lambda i, j: i % 3 == 1
        # Its teleporters sit in mid-tooth: the arrows' loops run through them.
        # The arrows go on the roads of its locks.
        s["gate_ways"] = s["locks"] = True
    elif n == 12:   # small blocks
        for j in range(0, LH, 3):
            s["lines"] += hline(j, 0, LW - 1)
        s["lines"] += hline(LH - 1, 0, LW - 1)
        for i in range(0, LW, 3):
            s["lines"] += vline(i, 0, LH - 1)
        s["lair_ok"] = lambda i, j: i % 3 == 1 and j % 3 == 1
    elif n == 13:   # brood cells: bricks of braided maze, branching at every turn
        for b in range(5):
            s["lines"] += hline(4 * b, 0, LW - 1)
            for i in range(3 * (b % 2), LW, 6):
                s["lines"] += vline(i, 4 * b, min(4 * b + 4, LH - 1))
        s["lines"] += hline(LH - 1, 0, LW - 1)
        s["fill"] = lambda r: r[1] % 4 != 0 and (r[0] - 3 * ((r[1] // 4) % 2)) % 6 != 0 and r[1] < LH - 1
        s["lair_ok"] = lambda i, j: j % 4 == 1
        s["braid"] = True
        s["loops"] = 20
    elif n == 14:   # a labyrinth of rings with few gates
        for k in (0, 2, 4, 6, 8):
            s["lines"] += rect(k, k, LW - 1 - k, LH - 1 - k)
        s["gates"] = True
    elif n == 15:   # a cross through a core
        s["lines"] += hline(9, 0, LW - 1) + vline(19, 0, LH - 1) + rect(14, 6, 25, 13)
        s["fill"] = lambda r: True
        s["mirror"] = "r"
        s["loops"] = 40
    elif n == 16:   # bands of maze between avenues
        for j in (0, 5, 10, 15):
            s["lines"] += hline(j, 0, LW - 1)
        s["fill"] = lambda r: r[1] % 5 != 0
        s["loops"] = 40
    elif n == 17:   # the gauntlet: one long serpentine
        s["lines"] += serpentine(3)
        s["lines"] += vline(0, 0, LH - 1) + vline(LW - 1, 0, LH - 1)
        s["fill"] = lambda r: r[1] % 3 != 0 and r[0] in range(4, 12) or r[0] in range(28, 36) and r[1] % 3 != 0
        s["loops"] = 20
    elif n == 18:   # an engine of wheels
        wheels = ((1, 1), (14, 1), (27, 1), (1, 11), (14, 11), (27, 11))
        for (i0, j0) in wheels:
            s["lines"] += rect(i0, j0, i0 + 10, j0 + 7) + rect(i0 + 2, j0 + 2, i0 + 8, j0 + 5)
            s["lines"] += vline(i0 + 5, j0, j0 + 2) + hline(j0 + 4, i0 + 8, i0 + 10)
        s["fill"] = lambda r: not any(i0 <= r[0] <= i0 + 10 and j0 <= r[1] <= j0 + 7 for (i0, j0) in wheels)
        s["loops"] = 30
    elif n == 19:   # the last maze: turned half over half
        s["fill"] = lambda r: r[0] < LW // 2
        s["mirror"] = "r"
        s["loops"] = 30
    elif n == 20:   # the swarm's heart: rings round the super lair, stairs down to it
        # The first ring, round the hive itself, is the super lair's own.
        s["lines"] += rect(10, 2, LW - 11, LH - 3) + rect(6, 0, LW - 7, LH - 1)
        for a, b in (((6, 0), (14, 4)), ((LW - 7, 0), (25, 4)), ((6, LH - 1), (14, 15)), ((LW - 7, LH - 1), (25, 15))):
            s["lines"] += stair(a, b)
        # Spokes from the outer ring to the hive: straight lanes to its walls.
        s["lines"] += hline(9, 6, 14) + hline(9, 25, LW - 7) + vline(19, 0, 4) + vline(19, 15, LH - 1)
        s["fill"] = lambda r: r[0] < 6 or r[0] > LW - 7
        # The guardian lairs stand in the wall between the two outer rings;
        # the players start out in the mazes beyond.
        s["lair_ok"] = lambda i, j: i in (7, LW - 10) and j in (10, 14)
        for j in (11, 15):   # and a lane to each from the maze outside
            s["lines"] += hline(j, 0, 6) + hline(j, LW - 7, LW - 1)
        s["start_rooms"] = lambda i, j: i <= 4 or i >= LW - 5
        s["moat"] = s["tidy"] = True
        s["loops"] = 30
    if n in (2, 3, 5):
        # Walls round each lair, but its lane and its mouth's way out
        # (aprons): the columns of layout 4 keep their open ground.
        s["apron"] = True
    if n in (6, 7, 8, 9, 14, 18):
        # A gate in mid-corridor or a wrap tunnel onto a closed room splits
        # these mazes: an arrow needs only a loop round its own gap.
        s["own_loop"] = True
    return s


# --- carving ---------------------------------------------------------------
def room_open(d, r):
    x, y = 2 * r[0] + 1, 2 * r[1] + 1
    return d.open[y][x]


def link_all(d, links):
    for a, b in links:
        if a in d.reserved or b in d.reserved:
            continue
        if not (0 <= a[0] < LW and 0 <= b[0] < LW and 0 <= a[1] < LH and 0 <= b[1] < LH):
            continue
        d.link(a, b)


def carve(d):
    s = shape(d.n)
    d.shape = s
    link_all(d, s["lines"] + d.forced)
    if s.get("gates"):
        gates(d)
    if s["fill"]:
        fill(d, s["fill"])
    if s["mirror"]:
        mirror(d, s["mirror"])
        # The mirror copies over the lanes of the far half's lairs.
        link_all(d, d.forced)
    for l in d.lairs:
        if l[4] == "lair":
            k = mouth_of(l)
            d.open[l[5][1] + DY[k]][l[5][0] + DX[k]] = True
    join(d)
    if s.get("braid"):
        braid(d)
    loops(d, s["loops"])
    if s.get("tidy"):
        tidy(d, s["lines"] + d.forced)


def fill(d, pred):
    rooms = [r for r in d.rooms_free() if pred(r)]
    todo = set(rooms)
    for r0 in sorted(rooms):
        if r0 not in todo:
            continue
        todo.discard(r0)
        stack = [r0]
        while stack:
            i, j = stack[-1]
            nb = [(i + DX[k], j + DY[k]) for k in range(4)]
            nb = [c for c in nb if c in todo]
            if not nb:
                stack.pop()
                continue
            c = d.rnd.choice(nb)
            d.link((i, j), c)
            todo.discard(c)
            stack.append(c)


def braid(d):
    # Every dead end the maze can spare is opened into a neighbour room,
    # another dead end first, so that the corridors branch and loop.
    ends = [r for r in d.rooms_free() if room_open(d, r) and d.room_degree(r) == 1 and r not in d.guard]
    d.rnd.shuffle(ends)
    for r in ends:
        if d.room_degree(r) != 1:
            continue  # an earlier opening reached it
        x, y = 2 * r[0] + 1, 2 * r[1] + 1
        ways = []
        for k in range(4):
            t = (r[0] + DX[k], r[1] + DY[k])
            if not (0 <= t[0] < LW and 0 <= t[1] < LH) or t in d.reserved or t in d.guard:
                continue
            if room_open(d, t) and not d.open[y + DY[k]][x + DX[k]]:
                ways.append((d.room_degree(t) != 1, k))
        if not ways:
            continue
        first = min(w[0] for w in ways)
        k = d.rnd.choice([w[1] for w in ways if w[0] == first])
        gx, gy = x + DX[k], y + DY[k]
        d.open[gy][gx] = True
        if lone_post(d, gx, gy):
            d.open[gy][gx] = False


def tidy(d, links):
    # A wall post with all four ways round it open reads as debris: the
    # first of those ways that no line or lane asked for is closed again
    # (the four make a loop, so nothing is cut off).
    kept = set()
    for (a, b) in links:
        kept.add((a[0] + b[0] + 1, a[1] + b[1] + 1))
    for py in range(2, 40, 2):
        for px in range(2, 80, 2):
            ways = [(px, py - 1), (px, py + 1), (px + 1, py), (px - 1, py)]
            if all(d.open[y][x] for x, y in ways):
                for x, y in ways:
                    if (x, y) not in kept and not d.in_lair(x, y):
                        d.open[y][x] = False
                        break


def gates(d):
    # Rings at insets 0, 2, 4, 6 and 8 are joined by one or two gates each.
    for k in (0, 2, 4, 6):
        spots = [(i, k) for i in range(k + 1, LW - 1 - k)] + [(i, LH - 1 - k) for i in range(k + 1, LW - 1 - k)]
        d.rnd.shuffle(spots)
        made = 0
        for (i, j) in spots:
            inner = (i, j + 1) if j == k else (i, j - 1)
            nxt = (i, j + 2) if j == k else (i, j - 2)
            if {inner, nxt, (i, j)} & d.reserved:
                continue
            d.link((i, j), inner)
            d.link(inner, nxt)
            made += 1
            if made == 2:
                break


def mirror(d, how):
    MW, MH = 80, 41

    def keep(x, y):
        return d.in_lair(x, y, 1)

    cells = [(x, y) for y in range(MH) for x in range(MW)]
    if how in ("x", "xy"):
        for (x, y) in cells:
            if x < 40 and 0 < x:
                tx = 80 - x
                if not keep(tx, y) and not keep(x, y):
                    d.open[y][tx] = d.open[y][x]
    if how in ("y", "xy"):
        for (x, y) in cells:
            if y < 20 and 0 < y:
                ty = 40 - y
                if not keep(x, ty) and not keep(x, y):
                    d.open[ty][x] = d.open[y][x]
    if how == "r":
        for (x, y) in cells:
            if x < 40 and 0 < x and 0 < y < 40:
                tx, ty = 80 - x, 40 - y
                if not keep(tx, ty) and not keep(x, y):
                    d.open[ty][tx] = d.open[y][x]


def mirror_halves(d):
    # The right half becomes the mirror of the left, cell for cell, and the
    # left half's starts get their mirrored twins (its lairs have them already).
    MW, MH = 80, 41
    for y in range(MH):
        for x in range(1, MW // 2):
            tx = MW - x
            d.open[y][tx], d.ch[y][tx] = d.open[y][x], d.ch[y][x]
            d.fgk[y][tx], d.bgk[y][tx] = d.fgk[y][x], d.bgk[y][x]
    d.starts += [(MW - x, y) for (x, y) in d.starts]


def components(d):
    MW, MH = 80, 41
    comp = {}
    n = 0
    for y in range(MH):
        for x in range(MW):
            if not d.open[y][x] or (x, y) in comp or d.in_lair(x, y):
                continue
            q = deque([(x, y)])
            comp[(x, y)] = n
            while q:
                cx, cy = q.popleft()
                for k in range(4):
                    nx, ny = (cx + DX[k]) % MW, (cy + DY[k]) % MH
                    if d.open[ny][nx] and (nx, ny) not in comp and not d.in_lair(nx, ny):
                        comp[(nx, ny)] = n
                        q.append((nx, ny))
            n += 1
    return comp, n


def join(d):
    # Every open patch (and each lair's mouth) is joined to the largest one
    # by the shortest way over free rooms.
    for _ in range(200):
        comp, n = components(d)
        if n <= 1:
            return
        sizes = [0] * n
        for c in comp.values():
            sizes[c] += 1
        main = sizes.index(max(sizes))
        small = min((c for c in range(n) if c != main), key=lambda c: sizes[c])
        # (The way leaves from its free rooms: a walled lane's stay shut.)
        rooms = [((x - 1) // 2, (y - 1) // 2) for (x, y), c in comp.items() if c == small and x % 2 and y % 2
                 and ((x - 1) // 2, (y - 1) // 2) not in d.reserved]
        if not rooms:
            # a lone gap cell: close it
            for (x, y), c in comp.items():
                if c == small:
                    d.open[y][x] = False
            continue
        prev = {r: None for r in rooms}
        q = deque(rooms)
        hit = None
        while q and hit is None:
            r = q.popleft()
            for k in range(4):
                t = (r[0] + DX[k], r[1] + DY[k])
                if not (0 <= t[0] < LW and 0 <= t[1] < LH) or t in prev or t in d.reserved:
                    continue
                if t in d.shape.get("sealed", ()):
                    continue
                prev[t] = r
                x, y = 2 * t[0] + 1, 2 * t[1] + 1
                if d.open[y][x] and comp.get((x, y)) == main:
                    hit = t
                    break
                q.append(t)
        if hit is None:
            for (x, y), c in comp.items():
                if c == small:
                    d.open[y][x] = False
            continue
        r = hit
        while prev[r] is not None:
            d.link(r, prev[r])
            r = prev[r]


def loops(d, count):
    tries = 0
    while count > 0 and tries < 5000:
        tries += 1
        a = (d.rnd.randrange(LW), d.rnd.randrange(LH))
        b = (a[0] + 1, a[1]) if d.rnd.randrange(2) else (a[0], a[1] + 1)
        if not (0 <= b[0] < LW and 0 <= b[1] < LH) or a in d.reserved or b in d.reserved:
            continue
        if a in d.guard or b in d.guard or not room_open(d, a) or not room_open(d, b):
            continue
        if {a, b} & d.shape.get("sealed", set()):
            continue
        x1, y1 = 2 * a[0] + 1, 2 * a[1] + 1
        x2, y2 = 2 * b[0] + 1, 2 * b[1] + 1
        gx, gy = (x1 + x2) // 2, (y1 + y2) // 2
        if d.open[gy][gx]:
            continue
        d.open[gy][gx] = True
        if lone_post(d, gx, gy):
            d.open[gy][gx] = False
            continue
        count -= 1


def break_sights(d, limit):
    # A straight run of open cells longer than limit is closed at the gap
    # nearest its middle that the maze can spare, so that no shot crosses
    # the map down an avenue. Lanes and lair mouths are kept.
    parts = components(d)[1]
    progress = True
    while progress:
        progress = False
        for run in long_runs(d, limit):
            if not all(d.open[y][x] for x, y in run):
                continue  # already broken by an earlier pick
            mid = len(run) // 2
            for k in sorted(range(len(run)), key=lambda k: abs(k - mid)):
                x, y = run[k]
                if not gap_spare(d, x, y):
                    continue
                d.open[y][x] = False
                if components(d)[1] <= parts:
                    progress = True
                    break
                d.open[y][x] = True


def gap_spare(d, x, y):
    # A gap cell between two rooms of the lattice, neither of them guarded.
    if x % 2 == y % 2 or not (0 < x < 79 and 0 < y < 40):
        return False
    a = ((x - 1) // 2, (y - 1) // 2) if x % 2 else (x // 2 - 1, (y - 1) // 2)
    b = (a[0], a[1] + 1) if x % 2 else (a[0] + 1, a[1])
    return not ({a, b} & d.guard) and not d.in_lair(x, y)


def long_runs(d, limit):
    # Every maximal straight run of open cells longer than limit along a row
    # or a column, wrap included, longest first.
    MW, MH = 80, 41
    lines = [[(x, y) for x in range(MW)] for y in range(MH)] + [[(x, y) for y in range(MH)] for x in range(MW)]
    out = []
    for line in lines:
        start = next((k for k, (x, y) in enumerate(line) if not d.open[y][x]), None)
        if start is None:
            out.append(line)
            continue
        run = []
        for k in range(1, len(line) + 1):
            x, y = line[(start + k) % len(line)]
            if d.open[y][x]:
                run.append((x, y))
            else:
                if len(run) > limit:
                    out.append(run)
                run = []
    return sorted(out, key=len, reverse=True)


def lone_post(d, gx, gy):
    # A wall post left with no wall beside it reads as debris.
    posts = [(gx - 1, gy), (gx + 1, gy)] if gx % 2 else [(gx, gy - 1), (gx, gy + 1)]
    for px, py in posts:
        if 0 < px < 79 and 0 < py < 40 and all(d.open[py + DY[k]][px + DX[k]] for k in range(4)):
            return True
    return False


def moat(d, sides):
    # Corruption on the sides of the ring round the super lair, from the wall
    # outside it to the hive's own wall; the corners, where the stairs land,
    # stay clean.
    left, top, right, bottom = next(l[:4] for l in d.lairs if l[4] == "super")
    fields = [(left + 1, top - 2, right, top - 1), (left + 1, bottom + 1, right, bottom + 3),
              (left - 2, top + 1, left - 1, bottom), (right + 1, top + 1, right + 3, bottom)]
    for fx0, fy0, fx1, fy1 in fields[:sides]:
        for y in range(fy0, fy1 + 1):
            for x in range(fx0, fx1 + 1):
                d.bgk[y][x] = "R"


def mouth_of(l):
    left, top = l[0], l[1]
    mx, my = l[5]
    return 0 if my < top + 1 else 1 if my > top + 5 else 2 if mx > left + 5 else 3


def lanes(d):
    # For each lair, three rooms in a straight line out from the middle of a
    # wall, on the side away from its mouth when that side is free.
    if shape(d.n).get("lanes"):
        return shape(d.n)["lanes"](d)
    if shape(d.n).get("shielded"):
        return shielded_lanes(d)
    for l in d.lairs:
        # (A maze of mirrored halves draws its left half's lanes, and their
        # mirror for the right half's lairs.)
        if l[4] != "lair" or d.halves and l[0] >= 40:
            continue
        mouth = mouth_of(l)
        order = [[1, 2, 3, 0], [0, 3, 2, 1], [3, 0, 1, 2], [2, 1, 0, 3]][mouth]
        for side in order:
            if side == mouth:
                continue
            rooms = lane_rooms_out(l, side, shape(d.n).get("lane", 3))
            if all(0 <= i < (LW // 2 - 1 if d.halves else LW) and 0 <= j < LH and (i, j) not in d.reserved
                   for i, j in rooms):
                if d.halves:
                    rooms = rooms + [(LW - 1 - i, j) for i, j in rooms]
                d.forced += [(a, b) for a, b in zip(rooms, rooms[1:]) if abs(a[0] - b[0]) + abs(a[1] - b[1]) == 1]
                d.lane_rooms.update(rooms)
                break


def lane_room(bi, bj, side, k):
    # The k-th room straight out from the middle of the wall on side (0 top,
    # 1 bottom, 2 right, 3 left) of a lair whose top-left room is (bi, bj).
    return [(bi + 1, bj - k), (bi + 1, bj + 2 + k), (bi + 2 + k, bj + 1), (bi - k, bj + 1)][side]


def lane_rooms_out(l, side, count):
    # The first count rooms out from lair l's wall on side, nearest first.
    return [lane_room(l[0] // 2, l[1] // 2, side, k) for k in range(1, count + 1)]


def apron_rooms(d):
    # The rooms round every lair that aprons() walls (the lanes' first rooms too).
    out = set()
    for l in d.lairs:
        if l[4] == "lair":
            bi, bj = l[0] // 2, l[1] // 2
            out |= {(i, j) for i in range(bi - 1, bi + 4) for j in range(bj - 1, bj + 4)}
    return out


def link_walled_lane(d, rooms, turns):
    # Joins a walled lane's rooms and one of the turns off its far room, drawn
    # at random, keeps its rooms out of the maze's carving; gives the turn.
    turn = d.rnd.choice(turns)
    for a, b in zip(rooms, rooms[1:] + [turn]):
        d.link(a, b)
    d.reserved.update(rooms)
    d.lane_rooms.update(rooms)
    return turn


def shielded_lanes(d):
    # For each lair, a lane of as many rooms as the shape asks (the longest
    # that fits first), on the side away from its mouth when that side is
    # free: carved now and kept out of the maze's carving, so that no way
    # opens into its sides and none goes on straight past its far end. It is
    # entered by a turn there, into a room of the maze: only the lane's own
    # cells see the cells a player fires from, and no way through the maze
    # crosses it.
    s = shape(d.n)
    sealed = s.get("sealed", set())
    aprons_all = apron_rooms(d)

    def inside(r):
        # (A maze of mirrored halves draws its left half's lanes; the mirror
        # gives the right half's lairs theirs.)
        return 0 <= r[0] < (LW // 2 - 1 if d.halves else LW) and 0 <= r[1] < LH

    def maze_room(r):
        return inside(r) and r not in d.reserved and r not in sealed and r not in aprons_all and s["fill"](r)

    for l in d.lairs:
        if l[4] != "lair" or d.halves and l[0] >= 40:
            continue
        mouth = mouth_of(l)
        order = [[1, 2, 3, 0], [0, 3, 2, 1], [3, 0, 1, 2], [2, 1, 0, 3]][mouth]
        own = {(i, j) for i in range(l[0] // 2 - 1, l[0] // 2 + 4) for j in range(l[1] // 2 - 1, l[1] // 2 + 4)}
        done = False
        for count in s["shielded"]:
            for side in order:
                if side == mouth or done:
                    continue
                rooms = lane_rooms_out(l, side, count)
                if not all(inside(r) and r not in d.reserved and r not in d.lane_rooms
                           and (r not in aprons_all or r in own) for r in rooms):
                    continue
                last = rooms[-1]
                turns = [(last[0] + DX[k], last[1] + DY[k]) for k in ((2, 3) if side < 2 else (0, 1))]
                turns = [t for t in turns if maze_room(t) and t not in d.lane_rooms]
                if not turns:
                    continue
                d.guard.add(link_walled_lane(d, rooms, turns))
                done = True


def gate_ends():
    # The rooms on either side of each gate, which no lair, apron or lane may take.
    bands_i, band_j = GATE_BANDS
    return ({(b + k, j) for b in bands_i for j in GATE_ROWS for k in (-1, 1)}
            | {(i, band_j + k) for i in GATE_COLUMNS for k in (-1, 1)})


def band_lane(bi, bj, side):
    # The rooms straight out from the middle of the wall on side of a lair
    # with top-left room (bi, bj), up to the wall of its maze, when they are
    # LONG_LANE or more and no gate crosses that wall on the lane's line.
    bands_i, band_j = GATE_BANDS
    i, j = lane_room(bi, bj, side, 1)
    rooms = []
    while 0 <= i < LW and 0 <= j < LH:
        if i in bands_i or j == band_j:
            gate = j in GATE_ROWS if side >= 2 else i in GATE_COLUMNS
            return rooms if len(rooms) >= LONG_LANE and not gate and not set(rooms) & gate_ends() else None
        rooms.append((i, j))
        i, j = i + DX[side], j + DY[side]
    return None


def gate_lanes(d):
    # Each lair's lane runs from its wall to the wall of its maze, walled in
    # on both sides, and is entered by one turn off its far room: only its
    # own cells see down it, and no way through the maze passes along it.
    # Its rooms are kept out of the maze's carving; the room of the turn is
    # the maze's. The longest lane off the mouth's side is taken.
    for l in d.lairs:
        if l[4] != "lair":
            continue
        mouth = mouth_of(l)
        bi, bj = l[0] // 2, l[1] // 2
        ways = [band_lane(bi, bj, side) for side in range(4) if side != mouth]
        ways = [w for w in ways if w and not set(w) & (d.reserved | d.lane_rooms)]
        if not ways:
            continue
        rooms = max(ways, key=len)
        (ei, ej), (pi, pj) = rooms[-1], rooms[-2]
        turns = [(ei + pj - ej, ej + pi - ei), (ei - pj + ej, ej - pi + ei)]
        sealed = shape(d.n)["sealed"]
        turns = [t for t in turns if 0 <= t[0] < LW and 0 <= t[1] < LH
                 and t not in d.reserved | d.lane_rooms | sealed]
        if not turns:
            continue
        d.lane_rooms.add(link_walled_lane(d, rooms, turns))


def aprons(d):
    # The rooms round each lair stay wall, but its lane and the way out of
    # its mouth: no corridor passes inside its blast, and its walls are seen
    # down its lane alone.
    for l in d.lairs:
        if l[4] != "lair":
            continue
        bi, bj = l[0] // 2, l[1] // 2
        mouth = mouth_of(l)
        spawn = {0: (bi + 1, bj), 1: (bi + 1, bj + 2), 2: (bi + 2, bj + 1), 3: (bi, bj + 1)}[mouth]
        out = (spawn[0] + DX[mouth], spawn[1] + DY[mouth])
        for i in range(bi - 1, bi + 4):
            for j in range(bj - 1, bj + 4):
                r = (i, j)
                if r not in d.reserved and r not in d.lane_rooms and r != out:
                    d.reserved.add(r)


# --- dead ends -------------------------------------------------------------
def dead_end_walk(d):
    # The open cells the dead-end rule walks: lair areas are walls.
    boxes = [l[:4] for l in d.lairs]
    return [[d.open[y][x] and not any(b[0] <= x <= b[2] and b[1] <= y <= b[3] for b in boxes)
             for x in range(80)] for y in range(41)], boxes


def dead_end_counts(d):
    return kx_level_sight.dead_end_counts(*dead_end_walk(d))


def mirror_images(d, x, y):
    # The cells a mirrored shape copies (x, y) to.
    how = "x" if d.halves else d.shape["mirror"]
    return {"x": [(80 - x, y)], "xy": [(80 - x, y), (x, 40 - y), (80 - x, 40 - y)], "r": [(80 - x, 40 - y)]}.get(how, [])


def braid_links(d, longest=8):
    # The ways a braid may open: straight from an open room through up to
    # longest - 1 closed rooms to the next open room, all of it outside every
    # lair's blast and off the walls between the mazes; on a walled lane only
    # from its second or third room (3 or 5 cells out from the lair's wall;
    # the shape's "exits" may keep to one), as the lane's side exit. Each way:
    # its cells, and the two rooms' cells.
    s = d.shape
    sealed = s.get("sealed", set())
    walled = s.get("lanes") or s.get("shielded")
    exits = set()
    for l in d.lairs:
        if l[4] == "lair":
            exits |= {lane_room(l[0] // 2, l[1] // 2, side, k) for side in range(4) for k in s.get("exits", (2, 3))}

    def free(r):
        x, y = 2 * r[0] + 1, 2 * r[1] + 1
        return (0 <= r[0] < LW and 0 <= r[1] < LH and r not in sealed and not d.in_lair(x, y, 2)
                and not (walled and r in d.lane_rooms and r not in exits))

    out = []
    for i in range(LW):
        for j in range(LH):
            if not room_open(d, (i, j)) or not free((i, j)):
                continue
            for di, dj in ((1, 0), (0, 1)):
                cells = []
                for k in range(1, longest + 1):
                    t = (i + di * k, j + dj * k)
                    x, y = 2 * t[0] + 1, 2 * t[1] + 1
                    gap = (x - di, y - dj)
                    if not free(t) or d.open[gap[1]][gap[0]] or (t in d.reserved and not room_open(d, t)):
                        break
                    cells.append(gap)
                    if room_open(d, t):
                        out.append((cells, (2 * i + 1, 2 * j + 1), (x, y)))
                        break
                    cells.append((x, y))
    return out


def link_fits(d, cells):
    # Opening cells leaves no wall post standing alone.
    for x, y in cells:
        d.open[y][x] = True
    ok = not any(lone_post(d, x, y) for x, y in cells if x % 2 != y % 2)
    for x, y in cells:
        d.open[y][x] = False
    return ok


def braid_dead_ends(d, most=80):
    # While the layout keeps too many of its firing cells in dead ends, or a
    # lair too few outside them, the way that takes the most firing cells out
    # of dead ends is opened (those of a lair that has too few first, by the
    # shortest way): the tip of a dead end into its neighbour, or a walled
    # lane's side exit; for a lair with too few firing cells at all, its lane
    # drawn on. False when no way is left and the rule still fails.
    rule = kx_level_sight.DEAD_RULE
    for _ in range(most):
        walk, boxes = dead_end_walk(d)
        fire, dead, _ = kx_level_sight.dead_ends(walk, boxes)
        counts = kx_level_sight.dead_end_counts(walk, boxes)
        if not kx_level_sight.dead_end_fault(counts):
            return True
        short = {i for i, n in enumerate(counts["outside"]) if n < rule["LAIR_OUTSIDE_MIN"]}
        chains = {}

        def chain(c):
            # The firing cells a way out of c's dead end frees: c's and those
            # on its way out of the branch.
            path = []
            while c in dead and c not in chains:
                path.append(c)
                c = dead[c]
            got = chains.get(c, frozenset())
            for p in reversed(path):
                if p in fire:
                    got = got | {p}
                chains[p] = got
            return got

        best, picks = (0, 0), []
        for cells, a, b in braid_links(d):
            freed = chain(a) | chain(b)
            value = (sum(1 + 10 * bool(fire[c] & short) for c in freed), -len(cells))
            if value[0] and value >= best and link_fits(d, cells):
                if value > best:
                    best, picks = value, []
                picks.append(cells)
        if not picks and short:
            # No dead end left to open for a lair short of firing cells: its
            # lane is drawn on straight, a room further out, where that gives
            # it the most.
            i = min(short)
            for cells in lane_ways(d, d.lairs[i]):
                was = [row[:] for row in d.open]
                open_way(d, cells)
                picks.append((dead_end_counts(d)["outside"][i], cells))
                d.open = was
            picks = [max(picks, key=lambda p: p[0])[1]] if picks else []
        if not picks:
            return False
        open_way(d, d.rnd.choice(picks))
    return False


def open_way(d, cells):
    # Opens cells, and their mirror in a mirrored shape.
    for x, y in cells:
        for gx, gy in [(x, y)] + mirror_images(d, x, y):
            if 0 <= gx < 80 and 0 <= gy < 41 and not d.in_lair(gx, gy, 2):
                d.open[gy][gx] = True


def lane_ways(d, l):
    # The closed gaps on the straight lines of rooms out from the middle of
    # lair l's walls (but its mouth's) between two open rooms, up to six
    # rooms out: each opened draws a lane on straight.
    out = []
    for side in range(4):
        if side == mouth_of(l):
            continue
        rooms = lane_rooms_out(l, side, 6)
        for a, b in zip(rooms, rooms[1:]):
            if not all(0 <= r[0] < LW and 0 <= r[1] < LH and room_open(d, r) for r in (a, b)):
                break
            x, y = a[0] + b[0] + 1, a[1] + b[1] + 1
            if not d.open[y][x]:
                if not d.in_lair(x, y, 2) and link_fits(d, [(x, y)]):
                    out.append([(x, y)])
                break
    return out
