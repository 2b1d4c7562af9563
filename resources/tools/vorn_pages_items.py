"""Writes Arenarch's item pages: vorn_materials (the colour keys),
vorn_weapons, vorn_enhancers, vorn_shields and vorn_stars.

  python3 resources/tools/vorn_pages_items.py resources/pages/arenarch"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from vorn_pagekit import *  # noqa: E402,F403
from vorn_pages_weapons import WEAPONS  # noqa: E402

MATERIALS = [
    ("Iron", (198, 198, 206), (142, 144, 152), (96, 98, 108)),
    ("Steel", (220, 230, 240), (168, 184, 200), (104, 120, 140)),
    ("Silver", (240, 240, 248), (200, 204, 214), (150, 154, 170)),
    ("Gold", (255, 236, 120), (240, 190, 30), (176, 120, 0)),
    ("Mithril", (200, 255, 250), (120, 220, 230), (40, 150, 170)),
    ("Titanium", (230, 226, 214), (180, 174, 160), (120, 114, 102)),
    ("Cobalt", (120, 170, 255), (40, 90, 230), (20, 40, 140)),
    ("Adamantite", (150, 240, 150), (40, 180, 80), (10, 100, 40)),
    ("Iradium", (220, 255, 100), (150, 220, 0), (80, 130, 0)),
    ("Demonite", (255, 90, 70), (200, 20, 20), (110, 0, 10)),
    ("Chronomite", (240, 180, 255), (170, 90, 230), (90, 30, 150)),
    ("Vorn", (255, 170, 110), (210, 110, 50), (130, 60, 20)),
    ("Diamond", (240, 255, 255), (180, 240, 255), (110, 200, 230)),
    ("White", (255, 255, 255), (235, 235, 240), (200, 200, 215)),
]
ENHANCERS = [
    ("Fire", (255, 60, 0), (255, 140, 0), (255, 220, 60), (200, 30, 0)),
    ("Ice", (240, 255, 255), (180, 240, 255), (100, 200, 255), (60, 140, 230)),
    ("Power", (255, 87, 87), (200, 20, 20), (255, 160, 160), (110, 0, 10)),
    ("Speed", (255, 255, 87), (255, 255, 255), (255, 236, 120), (240, 190, 30)),
    ("Accuracy", (87, 255, 255), (0, 171, 171), (255, 255, 255), (120, 220, 230)),
    ("Blindness", (60, 60, 60), (20, 20, 20), (140, 140, 140), (255, 255, 255)),
    ("Poison", (150, 220, 0), (80, 130, 0), (220, 255, 100), (87, 255, 87)),
    ("Death", (171, 0, 171), (90, 30, 150), (40, 0, 60), (255, 87, 255)),
    ("Wind", (220, 230, 240), (168, 184, 200), (255, 255, 255), (200, 255, 250)),
    ("Slumber", (87, 87, 255), (0, 0, 171), (170, 90, 230), (240, 180, 255)),
    ("Glory", (255, 208, 0), (255, 255, 255), (255, 236, 120), (255, 255, 87)),
    ("Lightning", (255, 255, 255), (255, 255, 87), (87, 255, 255), (120, 170, 255)),
    ("Blocking", (171, 171, 171), (255, 255, 255), (87, 87, 87), (200, 204, 214)),
    ("Mastery", (255, 170, 110), (210, 110, 50), (255, 236, 120), (255, 255, 255)),
    ("Souls", (87, 255, 87), (0, 171, 0), (150, 240, 150), (255, 255, 255)),
    ("Infinity", (255, 87, 255), (87, 87, 255), (87, 255, 255), (255, 255, 255)),
]
GRIPS = [("Grip 0", (48, 40, 36)), ("Grip 1", (140, 82, 40)), ("Grip 2", (160, 30, 30)), ("Grip 3", (40, 60, 150))]
SLOT = (254, 0, 254)
IRON = MATERIALS[0][1:]
GRIP_KEY = GRIPS[1][1]

WOOD, WOOD_DARK = (120, 72, 30), (84, 50, 22)
GOLD = (230, 180, 40)
FRAME_GREY = (110, 110, 110)

M1, M2, M3 = IRON
WEAPON_LEGEND = {
    "H": ("█", M1), "#": ("█", M2), "█": ("█", M2), "D": ("█", M3),
    "a": ("▀", M1), "q": ("▄", M1), "l": ("▌", M1), "r": ("▐", M1),
    "▀": ("▀", M2), "▄": ("▄", M2), "▌": ("▌", M2), "▐": ("▐", M2),
    "A": ("▀", M3), "Q": ("▄", M3), "L": ("▌", M3), "R": ("▐", M3),
    "^": ("▲", M1), "▲": ("▲", M1), "v": ("▼", M3), "▼": ("▼", M3),
    "◄": ("◄", M1), "►": ("►", M3), "|": ("│", M1),
    "═": ("═", M3), "║": ("║", M3), "╗": ("╗", M3), "╝": ("╝", M3), "╚": ("╚", M3), "■": ("■", M3),
    "O": ("■", M3),
    "g": ("▓", GRIP_KEY), "=": ("█", GRIP_KEY),
    "x": ("♦", SLOT), "*": ("☼", SLOT), "+": ("•", SLOT),
    "i": ("█", WOOD), "w": ("█", WOOD), "b": ("▐", WOOD), "d": ("▌", WOOD),
    "o": ("•", GOLD),
}


def check_frame(what, rows):
    """A 20 x 20 picture whose corner cells stay empty (lists draw there)."""
    if len(rows) > 20 or any(len(r) > 20 for r in rows):
        raise ValueError(what + " is larger than 20 x 20")
    for y in (0, 19):
        row = rows[y] if y < len(rows) else ""
        for x in (0, 19):
            if x < len(row) and row[x] != " ":
                raise ValueError("%s draws on corner %d,%d" % (what, x, y))


def materials(out):
    s = Sheet(80, 40, GREY, BLACK)
    s.text(0, 0, "Material", WHITE)
    for col, label in ((16, "1"), (22, "2"), (28, "3")):
        s.text(col, 0, label, WHITE)
    for k, (name, *cols) in enumerate(MATERIALS):
        s.text(0, 1 + k, name, GREY)
        for col, c in zip((16, 22, 28), cols):
            s.put(col, 1 + k, "█", c)
    s.put(33, 1, "█", SLOT)
    s.text(35, 1, "Slot: the enhancer-slot key", WHITE)
    notes = ["Weapon pictures use Iron's three colours,",
             "Grip 1 for the grip and the slot key for the",
             "cells that glow when enhanced; the game",
             "repaints them in the weapon's material, grip",
             "and enhancer colours.",
             "",
             "Only the foregrounds of the blocks are read."]
    for j, line in enumerate(notes):
        s.text(34, 3 + j, line, DGREY)
    s.text(0, 16, "Enhancer", WHITE)
    for col, label in ((16, "0"), (20, "1"), (24, "2"), (28, "3")):
        s.text(col, 16, label, WHITE)
    for k, (name, *cols) in enumerate(ENHANCERS):
        s.text(0, 17 + k, name, GREY)
        for col, c in zip((16, 20, 24, 28), cols):
            s.put(col, 17 + k, "█", c)
    s.text(0, 34, "Grip colours", WHITE)
    for k, (name, c) in enumerate(GRIPS):
        s.text(16, 35 + k, name, GREY)
        s.put(24, 35 + k, "█", c)
    names = {SLOT: "enhancer-slot key", GRIP_KEY: "grip 1 (key)", IRON[0]: "iron 1 (key)",
             IRON[1]: "iron 2 (key)", IRON[2]: "iron 3 (key)"}
    s.save(os.path.join(out, "vorn_materials.gxt"),
           "Colour keys, never shown: materials (colours 1-3 in columns 16, 22, 28\n"
           "of rows 1-14), enhancer types (colours 0-3 in columns 16, 20, 24, 28 of\n"
           "rows 17-32), grip colours 0-3 at (24, 35-38) and the enhancer-slot key\n"
           "at (33, 1). Only foregrounds are read.", names)


def weapons(out):
    s = Sheet(80, 140)
    s.anim = (20, 20, 26, "1.0")
    for t, rows in enumerate(WEAPONS):
        check_frame("weapon %d" % t, rows)
        s.frame(t)
        s.art(0, 0, rows, WEAPON_LEGEND)
    s.at(0, 0)
    names = {SLOT: "enhancer-slot key", GRIP_KEY: "grip 1 (key)", IRON[0]: "iron 1 (key)",
             IRON[1]: "iron 2 (key)", IRON[2]: "iron 3 (key)", WOOD: "wood", GOLD: "brass"}
    s.save(os.path.join(out, "vorn_weapons.gxt"),
           "Weapon pictures, one 20 x 20 frame per weapon type (0 Dagger .. 25\n"
           "Omnistaff). Cells in Iron's three colours, grip 1 and the slot key of\n"
           "vorn_materials become the weapon's template; the corners stay empty.", names)


# Enhancer gems by duration: a chip, a cut gem, a large crystal and a crowned jewel.
GEM_LEGEND = {
    "x": ("█", SLOT), "h": ("▓", SLOT), "u": ("▀", SLOT), "n": ("▄", SLOT), "l": ("▌", SLOT), "r": ("▐", SLOT),
    "^": ("▲", SLOT), "v": ("▼", SLOT), "*": ("☼", SLOT), "+": ("•", SLOT), "d": ("♦", SLOT),
    "o": ("•", GOLD), "=": ("═", GOLD), "O": ("█", GOLD), "U": ("▀", GOLD), "N": ("▄", GOLD), "A": ("▲", GOLD),
    "L": ("▌", GOLD), "R": ("▐", GOLD), "s": ("·", WHITE), "S": ("*", WHITE),
}
GEMS = [
    ["", "", "", "", "", "",
     "           s",
     "          n",
     "         rxl",
     "        nhxxn",
     "        uxxhu",
     "         uxu",
     "", "", "", "", "", "", ""],
    ["", "", "", "",
     "               S",
     "       nnnnnn",
     "      rhhxxxxl",
     "     nxxhxxxxxn",
     "     uhxxxxxxhu",
     "       uxxxxu",
     "         uu",
     "   s", "", "", "", "", ""],
    ["", "",
     "          ^",
     "         rxl",
     "     ^  rhxxl  s",
     "    rxl rhxxl",
     "    rhl rhxxl ^",
     "    rhxlrhxxlrxl",
     "    rxxxxxxxxxhl",
     "     uxxxxxxxxu",
     "   NNNNNNNNNNNNNN",
     "   UUUUUUUUUUUUUU",
     "", "", "", "", ""],
    ["",
     "     S    A    S",
     "    A   =OdO=   A",
     "    ROOOOOOOOOOOL",
     "     =d==d==d==d=",
     "      nnnnnnnn",
     "     rxxxxxxxxl",
     "    rxxhhxxhhxxl",
     "    rxxxhhhhxxxl",
     "     uxxxxxxxxu",
     "      uxxxxxxu",
     "        uxxu",
     "         uu",
     "      s      s",
     "", "", ""],
]


def enhancers(out):
    s = Sheet(80, 20)
    s.anim = (20, 20, 4, "1.0")
    for d, rows in enumerate(GEMS):
        check_frame("enhancer %d" % d, rows)
        s.frame(d)
        s.art(0, 0, rows, GEM_LEGEND)
    s.at(0, 0)
    s.save(os.path.join(out, "vorn_enhancers.gxt"),
           "Enhancer pictures by duration: 0 1-Day, 1 3-Day, 2 Week-Long,\n"
           "3 Permanent. Slot-key cells are painted in the enhancer's colours;\n"
           "the corners stay empty.", {SLOT: "enhancer-slot key", GOLD: "brass"})


WOOD_L = (150, 96, 48)
RIM = (150, 154, 170)
RIM_L = (210, 214, 224)
BOSS = (230, 180, 40)
SH_RED = (150, 20, 20)
SH_BLUE = (30, 50, 140)
SH_GREEN = (30, 110, 50)
SH_WHITE = (220, 220, 210)
SLOT_GREY = (70, 70, 78)
SHIELD_LEGEND = {
    ".": ("·", SLOT_GREY), "┌": ("┌", DGREY), "┐": ("┐", DGREY), "└": ("└", DGREY), "┘": ("┘", DGREY),
    "─": ("─", DGREY), "│": ("│", DGREY),
    "w": ("█", WOOD), "W": ("█", WOOD_L), "v": ("▓", WOOD), "r": ("█", SH_RED), "b": ("█", SH_BLUE),
    "g": ("█", SH_GREEN), "s": ("█", SH_WHITE),
    "m": ("█", RIM), "M": ("█", RIM_L), "u": ("▀", RIM), "n": ("▄", RIM), "L": ("▌", RIM), "R": ("▐", RIM),
    "U": ("▀", RIM_L), "N": ("▄", RIM_L), "o": ("■", BOSS), "O": ("█", BOSS), "+": ("+", BOSS),
    "a": ("▀", SH_RED), "z": ("▄", SH_RED), "A": ("▀", SH_BLUE), "Z": ("▄", SH_BLUE),
    "e": ("▀", SH_WHITE), "E": ("▄", SH_WHITE), "t": ("▀", SH_GREEN), "T": ("▄", SH_GREEN),
    "k": ("▀", WOOD), "K": ("▄", WOOD),
}
SHIELDS = [
    # 0 None: an empty slot of filler dots
    ["",
     " ┌────────────────┐",
     " │................│",
     " │................│",
     " │................│",
     " │................│",
     " │................│",
     " │................│",
     " │................│",
     " │................│",
     " │................│",
     " │................│",
     " │................│",
     " │................│",
     " │................│",
     " │................│",
     " │................│",
     " │................│",
     " └────────────────┘"],
    # 1 Buckler: small round
    ["", "", "", "", "",
     "       nNNNn",
     "     RMmmmmmmL",
     "    RmMmmommmmL",
     "    RmmmoOommmL",
     "    RmmmmommmmL",
     "     umMmmmmmu",
     "       uuuuu",
     "", "", "", "", "", "", ""],
    # 2 Targe: round wooden with studs
    ["", "", "",
     "       nnnnnn",
     "     nmwWwwwwmn",
     "    Rw+wWwww+wwL",
     "   RwwwwWwwwwwwwL",
     "   RwwwwoOowwwwwL",
     "   Rw+wwOOOww+wwL",
     "   RwwwwoOowwwwwL",
     "   RwwwwwWwwwwwwL",
     "    Rw+wwWwww+wL",
     "     umwwwwwwmu",
     "       uuuuuu",
     "", "", "", "", ""],
    # 3 Wankel: notched jousting shield
    ["", "",
     "    nnnnnn  nnnnn",
     "    mbbbbbm mbbbm",
     "    mbbbbbbnbbbbm",
     "    mbsbbbbbbbbbm",
     "    mbssbbbbbbbbm",
     "    mbbssobbbbbbm",
     "    mbbbsssbbbbbm",
     "    mbbbbsssbbbbm",
     "     mbbbbssbbbm",
     "     mbbbbbbbbbm",
     "      mbbbbbbbm",
     "       umbbbmu",
     "         uuu",
     "", "", "", ""],
    # 4 Heater: flat top, curved point
    ["", "",
     "    nnnnnnnnnnnn",
     "    mrrrrrsrrrrrm",
     "    mrrrrrsrrrrrm",
     "    mrrrrrsrrrrrm",
     "    msssssosssssm",
     "    mrrrrrsrrrrrm",
     "    mrrrrrsrrrrrm",
     "    Rmrrrrsrrrrm",
     "     mrrrrsrrrrm",
     "     Rmrrrsrrrm",
     "      Rmrrsrrm",
     "       Rmrsrm",
     "        umsm",
     "          u",
     "", "", ""],
    # 5 Kite: tall with a long point
    ["",
     "      nnnnnnn",
     "    nmAAAAAAAmn",
     "   RmbbbbObbbbmL",
     "   RmbbbbObbbbmL",
     "   RmbbbbObbbbmL",
     "   RmOOOOoOOOOmL",
     "    mbbbbObbbbm",
     "    mbbbbObbbbm",
     "    Rmbbbobbbm",
     "     mbbbObbbm",
     "     Rmbbobbm",
     "      mbbObbm",
     "      Rmbobm",
     "       mbObm",
     "       Rmomm",
     "        mOm",
     "        Rm",
     "         u"],
    # 6 Scutum: large curved rectangle
    ["",
     "   nnnnnnnnnnnnnn",
     "  RmrrrrrrrrrrrrmL",
     "  RmrOrrrrrrrrOrmL",
     "  RmrrOrrrrrrOrrmL",
     "  RmrrrOrrrrOrrrmL",
     "  RmrrrrrnnrrrrrmL",
     "  RmrrrrmMMmrrrrmL",
     "  RmOOOOMooMOOOOmL",
     "  RmrrrrmMMmrrrrmL",
     "  RmrrrrrUUrrrrrmL",
     "  RmrrrOrrrrOrrrmL",
     "  RmrrOrrrrrrOrrmL",
     "  RmrOrrrrrrrrOrmL",
     "  RmrrrrrrrrrrrrmL",
     "   uuuuuuuuuuuuuu",
     "", "", ""],
]


def shields(out):
    s = Sheet(80, 40)
    s.anim = (20, 20, 7, "1.0")
    for n, rows in enumerate(SHIELDS):
        check_frame("shield %d" % n, rows)
        s.frame(n)
        s.art(0, 0, rows, SHIELD_LEGEND)
    s.at(0, 0)
    s.save(os.path.join(out, "vorn_shields.gxt"),
           "Shield pictures: 0 None (the empty slot; its dots are filler the equip\n"
           "screen may clear), 1 Buckler, 2 Targe, 3 Wankel, 4 Heater, 5 Kite,\n"
           "6 Scutum. Shown as drawn; the corners stay empty.")


STARS = [((32, 255, 32), (0, 140, 0)), ((255, 48, 48), (150, 0, 0)), ((64, 96, 255), (20, 40, 160)),
         ((112, 64, 255), (60, 20, 150)), ((255, 133, 0), (150, 70, 0)), ((32, 255, 255), (0, 130, 140)),
         ((255, 240, 32), (170, 130, 0)), ((255, 255, 255), (150, 150, 160))]
STAR_ROWS = ["  ▲  ",
             "▄▄█▄▄",
             " ▀█▀ ",
             " █▀█ ",
             "▀   ▀"]
STAR_SHADE = ["  l  ",
              "lllld",
              " ldd ",
              " l d ",
              "l   d"]


def stars(out):
    s = Sheet(40, 5)
    s.anim = (5, 5, 8, "1.0")
    for c, (light, dark) in enumerate(STARS):
        s.frame(c)
        for y, (row, shade) in enumerate(zip(STAR_ROWS, STAR_SHADE)):
            for x, ch in enumerate(row):
                if ch != " ":
                    s.put(x, y, ch, light if shade[x] == "l" else dark)
    s.at(0, 0)
    s.save(os.path.join(out, "vorn_stars.gxt"),
           "Star pictures, 5 x 5, by star colour: 0 Green, 1 Red, 2 Blue, 3 Purple,\n"
           "4 Brown, 5 Cyan, 6 Gold, 7 White.")


if __name__ == "__main__":
    out = sys.argv[1]
    materials(out)
    weapons(out)
    enhancers(out)
    shields(out)
    stars(out)
