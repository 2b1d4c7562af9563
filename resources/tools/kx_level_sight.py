#!/usr/bin/env python3
"""How open to a cyborg's shot the first Mazeburst mazes leave a player.

    kx_level_sight.py [--rev REV | --dir DIR] [--probe BINDIR PAGES] LAYOUT ...
        figures of the level pages (today's, those of git tree REV or the
        drafts in DIR), with --probe also what the autopilot's runs on the
        compiled pages PAGES logged (tests/mazeburst_core/
        kx_layout_probe_test.cpp; PAGES gxp, gxp_old, gxp_try0 ...)
    kx_level_sight.py --old-pages REV BUILDDIR
        compiles REV's pages of layouts 1-5 into BUILDDIR/bin/gxp_old
    kx_level_sight.py --try-pages DIR BUILDDIR NAME
        compiles the level pages in DIR (drafts) into BUILDDIR/bin/NAME

A cell's sight is the longest straight run of open cells through it, along
its row or its column (across the wrap): a shot crosses all of it. The
figures: of the cells a player gathers on (pellets) and fires from (cells 3
to 8 straight out from a lair wall, as the autopilot fires), how many lie
in a sight of SIGHT cells or more, and for the firing cells how many do so
across their lane, where a shot comes from the side; the mean number of
cells that see a cell; the lengths of the open straight runs; and the ways
round: the loops of the open ground and its share in dead-end branches;
and the dead-end rule of kx_dead_ends.def (firing cells 3 to 12 from a
lair's area in dead ends, per lair those outside, open cells in dead ends).
With --probe: how many cyborg shots the runs saw, how many at the player,
from where and while the player did what, and the cyborgs' walks as a
picture (<BINDIR>/probe/<PAGES>_<LAYOUT>_normal.heat).
"""
import os
import subprocess
import sys

from cp437 import CP437_CODE

MW, MH = 80, 41
DX = [0, 0, 1, -1]
DY = [-1, 1, 0, 0]
SIGHT = 6               # a run this long carries a shot from afar
FIRE_NEAR, FIRE_FAR = 3, 8
# Cells a shot crosses: pellets, floor, starts, arrows, barriers (they open).
SEE = {250, 32, 3, 24, 25, 26, 27, 186, 205}
LANE_STOP = {15, 232, 24, 25, 26, 27, 186, 205}   # stars, teleporters, arrows, barriers
C_PELLET, C_LAIR_WALL, C_MARKER = 250, 178, 1


# --- the figures, on any grid of character codes ------------------------------
def runs(see):
    """Every maximal straight run of open cells along a row or a column,
    wrap included, as a list of cells, and each cell's (row run, column run)
    lengths."""
    out, along = [], {}
    lines = [[(x, y) for x in range(MW)] for y in range(MH)] + [[(x, y) for y in range(MH)] for x in range(MW)]
    for k, line in enumerate(lines):
        axis = 0 if k < MH else 1
        start = next((i for i, (x, y) in enumerate(line) if not see[y][x]), None)
        if start is None:
            pieces = [line]
        else:
            pieces, run = [], []
            for i in range(1, len(line) + 1):
                x, y = line[(start + i) % len(line)]
                if see[y][x]:
                    run.append((x, y))
                elif run:
                    pieces.append(run)
                    run = []
        for run in pieces:
            out.append(run)
            for c in run:
                along.setdefault(c, [1, 1])[axis] = len(run)
    return out, along


def fire_cells(codes, lairs):
    """Cells FIRE_NEAR to FIRE_FAR straight out from a lair wall: cell ->
    the axis of its lane (0 row, 1 column)."""
    out = {}
    for (left, top, right, bottom) in lairs:
        for x in range(left, right + 1):
            for y in range(top, bottom + 1):
                if codes[y][x] != C_LAIR_WALL:
                    continue
                for d in range(4):
                    for k in range(1, FIRE_FAR + 1):
                        lx, ly = (x + DX[d] * k) % MW, (y + DY[d] * k) % MH
                        inside = any(l[0] <= lx <= l[2] and l[1] <= ly <= l[3] for l in lairs)
                        c = codes[ly][lx]
                        if inside or c not in SEE or c in LANE_STOP:
                            break
                        if k >= FIRE_NEAR:
                            out[(lx, ly)] = 0 if d >= 2 else 1
    return out


