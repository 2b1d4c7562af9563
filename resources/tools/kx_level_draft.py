#!/usr/bin/env python3
"""Drafts the twenty Mazeburst level pages as page sources.

    kx_level_draft.py OUTDIR [LAYOUT ...]

Each maze is carved on a lattice of 40 x 20 rooms (odd map columns and rows)
in the shape kx_level_shapes.py gives its layout (avenues, rings, rooms with
doors, a spiral, halves that mirror ...), then given wrap tunnels, lairs
with a straight lane to a wall, and the features its plan names. A draft is
checked here for the rules the game needs (reachable starts, pellets and
lair mouths, the junction limit, wrap tunnels on every edge; in the first
five mazes also starts away from lairs and from each other, each start far
by path from the next, where a cyborg starts, and a lane to every lair to
fire from outside its blast and back off from; on every maze the rule of
kx_dead_ends.def, after its dead ends are braided where the rule needs it)
and redrawn with the next seed until it passes; the C++ level tests check
the compiled pages again with the game's own build. The layouts of KEPT
are not drafted: their kept page sources are written out as they are.
"""
import os
import random
import re
import sys
from collections import deque

import kx_level_shapes
import kx_level_sight
from cp437 import CP437_LOW
from pagekit import write_source

MW, MH = 80, 41            # map size; page row = map row + 1
LW, LH = 40, 20            # lattice of rooms at (2i + 1, 2j + 1)
DX = [0, 0, 1, -1]
DY = [-1, 1, 0, 0]


def read_legend():
    # The level build's own legend: its KX_GLYPH and KX_HAZARD lines.
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "games", "mazeburst", "core",
                        "kx_level_legend.def")
    with open(path, encoding="utf-8") as f:
        text = f.read()
    glyphs = {m[0]: int(m[1]) for m in re.findall(r"^KX_GLYPH\((\w+),\s*(\d+)\)", text, re.M)}
    hazards = {m[0]: tuple(int(v) for v in m[1:]) for m in
               re.findall(r"^KX_HAZARD\((\w+),\s*(\d+),\s*(\d+),\s*(\d+)\)", text, re.M)}
    return glyphs, hazards


GLYPH, HAZARD = read_legend()
# Character codes of the map classes.
C_FLOOR, C_MARKER, C_SUPER, C_START, C_STAR = (GLYPH[k] for k in ("FLOOR", "LAIR_SPAWN", "SUPER_LAIR", "START",
                                                                  "STAR"))
C_ARROW = [GLYPH["ARROW_" + k] for k in ("UP", "DOWN", "RIGHT", "LEFT")]
C_LAIR, C_TELE, C_PELLET, C_DECOR = GLYPH["LAIR"], GLYPH["TELEPORTER"], GLYPH["PELLET"], GLYPH["LAIR_DECOR"]
C_BAR_V, C_BAR_H = GLYPH["BARRIER_V"], GLYPH["BARRIER_H"]

