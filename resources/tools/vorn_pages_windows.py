"""Writes Arenarch's windows: vorn_miscwindows (the atlas of shared boxes),
vorn_statswindow, vorn_rollchar, vorn_coloursel and vorn_newgamestory.

  python3 resources/tools/vorn_pages_windows.py resources/pages/arenarch"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from vorn_pagekit import *  # noqa: E402,F403
from pagekit import write_buttons  # noqa: E402

BRONZE = (196, 128, 48)
TITLE = YELLOW
FACE = [".######.", "########", "##.##.##", "########", "##....##", "###..###", "########", ".######."]
# The confirm box's buttons on vorn_miscwindows: name in its layout header,
# label, end columns; on one row of the page.
CONFIRM_BUTTONS = [("VORN_CONFIRM_YES", "Yes", 6, 18), ("VORN_CONFIRM_NO", "No", 26, 37)]
CONFIRM_BUTTON_ROW = 17


def window(s, x, y, w, h, title=None):
    s.box(x, y, w, h, "double", BRONZE)
    if title:
        s.centre(x + w // 2, y, " %s " % title, TITLE)


def table(s, x, y, w, heads):
    """Header (6 rows), row piece (its row 3) and footer (3 rows) of a standings table."""
    s.box(x, y, w, 6, "double", BRONZE)
    for j in range(1, 6):
        s.put(x, y + j, "║", BRONZE)
        s.put(x + w - 1, y + j, "║", BRONZE)
        s.fill(x + 1, y + j, w - 2, 1, " ")
    s.put(x, y + 5, "╟", BRONZE)
    s.put(x + w - 1, y + 5, "╢", BRONZE)
    s.fill(x + 1, y + 5, w - 2, 1, "─", BRONZE)
    for col, text, align in heads:
        if align == "r":
            s.right(x + col, y + 4, text, GREY)
        else:
            s.text(x + col, y + 4, text, GREY)
    s.box(x, y + 6, w, 3, "double", BRONZE)
    s.put(x, y + 6, "║", BRONZE)
    s.put(x + w - 1, y + 6, "║", BRONZE)
    s.fill(x + 1, y + 6, w - 2, 1, " ")


def button(s, x0, x1, y, label):
    s.put(x0, y, "►", GREY)
    s.put(x1, y, "◄", GREY)
    s.centre((x0 + x1 + 1) // 2, y, label, WHITE)


def miscwindows(out):
    s = Sheet(80, 67)
    # Status bar frame and its separator.
    s.box(0, 0, 80, 5, "double", BRONZE)
    for j, ch in enumerate("╦║║║╩"):
        s.put(79, 5 + j, ch, BRONZE)
    # Name box.
    window(s, 0, 5, 50, 7, "New Fighter")
    s.centre(25, 6, "What shall the crowd call you?", GREY)
    s.text(14, 8, "Name:", YELLOW)
    s.fill(21, 9, 20, 1, "─", DGREY)
    s.centre(25, 10, "Enter: done   Esc: back", DGREY)
    # Item frame.
    s.box(56, 5, 22, 22, "double", BRONZE)
    # Confirm box.
    window(s, 0, 12, 44, 9)
    for _, label, x0, x1 in CONFIRM_BUTTONS:
        button(s, x0, x1, CONFIRM_BUTTON_ROW, label)
    # Ingot box: the code recolours every foreground.
    s.art(44, 12, ["", "    ▄▄▄▄", "  ▄▓▓▓▓█▄", " ▐███████▌", " ▀▀▀▀▀▀▀▀▀"],
          {"▄": ("▄", GREY), "▓": ("▓", GREY), "█": ("█", GREY), "▐": ("▐", GREY), "▌": ("▌", GREY),
           "▀": ("▀", GREY)})
    # Message box.
    window(s, 0, 21, 56, 7)
    # Defence window.
    window(s, 0, 28, 30, 21, "Defence")
    s.centre(15, 30, "Choose your defence", YELLOW)
    s.centre(15, 32, "1-6 or Up/Down, Confirm", DGREY)
    s.text(4, 33, "#", GREY)
    s.text(6, 33, "Move", GREY)
    s.right(25, 33, "Chance", GREY)
    s.put(0, 41, "╟", BRONZE)
    s.put(29, 41, "╢", BRONZE)
    s.fill(1, 41, 28, 1, "─", BRONZE)
    # Target window.
    window(s, 30, 28, 30, 7, "Attack")
    s.text(31, 30, "Up/Down: choose a target", WHITE)
    s.text(31, 31, "Confirm: attack", WHITE)
    s.text(31, 32, "Confirm again: stop the reel", WHITE)
    # Standings tables.
    table(s, 30, 35, 34, [(4, "No.", "r"), (30, "Fighter", "r")])
    window(s, 42, 45, 30, 13, "Star Reward")
    s.centre(57, 47, "Choose your reward", YELLOW)
    table(s, 0, 49, 42, [(4, "No.", "r"), (6, "Fighter", "l"), (38, "Score", "r")])
    table(s, 0, 58, 54, [(4, "No.", "r"), (6, "Fighter", "l"), (36, "Points", "r"), (42, "Wins", "r"),
                         (50, "Damage", "r")])
    s.save(os.path.join(out, "vorn_miscwindows.gxt"),
           "Shared windows, each copied whole from its region: status bar (0,0) 80x5\n"
           "and separator (79,5) 1x5, name box (0,5) 50x7, item frame (56,5) 22x22,\n"
           "confirm box (0,12) 44x9, ingot box (44,12) 9x6, message box (0,21) 56x7,\n"
           "defence window (0,28) 30x21, target window (30,28) 30x7, standings\n"
           "(30,35)/(30,38)/(30,41) 34 wide, star option box (42,45) 30x13, score\n"
           "standings (0,49)/(0,52)/(0,55) 42 wide, tournament standings\n"
           "(0,58)/(0,61)/(0,64) 54 wide.")
    write_buttons(os.path.join(out, "vorn_miscwindows_layout.h"),
                  "The confirm box's choices on vorn_miscwindows.gxt, where the page holds them (the box\n"
                  "is copied from its region (0,12) 44x9), Yes first.",
                  [(name, x0, x1, CONFIRM_BUTTON_ROW) for name, _, x0, x1 in CONFIRM_BUTTONS],
                  groups=[("VORN_CONFIRM", [name for name, _, _, _ in CONFIRM_BUTTONS])])


def face(s, x, y):
    for j, row in enumerate(FACE):
        for i, c in enumerate(row):
            s.put(x + i, y + j, 219 if c == "#" else 0, WHITE, BLUE)


def statswindow(out):
    s = Sheet(58, 36)
    window(s, 0, 0, 58, 36, "Fighter Record")
    for k, label in enumerate(["Strength", "Constitution", "Agility", "Endurance", "Luck"]):
        s.text(3, 2 + 2 * k, label, GREY)
        s.fill(21, 2 + 2 * k, 11, 1, "·", DGREY)
    s.text(39, 2, "Max HP", GREY)
    face(s, 44, 4)
    s.box(43, 3, 10, 10, "single", DGREY)
    s.put(0, 12, "╟", BRONZE)
    s.put(57, 12, "╢", BRONZE)
    s.fill(1, 12, 56, 1, "─", BRONZE)
    s.put(43, 12, "┴", BRONZE)
    s.put(52, 12, "┴", BRONZE)
    s.centre(20, 12, " Career ", YELLOW)
    rows = {14: "Battles won", 15: "Battles lost", 17: "Knockouts dealt", 18: "Kills", 19: "Times knocked out",
            20: "Other defeats", 22: "Total winnings", 23: "Winnings per day", 25: "Weapons won",
            26: "Enhancers won", 27: "Ingots won", 28: "Stars won", 30: "Damage dealt", 31: "Damage taken",
            33: "Play time", 34: "Battle time"}
    for y, label in rows.items():
        s.text(3, y, label, GREY)
    for y in range(13, 35):
        s.put(38, y, "│", DGREY)
    s.put(38, 12, "┬", BRONZE)
    s.put(38, 35, "╧", BRONZE)
    s.text(41, 15, "Traits", YELLOW)
    s.save(os.path.join(out, "vorn_statswindow.gxt"),
           "Stats window, drawn at (11, 7). Free cells the code fills: maximum HP\n"
           "ending at (51, 2); stat bars in columns 21-31 and values from 33 on rows\n"
           "2-10; the portrait (44,4)-(51,11) (its colours); traits from (41, 17);\n"
           "career values ending at column 35 on the labelled rows.")


def rollchar(out):
    s = Sheet(60, 25)
    window(s, 0, 0, 60, 25, "Roll Your Fighter")
    for k, label in enumerate(["Strength", "Constitution", "Agility", "Endurance", "Luck"]):
        y = 2 + 2 * k
        s.text(3, y, label, WHITE)
        s.text(23, y, "Low", DGREY)
        s.text(28, y, "Mid", DGREY)
        s.text(33, y, "High", DGREY)
        s.put(39, y, "│", DGREY)
    s.put(0, 12, "╟", BRONZE)
    s.put(59, 12, "╢", BRONZE)
    s.fill(1, 12, 58, 1, "─", BRONZE)
    s.text(13, 13, "Gifts", LGREEN)
    s.text(37, 13, "Penalties", LRED)
    s.put(0, 20, "╟", BRONZE)
    s.put(59, 20, "╢", BRONZE)
    s.fill(1, 20, 58, 1, "─", BRONZE)
    s.centre(30, 21, "Left/Right: tier   Confirm: act   Esc: back", DGREY)
    # Whole spans are recoloured; Continue's span is one cell shorter than
    # the word, so the word starts on it.
    s.centre(10, 22, "Roll", WHITE)
    s.centre(24, 22, "Keep", WHITE)
    s.centre(36, 22, "Swap", WHITE)
    s.text(50, 22, "Continue", WHITE)
    for x in (18, 30):
        s.put(x, 22, "│", DGREY)
    s.save(os.path.join(out, "vorn_rollchar.gxt"),
           "New fighter, roll step, drawn centred. Stat rows 2-10 with tier labels\n"
           "(columns 23, 28, 33) and bar and value space from column 41; traits in\n"
           "columns 11-55 of rows 14-18; items on row 22.")


def coloursel(out):
    s = Sheet(60, 12)
    window(s, 0, 0, 60, 12, "Choose Your Colours")
    s.text(2, 3, "Foreground", WHITE)
    s.text(2, 5, "Background", WHITE)
    for k in range(16):
        s.put(16 + 2 * k, 3, "■", GREY)  # a square: the chosen background shows round it
        s.put(16 + 2 * k, 5, "■", GREY)
    s.centre(25, 8, "Done", WHITE)
    s.put(20, 8, "►", GREY)
    s.put(29, 8, "◄", GREY)
    face(s, 50, 2)
    s.save(os.path.join(out, "vorn_coloursel.gxt"),
           "New fighter, colour step, drawn centred. Swatches at columns 16 + 2k of\n"
           "rows 3 and 5 (markers on rows 2 and 4), the portrait (50,2)-(57,9) and\n"
           "Done in columns 20-29 of row 8.")


STORY = [
    "The road ends at the gates of the great arena.",
    "",
    "You arrive with a few coins, empty hands and a name",
    "that nobody in the stands has ever heard. Above you the",
    "crowd roars for fighters who were once as green as you.",
    "",
    "The master of games looks you over and writes your name",
    "at the bottom of the roster. \"Beginner rank,\" he says.",
    "\"No one fights bare-handed here. Go to the Store first:",
    "its Cheap Weapons shelf has a blade you can afford. Buy",
    "one, then take it up at Equip before you enter Combat.\"",
    "",
    "Train when the stars favour you, and climb the ranks one",
    "battle at a time. The crowd is waiting.",
]


def newgamestory(out):
    w, h = 64, 22
    s = Sheet(w, h)
    window(s, 0, 0, w, h, "A New Arrival")
    for j, line in enumerate(STORY):
        s.text(4, 2 + j, line, GREY)
    s.put(0, 17, "╟", BRONZE)
    s.put(w - 1, 17, "╢", BRONZE)
    s.fill(1, 17, w - 2, 1, "─", BRONZE)
    s.centre(w // 2, 19, "Press any key or button to enter the arena", YELLOW)
    s.save(os.path.join(out, "vorn_newgamestory.gxt"),
           "Story shown once over the first game menu of a new career.")


if __name__ == "__main__":
    out = sys.argv[1]
    miscwindows(out)
    statswindow(out)
    rollchar(out)
    coloursel(out)
    newgamestory(out)
