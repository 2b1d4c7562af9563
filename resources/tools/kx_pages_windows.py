"""Drafts the maze game's window pages: kx_popups, kx_miscwindows and the
beast data sheet kx_beastdata, whose glyphs are those of the lair-bred rows
of games/mazeburst/core/kx_beast_kinds.def.

  python3 resources/tools/kx_pages_windows.py resources/pages/mazeburst"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from kx_pagekit import Sheet, colour, write_page  # noqa: E402
from pagekit import write_buttons  # noqa: E402

# The folder the sources go to, from the command line.
OUT = None

# The question's and the game-over choice's buttons: name in the popups'
# layout header, padded label, its first column (the brackets one cell
# outside); on row 2 of their frame.
QUESTION_BUTTONS = [("KX_POPUP_YES", "   Yes   ", 25), ("KX_POPUP_NO", "   No   ", 47)]
GAME_OVER_BUTTONS = [("KX_POPUP_START_OVER", "   Start Over   ", 18),
                     ("KX_POPUP_QUIT_TO_TITLE", "  Quit to Title  ", 45)]
POPUP_BUTTON_ROW = 2


def write(name, sheet, comment):
    write_page(OUT, name, sheet, comment)


def bracketed(s, y, buttons):
    for _, label, x in buttons:
        s.text(x, y, label, "W", "b")
        s.put(x - 1, y, "[", "c")
        s.put(x + len(label), y, "]", "c")


def popups():
    s = Sheet(80, 15, "W", "b")
    s.anim = (80, 5, 3)
    for f in range(3):
        x0, y0 = s.frame_origin(f)
        s.box(x0, y0, 80, 5, "double", "C", "b")
    # Frame 0: the question is printed over row 0, the buttons recolour row 2.
    x0, y0 = s.frame_origin(0)
    s.fill(13, y0, 55, 1, " ", "W", "b")
    s.put(12, y0, "╡", "C")
    s.put(68, y0, "╞", "C")
    bracketed(s, y0 + POPUP_BUTTON_ROW, QUESTION_BUTTONS)
    # Frame 1: the game-over choice.
    x0, y0 = s.frame_origin(1)
    s.text(29, y0, "╡ Game Over! What now? ╞", "C")
    s.text(30, y0, " Game Over! What now? ", "Y")
    bracketed(s, y0 + POPUP_BUTTON_ROW, GAME_OVER_BUTTONS)
    # Frame 2: the message line is row 2, columns 8-71.
    x0, y0 = s.frame_origin(2)
    prompt = " Press any key or button "
    s.put(27, y0 + 4, "╡", "C")
    s.text(28, y0 + 4, prompt, "w")
    s.put(28 + len(prompt), y0 + 4, "╞", "C")
    write("kx_popups", s, """Message and question windows, three 80 x 5 frames on blue.
Frame 0 the yes/no question: the question is printed centred on row 0
(columns 13-67 blank), the buttons recolour columns 25-33 ("Yes") and
47-54 ("No") of row 2. Frame 1 the game-over choice: "Start Over" in
columns 18-33 and "Quit to Title" in 45-61 of row 2. Frame 2 the popup
message: the text is printed centred on row 2 (columns 8-71 blank).""")
    write_buttons(os.path.join(OUT, "kx_popups_layout.h"),
                  "The buttons of kx_popups.gxt: the question's (frame 0) and the game-over\n"
                  "choice's (frame 1); their rows are rows of the frame.",
                  [(name, x - 1, x + len(label), POPUP_BUTTON_ROW)
                   for name, label, x in QUESTION_BUTTONS + GAME_OVER_BUTTONS], inset=1,
                  groups=[("KX_POPUP_QUESTION", [name for name, _, _ in QUESTION_BUTTONS]),
                          ("KX_POPUP_GAME_OVER", [name for name, _, _ in GAME_OVER_BUTTONS])])


def miscwindows():
    s = Sheet(80, 50, "W", "k")
    s.centre(0, 71, 34, "Challenges", "d")
    # The challenge panel: block (0, 36)-(71, 45), shown from screen (4, 37).
    s.fill(0, 36, 72, 10, " ", "W", "b")
    s.box(0, 36, 72, 10, "double", "C", "b")
    s.centre(0, 71, 37, "Challenging Reward", "Y")
    s.text(0, 39, "╟" + "─" * 70 + "╢", "c")
    s.centre(0, 71, 40, "Simple Rewards", "Y")
    for y in (37, 40):
        s.put(2, y, "·", "c")
        s.put(69, y, "·", "c")
    write("kx_miscwindows", s, """Shared windows. Rows 36-45, columns 0-71: the challenge panel, copied