# layout: (title, lairs, digit, key1, key2, key3, features)
PLAN = {
    1: ("The Pellet Fields", 2, 1, (87, 87, 255), (0, 171, 171), (87, 255, 255), {}),
    2: ("Starlight Halls", 2, 2, (171, 87, 255), (87, 87, 171), (171, 171, 255), {"stars": 6}),
    3: ("Gates of Passage", 3, 2, (0, 171, 87), (87, 171, 0), (171, 255, 87), {"stars": 4, "tele": 1}),
    4: ("One Way Out", 3, 2, (171, 171, 0), (171, 87, 0), (255, 171, 0), {"stars": 4, "tele": 1, "arrows": 8}),
    5: ("The Barrier Works", 3, 3, (87, 171, 255), (0, 87, 171), (0, 171, 255),
        {"stars": 4, "tele": 1, "arrows": 6, "barriers": 10}),
    6: ("Goop Marsh", 4, 3, (0, 171, 0), (0, 87, 43), (87, 171, 87),
        {"stars": 4, "tele": 1, "arrows": 6, "barriers": 8, "goop": 4}),
    7: ("Hot Zone", 4, 3, (171, 171, 87), (87, 171, 43), (171, 255, 0),
        {"stars": 4, "tele": 1, "arrows": 6, "barriers": 8, "goop": 2, "rad": 4}),
    8: ("Shifting Walls", 4, 4, (171, 0, 171), (87, 0, 171), (255, 128, 255),
        {"stars": 4, "tele": 1, "arrows": 6, "barriers": 8, "goop": 2, "rad": 2, "cycle": 6}),
    9: ("The Red Seep", 4, 4, (171, 87, 87), (87, 43, 43), (255, 87, 87),
        {"stars": 4, "tele": 1, "arrows": 6, "barriers": 8, "goop": 2, "rad": 2, "cycle": 3, "red": 1}),
    10: ("Twin Gates", 5, 4, (0, 171, 171), (0, 87, 87), (87, 255, 255),
         {"stars": 4, "tele": 2, "arrows": 6, "barriers": 8, "goop": 2, "rad": 2, "cycle": 3, "red": 1}),
    11: ("Locks and Arrows", 5, 5, (255, 128, 0), (171, 87, 43), (255, 255, 200),
         {"stars": 4, "tele": 2, "arrows": 14, "barriers": 16, "goop": 2, "rad": 2, "cycle": 3, "red": 1}),
    12: ("Fallout Stars", 5, 5, (87, 255, 87), (0, 171, 0), (171, 255, 171),
         {"stars": 6, "tele": 2, "arrows": 10, "barriers": 10, "goop": 2, "starrad": 1, "cycle": 3, "red": 1}),
    13: ("The Brood", 5, 5, (255, 87, 87), (171, 0, 0), (255, 171, 171),
         {"stars": 4, "tele": 2, "arrows": 10, "barriers": 12, "goop": 2, "rad": 3, "cycle": 4, "red": 1}),
    14: ("Gate Labyrinth", 6, 6, (87, 87, 255), (43, 0, 171), (171, 87, 255),
         {"stars": 4, "tele": 3, "arrows": 10, "barriers": 12, "goop": 2, "rad": 3, "cycle": 4, "red": 1}),
    15: ("Crimson Core", 6, 6, (255, 87, 0), (171, 43, 0), (255, 171, 43),
         {"stars": 4, "tele": 2, "arrows": 10, "barriers": 12, "goop": 2, "rad": 2, "cycle": 3, "red": 5}),
    16: ("Sludge and Glow", 6, 7, (87, 171, 171), (43, 87, 87), (171, 255, 255),
         {"stars": 4, "tele": 2, "arrows": 10, "barriers": 12, "twin": 4, "cycle": 3, "red": 1}),
    17: ("The Gauntlet", 7, 7, (255, 255, 0), (171, 171, 0), (255, 255, 210),
         {"stars": 4, "tele": 3, "arrows": 18, "barriers": 20, "goop": 2, "rad": 2, "cycle": 3, "red": 1}),
    18: ("Blood Engine", 7, 8, (171, 0, 43), (87, 0, 0), (255, 43, 87),
         {"stars": 4, "tele": 2, "arrows": 12, "barriers": 12, "goop": 1, "rad": 1, "cycle": 10, "red": 5}),
    19: ("The Last Maze", 8, 9, (200, 200, 255), (171, 87, 171), (255, 171, 255),
         {"stars": 6, "tele": 4, "arrows": 18, "barriers": 20, "goop": 3, "rad": 3, "cycle": 8, "red": 3}),
    20: ("Heart of the Swarm", 4, 9, (255, 43, 43), (171, 0, 87), (255, 87, 171),
         {"super": True, "stars": 4, "tele": 2, "arrows": 10, "barriers": 12, "goop": 1, "rad": 1, "cycle": 4,
          "red": 4}),
}
# The first mazes teach the game: their rules (early_fault).
EARLY = 5
BLAST_REACH = 2     # a lairblast hits every cell this far past the walls
START_CLEAR = 6     # cells from a start to every lair's area
START_APART = 12    # and between two starts (the first maze's four stand together)
START_PATH = 12     # steps from a start to the next, where the level's cyborg starts, more than this
LANE_FIRE = 5       # a lane to fire from and stand outside the blast: this long
LANE_MAX = 30
RETREAT_ROOM = 300  # open cells a shooter can back off into off its lane
# Where lanes are walled in (Gates of Passage, the Barrier Works): a lane
# seen from its own cells alone, with this many of them 5 to 12 cells from
# the lair's wall, where a shooter that reacts late still starts a pass.
LANE_WALLED = 5
WALLED_NEAR, WALLED_FAR = 5, 12
SIDE_EXITS = 5      # its side exits open off its first cells, this many
PAIR_BG = [(8, 0, 8), (0, 8, 8), (8, 8, 0), (8, 8, 8)]


def lair_gap(l, x, y):
    # Cells from (x, y) to the area of lair l, the farther of the two axes,
    # across the wrap.
    ox = 0 if l[0] <= x <= l[2] else min((l[0] - x) % MW, (x - l[2]) % MW)
    oy = 0 if l[1] <= y <= l[3] else min((l[1] - y) % MH, (y - l[3]) % MH)
    return max(ox, oy)


def cell_gap(x0, y0, x1, y1):
    # Cells between two cells on the farther axis, across the wrap.
    dx, dy = abs(x0 - x1), abs(y0 - y1)
    return max(min(dx, MW - dx), min(dy, MH - dy))


def glyph(code):
    if code == 92:
        return "\\\\"
    if code < 32:
        return chr(CP437_LOW[code]) if code else " "
    if code < 127:
        return chr(code)
    return bytes([code]).decode("cp437") if code != 255 else "\\FF"


def room(i, j):
    return 2 * i + 1, 2 * j + 1