def figures(codes, lairs):
    see = [[codes[y][x] in SEE and not any(l[0] <= x <= l[2] and l[1] <= y <= l[3] for l in lairs)
            for x in range(MW)] for y in range(MH)]
    all_runs, along = runs(see)
    gather = [(x, y) for y in range(MH) for x in range(MW) if codes[y][x] == C_PELLET and see[y][x]]
    fire = fire_cells(codes, lairs)

    def sight(c):
        return max(along.get(c, (1, 1)))

    def seen_by(c):
        h, v = along.get(c, (1, 1))
        return h + v - 2

    lengths = sorted((len(r) for r in all_runs if len(r) >= 2), reverse=True)
    walk = [[see[y][x] or codes[y][x] in (15, 232) for x in range(MW)] for y in range(MH)]
    loops, branch, cells = ways_round(walk)
    return {
        "loops": loops,
        "branch": branch,
        "cells": cells,
        "gather": len(gather),
        "gather_open": sum(sight(c) >= SIGHT for c in gather),
        "gather_seen": sum(seen_by(c) for c in gather) / max(1, len(gather)),
        "fire": len(fire),
        "fire_open": sum(sight(c) >= SIGHT for c in fire),
        "fire_across": sum(along.get(c, (1, 1))[1 - a] >= SIGHT for c, a in fire.items()),
        "fire_seen": sum(seen_by(c) for c in fire) / max(1, len(fire)),
        "runs": lengths,
        "along": along,
        "fire_cells": fire,
    }


def ways_round(walk):
    """The loops of the open cells (edges less cells plus parts) and how
    many cells lie in dead-end branches, where a cell's only way out is
    back the way it came (what is left after every dead end is pruned,
    again and again, is the ground with a way round)."""
    cells = open_cells(walk)
    ways = open_ways(walk)
    edges = sum(1 for c in cells for _ in ways(c)) // 2
    parts, seen = 0, set()
    for c in cells:
        if c in seen:
            continue
        parts += 1
        stack = [c]
        seen.add(c)
        while stack:
            for n in ways(stack.pop()):
                if n not in seen:
                    seen.add(n)
                    stack.append(n)
    return edges - len(cells) + parts, len(prune_dead_ends(cells, ways)), len(cells)


def open_cells(walk):
    return [(x, y) for y in range(MH) for x in range(MW) if walk[y][x]]


def open_ways(walk):
    # The open cells next to a cell, the map wrapping.
    def ways(c):
        for d in range(4):
            n = ((c[0] + DX[d]) % MW, (c[1] + DY[d]) % MH)
            if walk[n[1]][n[0]]:
                yield n
    return ways


def prune_dead_ends(cells, ways):
    """Prunes the dead ends again and again: each pruned cell with the cell
    next to it on the way out of its branch (None where the branch leads
    nowhere)."""
    alive, out = set(cells), {}
    degree = {c: sum(1 for _ in ways(c)) for c in cells}
    todo = [c for c in cells if degree[c] <= 1]
    while todo:
        c = todo.pop()
        if c not in alive:
            continue
        alive.discard(c)
        out[c] = None
        for n in ways(c):
            if n in alive:
                out[c] = n
                degree[n] -= 1
                if degree[n] <= 1:
                    todo.append(n)
    return out


# --- dead ends: the rule of kx_dead_ends.def ---------------------------------
def read_dead_end_rule():
    # The rule's numbers, its fixture's rows and the fixture's figures.
    import re
    with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "kx_dead_ends.def"), encoding="utf-8") as f:
        text = f.read()
    rule = {m[0]: int(m[1]) for m in re.findall(r"^KX_DEAD_END\((\w+),\s*(\d+)\)", text, re.M)}
    rows = re.findall(r'^KX_DEAD_END_ROW\("(.*)"\)', text, re.M)
    figures = [tuple(int(v) for v in m.split(",")) for m in re.findall(r"^KX_DEAD_END_FIGURES\((.*)\)", text, re.M)]
    lairs = [int(m) for m in re.findall(r"^KX_DEAD_END_LAIR\((\d+)\)", text, re.M)]
    return rule, rows, figures[0], lairs


DEAD_RULE, DEAD_FIXTURE, DEAD_FIXTURE_FIGURES, DEAD_FIXTURE_LAIRS = read_dead_end_rule()
# Every class but a wall is open: floor, pellets, starts, stars, arrows,
# barriers and teleporters (a teleporter as the cell it is, no jump).
OPEN_CODES = {0, 32, 3, 15, 24, 25, 26, 27, 186, 205, 232, 250}
C_LAIR_MARK, C_SUPER = 33, 2


