"""Drafts the maze game's equip, recycler, new-game and keep-item pages.

  python3 resources/tools/kx_pages_equip.py resources/pages/mazeburst"""
import os
import random
import sys

sys.path.insert(0, os.path.dirname(__file__))
from kx_pagekit import Sheet, colour, write_page  # noqa: E402
from kx_pages_messages import word_bitmap, stamp  # noqa: E402
from kx_pages_screens import FONT7, widen  # noqa: E402

# The folder the sources go to, from the command line.
OUT = None


def write(name, sheet, comment):
    write_page(OUT, name, sheet, comment)


def panel(s, x, y, w, h, fg="C", style="double"):
    s.fill(x, y, w, h, " ", "W", "b")
    s.box(x, y, w, h, style, fg, "b")


def heading(s, x0, x1, y, text):
    s.centre(x0, x1, y, "╡ " + text + " ╞", "C")
    s.centre(x0, x1, y, " " + text + " ", "Y")


def list_panel(s, y0, h, title, head_y, heads, pic):
    """The list block (10, y0), 60 x h: a title on its top border, column
    heads, the list window and a framed picture place."""
    panel(s, 10, y0, 60, h)
    heading(s, 10, 69, y0, title)
    for x, text in heads:
        s.text(x, head_y, text, "w")
    s.text(12, head_y + 1, "─" * 47, "c")
    px, py, ps = pic
    s.box(px - 1, py - 1, ps + 2, ps + 2, "single", "c", "b")
    s.centre(px - 1, px + ps, py + ps + 1, "Picture", "d")


def prompt_gap(s, y):
    """The prompt sits in the bottom border, columns 47-67."""
    s.fill(47, y, 21, 1, " ", "W", "b")
    s.put(46, y, "╡", "C")
    s.put(68, y, "╞", "C")


def desc_panel(s, y0, h):
    panel(s, 10, y0, 60, h)
    heading(s, 10, 69, y0, "Description")
    prompt_gap(s, y0 + h - 1)


def outer(s, title):
    s.centre(0, 79, 1, title, "Y", "k")


def gearselect():
    s = Sheet(80, 50, "W", "k")
    list_panel(s, 6, 13, "Armoury: Gear", 8, ((15, "Gear"), (52, "Rating")), (60, 9, 7))
    desc_panel(s, 19, 7)
    panel(s, 19, 29, 42, 15)
    heading(s, 19, 60, 29, "Compare")
    s.text(41, 31, "In Use", "w")
    s.text(50, 31, "Selected", "w")
    s.text(20, 32, "─" * 40, "c")
    for y, label in ((33, "Life"), (34, "Power"), (35, "Energy Rate"), (36, "Armour"), (37, "Weight"),
                     (38, "Upgrade Slots"), (39, "Second Weapon Mount"), (41, "Rating")):
        s.text(21, y, label, "W")
    s.text(20, 40, "─" * 40, "c")
    s.centre(10, 69, 7, "Armour and frames, ranked by rating", "d")
    write("kx_gearselect", s, """Gear screen: the list block (10, 6) 60 x 13 (list cells columns 13-57
of rows 10-16, picture at (60, 9)), the description block (10, 19)
60 x 7 (text from (13, 20), prompt on row 25 from column 47) and the
comparison block (19, 29) 42 x 15 (values ending at columns 46 and 57
on rows 33-39 and 41).""")


def weapon_like(name, title, label_rows, special):
    s = Sheet(80, 50, "W", "k")
    list_panel(s, 5, 13, title, 7, ((15, title.split(": ")[1].rstrip("s")), ), (60, 8, 7))
    desc_panel(s, 18, 7)
    s.centre(10, 69, 6, "Racks of arms for this slot" if not special else "Abilities for a tight spot", "d")
    if special:
        blocks = ((10, 29, "Equipped", 21, 12), (41, 29, "Selected", 52, 43))
    else:
        blocks = ((15, 23, "Equipped", 23, 16), (42, 23, "Selected", 50, 43))
    for bx, bw, head, px, lx in blocks:
        panel(s, bx, 27, bw, 18)
        s.centre(bx, bx + bw - 1, 28, head, "Y")
        s.box(px - 1, 28, 9, 9, "single", "c", "b")
        s.centre(bx, bx + bw - 1, 28, " " + head + " ", "Y")
        s.text(bx + 1, 38 if not special else 38, "─" * (bw - 2), "c")
        for y, label in label_rows:
            s.text(lx, y, label, "W")
    return s


