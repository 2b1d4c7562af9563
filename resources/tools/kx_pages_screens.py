"""Drafts the maze game's screen pages: the title, the level messages, the
preparation screen, the status bar, the save-preview digits and the three
win pictures.

  python3 resources/tools/kx_pages_screens.py resources/pages/mazeburst"""
import os
import random
import sys

sys.path.insert(0, os.path.dirname(__file__))
from kx_pagekit import Sheet, colour, write_page  # noqa: E402
from pagekit import write_buttons  # noqa: E402
from kx_pages_messages import FONT7, word_bitmap, stamp  # noqa: E402

# The folder the sources go to, from the command line.
OUT = None

# The title's menu: name in the page's layout header, label, label columns
# (the brackets one cell outside); all on one row.
TITLE_MENU = [("KX_TITLE_NEW_GAME", "New Game", 18, 27), ("KX_TITLE_CONTINUE", "Continue", 36, 46),
              ("KX_TITLE_QUIT", "Quit", 55, 60)]
TITLE_MENU_ROW = 43
# The preparation screen's bottom bars, without the recycler and with it (the
# code copies the second over the first when it is unlocked): the bar's top
# row, then its buttons as in TITLE_MENU, on the bar's middle row.
PREP_BARS = [(45, [("KX_PREP_PLAY", "Play", 23, 33), ("KX_PREP_QUIT", "Quit", 47, 56)]),
             (50, [("KX_PREP_RECYCLER_PLAY", "Play", 15, 25), ("KX_PREP_RECYCLER", "Recycler", 35, 44),
                   ("KX_PREP_RECYCLER_QUIT", "Quit", 54, 63)])]


def write(name, sheet, comment):
    write_page(OUT, name, sheet, comment)