def lair_boxes(codes):
    # The lairs' areas in the level build's order (its lair marks row by row):
    # a lair mark's spawn marker two cells below, above, left or right is the
    # middle of its 7 x 7 area; a super lair's mark is 7 cells into its 20 x 20.
    out = []
    for y in range(MH):
        for x in range(MW):
            if codes[y][x] == C_SUPER:
                out.append((x - 7, y - 7, x + 12, y + 12))
            elif codes[y][x] == C_LAIR_MARK:
                for mx, my in ((x, y + 2), (x, y - 2), (x - 2, y), (x + 2, y)):
                    if 0 <= mx < MW and 0 <= my < MH and codes[my][mx] == C_MARKER:
                        out.append((mx - 3, my - 3, mx + 3, my + 3))
                        break
    return out


def dead_ends(walk, boxes, near=None, far=None):
    """On a grid of open cells (lair areas already walls): the firing cells,
    each with the lairs (indices of boxes) it fires at; the cells that lie in
    dead-end branches, each with the cell next to it on the way out of its
    branch (None at the end of a branch that leads nowhere); the open cells."""
    near = DEAD_RULE["FIRE_NEAR"] if near is None else near
    far = DEAD_RULE["FIRE_FAR"] if far is None else far

    def box_at(x, y):
        return next((i for i, b in enumerate(boxes) if b[0] <= x <= b[2] and b[1] <= y <= b[3]), None)

    cells = open_cells(walk)
    fire = {}
    for x, y in cells:
        for d in range(4):
            for k in range(1, far + 1):
                nx, ny = (x + DX[d] * k) % MW, (y + DY[d] * k) % MH
                if walk[ny][nx]:
                    continue
                b = box_at(nx, ny)
                if b is not None and k >= near:
                    fire.setdefault((x, y), set()).add(b)
                break
    return fire, prune_dead_ends(cells, open_ways(walk)), len(cells)


def dead_end_figures(codes):
    """A page's figures of the rule: open cells, those in dead ends, firing
    cells, those in dead ends, and per lair its firing cells outside them."""
    boxes = lair_boxes(codes)
    walk = [[codes[y][x] in OPEN_CODES and not any(b[0] <= x <= b[2] and b[1] <= y <= b[3] for b in boxes)
             for x in range(MW)] for y in range(MH)]
    return dead_end_counts(walk, boxes)


def dead_end_counts(walk, boxes):
    fire, dead, cells = dead_ends(walk, boxes)
    outside = [sum(1 for c, ls in fire.items() if i in ls and c not in dead) for i in range(len(boxes))]
    return {"open": cells, "open_dead": len(dead), "fire": len(fire), "fire_dead": sum(c in dead for c in fire),
            "outside": outside}


def dead_end_fault(f):
    # What breaks the rule, or None.
    if f["fire_dead"] * 100 > DEAD_RULE["DEAD_SHARE_MAX"] * f["fire"]:
        return "%d of %d firing cells in dead ends" % (f["fire_dead"], f["fire"])
    few = [i for i, n in enumerate(f["outside"]) if n < DEAD_RULE["LAIR_OUTSIDE_MIN"]]
    if few:
        return "lair %d: %d firing cells outside dead ends" % (few[0], f["outside"][few[0]])
    return None


def dead_end_line(f):
    return "%.0f%% of %d firing cells in dead ends; outside per lair %s; %.0f%% of %d open cells in dead ends" % (
        100.0 * f["fire_dead"] / max(1, f["fire"]), f["fire"], ",".join(map(str, f["outside"])),
        100.0 * f["open_dead"] / max(1, f["open"]), f["open"])


# The level tests' fixture cells as character codes (kx_test_map.h).
FIXTURE_CODES = {"#": 219, "3": 219, ".": 250, " ": 32, "S": 3, "*": 15, "!": 33, "1": 1, "2": 2, "X": 88,
                 "T": 232, "t": 232, "u": 232, "^": 24, "v": 25, ">": 26, "<": 27, "=": 205, "b": 205,
                 "g": 32, "r": 32, "c": 32}


def check_dead_end_fixture():
    # The figures of the rule's fixture, as the level test finds them too.
    rows = DEAD_FIXTURE + [""] * (MH - len(DEAD_FIXTURE))
    codes = [[FIXTURE_CODES[r[x]] if x < len(r) else 219 for x in range(MW)] for r in rows]
    f = dead_end_figures(codes)
    got = (f["open"], f["open_dead"], f["fire"], f["fire_dead"]), f["outside"]
    if got != (DEAD_FIXTURE_FIGURES, DEAD_FIXTURE_LAIRS):
        raise SystemExit("kx_dead_ends.def: the fixture gives %s, not %s" % (
            got, (DEAD_FIXTURE_FIGURES, DEAD_FIXTURE_LAIRS)))


