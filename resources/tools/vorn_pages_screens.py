"""Writes Arenarch's full screens: vorn_titlescreen and vorn_gamemenu.

  python3 resources/tools/vorn_pages_screens.py resources/pages/arenarch"""
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from vorn_pagekit import *  # noqa: E402,F403
from pagekit import comment_lines, listing, write_buttons  # noqa: E402
from vorn_pages_windows import BRONZE  # noqa: E402

LETTERS = {
    "A": [" ████ ", "██  ██", "██████", "██  ██", "██  ██"],
    "R": ["█████ ", "██  ██", "█████ ", "██ ██ ", "██  ██"],
    "E": ["██████", "██    ", "█████ ", "██    ", "██████"],
    "N": ["██  ██", "███ ██", "██████", "██ ███", "██  ██"],
    "C": [" █████", "██    ", "██    ", "██    ", " █████"],
    "H": ["██  ██", "██  ██", "██████", "██  ██", "██  ██"],
}
LETTER_SHADES = [(255, 240, 140), (255, 216, 64), (240, 180, 30), (210, 140, 20), (170, 100, 10)]
SHADOW = (90, 20, 10)
SKY = [(10, 10, 40), (20, 14, 56), (40, 18, 70), (70, 24, 76), (110, 36, 70), (150, 56, 60), (190, 90, 50)]
SAND, SAND_D, SAND_L = (196, 160, 96), (170, 130, 72), (220, 190, 130)
STONE, STONE_D, STONE_L = (120, 110, 100), (80, 72, 66), (160, 150, 136)
CROWD = [LRED, YELLOW, LCYAN, LGREEN, WHITE, PINK, (255, 170, 90), LBLUE]
STEEL, STEEL_D, SKIN, SKIN_D = (200, 204, 214), (120, 124, 136), (230, 170, 120), (170, 110, 70)
CLOTH_R, CLOTH_B, GOLD = (170, 30, 30), (40, 60, 170), (230, 180, 40)
# The title's options, in the order of its cursor: name in the page's layout
# header, label, end columns; all on one row.
TITLE_OPTIONS = [("VORN_TITLE_NEW_CAREER", "New Career", 17, 30), ("VORN_TITLE_LOAD_CAREER", "Load Career", 34, 48),
                 ("VORN_TITLE_LEAVE", "Leave", 52, 61)]
TITLE_OPTION_ROW = 43


def title_word(s, x, y, word):
    for n, ch in enumerate(word):
        for j, row in enumerate(LETTERS[ch]):
            for i, c in enumerate(row):
                if c != " ":
                    s.put(x + 8 * n + i + 1, y + j + 1, "▓", SHADOW)
        for j, row in enumerate(LETTERS[ch]):
            for i, c in enumerate(row):
                if c != " ":
                    s.put(x + 8 * n + i, y + j, "█", LETTER_SHADES[j])


FIGHTER_A = [  # crested helmet, shield and sword, facing right
    "    ▄█▄",
    "   ▐███▌",
    "   ▐█▀█▌",
    "    ▀█▀    ▄▀",
    "▐██▌▄███▄ ▄▀",
    "▐█■▌█████▀",
    "▐██▌▐███▌",
    "▐██▌ ███",
    "  ▀ ▐█ █▌",
    "   ▄█▌ ▐█▄",
]
FIGHTER_A_COL = [
    "    rrr",
    "   HHHHH",
    "   HHdHH",
    "    SSS    ss",
    "bbbbSrrrSSss",
    "bbybSrrrSS",
    "bbbbSrrrS",
    "bbbb yyy",
    "  b SS SS",
    "   HSS SSH",
]
FIGHTER_B = [  # axe raised, facing left
    "  ▄▄▄     ▄█▄",
    " ▐███▌   ▐███▌",
    "  ▀█▀    ▐█▀█▌",
    "   █      ▀█▀",
    "   █▄▄▄▄▄███▄",
    "   █    █████▌",
    "   █    ▐███▌█",
    "         ███ ▀",
    "        ▐█ █▌",
    "       ▄█▌ ▐█▄",
]
FIGHTER_B_COL = [
    "  HHH     rrr",
    " HHHHH   HHHHH",
    "  HwH    HHdHH",
    "   w      SSS",
    "   wSSSSSSbbbS",
    "   w    SbbbSS",
    "   w    SbbbSS",
    "         yyy S",
    "        SS SS",
    "       HSS SSH",
]
FIGHTER_KEYS = {"H": STEEL, "S": SKIN, "r": CLOTH_R, "b": CLOTH_B, "s": (230, 234, 244), "w": (130, 80, 35),
                "d": (50, 50, 60), "y": GOLD}