FONT7.update({
    "Z": ["#####", "    #", "   # ", "  #  ", " #   ", "#    ", "#####"],
    "B": ["#### ", "#   #", "#   #", "#### ", "#   #", "#   #", "#### "],
    "U": ["#   #", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "],
    "S": [" ####", "#    ", "#    ", " ### ", "    #", "    #", "#### "],
    "C": [" ####", "#    ", "#    ", "#    ", "#    ", "#    ", " ####"],
    "N": ["#   #", "##  #", "# # #", "#  ##", "#   #", "#   #", "#   #"],
    "Q": [" ### ", "#   #", "#   #", "#   #", "# # #", "#  # ", " ## #"],
    "I": ["###", " # ", " # ", " # ", " # ", " # ", "###"],
    "W": ["#   #", "#   #", "#   #", "# # #", "# # #", "## ##", "#   #"],
    "H": ["#   #", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"],
    "P": ["#### ", "#   #", "#   #", "#### ", "#    ", "#    ", "#    "],
    "L": ["#    ", "#    ", "#    ", "#    ", "#    ", "#    ", "#####"],
    "X": ["#   #", "#   #", " # # ", "  #  ", " # # ", "#   #", "#   #"],
})


def widen(font):
    return {k: [r[:2] + r[2] + r[2:] for r in v] if len(v[0]) == 5 else v for k, v in font.items()}


# A small maze strip: '#' wall, '.' pellet, ' ' floor.
MAZE = [
    "################################################################################",
    "#......#.........#..........#.......#........#.........#.........#.......#.....#",
    "#.####.#.#######.#.########.#.#####.#.######.#.#######.#.#######.#.#####.#.###.#",
    "#.#....#.#.....#...#......#...#...#...#....#...#.....#...#.....#...#...#...#...#",
    "#.#.####.#.###.#####.####.#####.#.#####.##.#####.###.#####.###.#####.#.#####.#.#",
    "#...#......#.#.......#..#.......#.......#........#.#.......#.#.......#.......#.#",
    "###.#.######.#########..#########.#####.#.########.#########.#########.#######.#",
    "....#........................................................................#..",
    "###.##########.#####.#######.#####.##########.#######.#####.##########.#####.###",
    "#.........#....#...#.......#.....#..........#.......#.....#..........#.....#...#",
    "#.#######.#.####.#.#######.#####.##########.#######.#####.##########.#####.#.#.#",
    "#.......#...#....#.........#.....#........#.........#.....#........#.......#.#.#",
    "################################################################################",
]


def draw_maze(s, y0, wall_fg, fade_rows):
    rows = len(MAZE)
    for j, row in enumerate(MAZE):
        for i, c in enumerate(row):
            if c == "#":
                up = j > 0 and MAZE[j - 1][i] == "#"
                dn = j + 1 < rows and MAZE[j + 1][i] == "#"
                lf = i > 0 and row[i - 1] == "#"
                rt = i + 1 < len(row) and row[i + 1] == "#"
                ch = {
                    (0, 0, 1, 1): "═", (0, 0, 1, 0): "═", (0, 0, 0, 1): "═", (1, 1, 0, 0): "║",
                    (1, 0, 0, 0): "║", (0, 1, 0, 0): "║", (0, 1, 0, 1): "╔", (0, 1, 1, 0): "╗",
                    (1, 0, 0, 1): "╚", (1, 0, 1, 0): "╝", (1, 1, 0, 1): "╠", (1, 1, 1, 0): "╣",
                    (0, 1, 1, 1): "╦", (1, 0, 1, 1): "╩", (1, 1, 1, 1): "╬", (0, 0, 0, 0): "■",
                }[(up, dn, lf, rt)]
                s.put(i, y0 + j, ch, fade_rows.get(j, wall_fg), "k")
            elif c == ".":
                s.put(i, y0 + j, ".", "y", "k")


def titlescreen():
    colour("o", (255, 160, 0), "orange")
    colour("h", (96, 24, 0), "ember")
    colour("n", (0, 0, 87), "navy")
    colour("u", (0, 64, 112), "deep cyan")
    s = Sheet(80, 50, "W", "k")
    rnd = random.Random(7)
    # The sky: stars of character 250 (the twinkle steps them), a few brighter.
    for _ in range(150):
        x, y = rnd.randrange(80), rnd.randrange(4, 36)
        s.put(x, y, 250, rnd.choice("wwwdddBC"))
    # The logo, letters of blocks in a fire ramp with an ember shadow.
    bm = word_bitmap(widen(FONT7), "MAZEBURST")
    x0 = (80 - len(bm[0])) // 2
    for y in range(6, 16):
        for x in range(x0 - 2, x0 + len(bm[0]) + 2):
            s.put(x, y, " ", "W", "k")
    stamp(s, x0, 7, bm, ["W", "Y", "Y", "o", "o", "R", "r"], "h")
    s.centre(0, 79, 16, "· · ·  a maze of lairs, beasts and cyborgs  · · ·", "C")
    s.put(x0 - 2, 7, "☼", "Y")
    s.put(x0 + len(bm[0]) + 1, 13, "☼", "Y")
    # A glimpse of the maze below the logo, fading into the dark.
    fade = {0: "n", 1: "n", 2: "b", 3: "b", 4: "B", 9: "B", 10: "b", 11: "n", 12: "n"}
    draw_maze(s, 21, "B", fade)
    # Its inhabitants: the player, a cyborg, beasts and a lair.
    for x, y, ch, fg in ((40, 28, "☺", "Y"), (41, 28, "-", "C"), (42, 28, "-", "C"),
                         (12, 28, "☻", "R"), (66, 28, "♠", "M"), (23, 26, "¥", "G"),
                         (57, 30, "δ", "o"), (31, 24, 16, "C"), (73, 24, "Ω", "R")):
        s.put(x, y, ch, fg, "k")
    for x in range(43, 46):
        s.put(x, 28, " ", "y")
    s.put(46, 28, "*", "Y")
    for y in range(37, 40):
        for x in range(80):
            s.put(x, y, " ", "W", "k")
    # The menu on row 43, inside a panel.
    s.box(14, 41, 52, 5, "double", "c", "k")
    for _, label, x0b, x1b in TITLE_MENU:
        s.centre(x0b, x1b, TITLE_MENU_ROW, label, "W", "k")
        s.put(x0b - 1, TITLE_MENU_ROW, "[", "d")
        s.put(x1b + 1, TITLE_MENU_ROW, "]", "d")
    s.centre(0, 79, 48, "Clear every lair of its beasts to win the level", "d")
    write("kx_titlescreen", s, """Title picture: the MAZEBURST logo over a glimpse of the maze, under a
sky of character-250 stars on rows 4-35 (the twinkle steps them; the
logo and the maze use other characters). Rows 37-39 stay blank black
for the beast showcase. Row 43: "New Game" in columns 18-27,
"Continue" in 36-46 and "Quit" in 55-60.""")
    write_buttons(os.path.join(OUT, "kx_titlescreen_layout.h"),
                  "The menu of kx_titlescreen.gxt, in the order of its buttons' ids.",
                  [(name, x0b - 1, x1b + 1, TITLE_MENU_ROW) for name, _, x0b, x1b in TITLE_MENU], inset=1,
                  groups=[("KX_TITLE", [name for name, _, _, _ in TITLE_MENU])])


# Level messages: (title, colour, four lines).
LEVELS = [
    ("The Pellet Fields", [
        ("C", "Gather pellets to 2,000 energy: a lair's armour shrugs off thin shots."),
        ("C", "Fire at a lair wall as you run at it down a long corridor, then back off:"),
        ("Y", "its blast reaches two cells past its walls. Blast both lairs to win."),
        ("G", "A beast's touch can cost 200 of your 500 life; keep off a cyborg's line."),
    ]),
    ("Starlight Halls", [
        ("C", "Stars shine in these halls: run over one for a rich dose of energy, or"),
        ("C", "shoot it to scatter fresh pellets. A cyborg's shots grow with its energy."),
        ("G", "New beast: the fast Racer that chases from any side, or the Shooter,"),
        ("G", "who fires at anything crossing its line."),
    ]),
    ("Gates of Passage", [
        ("C", "A pair of teleporter gates: step into one and you come out of the other,"),
        ("C", "and so do shots and beasts. Two cyborgs hunt here: mind both their lines."),
        ("G", "New beast: the Bomber. It explodes when it is destroyed or touches you:"),
        ("G", "shoot it down from more than two cells away."),
    ]),
    ("One Way Out", [
        ("C", "Arrows in the floor let you pass one way only: plan your route before a"),
        ("C", "pack of beasts plans it for you, for their touches add up: one can cost"),
        ("C", "a starting kit 200 of its 500 life."),
        ("G", "New beast: the Defender, which turns to face intruders with plasma fire."),
    ]),
    ("The Barrier Works", [
        ("C", "Barriers open and close on their own: a gap now may be a wall in a"),
        ("C", "moment. Barrier Passthroughs let you through. Two cyborgs hunt here."),
        ("G", "New beast: the Sprinter, which bursts to triple speed the moment it"),
        ("G", "sees you."),
    ]),
    ("Goop Marsh", [
        ("C", "Blue goop covers parts of the marsh and halves the pace of whoever wades"),
        ("C", "in, most beasts too. Anti-Goop upgrades speed you through it."),
        ("G", "New beast: the Burner, which roams the halls and sets alight whatever"),
        ("G", "crosses its path: you burn for a while after (Burn Resist helps)."),
    ]),
    ("Hot Zone", [
        ("C", "Green radiation fields wear down your armour while you stand in them:"),
        ("C", "cross them quickly, or fit Radiation Deflectors. Three cyborgs hunt here."),
        ("G", "New beast: the Sapper, which closes in and drains your energy with flux"),
        ("G", "bolts."),
    ]),
    ("Shifting Walls", [
        ("C", "The walls of this maze shimmer and cycle through their colours:"),
        ("C", "keep your eyes on the corridors, not on the light show."),
        ("G", "New beast: the Piercer, whose proton shots break down your armour."),
        ("G", "Break Resist guards against it."),
    ]),
    ("The Red Seep", [
        ("C", "Purple corruption stains this maze and spreads: it eats your life while"),
        ("C", "you stand in it, but its pellets count triple. Two cyborgs hunt here."),
        ("G", "New beast: the Chaser, racing in from afar to slow you down with"),
        ("G", "magnetic pulses."),
    ]),
    ("Twin Gates", [
        ("C", "Two pairs of teleporter gates now: learn which gate leads where,"),
        ("C", "or the beasts will learn it first."),
        ("G", "New beast: the Relocator. Slow, but the first time it is wounded it"),
        ("G", "vanishes and reappears somewhere else."),
    ]),
    ("Locks and Arrows", [
        ("C", "Barriers and one-way arrows work together here: a closed lock can"),
        ("C", "leave you on the wrong side of a one-way road."),
        ("G", "New beast: the Trickster, which wears another lair's face until it"),
        ("G", "spots its prey. A Bio-Scanner shows it as it is."),
    ]),
    ("Fallout Stars", [
        ("C", "The stars of this maze sit in radiation fields: their energy is doubled,"),
        ("C", "but reaching them wears down your armour. Three cyborgs hunt here."),
        ("C", "No new beast joins the swarm, but the lairs breed stronger ones."),
        ("Y", ""),
    ]),
    ("The Brood", [
        ("C", "More junctions and loops than ever: the maze branches at every turn,"),
        ("C", "and beasts come at you from all sides. Two cyborgs hunt here."),
        ("R", "The Breeder arrives: every half minute or so it gives birth to a small,"),
        ("R", "quick Crawler. Destroy its lair before the halls fill up."),
    ]),
    ("Gate Labyrinth", [
        ("C", "Three teleporter pairs knot this labyrinth together. A gate may be"),
        ("C", "the quickest way out, or straight into a lair's mouth."),
        ("G", "New beast: the Spectre, which slips through thin walls to reach"),
        ("G", "its prey."),
    ]),
    ("Crimson Core", [
        ("C", "Purple corruption runs through the core of this maze, and it is here"),
        ("C", "to stay: it will be waiting every time this maze returns."),
        ("C", "No new beast joins the swarm, but the lairs breed stronger ones,"),
        ("C", "and three cyborgs hunt here."),
    ]),
    ("Sludge and Glow", [
        ("C", "Goop lies beside radiation here: the blue slows you, the green wears"),
        ("C", "down your armour. Anti-Goop and Radiation Deflectors earn their keep."),
        ("G", "New beast: the Shocker, whose Tesla bolts strike instantly and drain"),
        ("G", "your energy. Three cyborgs hunt here."),
    ]),
    ("The Gauntlet", [
        ("C", "Barriers, arrows and teleporters all at once: run the gauntlet,"),
        ("C", "and keep count of your energy."),
        ("G", "New beast: the Battler, heavily armoured and armed with a random"),
        ("G", "weapon of its choice."),
    ]),
    ("Blood Engine", [
        ("C", "Purple corruption runs between shimmering, cycling walls, and it is"),
        ("C", "here to stay: it waits every time this maze returns."),
        ("C", "Every kind of beast may now breed in these lairs. Two cyborgs hunt here."),
        ("Y", ""),
    ]),
    ("The Last Maze", [
        ("C", "Everything the maze has taught you, in one place: stars, gates,"),
        ("C", "arrows, barriers, goop, radiation, corruption and cycling walls."),
        ("C", "Eight lairs wait, and three cyborgs hunt here."),
        ("C", "Only the heart of the swarm lies beyond."),
    ]),
    ("Heart of the Swarm", [
        ("R", "The super lair: a great hive at the heart of the swarm, breeding beasts"),
        ("R", "ten times as fast as a lair does, from eight exits."),
        ("C", "Purple corruption surrounds it. Break the hive and its guardian"),
        ("C", "lairs, and the maze is yours."),
    ]),
    ("The Maze Returns", [
        ("C", "You have beaten the twenty mazes, but the swarm is not finished."),
        ("C", "The mazes now return in new orders and new colours, their hazards"),
        ("C", "changed, and the lairs grow tougher with every level."),
        ("Y", "How deep can you go?"),
    ]),
]


def energy_target(level):
    # The energy a level asks before its lairs are worth a shot, as the level
    # flow sets it (the level tests hold the two together).
    return min((level + 19) * 100, 9999)


def message_window(s, y0):
    s.fill(0, y0, 80, 8, " ", "W", "b")
    s.text(0, y0, "╔" + "═" * 78 + "╗", "C", "b")
    s.text(0, y0 + 7, "╚" + "═" * 78 + "╝", "C", "b")
    for y in range(y0 + 1, y0 + 7):
        s.put(0, y, "║", "C")
        s.put(79, y, "║", "C")
    s.text(1, y0 + 1, "─" * 78, "c")
    s.put(0, y0 + 1, "╟", "C")
    s.put(79, y0 + 1, "╢", "C")


def levelmessages():
    n = len(LEVELS) + 1
    s = Sheet(80, 8 * n, "W", "b")
    s.anim = (80, 8, n)
    # Frame 0: the window; rows 2-5 and the prompt cells of row 7 stay blank.
    message_window(s, 0)
    s.centre(0, 79, 0, "╡ Mazeburst ╞", "C")
    s.fill(48, 7, 30, 1, " ", "W", "b")
    s.put(47, 7, "╡", "C")
    for lv, (title, lines) in enumerate(LEVELS, start=1):
        y0 = 8 * lv
        message_window(s, y0)
        head = " Level %d - %s - gather %s energy " % (lv, title, "{:,}".format(energy_target(lv)))
        s.centre(0, 79, y0, "╡" + head + "╞", "C")
        s.centre(0, 79, y0, head, "Y")
        for j, (fg, line) in enumerate(lines):
            if len(line) > 73:
                raise ValueError("level %d line %d is too long" % (lv, j))
            s.text(3, y0 + 2 + j, line, fg)
            s.put(3 + len(line), y0 + 2 + j, 13, "b")
    write("kx_levelmessages", s, """Level messages, frames of 80 x 8 shown on screen rows 42-49. Frame 0
the window (rows 2-5 from column 3 and columns 48-77 of row 7 blank
blue); its row 0 is replaced by row 0 of the level's frame. Frames 1-21
the messages of levels 1-21: the header on row 0, four lines on rows
2-5 from column 3, each ended by a character 13.""")


def panel(s, x0, y0, x1, y1, title=None, fg="c"):
    s.fill(x0, y0, x1 - x0 + 1, y1 - y0 + 1, " ", "W", "b")
    s.box(x0, y0, x1 - x0 + 1, y1 - y0 + 1, "single", fg, "b")
    if title:
        s.centre(x0, x1, y0, " " + title + " ", "Y")


def prepscreen():
    colour("n", (0, 0, 87), "navy")
    colour("l", (56, 56, 128), "slate")
    s = Sheet(80, 55, "W", "k")
    # Heading: rows 0-5.
    s.text(0, 0, "▄" * 80, "n", "k")
    s.fill(0, 1, 80, 5, " ", "W", "b")
    s.text(0, 5, "▀" * 80, "n", "k")
    s.text(0, 1, "═" * 80, "B", "b")
    s.fill(0, 2, 80, 2, " ", "W", "b")
    s.text(0, 4, "─" * 80, "c", "b")
    s.text(2, 2, "« Preparation »", "B")
    s.text(63, 2, "Ready for play", "B")
    # Loadout panel (0,7)-(49,17).
    panel(s, 0, 7, 49, 17, "Loadout")
    for y, label, fg in ((9, "Gear", "W"), (11, "Weapon 1", "W"), (13, "Weapon 2", "d"), (15, "Special", "W")):
        s.text(2, y, label, fg)
    for y in (10, 12, 14):
        s.text(2, y, "·" * 46, "l")
    # Upgrades panel (0,19)-(49,23): 16 locked 3 x 3 slots at columns 1 + 3i.
    panel(s, 0, 19, 49, 23)
    s.centre(0, 49, 19, " Upgrades ", "Y")
    for i in range(16):
        x = 1 + 3 * i
        s.art(x, 20, ["┌─┐", "│∙│", "└─┘"], ["lll", "lll", "lll"])
    # Name and stats (52,7)-(79,23).
    panel(s, 52, 7, 79, 23)
    s.fill(54, 7, 24, 1, " ", "W", "b")  # the name
    for y, label, fg in ((9, "Life", "W"), (10, "Power", "W"), (11, "Energy Rate", "W"), (12, "Armour", "W"),
                         (13, "Weight", "W"), (14, "Speed", "W"), (16, "Burn Resist", "d"),
                         (17, "Flux Resist", "d"), (18, "Break Resist", "d"), (19, "Slow Resist", "d"),
                         (21, "Revives", "W")):
        s.text(54, y, label, fg)
    s.text(53, 15, "·" * 26, "l")
    s.text(53, 20, "·" * 26, "l")
    # Weapon panels (0,25)-(23,32), (26,25)-(49,32); the special (52,25)-(79,32).
    panel(s, 0, 25, 23, 32)
    s.centre(0, 23, 25, " Weapon 1 ", "Y")
    s.centre(0, 23, 26, "primary mount", "d")
    panel(s, 26, 25, 49, 32)
    s.centre(26, 49, 25, " Weapon 2 ", "Y")
    s.centre(26, 49, 26, "second mount", "d")
    panel(s, 52, 25, 79, 32, "Special")
    # Challenges (0,34)-(58,43) and the lair report (61,34)-(79,43).
    panel(s, 0, 34, 58, 43, "Challenges")
    panel(s, 61, 34, 79, 43, "Lairs")
    s.text(63, 36, "Lairs:", "W")
    s.box(62, 37, 17, 4, "single", "c", "b")
    s.fill(63, 38, 15, 2, " ", "W", "k")
    s.text(63, 41, "Cyborgs:", "W")
    # Bottom bars: rows 45-49 without the recycler, rows 50-54 with it.
    for y0, buttons in PREP_BARS:
        s.fill(0, y0, 80, 5, " ", "W", "b")
        s.box(0, y0, 80, 5, "double", "c", "b")
        for _, label, x0b, x1b in buttons:
            s.centre(x0b, x1b, y0 + 2, label, "W")
            s.put(x0b - 1, y0 + 2, "[", "c")
            s.put(x1b + 1, y0 + 2, "]", "c")
    write("kx_prepscreen", s, """Preparation screen. Rows 0-49 are the screen, its panels the nine
slices of the wipe; rows 50-54 the bottom bar with the recycler, copied
over rows 45-49 when it is unlocked. The code writes the level on row 2,
the title row on row 3, the loadout names, the upgrade pictures over the
locked slots of rows 20-22, the weapon and special panels, the name at
(54, 7), the stat values, the challenges, the lairs and the cyborgs.""")
    write_buttons(os.path.join(OUT, "kx_prepscreen_layout.h"),
                  "The bottom bars' buttons of kx_prepscreen.gxt, where the page holds them: the bar\n"
                  "without the recycler, then the bar with it, each in the order of their ids.",
                  [(name, x0b - 1, x1b + 1, y0 + 2) for y0, buttons in PREP_BARS for name, _, x0b, x1b in buttons],
                  inset=1, groups=[(prefix, [name for name, _, _, _ in buttons])
                                   for prefix, (_, buttons) in zip(("KX_PREP_BAR", "KX_PREP_RECYCLER_BAR"), PREP_BARS)])


def statusbar():
    colour("n", (0, 0, 87), "navy")
    colour("l", (56, 56, 128), "slate")
    s = Sheet(80, 8, "W", "b")
    s.text(0, 0, "═" * 80, "c")
    s.text(2, 0, " Goals ", "d")
    for x in (10, 12, 14):
        s.put(x, 0, " ", "W", "b")
    s.put(9, 0, "═", "c")
    s.fill(17, 0, 24, 1, " ", "W", "b")
    s.put(16, 0, "╡", "c")
    s.put(41, 0, "╞", "c")
    for y, label in ((1, "Life"), (2, "Energy"), (3, "Armour"), (4, "Weapon"), (5, "Special")):
        s.text(2, y, label, "d")
    for y in (1, 2, 3):
        s.text(10, y, "·" * 35, "l")
    s.put(52, 0, "╤", "c")
    for y in range(1, 8):
        s.put(52, y, "│", "c")
    for x, w, label in ((2, 9, "Inversion"), (12, 8, "AntiGoop"), (21, 10, "Deflectors"), (32, 7, "Passes"),
                        (40, 10, "Corruption")):
        s.text(x, 6, label, "d")
    s.text(0, 7, "─" * 52, "n")
    s.fill(54, 1, 26, 7, " ", "W", "b")
    s.text(54, 3, "─" * 24, "c")
    write("kx_statusbar", s, """Status bar, page row r on screen row 42 + r. Row 0: the goals caption,
the challenge marks at columns 10, 12 and 14 and the name in columns
17-40. Rows 1-5 the dim labels (the code whitens them), rows 1-3 the bar
tracks in columns 10-44, row 6 the utility captions; columns 54-79 of
rows 1-7 the target panel with its rule on row 3.""")


DIGITS = {
    "0": ["████", "█  █", "█  █", "█  █", "████"],
    "1": [" ██ ", "███ ", " ██ ", " ██ ", "████"],
    "2": ["████", "   █", "████", "█   ", "████"],
    "3": ["████", "   █", " ███", "   █", "████"],
    "4": ["█  █", "█  █", "████", "   █", "   █"],
    "5": ["████", "█   ", "████", "   █", "████"],
    "6": ["████", "█   ", "████", "█  █", "████"],
    "7": ["████", "   █", "  █ ", " █  ", " █  "],
    "8": ["████", "█  █", "████", "█  █", "████"],
    "9": ["████", "█  █", "████", "   █", "████"],
}


def savenumbers():
    s = Sheet(44, 5, "Y", "k")
    s.anim = (4, 5, 11)
    for d in range(10):
        x0, y0 = s.frame_origin(d)
        s.art(x0, y0, DIGITS[str(d)], ["YYYY", "YYYY", "oooo", "oooo", "rrrr"])
    write("kx_savenumbers", s, """Big digits of the save preview: frames 0-9 the digits in 4 x 5 blocks,
frame 10 blank (the tens below 10).""")


def trophy(s, cx, y0, fg, hi):
    cup = [
        "▄▄▄▄▄▄▄▄▄▄▄▄▄",
        "█▀▀▀▀▀▀▀▀▀▀▀█",
        "█  ░░░░░░░  █",
        "▀█ ░░░░░░░ █▀",
        " ▀█▄░░░░░▄█▀ ",
        "   ▀██▄██▀   ",
        "     ███     ",
        "    ▄███▄    ",
        "  ▄███████▄  ",
    ]
    x0 = cx - len(cup[0]) // 2
    for j, row in enumerate(cup):
        for i, c in enumerate(row):
            if c != " ":
                s.put(x0 + i, y0 + j, c, hi if c == "░" else fg, "k")
    s.put(cx, y0 + 3, "☼", "W")


WORD_TOP = 9


def win_sheet(words, word_keys, shadow="h"):
    s = Sheet(80, 50, "W", "k")
    bm = word_bitmap(widen(FONT7), words)
    x0 = (80 - len(bm[0])) // 2
    stamp(s, x0, WORD_TOP, bm, word_keys, shadow)
    s.word_box = (x0 - 1, WORD_TOP - 1, x0 + len(bm[0]), WORD_TOP + len(bm))
    return s


def burst(s, cx, cy, rnd, n, keys, rows):
    """Sparks over the sky of rows `rows`, clear of the word."""
    bx0, by0, bx1, by1 = s.word_box
    for _ in range(n):
        x, y = rnd.randrange(80), rnd.randrange(rows[0], rows[1] + 1)
        if bx0 <= x <= bx1 and by0 <= y <= by1:
            continue
        if s.ch[y][x] == 32:
            s.put(x, y, rnd.choice("*·+☼°"), rnd.choice(keys))


def easywin():
    rnd = random.Random(11)
    colour("z", (0, 80, 40), "deep green")
    s = win_sheet("WELL DONE", ["W", "G", "G", "G", "g", "g", "g"], "z")
    burst(s, 40, 8, rnd, 40, "GgCw", (1, 16))
    s.centre(0, 79, 2, "≈≈≈ Easy Mode Complete! ≈≈≈", "G")
    trophy(s, 40, 21, "y", "w")
    s.centre(0, 79, 32, "You cleared all twenty mazes.", "W")
    s.centre(0, 79, 34, "The swarm is beaten back... for now.", "C")
    s.centre(0, 79, 36, "Try Normal, where every revive must be earned.", "d")
    for y in (17, 18, 19):
        s.fill(0, y, 80, 1, " ", "W", "k")
    write("kx_easywin", s, WIN_NOTE)


def normalwin():
    rnd = random.Random(12)
    s = win_sheet("VICTORY", ["W", "Y", "Y", "o", "o", "R", "R"])
    burst(s, 40, 8, rnd, 60, "YoWC", (1, 16))
    s.centre(0, 79, 2, "═══ Normal Mode Complete! ═══", "Y")
    trophy(s, 40, 21, "o", "Y")
    for x in (26, 54):
        s.art(x - 2, 24, ["\\│/", "─☼─", "/│\\"], ["YYY", "YWY", "YYY"])
    s.centre(0, 79, 32, "Twenty mazes cleared, and the heart of the swarm broken.", "W")
    s.centre(0, 79, 34, "You have conquered the maze... but it goes on.", "Y")
    s.centre(0, 79, 36, "The mazes return, deeper and deadlier.", "d")
    write("kx_normalwin", s, WIN_NOTE)


def hardcorewin():
    rnd = random.Random(13)
    s = win_sheet("CHAMPION", ["W", "R", "R", "R", "r", "r", "x"], "x")
    burst(s, 40, 8, rnd, 90, "RMYWo", (1, 16))
    s.centre(0, 79, 2, "▓▓▒▒░░ Hardcore Mode Complete! ░░▒▒▓▓", "R")
    s.centre(0, 79, 2, " Hardcore Mode Complete! ", "W")
    trophy(s, 40, 21, "Y", "o")
    for x in (18, 62):
        s.art(x - 2, 20, ["  ▲  ", "  █  ", "  █  ", "  █  ", "  █  ", "▀▀█▀▀", "  █  ", "  ▀  "],
              ["  W  ", "  W  ", "  W  ", "  w  ", "  w  ", "yyYyy", "  y  ", "  y  "])
    for x in (29, 51):
        s.art(x - 1, 24, ["\\│/", "─☼─", "/│\\"], ["RRR", "RWR", "RRR"])
    s.centre(0, 79, 32, "No revives, no mercy, and still you stand.", "W")
    s.centre(0, 79, 34, "You have conquered the maze... but it goes on.", "R")
    s.centre(0, 79, 36, "A legend of the swarm. The mazes return, deeper still.", "d")
    write("kx_hardcorewin", s, WIN_NOTE)


WIN_NOTE = """Win picture: rows 0-16 are shown first, rows 20-38 a moment later, on
a black screen; the prompt flashes on row 43. Rows 17-19 and 39-49
are never shown."""


def main():
    colour("o", (255, 160, 0), "orange")
    colour("h", (96, 24, 0), "ember")
    colour("x", (96, 0, 0), "dark red")
    titlescreen()
    levelmessages()
    prepscreen()
    statusbar()
    savenumbers()
    easywin()
    normalwin()
    hardcorewin()


if __name__ == "__main__":
    OUT = sys.argv[1]
    main()