to screen (4, 37). The code prints each challenge from column 3 and its
reward right-aligned ending at column 66, on rows 38, 42 and 43, with a
check mark at column 68; those cells stay blank blue.""")


def macro_rows(text, macro):
    """The rows macro(...) of a C++ text, each the list of its top-level
    arguments as written; comments are skipped."""
    rows, row, cur, depth, i = [], None, "", 0, 0
    while i < len(text):
        c = text[i]
        if text.startswith("//", i):
            i = text.find("\n", i)
            i = len(text) if i < 0 else i
            continue
        if row is None:
            if text.startswith(macro + "(", i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
                row, cur, depth, i = [], "", 0, i + len(macro) + 1
            else:
                i += 1
            continue
        if c == '"':
            end = text.index('"', i + 1)
            cur, i = cur + text[i:end + 1], end + 1
            continue
        if c == ")" and depth == 0:
            rows.append(row + [cur.strip()])
            row = None
        elif c == "," and depth == 0:
            row.append(cur.strip())
            cur = ""
        else:
            depth += c in "({"
            depth -= c in ")}"
            cur += c
        i += 1
    return rows


def read_beasts():
    # The lair-bred kinds of the game's own beast rows, in kind order: name
    # and glyph code.
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "games", "mazeburst", "core",
                        "kx_beast_kinds.def")
    with open(path, encoding="utf-8") as f:
        rows = macro_rows(f.read(), "KX_BEAST")
    beasts = []
    for row in rows:
        if len(row) < 15 or row[8] not in ("KX_BRED", "KX_LAIRLESS") or not row[11].isdigit():
            sys.exit("kx_beast_kinds.def: the row of %s lacks a field" % row[0])
        if row[8] == "KX_BRED":
            beasts.append((row[1].strip('"'), int(row[11])))
    return beasts


BEASTS = read_beasts()

# Four strength tiers of six colours each, from dull to hot.
TIERS = [
    [(136, 136, 136), (168, 128, 88), (104, 160, 104), (120, 136, 184), (168, 112, 168), (176, 176, 112)],
    [(0, 171, 171), (0, 171, 0), (200, 120, 0), (87, 87, 255), (190, 0, 190), (208, 208, 208)],
    [(87, 255, 87), (87, 255, 255), (255, 255, 87), (255, 87, 255), (255, 160, 64), (168, 168, 255)],
    [(255, 87, 87), (255, 64, 0), (255, 255, 255), (255, 0, 160), (255, 208, 0), (0, 255, 200)],
]


def beastdata():
    s = Sheet(80, 50, "w", "k")
    s.text(1, 0, "Beast glyphs and colours", "W")
    s.text(1, 1, "(glyph column 2, colour cells in columns 17, 23 and 29)", "d")
    for k, (name, glyph) in enumerate(BEASTS):
        y = 2 + 2 * k
        s.put(2, y, glyph, "W")
        s.text(4, y, name, "w")
    keys = "0123456789@$%&*+=<>?~^-_"
    for r, tier in enumerate(TIERS):
        s.text(36, 3 + 6 * r, "Tier %d" % r, "Y")
        for c, rgb in enumerate(tier):
            key = keys[r * 6 + c]
            colour(key, rgb, "beast colour %d" % (r * 6 + c))
            x = 17 + 6 * (c % 3)
            y = 3 + 6 * r + 2 * (c // 3)
            s.put(x, y, 219, key)
            s.text(x + 1, y, "%-2d" % (r * 6 + c), "d")
    write("kx_beastdata", s, """Beast data, read once at load: the glyph of beast kind k is the
character at (2, 2 + 2k); the 24 colours (4 tiers of 6) are the
foregrounds of the blocks at columns 17, 23 and 29 of rows 3 and 5
(tier 0), 9 and 11, 15 and 17, 21 and 23.""")


if __name__ == "__main__":
    OUT = sys.argv[1]
    popups()
    miscwindows()
    beastdata()
