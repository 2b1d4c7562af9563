"""Drafting kit for the maze game's pages, over the shared kit (pagekit.py).

A cell's colours are palette keys. Art is given as rows of UTF-8 text (code
page 437 glyphs) with matching rows of palette keys."""

import os

import pagekit


# 8-bit palette shared by every page; each page writes only the keys it uses.
PALETTE = {
    "k": ((0, 0, 0), "black"),
    "b": ((0, 0, 171), "blue"),
    "g": ((0, 171, 0), "green"),
    "c": ((0, 171, 171), "cyan"),
    "r": ((171, 0, 0), "red"),
    "m": ((171, 0, 171), "magenta"),
    "y": ((171, 87, 0), "brown"),
    "w": ((171, 171, 171), "light grey"),
    "d": ((87, 87, 87), "dark grey"),
    "B": ((87, 87, 255), "light blue"),
    "G": ((87, 255, 87), "light green"),
    "C": ((87, 255, 255), "light cyan"),
    "R": ((255, 87, 87), "light red"),
    "M": ((255, 87, 255), "pink"),
    "Y": ((255, 255, 87), "yellow"),
    "W": ((255, 255, 255), "white"),
}


def colour(key, rgb, name):
    if key in PALETTE and PALETTE[key][0] != rgb:
        raise ValueError("palette key %s already names %s" % (key, PALETTE[key][1]))
    PALETTE[key] = (rgb, name)


class Sheet(pagekit.Sheet):
    def __init__(self, w, h, fg="W", bg="k"):
        super().__init__(w, h, fg, bg)

    def centre(self, x0, x1, y, s, fg=None, bg=None):
        self.text(x0 + (x1 - x0 + 1 - len(s)) // 2, y, s, fg, bg)

    def art(self, x, y, chars, fg=None, bg=None, clear=" "):
        """Rows of chars with rows of keys; a space key keeps the cell's key.
        A char equal to `clear` in chars is still written (a blank)."""
        for j, row in enumerate(chars):
            for i, c in enumerate(row):
                self.put(x + i, y + j, c)
        for plane, rows in (("fg", fg), ("bg", bg)):
            if not rows:
                continue
            for j, row in enumerate(rows):
                for i, k in enumerate(row):
                    if k != " ":
                        if plane == "fg":
                            self.put(x + i, y + j, fg=k)
                        else:
                            self.put(x + i, y + j, bg=k)

    def gxt(self, comment):
        used = {self.fg0, self.bg0}
        for y in range(self.h):
            used.update(self.fg[y])
            used.update(self.bg[y])
        palette = [(k,) + PALETTE[k] for k in sorted(used, key=lambda k: list(PALETTE).index(k))]
        return self.source(comment, palette, lambda k: k)


def write_page(folder, name, sheet, comment):
    pagekit.write_source(os.path.join(folder, name + ".gxt"), sheet.gxt(comment))
