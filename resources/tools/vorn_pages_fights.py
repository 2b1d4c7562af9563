"""Writes Arenarch's fight pages: vorn_arenascreen, vorn_combatboard,
vorn_begincombat, vorn_combatstartmsg, vorn_champion_messages,
vorn_tournamentboard and vorn_ending.

  python3 resources/tools/vorn_pages_fights.py resources/pages/arenarch"""
import os
import random
import sys
import textwrap

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from vorn_pagekit import *  # noqa: E402,F403
from pagekit import write_buttons  # noqa: E402
from vorn_pages_windows import BRONZE, button  # noqa: E402
from vorn_pages_screens import SAND, SAND_D, SAND_L, STONE, STONE_D, STONE_L, GOLD  # noqa: E402

SEAT_GREY = (87, 87, 87)
WOOD, WOOD_D, WOOD_L = (120, 72, 30), (80, 46, 18), (160, 104, 50)
PARCH, PARCH_D, INK = (222, 204, 160), (190, 168, 120), (70, 50, 30)
FLAME = [(255, 240, 120), (255, 190, 40), (240, 110, 20), (180, 50, 10)]
SEAT_BLOCKS = [(3, 4), (8, 4), (13, 3), (17, 3)]  # first row, rows: 14 rows of 44 seats
AISLES = (10, 20, 29, 39)
# The buttons under the combat board and the tournament board: name in the
# page's layout header, label, end columns; all on one row.
COMBAT_BOARD_BUTTONS = [("VORN_COMBAT_BOARD_LEAVE", "Leave", 33, 46)]
TOURNAMENT_BUTTONS = [("VORN_TOURNAMENT_FIGHT", "Fight", 21, 34), ("VORN_TOURNAMENT_LEAVE", "Leave", 45, 58)]
BOARD_BUTTON_ROW = 46


def status_frame(s):
    s.box(0, 0, 80, 5, "double", BRONZE)
    s.fill(1, 1, 78, 3, " ", WHITE, BLACK)


def torch(s, x, y):
    """A wall torch, 3 wide: flame on rows y..y+2, bracket below."""
    s.put(x + 1, y, "▲", FLAME[0])
    s.put(x, y + 1, "▲", FLAME[2])
    s.put(x + 1, y + 1, "█", FLAME[1])
    s.put(x + 2, y + 1, "▲", FLAME[2])
    s.put(x + 1, y + 2, "▀", FLAME[3], WOOD_D)
    s.put(x + 1, y + 3, "█", WOOD_D)
    s.put(x, y + 4, "▀", (90, 90, 96))
    s.put(x + 1, y + 4, "▀", (90, 90, 96))
    s.put(x + 2, y + 4, "▀", (90, 90, 96))


# -- arena ------------------------------------------------------------------