def weaponselect():
    s = weapon_like("kx_weaponselect", "Armoury: Weapons",
                    ((39, "Damage"), (40, "Efficiency"), (41, "Rapidity"), (42, "Velocity")), False)
    write("kx_weaponselect", s, """Weapon screen: the list block (10, 5) 60 x 13 (list cells columns
13-57 of rows 9-15, picture area (60, 8)-(66, 14)), the description
block (10, 18) 60 x 7 (text from (13, 19), prompt on row 24) and the two
comparison blocks (15, 27) and (42, 27), 23 x 18: pictures at (23, 29)
and (50, 29), values ending at columns 34 and 61 on rows 39-42.""")


def specialselect():
    s = weapon_like("kx_specialselect", "Armoury: Specials",
                    ((41, "Effectiveness"), (42, "Cooldown")), True)
    write("kx_specialselect", s, """Special screen: list and description blocks as the weapon screen;
comparison blocks (10, 27) and (41, 27), 29 x 18: pictures at (21, 29)
and (52, 29), the effect text at (12, 39) and (43, 39), effectiveness
and cooldown ending at columns 36 and 67 of rows 41 and 42.""")


def upgradeselect():
    s = Sheet(80, 50, "W", "k")
    panel(s, 10, 10, 60, 24)
    heading(s, 10, 69, 10, "Armoury: Upgrades")
    # The icon grid: faint sockets at the icon corners would be painted over;
    # the grid cells stay blank, a frame runs around them.
    s.box(12, 12, 56, 20, "single", "c", "b")
    for x in (39, 40):
        s.put(x, 12, " ", "W", "b")
        s.put(x, 31, " ", "W", "b")
    s.put(38, 12, "┤", "c")
    s.put(41, 12, "├", "c")
    s.put(38, 31, "┤", "c")
    s.put(41, 31, "├", "c")
    panel(s, 10, 34, 60, 6)
    s.put(69, 35, " ", "W", "b")
    prompt_gap(s, 39)
    s.box(12, 34, 5, 5, "single", "c", "b")
    s.put(12, 34, "╤", "C")
    s.put(16, 34, "╤", "C")
    write("kx_upgradeselect", s, """Upgrade screen: the list block (10, 10) 60 x 24 (the icon grid over
columns 13-66 of rows 13-30, scroll marks at columns 39-40 of rows 12
and 31) and the description block (10, 34) 60 x 6 (picture at (13, 35),
name on row 35 from column 17 to 69, text on rows 36-38, prompt on row
39).""")


def pick_box(s, x, n):
    s.fill(x, 30, 11, 11, " ", "W", "b")
    s.box(x, 30, 11, 11, "double", "w", "b")
    s.text(x + 4, 30, "#%d " % n if False else "[%d]" % n, "w")
    s.box(x + 1, 31, 9, 9, "single", "d", "b")