def run_buckets(lengths):
    edges = [(2, 5), (6, 9), (10, 15), (16, 999)]
    return " ".join("%s:%d" % ("%d-%d" % e if e[1] < 999 else "%d+" % e[0],
                               sum(e[0] <= n <= e[1] for n in lengths)) for e in edges)


# --- pages ----------------------------------------------------------------------
def page_codes(text):
    """The map's character codes (rows 1-41 of the chars block) and its lairs."""
    lines = text.split("\n")
    at = lines.index("chars")
    rows = lines[at + 2:at + 2 + MH]
    codes = []
    for row in rows:
        out, i = [], 0
        while i < len(row):
            ch = row[i]
            if ch == "\\":
                if row[i + 1] == "\\":
                    out.append(92)
                    i += 2
                else:
                    out.append(int(row[i + 1:i + 3], 16))
                    i += 3
                continue
            out.append(CP437_CODE[ch])
            i += 1
        codes.append((out + [32] * MW)[:MW])
    lairs = [(x - 3, y - 3, x + 3, y + 3) for y in range(MH) for x in range(MW) if codes[y][x] == C_MARKER]
    return codes, lairs


def read_page(n, rev=None):
    path = "resources/pages/mazeburst/kx_level_%02d.gxt" % n
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
    if rev:
        return subprocess.run(["git", "-C", root, "show", "%s:%s" % (rev, path)], check=True, capture_output=True,
                              text=True).stdout
    with open(os.path.join(root, path), encoding="utf-8") as f:
        return f.read()


def report(n, text, probe=None):
    codes, lairs = page_codes(text)
    f = figures(codes, lairs)
    print("layout %d: gather %d cells, %d (%.0f%%) in a sight of %d+, seen by %.1f cells each" % (
        n, f["gather"], f["gather_open"], 100.0 * f["gather_open"] / max(1, f["gather"]), SIGHT, f["gather_seen"]))
    print("  fire %d cells, %d (%.0f%%) in a sight of %d+, %d (%.0f%%) across their lane, seen by %.1f each" % (
        f["fire"], f["fire_open"], 100.0 * f["fire_open"] / max(1, f["fire"]), SIGHT, f["fire_across"],
        100.0 * f["fire_across"] / max(1, f["fire"]), f["fire_seen"]))
    r = f["runs"]
    print("  open straight runs: %d, longest %s, mean %.1f; %s" % (len(r), r[:6], sum(r) / max(1, len(r)),
                                                                   run_buckets(r)))
    print("  %d loops; %d of %d open cells (%.0f%%) in dead-end branches" % (
        f["loops"], f["branch"], f["cells"], 100.0 * f["branch"] / max(1, f["cells"])))
    print("  dead-end rule: " + dead_end_line(dead_end_figures(codes)))
    if probe:
        probe_report(f, *probe)
    return f


def probe_report(f, path):
    visits, player, fires, wins, minutes = {}, {}, [], None, None
    with open(path, encoding="utf-8") as src:
        for line in src:
            p = line.split()
            if p[0] == "wins":
                wins = int(p[1])
                minutes = float(p[3]) / 60.0 if len(p) > 3 else None
            elif p[0] == "visit":
                visits[(int(p[1]), int(p[2]))] = int(p[3])
            elif p[0] == "player":
                player[(int(p[1]), int(p[2]))] = int(p[3])
            elif p[0] == "fire":
                fires.append(tuple(int(v) for v in p[1:]))
    along, fire = f["along"], f["fire_cells"]

    def sight(c):
        return max(along.get(c, (1, 1)))

    total = sum(visits.values()) or 1
    open_time = sum(v for c, v in visits.items() if sight(c) >= SIGHT) / total
    lane_time = sum(v for c, v in visits.items() if c in fire) / total
    at = [e for e in fires if e[5]]
    from_open = sum(sight((e[0], e[1])) >= SIGHT for e in fires)
    dist = [abs(e[0] - e[3]) + abs(e[1] - e[4]) for e in at]
    print("  autopilot: %s of 100 won; cyborgs stand %.0f%% of the time in a sight of %d+, %.0f%% on firing cells"
          % (wins, 100 * open_time, SIGHT, 100 * lane_time))
    print("  cyborg shots %d (%.1f a run), %d at the player (%.1f a run, mean %.1f cells off), "
          "%.0f%% fired from a sight of %d+; the player then on a firing cell %d, elsewhere %d" % (
              len(fires), len(fires) / 100.0, len(at), len(at) / 100.0, sum(dist) / max(1, len(dist)),
              100.0 * from_open / max(1, len(fires)), SIGHT, sum((e[3], e[4]) in fire for e in at),
              sum((e[3], e[4]) not in fire for e in at)))
    if minutes and player:
        # Where both stand: the cyborgs' and the player's shares of time per
        # cell, multiplied and summed over the cells either stood on (1 when
        # both spread evenly over the same ground, more when they crowd it).
        mine = sum(player.values())
        cells = set(visits) | set(player)
        overlap = len(cells) * sum(visits.get(c, 0) / total * player.get(c, 0) / mine for c in cells)
        print("  %.0f minutes played; %.2f shots at the player a minute; cyborgs and player share ground %.2f" % (
            minutes, len(at) / minutes, overlap))