class Draft:
    def __init__(self, layout, seed):
        self.n = layout
        self.title, self.lairs_wanted, self.digit, self.k1, self.k2, self.k3, self.f = PLAN[layout]
        self.rnd = random.Random(seed)
        self.open = [[False] * MW for _ in range(MH)]
        self.ch = [[0] * MW for _ in range(MH)]      # feature char, 0 = decide later
        self.fgk = [[None] * MW for _ in range(MH)]
        self.bgk = [["k"] * MW for _ in range(MH)]
        self.reserved = set()     # rooms inside lair areas
        self.guard = set()        # rooms no loop, feature or hazard may touch
        self.lairs = []           # (left, top, right, bottom, kind)
        self.starts = []
        self.forced = []          # room links carved in any case
        self.lane_rooms = set()   # straight lanes to lair walls
        # A maze of two mirrored halves is drawn on its left half only.
        self.halves = kx_level_shapes.shape(layout).get("halves", False)

    # --- carving ----------------------------------------------------------
    def link(self, a, b):
        (x1, y1), (x2, y2) = room(*a), room(*b)
        self.open[y1][x1] = self.open[y2][x2] = True
        self.open[(y1 + y2) // 2][(x1 + x2) // 2] = True

    def rooms_free(self):
        return [(i, j) for i in range(LW) for j in range(LH) if (i, j) not in self.reserved]

    def room_degree(self, r):
        x, y = room(*r)
        return sum(self.open[(y + DY[d]) % MH][(x + DX[d]) % MW] for d in range(4))

    def add_tunnels(self, count):
        # Wrap tunnels: column 0 joins rooms at x 79 and 1; rows 40 and 0 join
        # rooms at y 39 and 1.
        rows = self.rnd.sample([j for j in range(1, LH - 1) if j % 2 == 1], count)
        # (A mirrored maze takes them on its left half, which its right copies.)
        cols = self.rnd.sample([i for i in range(2, LW // 2 if self.halves else LW - 2) if i % 3 == 0], count)
        for j in rows:
            y = 2 * j + 1
            if (0, j) in self.reserved or (LW - 1, j) in self.reserved:
                continue
            self.open[y][0] = True
        for i in cols:
            x = 2 * i + 1
            if (i, 0) in self.reserved or (i, LH - 1) in self.reserved:
                continue
            self.open[40][x] = self.open[0][x] = True

    # --- lairs --------------------------------------------------------------
    def block_ok(self, bi, bj, mouth, taken):
        if bi < 1 or bj < 1 or bi + 2 > LW - 2 or bj + 2 > LH - 2:
            return False
        if not kx_level_shapes.shape(self.n)["lair_ok"](bi, bj):
            return False
        for i in range(bi - 1, bi + 4):
            for j in range(bj - 1, bj + 4):
                if (i, j) in taken:
                    return False
        return True

    def place_lair(self, bi, bj, mouth):
        # bi, bj: top-left room of the 3 x 3 rooms; mouth: 0 up, 1 down, 2 right, 3 left.
        cx, cy = room(bi + 1, bj + 1)
        spawn = {0: (bi + 1, bj), 1: (bi + 1, bj + 2), 2: (bi + 2, bj + 1), 3: (bi, bj + 1)}[mouth]
        sx, sy = room(*spawn)
        for i in range(bi, bi + 3):
            for j in range(bj, bj + 3):
                self.reserved.add((i, j))
        left, top = cx - 3, cy - 3
        for y in range(top, top + 7):
            for x in range(left, left + 7):
                self.ch[y][x] = 178
                self.fgk[y][x] = "2"
        for (dx, dy) in ((-2, -2), (2, -2), (-2, 2), (2, 2)):
            self.ch[cy + dy][cx + dx] = C_DECOR
        self.ch[cy][cx] = C_MARKER
        self.fgk[cy][cx] = "2"
        self.ch[sy][sx] = C_LAIR
        self.fgk[sy][sx] = "W"
        self.open[sy][sx] = True
        mx, my = sx + DX[mouth], sy + DY[mouth]
        self.ch[my][mx] = C_FLOOR
        self.open[my][mx] = True
        out = (spawn[0] + DX[mouth], spawn[1] + DY[mouth])
        self.guard.add(out)
        self.lairs.append((left, top, left + 6, top + 6, "lair", (mx, my)))

    def place_lairs(self):
        n = self.lairs_wanted
        if self.n == 1:
            self.place_lair(18, 1, 0)
            self.place_lair(18, 16, 1)
            for j in range(4, 15):
                self.forced.append(((18, j), (18, j + 1)))
                self.forced.append(((20, j), (20, j + 1)))
            for j in range(4, 16):
                self.guard.add((18, j))
                self.guard.add((20, j))
            return True
        taken = set()
        min_j = 0
        if self.f.get("super"):
            self.place_super()
            taken |= {(i, j) for i in range(13, 27) for j in range(3, 17)}
            min_j = 9   # every '!' after the super mark in row-major order
        tries = 0
        while len([l for l in self.lairs if l[4] == "lair"]) < n and tries < 5000:
            tries += 1
            bi, bj = self.rnd.randrange(1, LW - 4), self.rnd.randrange(max(1, min_j), LH - 4)
            mouth = self.rnd.randrange(4)
            if not self.block_ok(bi, bj, mouth, taken):
                continue
            self.place_lair(bi, bj, mouth)
            for i in range(bi, bi + 3):
                for j in range(bj, bj + 3):
                    taken.add((i, j))
            if self.halves:
                self.place_lair(LW - 3 - bi, bj, [0, 1, 3, 2][mouth])
        return tries < 5000

    def place_super(self):
        left, top = 30, 10
        for i in range(15, 25):
            for j in range(5, 15):
                self.reserved.add((i, j))
        for y in range(top, top + 20):
            for x in range(left, left + 20):
                self.ch[y][x] = 178
                self.fgk[y][x] = "2"
        for y in range(top + 7, top + 13):
            for x in range(left + 7, left + 13):
                self.ch[y][x] = C_DECOR
        self.ch[top + 7][left + 7] = C_SUPER
        for (x, y) in ((left + 3, top + 3), (left + 16, top + 3), (left + 3, top + 16), (left + 16, top + 16)):
            self.ch[y][x] = C_DECOR
        exits = [((left + 4, top + 1), 0), ((left + 15, top + 1), 0), ((left + 4, top + 18), 1),
                 ((left + 15, top + 18), 1), ((left + 18, top + 4), 2), ((left + 18, top + 15), 2),
                 ((left + 1, top + 4), 3), ((left + 1, top + 15), 3)]
        for (x, y), d in exits:
            for k in range(3):
                cx, cy = x + DX[d] * k, y + DY[d] * k
                self.open[cy][cx] = True
                if left <= cx < left + 20 and top <= cy < top + 20:
                    self.ch[cy][cx] = C_FLOOR
        # The ring of rooms around the area joins all eight exits.
        for i in range(14, 25):
            self.forced.append(((i, 4), (i + 1, 4)))
            self.forced.append(((i, 15), (i + 1, 15)))
        for j in range(4, 15):
            self.forced.append(((14, j), (14, j + 1)))
            self.forced.append(((25, j), (25, j + 1)))
        for i in range(14, 26):
            for j in (4, 15):
                self.guard.add((i, j))
        for j in range(4, 16):
            for i in (14, 25):
                self.guard.add((i, j))
        self.lairs.append((left, top, left + 19, top + 19, "super", None))

    # --- features -----------------------------------------------------------
    def in_lair(self, x, y, margin=0):
        for l in self.lairs:
            if l[0] - margin <= x <= l[2] + margin and l[1] - margin <= y <= l[3] + margin:
                return True
        return False

    def rooms_plain(self):
        out = []
        for (i, j) in self.rooms_free():
            x, y = room(i, j)
            if self.halves and i >= LW // 2:
                continue
            if (i, j) in self.guard or self.ch[y][x] or self.in_lair(x, y, 1) or not self.open[y][x]:
                continue
            if (i, j) in self.lane_rooms:
                continue
            out.append((i, j))
        return out

    def place_starts(self):
        if self.n == 1:
            # On the two centre lanes, each start 16 steps from the next
            # (the start a cyborg takes when the player draws the one before).
            for (x, y) in ((37, 17), (41, 17), (37, 23), (41, 23)):
                self.set_start(x, y)
            return True
        quads = [(0, 0), (0, 1)] if self.halves else [(0, 0), (1, 0), (0, 1), (1, 1)]
        self.rnd.shuffle(quads)
        for qx, qy in quads:
            ok = self.shape.get("start_rooms", lambda i, j: True)
            cand = [r for r in self.rooms_plain()
                    if ok(*r) and (r[0] >= LW // 2) == bool(qx) and (r[1] >= LH // 2) == bool(qy)
                    and 4 <= r[0] <= LW - 5 and 3 <= r[1] <= LH - 4 and self.clear_of_lairs(*room(*r))
                    and self.apart_from_starts(*room(*r))]
            if not cand:
                return False
            i, j = self.rnd.choice(cand)
            self.set_start(*room(i, j))
        return True

    def clear_of_lairs(self, x, y):
        # Starts of the first mazes stand well away from every lair.
        if self.n > EARLY:
            return True
        return all(lair_gap(l, x, y) >= START_CLEAR for l in self.lairs)

    def apart_from_starts(self, x, y):
        # Nor does a cyborg start beside the player in them: starts keep apart,
        # a start of a mirrored maze from its own twin too.
        if self.n > EARLY:
            return True
        others = list(self.starts)
        if self.halves:
            others += [(MW - sx, sy) for sx, sy in self.starts + [(x, y)]]
        return all(cell_gap(x, y, sx, sy) >= START_APART for sx, sy in others)

    def set_start(self, x, y):
        self.ch[y][x] = C_START
        self.fgk[y][x] = "W"
        self.starts.append((x, y))
        self.guard.add(((x - 1) // 2, (y - 1) // 2))

    def dead_ends(self):
        return [r for r in self.rooms_plain()
                if self.room_degree(r) == 1 and 0 < r[0] < LW - 1 and 0 < r[1] < LH - 1]

    def gap_of_dead_end(self, r):
        x, y = room(*r)
        for d in range(4):
            gx, gy = (x + DX[d]) % MW, (y + DY[d]) % MH
            if self.open[gy][gx]:
                return gx, gy
        return None

    def place_teleporters(self, pairs):
        for p in range(pairs):
            ends = self.dead_ends()
            if len(ends) < 6:
                ends += [r for r in self.rooms_plain() if self.room_degree(r) == 2]
            self.rnd.shuffle(ends)
            done = False
            for a in ends:
                for b in ends:
                    if a == b or abs(a[0] - b[0]) + abs(a[1] - b[1]) < 25:
                        continue
                    for r in (a, b):
                        x, y = room(*r)
                        self.ch[y][x] = C_TELE
                        self.fgk[y][x] = "t"
                        self.bgk[y][x] = "pquv"[p]
                        self.guard.add(r)
                        self.guard.add(self.gap_room_neighbour(r))
                    done = True
                    break
                if done:
                    break
            if not done:
                return False
        return True

    def gap_room_neighbour(self, r):
        x, y = room(*r)
        for d in range(4):
            if self.open[(y + DY[d]) % MH][(x + DX[d]) % MW]:
                return ((r[0] + DX[d]) % LW, (r[1] + DY[d]) % LH)
        return r

    def place_stars(self, count):
        cand = self.dead_ends() or self.rooms_plain()
        self.rnd.shuffle(cand)
        if len(cand) < count:
            # Too few dead ends: the rest in plain rooms.
            more = [r for r in self.rooms_plain() if r not in cand]
            self.rnd.shuffle(more)
            cand += more
        stars = []
        for r in cand[:count]:
            x, y = room(*r)
            self.ch[y][x] = C_STAR
            self.fgk[y][x] = "s"
            self.guard.add(r)
            stars.append(r)
        return stars

    def gaps(self):
        out = []
        for y in range(1, MH - 1):
            for x in range(1, MW - 1):
                if (x % 2) == (y % 2) or not self.open[y][x] or self.ch[y][x]:
                    continue
                if x % 2 == 0:
                    ra, rb = ((x - 2) // 2, (y - 1) // 2), (x // 2, (y - 1) // 2)
                else:
                    ra, rb = ((x - 1) // 2, (y - 2) // 2), ((x - 1) // 2, y // 2)
                if ra in self.guard or rb in self.guard or self.in_lair(x, y, 1):
                    continue
                if self.ch[room(*ra)[1]][room(*ra)[0]] or self.ch[room(*rb)[1]][room(*rb)[0]]:
                    continue
                out.append((x, y))
        return out

    def place_barriers(self, count):
        g = self.gaps()
        self.rnd.shuffle(g)
        for (x, y) in g[:count]:
            self.ch[y][x] = C_BAR_V if x % 2 == 0 else C_BAR_H
            self.fgk[y][x] = "1"

    def place_arrows(self, count):
        g = self.gaps()
        self.rnd.shuffle(g)
        if self.shape.get("locks"):
            # Locks and arrows on one road: gaps in line with a barrier first.
            bars = [(x, y) for y in range(MH) for x in range(MW) if self.ch[y][x] in (C_BAR_V, C_BAR_H)]
            g.sort(key=lambda c: not any(b[0] == c[0] and abs(b[1] - c[1]) <= 6
                                         or b[1] == c[1] and abs(b[0] - c[0]) <= 6 for b in bars))
        placed = 0
        for (x, y) in g:
            if placed >= count:
                break
            # Only on a loop: without this way both sides stay joined both ways.
            self.open[y][x] = False
            sides = [(x - 1, y), (x + 1, y)] if x % 2 == 0 else [(x, y - 1), (x, y + 1)]
            joined = self.connected_rooms(sides if self.shape.get("own_loop") else None)
            self.open[y][x] = True
            if not joined:
                continue
            d = self.rnd.randrange(2) + (2 if x % 2 == 0 else 0)
            self.ch[y][x] = C_ARROW[d]
            self.fgk[y][x] = "a"
            self.arrow_cells.add((x, y))
            placed += 1
        return placed

    def connected_rooms(self, between=None):
        # Two-way connectivity over open cells that are not arrows. With the
        # shape's "gate_ways", a teleporter joins every way off it and off its
        # partner (a gate in mid-corridor no longer cuts the corridor in two).
        # Given between, only those cells must be joined: a stray open cell
        # elsewhere (a wrap tunnel onto a closed room) then refuses nothing.
        gates = self.shape.get("gate_ways")
        free = between or [(x, y) for y in range(MH) for x in range(MW)
                           if self.open[y][x] and (x, y) not in self.arrow_cells and self.ch[y][x] != C_TELE]
        if not free:
            return True

        def ways(x, y):
            for d in range(4):
                n = ((x + DX[d]) % MW, (y + DY[d]) % MH)
                if not self.open[n[1]][n[0]] or n in self.arrow_cells:
                    continue
                if self.ch[n[1]][n[0]] != C_TELE:
                    yield n
                elif gates:
                    px, py = self.partner(*n)
                    for e in range(4):
                        m = ((px + DX[e]) % MW, (py + DY[e]) % MH)
                        if self.open[m[1]][m[0]] and m not in self.arrow_cells and self.ch[m[1]][m[0]] != C_TELE:
                            yield m

        seen = {free[0]}
        q = deque([free[0]])
        while q:
            for n in ways(*q.popleft()):
                if n not in seen:
                    seen.add(n)
                    q.append(n)
        return all(c in seen for c in free)

    def hazard_rect(self, key, near=None):
        fields = None
        if near:
            # A field of 3 x 3 rooms centred on room near, else any field of
            # 3 x 3 or 2 x 2 rooms that holds it.
            ci, cj = near
            fields = [(w, ci - a, cj - b) for w in (3, 2) for a in (1, 0, 2)[:w] for b in (1, 0, 2)[:w]]
        for f in fields or range(500):
            if fields:
                w, i0, j0 = f
                h = w
            else:
                w, h = self.rnd.randint(2, 4), self.rnd.randint(2, 3)
                i0, j0 = self.rnd.randrange(1, LW - w - 1), self.rnd.randrange(1, LH - h - 1)
            x0, y0 = 2 * i0 + 1, 2 * j0 + 1
            x1, y1 = 2 * (i0 + w - 1) + 1, 2 * (j0 + h - 1) + 1
            if x0 < 1 or y0 < 1 or x1 > 78 or y1 > 39:
                continue
            bad = False
            for y in range(y0, y1 + 1):
                for x in range(x0, x1 + 1):
                    if self.in_lair(x, y, 1) or self.ch[y][x] in (C_START, C_TELE) or self.bgk[y][x] != "k":
                        bad = True
                    if (x, y) in [(sx, sy) for sx, sy in self.starts]:
                        bad = True
            for (sx, sy) in self.starts:
                if x0 - 1 <= sx <= x1 + 1 and y0 - 1 <= sy <= y1 + 1:
                    bad = True
            if bad:
                continue
            for y in range(y0, y1 + 1):
                for x in range(x0, x1 + 1):
                    self.bgk[y][x] = key
            return (x0, y0, x1, y1)
        return None

    def place_cycling(self, count):
        for _ in range(count):
            w, h = self.rnd.randint(3, 6), self.rnd.randint(2, 4)
            i0, j0 = self.rnd.randrange(0, LW - w), self.rnd.randrange(0, LH - h)
            for y in range(2 * j0, 2 * (j0 + h) + 1):
                for x in range(2 * i0, 2 * (i0 + w) + 1):
                    if not self.open[y][x] and not self.ch[y][x]:
                        self.fgk[y][x] = "3"

    # --- finishing ----------------------------------------------------------
    def wall_glyph(self, x, y):
        def wall(xx, yy):
            if not (0 <= xx < MW and 0 <= yy < MH):
                return False
            return self.plain_wall[yy][xx]
        u, d, r, l = wall(x, y - 1), wall(x, y + 1), wall(x + 1, y), wall(x - 1, y)
        table = {
            (0, 0, 0, 0): 254, (1, 0, 0, 0): 179, (0, 1, 0, 0): 179, (1, 1, 0, 0): 179,
            (0, 0, 1, 0): 196, (0, 0, 0, 1): 196, (0, 0, 1, 1): 196,
            (0, 1, 1, 0): 218, (0, 1, 0, 1): 191, (1, 0, 1, 0): 192, (1, 0, 0, 1): 217,
            (1, 1, 1, 0): 195, (1, 1, 0, 1): 180, (0, 1, 1, 1): 194, (1, 0, 1, 1): 193,
            (1, 1, 1, 1): 197,
        }
        return table[(int(u), int(d), int(r), int(l))]

    def finish(self):
        self.plain_wall = [[not self.open[y][x] and not self.ch[y][x] for x in range(MW)] for y in range(MH)]
        for y in range(MH):
            for x in range(MW):
                if self.ch[y][x]:
                    if self.fgk[y][x] is None:
                        self.fgk[y][x] = "W"
                    continue
                if self.open[y][x]:
                    self.ch[y][x] = C_PELLET
                    self.fgk[y][x] = "W"
                else:
                    self.ch[y][x] = self.wall_glyph(x, y)
                    if self.fgk[y][x] is None:
                        self.fgk[y][x] = "1"

    # --- checks -------------------------------------------------------------
    def passable(self, x, y):
        c = self.ch[y][x]
        return self.open[y][x] or c in (C_LAIR, C_FLOOR) and self.open[y][x]

    def enter_ok(self, x, y, d):
        c = self.ch[y][x]
        if not self.open[y][x]:
            return False
        if c in C_ARROW:
            a = C_ARROW.index(c)
            return d != [1, 0, 3, 2][a]
        return True

    def partner(self, x, y):
        for yy in range(MH):
            for xx in range(MW):
                if (xx, yy) != (x, y) and self.ch[yy][xx] == C_TELE and self.bgk[yy][xx] == self.bgk[y][x]:
                    return xx, yy
        return None

    def reach(self, sx, sy):
        # The cells a player walks to from (sx, sy): cell -> steps.
        seen = {(sx, sy): 0}
        q = deque([(sx, sy)])
        while q:
            x, y = q.popleft()
            for d in range(4):
                nx, ny = (x + DX[d]) % MW, (y + DY[d]) % MH
                if not self.enter_ok(nx, ny, d):
                    continue
                if self.ch[ny][nx] == C_TELE:
                    nx, ny = self.partner(nx, ny)
                if (nx, ny) not in seen:
                    seen[(nx, ny)] = seen[(x, y)] + 1
                    q.append((nx, ny))
        return seen

    def starts_in_order(self):
        # As the level reads them, row by row: the player takes the one the
        # draw gives, the cyborgs the ones after it.
        return sorted(self.starts, key=lambda s: (s[1], s[0]))

    def lane_cells(self, l, side):
        # The longest straight run of open ground out from the wall of lair l
        # on side (0 top, 1 bottom, 2 right, 3 left): its cells, nearest first.
        left, top, right, bottom = l[0], l[1], l[2], l[3]
        walls = {0: [(x, top) for x in range(left, right + 1)], 1: [(x, bottom) for x in range(left, right + 1)],
                 2: [(right, y) for y in range(top, bottom + 1)], 3: [(left, y) for y in range(top, bottom + 1)]}
        best = []
        for x, y in walls[side]:
            run = []
            while len(run) < LANE_MAX:
                nx, ny = (x + DX[side] * (len(run) + 1)) % MW, (y + DY[side] * (len(run) + 1)) % MH
                if not self.open[ny][nx] or self.ch[ny][nx] not in (C_PELLET, C_FLOOR, C_START):
                    break
                run.append((nx, ny))
            if len(run) > len(best):
                best = run
        return best

    def lanes_of(self, l):
        # The lanes out from every wall of lair l but the mouth's, where its
        # beasts come out.
        mouth = kx_level_shapes.mouth_of(l)
        return [self.lane_cells(l, side) for side in range(4) if side != mouth]

    def blast_zone(self, l, margin=BLAST_REACH):
        return {(x % MW, y % MH) for x in range(l[0] - margin, l[2] + margin + 1)
                for y in range(l[1] - margin, l[3] + margin + 1)}

    def retreat_ok(self, l, run):
        # From the lane's cells outside the blast a shooter backs off into the
        # maze at large, not into a pocket that a beast behind it closes.
        banned = self.blast_zone(l) | set(run)
        seen = set()
        q = deque()

        def visit(x, y):
            for d in range(4):
                n = ((x + DX[d]) % MW, (y + DY[d]) % MH)
                if n not in banned and n not in seen and self.enter_ok(n[0], n[1], d):
                    seen.add(n)
                    q.append(n)

        for x, y in run[BLAST_REACH:]:
            visit(x, y)
        while q and len(seen) < RETREAT_ROOM:
            visit(*q.popleft())
        return len(seen) >= RETREAT_ROOM

    def open_in_blast(self, l):
        # Open cells within a lair's blast that lie off its middle row and
        # column (where its lane and its mouth's way out run).
        cx, cy = l[0] + 3, l[1] + 3
        return [(x, y) for (x, y) in self.blast_zone(l) - self.blast_zone(l, 0)
                if self.open[y][x] and x != cx and y != cy]

    def walled_lane(self, l):
        # A lane of lair l walled in on both sides from its sixth cell up to
        # its last, where it turns, and closed past it: only its own cells see
        # down it. Nearer the lair side exits lead out of it, so that it is
        # no dead end.
        mouth = kx_level_shapes.mouth_of(l)
        for side in range(4):
            run = self.lane_cells(l, side)
            if side == mouth or len(run[WALLED_NEAR - 1:WALLED_FAR]) < LANE_WALLED:
                continue
            (lx, ly), across = run[-1], (2, 3) if side < 2 else (0, 1)
            sides = [((x + DX[d]) % MW, (y + DY[d]) % MH) for x, y in run[SIDE_EXITS:-1] for d in across]
            sides.append(((lx + DX[side]) % MW, (ly + DY[side]) % MH))
            if not any(self.open[y][x] for x, y in sides):
                return run
        return None

    def rooms_lost(self):
        # Free rooms the carving had to close: ground cut off from the rest
        # (behind a lair, its apron and its lane).
        sealed = self.shape.get("sealed", set())
        return [(i, j) for i in range(LW) for j in range(LH)
                if (i, j) not in self.reserved and (i, j) not in sealed and not self.open[2 * j + 1][2 * i + 1]]

    def early_fault(self):
        # What a new player's first mazes must give: starts well away from
        # every lair and, but in the first maze, from each other; in the
        # mazes with aprons no ground inside a lair's blast but its lane and
        # its mouth's way out; and every lair shot at down a lane long enough
        # to stand outside its blast, a lane that leads back into the maze.
        for l in self.lairs:
            for sx, sy in self.starts:
                if lair_gap(l, sx, sy) < START_CLEAR:
                    return "start (%d, %d) near a lair" % (sx, sy)
        if self.n > 1 and any(cell_gap(*a, *b) < START_APART for a in self.starts for b in self.starts if a != b):
            return "starts together"
        order = self.starts_in_order()
        for k, s in enumerate(order):
            if self.reach(*s).get(order[(k + 1) % len(order)], 0) <= START_PATH:
                return "a cyborg starts near the player"
        for l in self.lairs:
            if l[4] != "lair":
                continue
            if kx_level_shapes.shape(self.n).get("apron") and self.open_in_blast(l):
                return "open ground in a blast"
            if not any(len(run) >= LANE_FIRE and self.retreat_ok(l, run) for run in self.lanes_of(l)):
                return "lane"
            if (self.shape.get("lanes") or self.shape.get("shielded")) and not self.walled_lane(l):
                return "lane in the open"
            if self.shape.get("lane") and not any(len(run[WALLED_NEAR - 1:WALLED_FAR]) >= LANE_WALLED
                                                  for run in self.lanes_of(l)):
                return "short lane"
        if self.shape.get("lanes") and self.rooms_lost():
            return "maze cut off"
        return None

    def fields(self, key):
        # The fields of cells on background key: parts joined side by side.
        seen, n = set(), 0
        for y in range(MH):
            for x in range(MW):
                if self.bgk[y][x] != key or (x, y) in seen:
                    continue
                n += 1
                stack = [(x, y)]
                seen.add((x, y))
                while stack:
                    cx, cy = stack.pop()
                    for d in range(4):
                        nx, ny = cx + DX[d], cy + DY[d]
                        if 0 <= nx < MW and 0 <= ny < MH and self.bgk[ny][nx] == key and (nx, ny) not in seen:
                            seen.add((nx, ny))
                            stack.append((nx, ny))
        return n

    def junctions(self):
        n = 0
        for y in range(MH):
            for x in range(MW):
                if not self.open[y][x]:
                    continue
                b = sum(not self.enter_ok((x + DX[d]) % MW, (y + DY[d]) % MH, d) for d in range(4))
                n += b <= 1
        return n

    def tunnels(self):
        # Open cells on the top, bottom, left and right edges.
        return (sum(self.open[0][x] for x in range(1, MW - 1)), sum(self.open[MH - 1][x] for x in range(1, MW - 1)),
                sum(self.open[y][0] for y in range(1, MH - 1)), sum(self.open[y][MW - 1] for y in range(1, MH - 1)))

    def check(self):
        r = self.reach(*self.starts[0])
        if any(s not in r for s in self.starts):
            return "start unreachable"
        pellets = [(x, y) for y in range(MH) for x in range(MW) if self.ch[y][x] == C_PELLET]
        if len(pellets) < 300 or sum(p in r for p in pellets) < 0.9 * len(pellets):
            return "pellets"
        for l in self.lairs:
            if l[5] and l[5] not in r:
                return "lair mouth"
        if self.junctions() > 300:
            return "junctions %d" % self.junctions()
        if min(self.tunnels()) < 4:
            return "tunnels"
        if self.fields("G") < self.f.get("twin", 0):
            return "twin fields"
        dead = kx_level_sight.dead_end_fault(kx_level_shapes.dead_end_counts(self))
        if dead:
            return "dead ends: " + dead
        if self.n <= EARLY:
            return self.early_fault()
        return None

    # --- page ---------------------------------------------------------------
    def page(self):
        rows_c, rows_f, rows_b = [], [], []
        title = " %s " % self.title
        line = title.center(40, "\xc4")
        head = " " * 20 + line + " " * 20
        rows_c.append("".join(glyph(32) if c == " " else (glyph(196) if c == "\xc4" else c) for c in head))
        rows_f.append(" " * 20 + "".join("T" if c not in ("\xc4",) else "2" for c in line))
        rows_b.append("")
        for y in range(MH):
            rows_c.append("".join(glyph(self.ch[y][x]) for x in range(MW)))
            rows_f.append("".join(self.fgk[y][x] for x in range(MW)))
            rows_b.append("".join(self.bgk[y][x] for x in range(MW)))
        legend = [
            ("walls, barriers", "1", 219),
            ("lairs, accents", "2", 219),
            ("cycling walls", "3", 219),
        ]
        for text, key, code in legend:
            rows_c.append((" " + text).ljust(20) + glyph(code))
            rows_f.append("g" * 20 + key)
            rows_b.append("")
        rows_c.append(" level digit".ljust(17) + str(self.digit))
        rows_f.append("g" * 17 + "Y")
        rows_b.append("")
        notes = [" " + glyph(3) + " start  " + glyph(250) + " pellet  " + glyph(15) + " star  " + glyph(232)
                 + " teleporter  " + glyph(24) + glyph(25) + glyph(26) + glyph(27) + " one way  "
                 + glyph(186) + glyph(205) + " barrier",
                 " ! lair spawn, " + glyph(1) + " its beast, " + glyph(2) + " super lair",
                 " backgrounds: red corruption, green radiation, blue goop",
                 " Mazeburst layout %02d" % self.n]
        for t in notes:
            rows_c.append(t)
            rows_f.append("d" * 80)
            rows_b.append("")
        out = ["# Mazeburst layout %d, \"%s\": the maze on rows 1-41, the colour keys" % (self.n, self.title),
               "# at (20, 42-44) and the level digit at (17, 45); drafted by",
               "# resources/tools/kx_level_draft.py and checked by eye.",
               "size 80 50"]
        pal = [("k", (0, 0, 0)), ("W", (255, 255, 255)), ("1", self.k1), ("2", self.k2), ("3", self.k3),
               ("s", (255, 255, 87)), ("a", (255, 171, 87)), ("t", (255, 87, 255)), ("T", (255, 255, 171)),
               ("Y", (255, 255, 87)), ("g", (171, 171, 171)), ("d", (87, 87, 87)),
               ("R", HAZARD["CORRUPTION"]), ("G", HAZARD["RADIATION"]), ("B", HAZARD["GOOP"])]
        for k, c in zip("pquv", PAIR_BG):
            pal.append((k, c))
        keys = [c for k, c in pal if k in "123"]
        others = [c for k, c in pal if k not in "123"]
        # Keys repaint every cell of their colour: no other cell may share one.
        assert len(set(keys)) == 3 and not set(keys) & set(others), "layout %d: key colours clash" % self.n
        for k, (r, g, b) in pal:
            out.append("colour %s %3d %3d %3d" % (k, r, g, b))
        out.append("default g k")
        out.append("")
        out.append("chars")
        out += [r.rstrip(" ") for r in rows_c]
        out.append("fg")
        out += [r.rstrip() for r in rows_f]
        out.append("bg")
        out += [r.rstrip() for r in rows_b]
        return "\n".join(out) + "\n"


# The first draft tried of a layout (200 more follow), where the first one
# to pass is not the draft the layout keeps: of the early layouts' passing
# drafts, the one the autopilot won most often; for layouts 2, 3 and 5,
# drafts it found least under cyborg fire (5 kept once other players on
# other seeds won it no less often than the drafts before; 2 and 3, with
# side exits, of three drafts each the one the autopilot won most often).
FIRST_DRAFT = {2: 14, 3: 94, 4: 39, 5: 40}


# Layouts whose draft of tree cc31f07 played better than every later draft:
# their page sources in kx_level_kept/ are written out as they are (they
# hold the rules the level tests check, the dead-end rule among them; the
# rules of later drafts' shapes, such as aprons, walled lanes and mirrored
# halves, the level tests ask only of drafted layouts).
KEPT_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "kx_level_kept")
KEPT = sorted(int(m[0]) for m in (re.findall(r"^kx_level_(\d\d)\.gxt$", f) for f in os.listdir(KEPT_DIR)) if m)


def kept_page(layout):
    with open(os.path.join(KEPT_DIR, "kx_level_%02d.gxt" % layout), encoding="utf-8") as f:
        return f.read()


def build(layout):
    first = FIRST_DRAFT.get(layout, 0)
    for attempt in range(first, first + 200):
        d = Draft(layout, layout * 1000 + attempt)
        d.arrow_cells = set()
        if not d.place_lairs():
            continue
        if layout != 1:
            kx_level_shapes.lanes(d)
        if kx_level_shapes.shape(layout).get("apron"):
            kx_level_shapes.aprons(d)
        d.guard |= d.lane_rooms
        kx_level_shapes.carve(d)
        d.add_tunnels(5)
        if d.shape.get("sight"):
            kx_level_shapes.break_sights(d, d.shape["sight"])
        if not kx_level_shapes.braid_dead_ends(d):
            continue
        if not d.place_starts():
            continue
        f = d.f
        if f.get("tele") and not d.place_teleporters(f["tele"]):
            continue
        stars = d.place_stars(f.get("stars", 0) // (2 if d.halves else 1))
        red = f.get("red", 0)
        if d.shape.get("moat"):
            kx_level_shapes.moat(d, red)
            red = 0
        if f.get("barriers"):
            d.place_barriers(f["barriers"])
        if f.get("arrows") and d.place_arrows(f["arrows"]) < f["arrows"]:
            continue  # too few loops to hold every arrow of the plan
        if f.get("starrad"):
            # Before the other fields, which would otherwise take the stars.
            for s in stars:
                d.hazard_rect("G", near=s)
        for _ in range(f.get("goop", 0)):
            d.hazard_rect("B")
        for _ in range(f.get("rad", 0)):
            d.hazard_rect("G")
        for k in range(f.get("twin", 0)):
            r = d.hazard_rect("B")
            if r:
                # its neighbour field just to the right
                x0, y0, x1, y1 = r
                ok = x1 + 2 + (x1 - x0) < 79
                if ok:
                    for y in range(y0, y1 + 1):
                        for x in range(x1 + 1, x1 + 2 + (x1 - x0)):
                            if not d.in_lair(x, y, 1) and d.ch[y][x] not in (C_START, C_TELE) and d.bgk[y][x] == "k":
                                d.bgk[y][x] = "G"
        for _ in range(red):
            d.hazard_rect("R")
        if f.get("cycle"):
            d.place_cycling(f["cycle"])
        if d.halves:
            kx_level_shapes.mirror_halves(d)
        d.finish()
        why = d.check()
        if why:
            continue
        return d
    raise SystemExit("layout %d: no draft passed" % layout)


def main():
    kx_level_sight.check_dead_end_fixture()
    out = sys.argv[1]
    layouts = [int(a) for a in sys.argv[2:]] or list(range(1, 21))
    for n in layouts:
        if n in KEPT:
            write_source("%s/kx_level_%02d.gxt" % (out, n), kept_page(n))
            print("kx_level_%02d: kept" % n)
            continue
        d = build(n)
        write_source("%s/kx_level_%02d.gxt" % (out, n), d.page())
        print("kx_level_%02d: %d junctions" % (n, d.junctions()))


if __name__ == "__main__":
    main()