def arenascreen(out):
    s = Sheet(80, 50)
    rnd = random.Random(14)
    # Grandstand: roof, colonnade, parapet with the crowd figure, four seat
    # blocks with walkways, aisles and the front rail.
    for x in range(50):
        s.put(x, 0, "▄", STONE_L, (40, 30, 40))
        s.put(x, 1, "█" if x % 6 == 2 else "░", STONE if x % 6 == 2 else STONE_D, BLACK)
    for x in range(2, 50, 12):
        s.put(x, 0, "▲", [LRED, YELLOW, LCYAN, LGREEN, PINK][x // 12 % 5], (40, 30, 40))
    s.fill(0, 2, 50, 1, "═", BRONZE, BLACK)
    s.fill(14, 2, 16, 1, " ", WHITE, BLACK)
    s.text(15, 2, "Crowd", (200, 170, 110))
    seat_rows = [y for y0, n in SEAT_BLOCKS for y in range(y0, y0 + n)]
    for y in range(3, 21):
        s.put(0, y, "▓", STONE_D, BLACK)
        s.put(49, y, "▓", STONE_D, BLACK)
        for x in range(1, 49):
            if x in AISLES:
                s.put(x, y, "≡", STONE_L if y % 2 else STONE, STONE_D)
            elif y in seat_rows:
                s.put(x, y, 254, SEAT_GREY, BLACK)
            else:  # walkway
                s.put(x, y, "▄", STONE, STONE_D)
    s.fill(0, 20, 50, 1, "═", BRONZE, BLACK)
    for x in (0, 10, 20, 29, 39, 49):
        s.put(x, 20, "╤", BRONZE, BLACK)
    s.fill(0, 21, 50, 1, "▀", STONE_L, STONE)
    # The arena wall with banners and the upper gate.
    for y in range(22, 27):
        for x in range(50):
            s.put(x, y, "▓" if (x + (y % 2) * 2) % 4 else "▒", STONE_D, (50, 44, 40))
    for x0, col in ((4, (150, 20, 20)), (14, (30, 40, 150)), (33, (30, 40, 150)), (43, (150, 20, 20))):
        for y in range(22, 26):
            s.fill(x0, y, 3, 1, " ", WHITE, col)
        s.put(x0 + 1, 23, "♦", GOLD, col)
        s.put(x0, 26, "▀", col, (50, 44, 40))
        s.put(x0 + 2, 26, "▀", col, (50, 44, 40))
    s.fill(21, 22, 8, 1, "▄", STONE_L, (50, 44, 40))
    for y in range(23, 27):
        for x in range(21, 29):
            s.put(x, y, "╫" if x % 2 else "║", (110, 110, 118), (20, 16, 14))
    # The floor: sand inside a low wall, a lower gate.
    for y in range(27, 44):
        for x in range(50):
            if x in (0, 49):
                s.put(x, y, "█", STONE_D, BLACK)
            elif x in (1, 48):
                s.put(x, y, "▌" if x == 1 else "▐", STONE, SAND_D)
            elif y == 27:
                s.put(x, y, "▀", (90, 80, 70), SAND_D)
            elif y == 43:
                s.put(x, y, "▄", STONE, SAND_D)
            else:
                r = rnd.random()
                ch = "·" if r < 0.10 else "∙" if r < 0.14 else "," if r < 0.17 else "░" if r < 0.20 else " "
                s.put(x, y, ch, SAND_L if r < 0.14 else SAND, SAND_D)
    s.fill(21, 43, 8, 1, "▄", (110, 110, 118), (20, 16, 14))
    # Right-hand side: the combatant list and the player's panel.
    for y in range(0, 44):
        s.put(50, y, "║", BRONZE)
    s.fill(51, 0, 29, 1, "═", BRONZE)
    s.put(50, 0, "╔", BRONZE)
    s.centre(65, 0, " Combatants ", YELLOW)
    s.text(51, 1, "Fighter", GREY)
    s.right(74, 1, "Rate", GREY)
    s.right(79, 1, "HP", GREY)
    s.fill(51, 34, 29, 1, "─", DGREY)
    s.put(50, 34, "╟", BRONZE)
    s.fill(51, 36, 29, 1, "═", BRONZE)
    s.put(50, 36, "╠", BRONZE)
    s.centre(65, 36, " You ", YELLOW)
    for n, label in enumerate(["HP", "Time", "Weapon", "Shield", "Status"]):
        s.text(51, 37 + n, label, (200, 170, 110))
    s.fill(51, 43, 29, 1, "═", BRONZE)
    s.put(50, 43, "╩", BRONZE)
    s.fill(0, 43, 1, 1, "█", STONE_D)
    # Message rows, then the reel's lines.
    s.fill(0, 47, 80, 1, "─", GREY)
    s.fill(0, 49, 80, 1, "─", GREY)
    s.save(os.path.join(out, "vorn_arenascreen.gxt"),
           "Arena: grandstand of exactly 616 seats (rows 0-21, columns 0-49; none in\n"
           "row 2, columns 22-28, where the crowd figure goes); the floor in rows\n"
           "27-43 without any character 1 or 2; the combatant list in columns 51-79\n"
           "from row 2; panel labels on rows 37-41; messages on rows 44-46 and the\n"
           "reel's lines on rows 47-49.")


# -- combat board -----------------------------------------------------------

def notice(s, x, y, w, h, rnd, sketch=None):
    """A pinned sheet of parchment with scribbled lines."""
    s.fill(x, y, w, h, " ", INK, PARCH)
    s.put(x + w // 2, y, "o", LRED, PARCH)
    first = 2 + (len(sketch) if sketch else 0)
    for j in range(first, h - 1, 1 if h - first < 4 else 2):
        n = rnd.randrange(w // 2, w - 1)
        for i in range(1, n):
            s.put(x + i, y + j, rnd.choice("~-~=~"), (140, 110, 80), PARCH)
    if sketch:
        s.art(x + (w - len(sketch[0])) // 2, y + 1, sketch,
              {"\\": ("\\", INK, PARCH), "/": ("/", INK, PARCH), "X": ("X", RED, PARCH),
               "o": ("☻", INK, PARCH), "|": ("│", INK, PARCH), "-": ("─", INK, PARCH)})
    for i in range(w):
        s.put(x + i, y + h, "▀", (30, 20, 10), WOOD)


def combatboard(out):
    s = Sheet(80, 50)
    rnd = random.Random(9)
    status_frame(s)
    # The wooden board.
    for y in range(5, 46):
        for x in range(80):
            s.put(x, y, "░" if (x * 3 + y) % 7 else "▒", WOOD_D, WOOD)
    s.box(2, 6, 76, 40, "double", WOOD_L, WOOD_D)
    # Heading plate.
    s.box(22, 7, 36, 4, "single", BRONZE, WOOD_D)
    s.fill(23, 8, 34, 2, " ", WHITE, BLACK)
    s.centre(40, 8, "FIGHTS OF THE DAY", YELLOW)
    s.centre(40, 9, "- eight bouts posted at dawn -", (200, 170, 110))
    # The offer slate, titles on rows 12-26 in columns 18-61.
    s.fill(16, 11, 48, 17, " ", WHITE, BLACK)
    s.box(16, 11, 48, 18, "single", WOOD_L, BLACK)
    s.fill(17, 12, 46, 16, " ", WHITE, BLACK)
    # Posted sheets either side.
    notice(s, 4, 8, 10, 8, rnd, [" \\ / ", "  X  ", " / \\ "])
    notice(s, 5, 18, 9, 4, rnd)
    notice(s, 4, 23, 10, 6, rnd, ["  o  ", " -|- "])
    notice(s, 66, 8, 10, 6, rnd, ["      "])
    s.text(68, 9, "WANTED", RED, PARCH)
    notice(s, 66, 16, 9, 6, rnd, [" \\ / ", "  X  "])
    notice(s, 67, 23, 9, 5, rnd)
    # The offer panel, rows 32-43 plain.
    s.fill(4, 30, 72, 15, " ", WHITE, BLACK)
    s.box(4, 30, 72, 15, "double", BRONZE, BLACK)
    s.centre(40, 30, " The Bout ", YELLOW)
    for x, y in ((3, 7), (76, 7), (3, 44), (76, 44)):
        s.put(x, y, "■", (200, 190, 170), WOOD_D)
    # Leave below the board.
    s.fill(0, 46, 80, 4, " ", WHITE, BLACK)
    for _, label, x0, x1 in COMBAT_BOARD_BUTTONS:
        button(s, x0, x1, BOARD_BUTTON_ROW, label)
    s.centre(40, 48, "Up/Down: choose   Confirm: accept   Cancel: leave", DGREY)
    s.save(os.path.join(out, "vorn_combatboard.gxt"),
           "Combat board: the status-bar frame on rows 0-4; a notice board with the\n"
           "offer titles on rows 12-26 (columns 18-61 plain), the offer panel on rows\n"
           "32-43 (plain) and Leave on row 46 (end cells 33 and 46).")
    write_buttons(os.path.join(out, "vorn_combatboard_layout.h"), "The Leave button of vorn_combatboard.gxt.",
                  [(name, x0, x1, BOARD_BUTTON_ROW) for name, _, x0, x1 in COMBAT_BOARD_BUTTONS])


# -- the opening ------------------------------------------------------------

def inside_arch(x, y):
    if not (14 <= x < 66 and 5 <= y < 46):
        return False
    return y >= 13 or ((x - 39.5) / 26.0) ** 2 + ((13 - y) / 8.5) ** 2 <= 1.0


def begincombat(out):
    s = Sheet(80, 50)
    rnd = random.Random(10)
    # Stone gatehouse.
    for y in range(50):
        for x in range(80):
            brick = (x + (y % 2) * 3) % 6 == 0
            s.put(x, y, "▌" if brick else "▓", (70, 62, 56) if brick else (96, 86, 78), (56, 50, 46))
    # The arch opening, columns 14-65, rows 5-45, the view beyond.
    sky = [(12, 10, 36), (20, 14, 50), (34, 18, 62), (56, 22, 70), (86, 30, 70), (120, 44, 62), (160, 70, 52)]
    for y in range(5, 46):
        for x in range(14, 66):
            if not inside_arch(x, y):
                continue
            if y <= 31:
                c = sky[min(6, max(0, (y - 5) * 7 // 27))]
                s.put(x, y, " ", WHITE, c)
            elif y <= 36:
                r = rnd.random()
                s.put(x, y, "∙" if r < 0.5 else "·", rnd.choice([LRED, YELLOW, LCYAN, WHITE, PINK]), (60, 40, 44))
            elif y == 37:
                s.put(x, y, "▄", (150, 120, 70), (90, 70, 60))
            else:
                r = rnd.random()
                s.put(x, y, "·" if r < 0.12 else " ", SAND_L, SAND_D if y < 42 else SAND)
    for _ in range(30):  # stars outside the quiet middle
        x, y = rnd.randrange(14, 66), rnd.randrange(5, 9)
        if s.get(x, y) == 32:
            s.put(x, y, "·", (200, 200, 230))
    # Arch stones and the raised portcullis.
    for x in range(13, 67):
        for y in range(4, 46):
            if not inside_arch(x, y) and any(inside_arch(x + dx, y + dy) for dx in (-1, 0, 1) for dy in (-1, 0, 1)):
                s.put(x, y, "█", STONE_L, (56, 50, 46))
    for x in range(14, 66):  # the portcullis, drawn up under the arch
        for y in range(4, 9):
            if inside_arch(x, y) and not inside_arch(x, y - 1):
                s.put(x, y, "▼" if x % 3 == 0 else "═", (120, 120, 128), (30, 26, 24))
    # Torches on the pillars.
    for x in (6, 71):
        torch(s, x, 17)
        torch(s, x, 33)
    # Threshold.
    for x in range(80):
        s.put(x, 46, "▀", STONE_L, (40, 36, 32))
    s.save(os.path.join(out, "vorn_begincombat.gxt"),
           "The opening: the arena seen through the gate, torches either side; the\n"
           "start pages go over columns 20-60 of rows 9-31, which are calm sky.")


KIND_PAGES = [
    ("LAST ONE STANDING", ["Every fighter for themselves.", "Strike, defend, survive:",
                           "the last one on their feet", "takes the prize."], "☻☻☻ ► ☻"),
    ("BRACKET MATCH", ["Fight through your group;", "those left standing move on", "to the next tier, until the",
                       "final showdown."], "├┬┤ ► ┼"),
    ("ENDURANCE", ["Stay on your feet as long", "as you can, round after round.", "Every round survived earns",
                   "points; the most points wins."], "▓▒░ ► ♥"),
    ("BERSERKER", ["Damage is all that counts.", "Every blow you land becomes", "points; deal the most over",
                   "all the rounds to win."], "♠♠♠ ► ☼"),
    ("ONE ON ONE", ["Two fighters, one sand.", "No one to hide behind and", "no one to share the blame:",
                    "knock your rival down."], "☻ ► ◄ ☻"),
]


def combatstartmsg(out):
    s = Sheet(80, 30)
    s.anim = (40, 10, 6, 1.0)
    # Frame 0: the banner; rows 2-4 carry the code's lines.
    s.frame(0)
    s.fill(0, 0, 40, 10, " ", WHITE, BLACK)
    s.box(0, 0, 40, 10, "double", GOLD, BLACK)
    s.centre(20, 0, "╡ ☼ ╞", YELLOW)
    s.fill(3, 6, 34, 1, "─", BRONZE)
    s.centre(20, 6, " ♦ ", GOLD)
    s.centre(20, 7, "The crowd rises to its feet!", (200, 170, 110))
    s.centre(20, 8, "▀▄▀▄▀", (150, 30, 30))
    for n, (title, lines, icon) in enumerate(KIND_PAGES):
        s.frame(n + 1)
        s.fill(0, 0, 40, 10, " ", WHITE, (20, 16, 30))
        s.box(0, 0, 40, 10, "single", BRONZE, (20, 16, 30))
        s.centre(20, 0, " %s " % title, YELLOW, (20, 16, 30))
        s.centre(20, 1, icon, LRED, (20, 16, 30))
        for j, line in enumerate(lines):
            s.centre(20, 3 + j, line, WHITE, (20, 16, 30))
        s.centre(20, 8, "Confirm: to the sand", DGREY, (20, 16, 30))
    s.save(os.path.join(out, "vorn_combatstartmsg.gxt"),
           "Opening pages, 40 x 10: 0 the banner (rows 2-4 inside the box are the\n"
           "code's), 1 last one standing, 2 bracket, 3 Endurance, 4 Berserker,\n"
           "5 one-on-one.")


CHAMPIONS = [
    ("Artemis Beta", YELLOW, (0, 90, 0), "First of the Five",
     ["  ▄▄▄▄  ", " ██████ ", " █▀██▀█ ", "  ████  ", " ▀▄▀▀▄▀ ", "  /  \\  "],
     ["So you are the one climbing the ranks. I am Artemis Beta, first of the Five. "
      "My blade is quicker than your eye. Try to keep up!",
      "Faster than me? Fine. You have earned the road ahead, but Paladin Z will not "
      "be half as kind.",
      "Too slow, too heavy, too hopeful. Come back when your feet are as sharp as my point."]),
    ("Paladin Z", LBLUE, (0, 0, 110), "Keeper of the Second Seat",
     ["  ▄██▄  ", " ██████ ", " █▄▄▄▄█ ", " █ ▀▀ █ ", "  ▀██▀  ", " ▐████▌ "],
     ["Halt. I am Paladin Z. My hammer has never yielded. Kneel now, or stand and "
      "be judged.",
      "The hammer falls silent. Go with honour. Venomtrace waits beyond me, and she "
      "fights with none.",
      "Judged, and found wanting. Rise, train, and return when your arm is worthy."]),
    ("Venomtrace", LGREEN, (90, 46, 0), "The Third Sting",
     ["  ▄▀▀▄  ", " ▐▓▓▓▓▌ ", " ▐▀▓▓▀▌ ", "  ▓▓▓▓  ", "  ▀▄▄▀  ", " ~ ~~ ~ "],
     ["Sssso. Another hero. I am Venomtrace. One touch of my staff and your blood "
      "turns to ink. Shall we begin?",
      "Impossible... my poison... sso you have a cure for everything. Frostfire "
      "will freeze that smile.",
      "Feel it burn? Don't worry, it only lasts a lifetime. Now crawl home."]),
    ("Frostfire", WHITE, (0, 110, 110), "The Fourth Winter",
     [" ▲ ▲▲ ▲ ", " ██████ ", " █▀██▀█ ", "  ████  ", "  ▀▀▀▀  ", " * ** * "],
     ["The sand is cold where I stand. I am Frostfire. Many came here burning with "
      "ambition. All of them left frozen.",
      "Ice cracks... and so, it seems, do I. Only Odin 9000 stands above you now, "
      "and nothing thaws him.",
      "Stay down. The cold is merciful: it numbs the shame."]),
    ("Odin 9000", BLACK, (220, 220, 220), "Throne Unit",
     [" ▐▀▀▀▀▌ ", " ▐■  ■▌ ", " ▐ ▀▀ ▌ ", " ▐▄▄▄▄▌ ", "  ╫╫╫╫  ", " ▐████▌ "],
     ["CHALLENGER DETECTED. I AM ODIN 9000. THRONE STATUS: UNDEFEATED. "
      "PROBABILITY OF YOUR VICTORY: 0.0%. COMMENCING.",
      "ERROR. ERROR. DEFEAT NOT FOUND IN MEMORY. NEW CHAMPION LOGGED. ALL HAIL.",
      "CHALLENGER ELIMINATED. THRONE SECURE. RECALIBRATE AND RETURN, FLESH."]),
]


def champion_messages(out):
    s = Sheet(80, 96)
    s.anim = (40, 12, 15, 1.0)
    for r, (name, fg, bg, epithet, face, words) in enumerate(CHAMPIONS):
        text_fg = WHITE if bg != (220, 220, 220) else BLACK
        for k in range(3):
            s.frame(3 * r + k)
            s.fill(0, 0, 40, 12, " ", text_fg, BLACK)
            s.box(0, 0, 40, 12, "double", fg if fg != BLACK else GREY, BLACK)
            s.centre(20, 0, " %s " % name, fg, bg)
            s.centre(20, 11, " %s " % epithet, GREY, BLACK)
            # Portrait on the champion's colours.
            s.fill(2, 2, 10, 8, " ", fg, bg)
            for j, row in enumerate(face):
                s.text(3, 3 + j, row, fg, bg)
            lines = textwrap.wrap(words[k], 25)
            for j, line in enumerate(lines[:8]):
                s.text(13, 1 + (10 - len(lines)) // 2 + j, line, fg if fg != BLACK else WHITE)
            s.put(12, 5, "◄", fg if fg != BLACK else WHITE)
    s.save(os.path.join(out, "vorn_champion_messages.gxt"),
           "Champion pages, 40 x 12, three per champion of rank r (1 Artemis Beta,\n"
           "2 Paladin Z, 3 Venomtrace, 4 Frostfire, 5 Odin 9000): 3r-3 the challenge,\n"
           "3r-2 after losing to the player, 3r-1 after beating the player.")


# -- tournaments ------------------------------------------------------------

def banner_pole(s, x, top, col):
    for y in range(top, 46):
        s.put(x + 2, y, "│", (150, 120, 60))
    s.put(x + 2, top - 1, "▲", GOLD)
    for y in range(top, top + 12):
        s.fill(x, y, 5, 1, " ", WHITE, col)
    s.put(x + 2, top + 4, "♦", GOLD, col)
    s.put(x + 2, top + 7, "☼", GOLD, col)
    s.put(x, top + 12, "▀", col)
    s.put(x + 1, top + 12, " ")
    s.put(x + 2, top + 12, "▀", col)
    s.put(x + 4, top + 12, "▀", col)


def tournamentboard(out):
    s = Sheet(80, 50)
    status_frame(s)
    s.fill(0, 5, 80, 45, " ", WHITE, (22, 14, 20))
    banner_pole(s, 0, 8, (140, 20, 20))
    banner_pole(s, 75, 8, (30, 40, 140))
    # The great board: gilt frame around a dark field.
    s.fill(6, 5, 68, 41, " ", WHITE, BLACK)
    s.box(6, 5, 68, 41, "double", GOLD, BLACK)
    s.box(7, 6, 66, 39, "single", BRONZE, BLACK)
    s.centre(40, 5, "╡ ♦ GRAND TOURNAMENT ♦ ╞", YELLOW)
    s.centre(40, 10, "═══════════ ☼ ═══════════", BRONZE)
    for x in range(11, 69):  # pennants strung under the heading
        s.put(x, 6, "▼" if x % 2 else "─", [LRED, YELLOW, LCYAN, LGREEN][x // 2 % 4] if x % 2 else DGREY)
    s.text(9, 7, "♠", GOLD)
    s.text(70, 7, "♠", GOLD)
    for x in range(9, 71):
        s.put(x, 44, "♣" if x % 3 else "·", (60, 150, 40) if x % 3 else GOLD)
    # Crossed swords over a shield between laurels, under the title.
    s.art(32, 11, ["ll \\   ▄▄▄   / ll", " ll \\  ███  / ll", "  ll \\ ▀█▀ / ll"],
          {"l": ("♣", (60, 150, 40)), "\\": ("\\", (220, 224, 234)), "/": ("/", (220, 224, 234)),
           "▄": ("▄", (170, 30, 30)), "█": ("█", (170, 30, 30)), "▀": ("▀", (170, 30, 30))})
    s.put(40, 12, "☼", GOLD, (170, 30, 30))
    s.fill(9, 14, 62, 1, "─", DGREY)
    s.put(8, 14, "╟", BRONZE)
    s.put(71, 14, "╢", BRONZE)
    s.fill(0, 46, 80, 4, " ", WHITE, BLACK)
    for _, label, x0, x1 in TOURNAMENT_BUTTONS:
        button(s, x0, x1, BOARD_BUTTON_ROW, label)
    s.centre(40, 48, "Left/Right: choose   Confirm: select", DGREY)
    s.save(os.path.join(out, "vorn_tournamentboard.gxt"),
           "Tournament board: the status-bar frame on rows 0-4; the title on row 8,\n"
           "the match title and the day notice on rows 15-25, the offer panel on rows\n"
           "32-43 (all plain); Fight (21-34) and Leave (45-58) on row 46.")
    write_buttons(os.path.join(out, "vorn_tournamentboard_layout.h"),
                  "The choices of vorn_tournamentboard.gxt, Fight first.",
                  [(name, x0, x1, BOARD_BUTTON_ROW) for name, _, x0, x1 in TOURNAMENT_BUTTONS],
                  groups=[("VORN_TOURNAMENT", [name for name, _, _, _ in TOURNAMENT_BUTTONS])])


BIG = {
    "C": [" ████", "██   ", "██   ", "██   ", " ████"],
    "H": ["██ ██", "██ ██", "█████", "██ ██", "██ ██"],
    "A": [" ███ ", "██ ██", "█████", "██ ██", "██ ██"],
    "M": ["█▄ ▄█", "█████", "██▀██", "██ ██", "██ ██"],
    "P": ["████ ", "██ ██", "████ ", "██   ", "██   "],
    "I": ["████", " ██ ", " ██ ", " ██ ", "████"],
    "O": [" ███ ", "██ ██", "██ ██", "██ ██", " ███ "],
    "N": ["██ ██", "███▐█", "█████", "██▐██", "██ ██"],
}


def ending(out):
    s = Sheet(80, 50)
    rnd = random.Random(16)
    # Rays behind the victor.
    cx, cy = 40, 30
    for y in range(50):
        for x in range(80):
            a = __import__("math").atan2((y - cy) * 2.0, x - cx)
            ray = int((a + 3.2) * 6) % 2
            s.put(x, y, " ", WHITE, (70, 40, 10) if ray else (40, 20, 8))
    # The title.
    x = 9
    for ch in "CHAMPION":
        rows = BIG[ch]
        for j, row in enumerate(rows):
            for i, c in enumerate(row):
                if c != " ":
                    s.put(x + i + 1, 3 + j + 1, c, (90, 40, 0))
            for i, c in enumerate(row):
                if c != " ":
                    s.put(x + i, 3 + j, c, [(255, 250, 170), (255, 230, 90), (250, 200, 40), (230, 160, 20),
                                            (200, 120, 10)][j])
        x += len(rows[0]) + 3
    s.centre(40, 10, "- of the Arena -", (255, 230, 180))
    # Confetti.
    for _ in range(160):
        px, py = rnd.randrange(80), rnd.randrange(11, 45)
        s.put(px, py, rnd.choice("·∙*'"), rnd.choice([LRED, YELLOW, LCYAN, LGREEN, PINK, WHITE]))
    # The podium and the victor with a raised sword.
    victor = [
        "      ▲",
        "      █",
        "      █",
        "   ▄█▄█",
        "  ▐███▌",
        "  ▐█▀█▌",
        "   ▀█▀",
        " ▄█████▄",
        "▐▌█████▐▌",
        "   ███",
        "  ▐█ █▌",
        "  ▄█▌▐█▄",
    ]
    cols = [
        "      s", "      s", "      y", "   rrry", "  HHHHH", "  HHdHH", "   SSS", " SSbbbSS",
        "SSbbbbbSS", "   yyy", "  SS SS", "  HSS SSH"]
    keys = {"s": (230, 234, 244), "y": GOLD, "r": (170, 30, 30), "H": (200, 204, 214), "d": (50, 50, 60),
            "S": (230, 170, 120), "b": (40, 60, 170)}
    for j, (row, col) in enumerate(zip(victor, cols)):
        for i, c in enumerate(row):
            if c != " ":
                s.put(36 + i, 19 + j, c, keys.get(col[i] if i < len(col) else " ", (230, 170, 120)), s.bg[19 + j][36 + i])
    s.fill(30, 31, 20, 1, "▄", STONE_L, s.bg[31][30])
    for y in range(32, 36):
        s.fill(30, y, 20, 1, "█", STONE if y % 2 else STONE_L)
    s.centre(40, 33, "  1  ", YELLOW, STONE_D)
    s.fill(18, 34, 12, 1, "▄", STONE_D)
    s.fill(18, 35, 12, 1, "█", STONE_D)
    s.fill(50, 34, 12, 1, "▄", STONE_D)
    s.fill(50, 35, 12, 1, "█", STONE_D)
    s.text(23, 35, "2", GREY, STONE_D)
    s.text(56, 35, "3", GREY, STONE_D)
    # The crowd below.
    for y in range(36, 44):
        for x in range(80):
            s.put(x, y, "☻" if (x + y) % 2 else "♥" if rnd.random() < 0.03 else "∩",
                  rnd.choice([LRED, YELLOW, LCYAN, LGREEN, WHITE, PINK, (255, 170, 90)]), (30, 20, 20))
    s.fill(0, 44, 80, 6, " ", WHITE, BLACK)
    s.centre(40, 45, "The Five have fallen. The crowd chants your name,", WHITE)
    s.centre(40, 46, "and your name is carved above the arena gate.", WHITE)
    s.centre(40, 48, "Long may you reign!", YELLOW)
    s.save(os.path.join(out, "vorn_ending.gxt"),
           "The ending: the new Champion on the podium before the cheering crowd.")


if __name__ == "__main__":
    out = sys.argv[1]
    arenascreen(out)
    combatboard(out)
    begincombat(out)
    combatstartmsg(out)
    champion_messages(out)
    tournamentboard(out)
    ending(out)