def recycleselect():
    s = Sheet(80, 50, "W", "k")
    panel(s, 10, 3, 60, 24)
    s.centre(10, 69, 4, "Choose four items to recycle", "Y")
    s.centre(10, 69, 5, "Equipped items must be taken off first", "w")
    s.text(12, 6, "─" * 46, "c")
    s.box(59, 11, 9, 9, "single", "c", "b")
    for x in (12, 27, 42, 57):
        pick_box(s, x, (x - 12) // 15 + 1)
    s.fill(0, 44, 80, 6, " ", "W", "b")
    s.box(0, 44, 80, 6, "double", "C", "b")
    s.text(4, 47, "Press", "W")
    s.text(14, 47, "to drop your last pick;  four picks go to the machine.", "W")
    write("kx_recycleselect", s, """Recycler selection: the list block (10, 3) 60 x 24 (list cells columns
13-57 of rows 7-24, picture at (60, 12) or (62, 14)), four pick boxes
(x, 30) 11 x 11 for x = 12, 27, 42, 57 with labels on columns x + 4 to
x + 6 of row 30, and the bottom block (0, 44) 80 x 6 with the cancel key
name at columns 10-12 of row 47.""")


def recycler():
    colour("s", (64, 64, 80), "steel")
    colour("t", (112, 112, 128), "light steel")
    colour("e", (0, 64, 0), "dark screen")
    s = Sheet(80, 50, "W", "k")
    rnd = random.Random(5)
    # The hopper above the chamber.
    hopper = [
        "▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄",
        "█▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓█",
        " █▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓█ ",
        "  █▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓█  ",
        "   █▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓█   ",
        "    ▀▀▀▀█▓▓▓▓▓▓█▀▀▀▀    ",
        "        █▓▓▓▓▓▓█        ",
        "        █▓▓▓▓▓▓█        ",
    ]
    for j, row in enumerate(hopper):
        for i, c in enumerate(row):
            if c != " ":
                s.put(28 + i, 3 + j, c, "s" if c == "▓" else "t", "k")
    s.centre(28, 51, 4, " INTAKE ", "Y", "s")
    # The chamber: a thick frame around columns 32-47, rows 13-28.
    for y in range(11, 31):
        for x in (30, 31, 48, 49):
            s.put(x, y, "█" if x in (30, 49) else "▓", "t" if x in (30, 49) else "s", "k")
    for x in range(30, 50):
        s.put(x, 11, "▄" if x in (30, 49) else "▀", "t", "k")
        s.put(x, 12, "═", "C", "k")
        s.put(x, 29, "═", "C", "k")
        s.put(x, 30, "▀", "t", "k")
    for x in range(32, 48):
        for y in range(13, 29):
            s.put(x, y, 0, "W", "k")
    # Side panels with lights (character 177) and a display each.
    for x0 in (0, 50):
        s.fill(x0 + 1, 13, 29, 16, " ", "W", "s")
        s.box(x0 + 1, 13, 29, 16, "double", "t", "s")
        for y in (15, 17, 19, 21, 23, 25):
            for x in range(x0 + 3, x0 + 28, 3):
                if x0 == 0 and x in (18, 19):
                    continue
                if x0 == 50 and x in (60, 61):
                    continue
                if abs(x - (x0 + 15)) < 3 and False:
                    continue
                s.put(x, y, 177, rnd.choice("RGYCM"), "s")
    for dx in (18, 60):
        s.box(dx - 1, 15, 4, 12, "single", "t", "k")
        for y in range(16, 26):
            for x in (dx, dx + 1):
                s.put(x, y, rnd.choice("01░"), "G", "e")
    s.centre(1, 29, 27, " SORTER ", "Y", "s")
    s.centre(51, 79, 27, " FUSER ", "Y", "s")
    # Pipes from the panels into the chamber.
    for y in (17, 24):
        s.text(30, y, "", "W")
        s.put(30, y, "╬", "C", "k")
        s.put(49, y, "╬", "C", "k")
        s.put(29, y, "╡", "C", "s")
        s.put(50, y, "╞", "C", "s")
    # Feet.
    for x0 in (3, 22, 53, 72):
        s.text(x0, 29, "▐█▌", "t", "k")
        s.text(x0 - 1, 30, "▀▀▀▀▀", "t", "k")
    s.text(0, 31, "▄" * 80, "s", "k")
    s.centre(0, 79, 1, "THE RECYCLER", "C", "k")
    # The confirmation, rows 34-38.
    s.fill(10, 34, 60, 5, " ", "W", "b")
    s.box(10, 34, 60, 5, "double", "C", "b")
    s.centre(10, 69, 35, "Recycle these four items into one?", "Y")
    s.centre(25, 33, 36, "Recycle", "W")
    s.put(24, 36, "[", "c")
    s.put(34, 36, "]", "c")
    s.centre(47, 54, 36, "Cancel", "W")
    s.put(46, 36, "[", "c")
    s.put(55, 36, "]", "c")
    s.centre(10, 69, 37, "The items are lost; something new comes out.", "w")
    s.put(0, 0, 0, "W", "k")
    write("kx_recycler", s, """The recycler machine, copied whole. Its chamber, columns 32-47 of rows
13-28, is blank black; the lights are the character-177 cells of the
side panels and columns 18-19 and 60-61 of rows 16-25 its displays.
Rows 34-38 hold the confirmation: "Recycle" in columns 25-33 and
"Cancel" in 47-54 of row 36. Cell (0, 0) is blank black.""")


def nameentry():
    s = Sheet(80, 50, "W", "k")
    rnd = random.Random(3)
    for _ in range(60):
        s.put(rnd.randrange(80), rnd.randrange(0, 28), 250, rnd.choice("dwB"))
    colour("h", (96, 24, 0), "ember")
    bm = word_bitmap(widen(FONT7), "NEW GAME")
    x0 = (80 - len(bm[0])) // 2
    s.fill(x0 - 1, 7, len(bm[0]) + 2, 9, " ", "W", "k")
    stamp(s, x0, 8, bm, ["W", "C", "C", "C", "c", "c", "c"], "b")
    s.centre(0, 79, 19, "A new pilot steps into the maze.", "C")
    s.centre(0, 79, 21, "Every lair you break brings you closer to the heart of the swarm.", "w")
    s.centre(0, 79, 25, "☺", "Y")
    panel(s, 14, 31, 52, 11)
    s.centre(14, 65, 31, "╡ Pilot Registration ╞", "C")
    s.centre(14, 65, 31, " Pilot Registration ", "Y")
    s.text(22, 37, "Enter your name:", "W")
    s.fill(39, 37, 23, 1, " ", "W", "b")
    s.text(39, 38, "─" * 23, "c")
    s.centre(14, 65, 40, "Press Enter when done, Escape to go back", "w")
    s.centre(14, 65, 34, "Up to 22 letters; left empty, you play as Sapphire", "d")
    write("kx_nameentry", s, """Name entry: the name is typed in light cyan at columns 39-61 of row 37
(blank blue) after the label; the pad's keypad covers columns 16-63 of
rows 42-46.""")


SKILLS = [
    ("Easy", "G", "g", ("Unlimited revives; the run ends after level 20.",
                        "Beasts, cyborgs and lairs have half their life;",
                        "beasts and cyborgs move at 3/4 speed, hit as hard.")),
    ("Normal", "C", "c", ("Two revives to start, and \"+1 Revive\" rewards to win.",
                          "The maze goes on past level 20.")),
    ("Hardcore", "R", "r", ("No revives, and stronger foes in every lair.",
                            "After a game over you keep one item for the next run.")),
]


def skillselect():
    colour("j", (0, 48, 0), "dim green")
    colour("f", (0, 48, 48), "dim cyan")
    colour("q", (64, 0, 0), "dim red")
    s = Sheet(68, 30, "W", "k")
    s.box(0, 0, 68, 30, "double", "d", "k")
    s.centre(0, 67, 1, "Choose your skill", "Y")
    for i, (title, bright, mid, lines) in enumerate(SKILLS):
        y0 = 3 + 9 * i
        dim = "jfq"[i]
        s.fill(5, y0, 58, 7, " ", "w", dim)
        s.box(5, y0, 58, 7, "single", mid, dim)
        s.centre(5, 62, y0 + 1, title, bright)
        for j, line in enumerate(lines):
            s.centre(5, 62, y0 + 3 + j, line, "w")
    s.centre(0, 67, 28, "Up and Down choose, Enter starts the run", "d")
    write("kx_skillselect", s, """Skill choice, drawn centred. Three boxes at columns 5-62, rows
3 + 9s .. 9 + 9s for s = 0 Easy, 1 Normal, 2 Hardcore, with the title on
row 4 + 9s; the chosen box is lifted to white on its dark colour.""")


def deathitemselect():
    s = Sheet(80, 50, "W", "k")
    colour("v", (80, 0, 0), "blood")
    s.fill(0, 0, 80, 5, " ", "W", "v")
    s.text(0, 0, "▀" * 80, "r", "k")
    s.text(0, 4, "▄" * 80, "r", "k")
    s.centre(0, 79, 1, "Game Over - choose one item to keep", "W")
    s.centre(0, 79, 3, "Everything else is lost. Only this goes with you into the next run.", "R")
    for x in (3, 76):
        s.put(x, 2, "♦", "R")
    panel(s, 10, 5, 60, 36, "R")
    s.text(11, 6, "─" * 58, "r")
    s.centre(10, 69, 6, " Inventory ", "Y")
    s.box(59, 18, 9, 9, "single", "r", "b")
    s.centre(58, 68, 28, "Keep this?", "d")
    s.fill(0, 44, 80, 6, " ", "W", "b")
    s.box(0, 44, 80, 6, "double", "R", "b")
    s.text(6, 47, "Press", "W")
    s.fill(12, 47, 3, 1, " ", "W", "b")
    s.text(16, 47, "to keep nothing and start over empty-handed.", "W")
    write("kx_deathitemselect", s, """Keep-item screen after a game over: list cells columns 13-57 of rows
7-38 (scroll marks at column 13 of rows 7 and 38), the picture at
(60, 19) or (62, 21), and the cancel key name at columns 12-14 of
row 47.""")


def main():
    gearselect()
    weaponselect()
    specialselect()
    upgradeselect()
    recycleselect()
    recycler()
    nameentry()
    skillselect()
    deathitemselect()


if __name__ == "__main__":
    OUT = sys.argv[1]
    main()
