"""Drafts kx_bigmessages: the four large message blocks of the play screen,
letters built of block characters on black.

  python3 resources/tools/kx_pages_messages.py resources/pages/mazeburst"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from kx_pagekit import Sheet, colour, write_page  # noqa: E402

# The folder the sources go to, from the command line.
OUT = None

# 5 x 7 letters ('#' a set pixel).
FONT7 = {
    "G": [" ### ", "#   #", "#    ", "# ###", "#   #", "#   #", " ####"],
    "E": ["#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#####"],
    "T": ["#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  "],
    "R": ["#### ", "#   #", "#   #", "#### ", "# #  ", "#  # ", "#   #"],
    "A": [" ### ", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"],
    "D": ["#### ", "#   #", "#   #", "#   #", "#   #", "#   #", "#### "],
    "Y": ["#   #", "#   #", " # # ", "  #  ", "  #  ", "  #  ", "  #  "],
    "M": ["#   #", "## ##", "# # #", "# # #", "#   #", "#   #", "#   #"],
    "O": [" ### ", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "],
    "V": ["#   #", "#   #", "#   #", "#   #", "#   #", " # # ", "  #  "],
    "!": ["##", "##", "##", "##", "##", "  ", "##"],
    " ": ["   "] * 7,
}

# 5 x 5 letters for the two-line block.
FONT5 = {
    "L": ["#    ", "#    ", "#    ", "#    ", "#####"],
    "E": ["#####", "#    ", "#### ", "#    ", "#####"],
    "V": ["#   #", "#   #", "#   #", " # # ", "  #  "],
    "C": [" ####", "#    ", "#    ", "#    ", " ####"],
    "O": [" ### ", "#   #", "#   #", "#   #", " ### "],
    "M": ["#   #", "## ##", "# # #", "#   #", "#   #"],
    "P": ["#### ", "#   #", "#### ", "#    ", "#    "],
    "T": ["#####", "  #  ", "  #  ", "  #  ", "  #  "],
}


def word_bitmap(font, word, gap=1):
    rows = len(next(iter(font.values())))
    out = [""] * rows
    for i, ch in enumerate(word):
        for r in range(rows):
            out[r] += font[ch][r] + (" " * gap if i < len(word) - 1 else "")
    return out


def scale(bitmap, sx, sy):
    return [("".join(c * sx for c in row)) for row in bitmap for _ in range(sy)]


def stamp(s, x, y, bitmap, row_keys, shadow_key):
    """Pixels as full blocks coloured row by row, with a half-cell shadow
    under each pixel that stands on nothing."""
    for j, row in enumerate(bitmap):
        for i, c in enumerate(row):
            if c == "#":
                under = j + 1 < len(bitmap) and i < len(bitmap[j + 1]) and bitmap[j + 1][i] == "#"
                if not under:
                    s.put(x + i, y + j + 1, "▀", shadow_key, "k")
    for j, row in enumerate(bitmap):
        for i, c in enumerate(row):
            if c == "#":
                s.put(x + i, y + j, "█", row_keys[j % len(row_keys)], "k")


def centred_x(x0, width, bitmap):
    return x0 + (width - len(bitmap[0]) - 1) // 2


def main():
    colour("o", (255, 160, 0), "orange")
    colour("h", (96, 24, 0), "ember")
    colour("e", (0, 96, 48), "deep green")
    colour("x", (96, 0, 0), "dark red")
    colour("u", (0, 64, 112), "deep cyan")
    s = Sheet(80, 54, "W", "k")

    # GET READY: block (0, 0)-(55, 12).
    bm = word_bitmap(FONT7, "GET READY")
    stamp(s, centred_x(0, 56, bm), 3, bm, ["W", "Y", "Y", "Y", "o", "o", "R"], "h")
    s.text(centred_x(0, 56, bm), 1, "", "k")
    for x in range(6, 50, 2):
        s.put(x, 1, "▀", "d")
        s.put(x, 11, "▄", "d")

    # LEVEL COMPLETE: block (0, 12)-(49, 24), two lines of 5 x 5 letters.
    bm = word_bitmap(FONT5, "LEVEL")
    stamp(s, centred_x(0, 50, bm), 13, bm, ["W", "G", "G", "g", "g"], "e")
    bm = word_bitmap(FONT5, "COMPLETE")
    stamp(s, centred_x(0, 50, bm), 19, bm, ["W", "C", "C", "c", "c"], "u")

    # GO!: block (0, 24)-(33, 41), letters doubled.
    bm = scale(word_bitmap(FONT7, "GO!", gap=1), 2, 2)
    stamp(s, centred_x(0, 34, bm), 25, bm, ["W", "W", "G", "G", "G", "G", "G", "G", "G", "G", "g", "g", "g", "g"], "e")

    # GAME OVER: block (0, 41)-(75, 53), letters widened by their middle column.
    widened = {k: [r[:2] + r[2] + r[2:] for r in v] for k, v in FONT7.items() if k in "GAMEOVR "}
    wide = word_bitmap(widened, "GAME OVER", gap=2)
    stamp(s, centred_x(0, 76, wide), 43, wide, ["W", "R", "R", "R", "r", "r", "r"], "x")
    for x in range(2, 74, 2):
        s.put(x, 42, "▄", "x")
        s.put(x, 52, "▀", "x")

    # The blocks share rows 12, 24 and 41: keep them blank black.
    for y in (12, 24, 41):
        for x in range(80):
            s.put(x, y, " ", "W", "k")
    write_page(OUT, "kx_bigmessages", s, """Large message blocks of the play screen, letters of block characters
on black: "GET READY" (0, 0)-(55, 12), "LEVEL COMPLETE" (0, 12)-(49, 24),
"GO!" (0, 24)-(33, 41) and "GAME OVER" (0, 41)-(75, 53). Rows 12, 24
and 41 belong to two blocks each and stay blank black.""")


if __name__ == "__main__":
    OUT = sys.argv[1]
    main()