def heat(path, text, out):
    # The cyborgs' walks as a picture: the map with each open cell a digit
    # for how long cyborgs stood there (0-9, log scale), '*' where they fired.
    import math
    codes, lairs = page_codes(text)
    visits, fired = {}, set()
    with open(path, encoding="utf-8") as src:
        for line in src:
            p = line.split()
            if p[0] == "visit":
                visits[(int(p[1]), int(p[2]))] = int(p[3])
            elif p[0] == "fire" and p[6] == "1":
                fired.add((int(p[1]), int(p[2])))
    top = max(visits.values() or [1])
    rows = []
    for y in range(MH):
        row = ""
        for x in range(MW):
            if (x, y) in fired:
                row += "*"
            elif (x, y) in visits:
                row += str(min(9, int(9 * math.log1p(visits[(x, y)]) / math.log1p(top))))
            elif codes[y][x] in SEE or codes[y][x] == 15:
                row += "."
            else:
                row += "#"
        rows.append(row)
    with open(out, "w", encoding="utf-8") as f:
        f.write("\n".join(rows) + "\n")


def compile_pages(texts, build, name):
    # Today's compiled pages with the given level pages (number -> source)
    # put in their place, as the folder BUILDDIR/bin/NAME.
    bindir = os.path.join(build, "bin")
    tmp = os.path.join(bindir, name + ".tmp")
    subprocess.run(["rm", "-rf", tmp], check=True)
    subprocess.run(["cp", "-r", os.path.join(bindir, "gxp"), tmp], check=True)
    for n, text in texts.items():
        src = os.path.join(tmp, "kx_level_%02d.gxt" % n)
        with open(src, "w", encoding="utf-8") as f:
            f.write(text)
        subprocess.run([os.path.join(build, "tools", "glyx_page_compile"), src, src[:-1] + "p"], check=True)
        os.remove(src)
    subprocess.run(["rm", "-rf", os.path.join(bindir, name)], check=True)
    os.rename(tmp, os.path.join(bindir, name))


def main():
    args = sys.argv[1:]
    if args[:1] == ["--old-pages"]:
        compile_pages({n: read_page(n, args[1]) for n in range(1, 6)}, args[2], "gxp_old")
        return
    if args[:1] == ["--try-pages"]:
        texts = {}
        for n in range(1, 6):
            path = os.path.join(args[1], "kx_level_%02d.gxt" % n)
            if os.path.exists(path):
                with open(path, encoding="utf-8") as f:
                    texts[n] = f.read()
        compile_pages(texts, args[2], args[3])
        return
    rev, probe, folder = None, None, None
    if args[:1] == ["--rev"]:
        rev, args = args[1], args[2:]
    if args[:1] == ["--dir"]:
        folder, args = args[1], args[2:]
    if args[:1] == ["--probe"]:
        probe, pages, args = args[1], args[2], args[3:]
    for a in args:
        n = int(a)
        if folder:
            with open(os.path.join(folder, "kx_level_%02d.gxt" % n), encoding="utf-8") as f:
                text = f.read()
        else:
            text = read_page(n, rev)
        extra = None
        if probe:
            path = os.path.join(probe, "probe", "%s_%d_normal.txt" % (pages, n))
            if os.path.exists(path):
                extra = (path,)
                heat(path, text, os.path.join(probe, "probe", "%s_%d_normal.heat" % (pages, n)))
        report(n, text, extra)


if __name__ == "__main__":
    main()