def sprite(s, x, y, rows, cols, bg_of):
    for j, (row, col) in enumerate(zip(rows, cols)):
        for i, c in enumerate(row):
            if c != " ":
                s.put(x + i, y + j, c, FIGHTER_KEYS.get(col[i] if i < len(col) else " ", SKIN), bg_of(x + i, y + j))


def titlescreen(out):
    s = Sheet(80, 50)
    rnd = random.Random(7)
    # Dusk sky behind the name.
    for y in range(0, 13):
        c = SKY[min(len(SKY) - 1, y * len(SKY) // 13)]
        s.fill(0, y, 80, 1, " ", WHITE, c)
    for _ in range(40):
        x, y = rnd.randrange(80), rnd.randrange(0, 6)
        s.put(x, y, rnd.choice("·.∙"), (200, 200, 230))
    title_word(s, 9, 2, "ARENARCH")
    s.centre(40, 9, "- a gladiator's career -", (255, 230, 180))
    # The arena: stands around an oval of sand.
    cx, cy = 40, 35

    def floor(x, y):
        return ((x - cx) / 34.0) ** 2 + ((y - cy) / 6.5) ** 2 <= 1.0

    def wall(x, y):
        return ((x - cx) / 37.0) ** 2 + ((y - cy) / 8.5) ** 2 <= 1.0

    def bg_of(x, y):
        return SAND

    for y in range(12, 43):
        for x in range(80):
            if floor(x, y):
                s.put(x, y, rnd.choice("  ░··"), SAND_L if rnd.random() < 0.5 else SAND_D, SAND)
            elif wall(x, y):
                s.put(x, y, "▓" if y < cy else "█", STONE_L if y < cy else STONE, STONE_D)
            elif y < cy:
                # Stands: crowd rows between stone steps.
                if (y - 12) % 3 == 2:
                    s.put(x, y, "▄", STONE, STONE_D)
                else:
                    c = rnd.random()
                    ch = "☻" if c < 0.45 else ("☺" if c < 0.8 else " ")
                    s.put(x, y, ch, rnd.choice(CROWD), (40, 30, 36))
            else:
                s.put(x, y, " ", WHITE, BLACK)
    # Banners along the top of the stands.
    for x in range(4, 80, 12):
        s.put(x, 12, "▌", STONE_L, s.bg[12][x])
        s.put(x, 13, "█", CLOTH_R if (x // 12) % 2 else CLOTH_B, s.bg[13][x])
        s.put(x, 14, "▀", CLOTH_R if (x // 12) % 2 else CLOTH_B, s.bg[14][x])
    sprite(s, 25, 30, FIGHTER_A, FIGHTER_A_COL, bg_of)
    sprite(s, 42, 30, FIGHTER_B, FIGHTER_B_COL, bg_of)
    s.put(38, 31, "*", YELLOW, SAND)
    s.put(39, 30, "·", WHITE, SAND)
    s.put(37, 30, "·", WHITE, SAND)
    # Options and a footer.
    s.fill(0, 42, 80, 8, " ", WHITE, BLACK)
    for _, label, x0, x1 in TITLE_OPTIONS:
        s.put(x0, TITLE_OPTION_ROW, "►", BRONZE)
        s.put(x1, TITLE_OPTION_ROW, "◄", BRONZE)
        s.text(x0 + 2, TITLE_OPTION_ROW, label, WHITE)
    s.centre(40, 46, "Left/Right: choose   Confirm: select", DGREY)
    spans = listing("%s (%s%d, %d)" % (label, "end cells " if n == 0 else "", x0, x1)
                    for n, (_, label, x0, x1) in enumerate(TITLE_OPTIONS))
    s.save(os.path.join(out, "vorn_titlescreen.gxt"),
           comment_lines("Title screen. Row %d holds the options: %s." % (TITLE_OPTION_ROW, spans)))
    write_buttons(os.path.join(out, "vorn_titlescreen_layout.h"),
                  "The options of vorn_titlescreen.gxt, in the order of its cursor.",
                  [(name, x0, x1, TITLE_OPTION_ROW) for name, _, x0, x1 in TITLE_OPTIONS],
                  groups=[("VORN_TITLE", [name for name, _, _, _ in TITLE_OPTIONS])])


PIC_KEYS = {
    "#": ("█", (200, 204, 214)), "g": ("█", (110, 114, 126)), "y": ("█", GOLD), "o": ("•", GOLD),
    "w": ("█", (130, 80, 35)), "W": ("█", (170, 110, 50)), "v": ("▀", (130, 80, 35)), "V": ("▄", (130, 80, 35)),
    "r": ("█", CLOTH_R), "e": ("█", (230, 230, 220)), "R": ("▀", CLOTH_R), "E": ("▀", (230, 230, 220)),
    "p": ("█", (230, 210, 160)), "P": ("▄", (230, 210, 160)), "q": ("▀", (230, 210, 160)),
    "~": ("≈", (120, 80, 40), (230, 210, 160)),
    "s": ("█", (220, 190, 90)), "S": ("▓", (220, 190, 90)), "n": ("█", STONE), "N": ("▓", STONE_D),
    "i": ("║", (90, 90, 100)), "=": ("╬", (90, 90, 100)), "*": ("☼", YELLOW), "b": ("█", CLOTH_B),
    "B": ("▀", CLOTH_B), "x": ("♦", LCYAN), "$": ("$", YELLOW), "c": ("▄", (230, 210, 160)),
    "u": ("▀", (200, 204, 214)), "d": ("▄", (200, 204, 214)), "t": ("▄", (110, 114, 126)), "T": ("▀", (110, 114, 126)),
    "h": ("█", (150, 96, 48)), "k": ("▓", (60, 40, 20)), "l": ("●" if False else "O", (230, 230, 220)),
    "f": ("▲", (255, 140, 0)), "F": ("▲", YELLOW),
}
PICTURES = [
    # combat: crossed swords
    ["#          #",
     " #        # ",
     "  #      #  ",
     "   #    #   ",
     "    #  #    ",
     "     ##     ",
     "     ##     ",
     "    #  #    ",
     " yyy    yyy ",
     "  w      w  ",
     " w        w ",
     "y          y"],
    # store: a market stall
    ["VVVVVVVVVVVV",
     "rererererere",
     "rererererere",
     "RERERERERERE",
     "w          w",
     "w  $  x  # w",
     "w oo  x  # w",
     "WWWWWWWWWWWW",
     "whwhwhwhwhww",
     "whwhwhwhwhww",
     "w          w",
     "v          v"],
    # inventory: a chest
    ["",
     "  VVVVVVVV  ",
     " wwwwwwwwww ",
     " yyyyyyyyyy ",
     " wwwwwwwwww ",
     " yyyyoyyyyy ",
     " wwwwyywwww ",
     " wwwwwwwwww ",
     " yyyyyyyyyy ",
     " wwwwwwwwww ",
     " vvvvvvvvvv ",
     ""],
    # equip: a shield rack
    ["  u      u  ",
     "  #      #  ",
     "  #bbbb  #  ",
     "wwwbyybwwwww",
     "  #byyb  #  ",
     "  #bbbb rrrr",
     "  # BB  ryyr",
     "  #     rrrr",
     "wwwwwwwwwRRw",
     "  #      #  ",
     "  w      w  ",
     "  w      w  "],
    # workshop: an anvil with sparks
    ["   *  *     ",
     "     *   *  ",
     "    F       ",
     "  ttggggggtt",
     "ttggggggggT ",
     "   Tggggg   ",
     "    ggggg   ",
     "   tgggggt  ",
     "  wwwwwwwww ",
     "  whhhhhhhw ",
     "  wwwwwwwww ",
     "  vvvvvvvvv "],
    # training: a straw dummy
    ["    sSss    ",
     "   sSSSSs   ",
     "    sSSs    ",
     "     ww     ",
     "ssssSSSSssss",
     "   SssSSs   ",
     "   sSSSss   ",
     "   SssSSs   ",
     "    sSSs    ",
     "     ww     ",
     "     ww     ",
     "   wwwwww   "],
    # stats: a scroll
    [" qqqqqqqqqq ",
     "wppppppppppw",
     " p~~~~~~~~p ",
     " p        p ",
     " p~~~~~~  p ",
     " p        p ",
     " p~~~~~~~ p ",
     " p        p ",
     " p~~~~    p ",
     "wppppppppppw",
     " PPPPPPPPPP ",
     ""],
    # quit: the arena gate
    ["  NNNNNNNN  ",
     " NnnnnnnnnN ",
     "Nnn      nnN",
     "Nn iiiiii nN",
     "Nn ====== nN",
     "Nn iiiiii nN",
     "Nn ====== nN",
     "Nn iiiiii nN",
     "Nn ====== nN",
     "Nn iiiiii nN",
     "Nn iiiiii nN",
     "NNNNNNNNNNNN"],
]
# The game menu's options in the order of its cursor, a row of alcoves at a
# time: the alcoves' columns (their options' left ends) and, by row, the
# alcove's top and bottom and the option's row.
MENU_LABELS = ["Combat", "Store", "Inventory", "Equip", "Workshop", "Training", "Stats", "Quit"]
MENU_COLUMNS = (6, 24, 42, 60)
MENU_ROWS = ((6, 24, 26), (28, 42, 44))
HALL = (28, 22, 26)


def gamemenu(out):
    s = Sheet(80, 50)
    s.fill(0, 5, 80, 45, " ", WHITE, HALL)
    # Status bar frame, as on every game screen.
    s.box(0, 0, 80, 5, "double", BRONZE)
    s.fill(1, 1, 78, 3, " ", WHITE, BLACK)
    # Pillars between the alcoves.
    for x in (2, 21, 39, 57, 76):
        for y in range(6, 47):
            s.put(x, y, "▓" if x in (2, 76) else "█", STONE_D if y % 4 else STONE, HALL)
            s.put(x + 1, y, "▌", STONE_D, HALL)
    options = []
    for n, label in enumerate(MENU_LABELS):
        col = MENU_COLUMNS[n % len(MENU_COLUMNS)]
        top, bottom, row = MENU_ROWS[n // len(MENU_COLUMNS)]
        options.append(("VORN_MENU_" + label.upper(), col, col + 13, row))
        s.box(col - 1, top, 16, bottom - top + 1, "single", BRONZE, BLACK)
        s.fill(col, top + 1, 14, bottom - top - 1, " ", WHITE, BLACK)
        pic_y = top + 1 + (bottom - top - 1 - 12) // 2
        s.art(col + 1, pic_y, PICTURES[n], PIC_KEYS)
        s.fill(col, row, 14, 1, " ", WHITE, BLACK)
        s.put(col, row, "►", BRONZE, BLACK)
        s.put(col + 13, row, "◄", BRONZE, BLACK)
        s.centre(col + 7, row, label, WHITE, BLACK)
    for y in range(6, 47):
        for x in range(80):
            pass
    s.fill(0, 47, 80, 3, " ", WHITE, BLACK)
    s.centre(40, 48, "Arrows: choose   Confirm: enter   F1: manual", DGREY)
    s.save(os.path.join(out, "vorn_gamemenu.gxt"),
           comment_lines("Game menu hall: the status-bar frame on rows 0-4 and eight alcoves, each a picture "
                         "over its option; options on rows %s in columns %s."
                         % (listing(str(row) for _, _, row in MENU_ROWS),
                            listing("%d-%d" % (col, col + 13) for col in MENU_COLUMNS))))
    write_buttons(os.path.join(out, "vorn_gamemenu_layout.h"),
                  "The options of vorn_gamemenu.gxt, in the order of its cursor, a row at a time, and\n"
                  "the options to a row.", options,
                  groups=[("VORN_MENU", [name for name, _, _, _ in options])],
                  values=[("VORN_MENU_ROW_LENGTH", len(MENU_COLUMNS))])


if __name__ == "__main__":
    out = sys.argv[1]
    titlescreen(out)
    gamemenu(out)
