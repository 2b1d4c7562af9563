"""Drafting kit for Arenarch's pages, over the shared kit (pagekit.py).

Colours are 8-bit RGB triples; the writer gives each one a palette key, the
sixteen text colours their usual letters."""

import pagekit
from pagekit import code  # noqa: F401


# The text palette, with the keys the hand-written pages use.
BLACK, BLUE, GREEN, CYAN = (0, 0, 0), (0, 0, 171), (0, 171, 0), (0, 171, 171)
RED, MAGENTA, BROWN, GREY = (171, 0, 0), (171, 0, 171), (171, 87, 0), (171, 171, 171)
DGREY, LBLUE, LGREEN, LCYAN = (87, 87, 87), (87, 87, 255), (87, 255, 87), (87, 255, 255)
LRED, PINK, YELLOW, WHITE = (255, 87, 87), (255, 87, 255), (255, 255, 87), (255, 255, 255)
TEXT_KEYS = {BLACK: "k", BLUE: "b", GREEN: "g", CYAN: "c", RED: "r", MAGENTA: "m", BROWN: "y", GREY: "w",
             DGREY: "d", LBLUE: "B", LGREEN: "G", LCYAN: "C", LRED: "R", PINK: "M", YELLOW: "Y", WHITE: "W"}
KEY_POOL = [c for c in "0123456789aefhijlnopqstuvxzADEFHIJKLNOPQSTUVXZ!$%&*+,-./:;<=>?@[]^_`{|}~()'\""]


class Sheet(pagekit.Sheet):
    SHEET_LINE = False

    def __init__(self, w, h, fg=WHITE, bg=BLACK):
        super().__init__(w, h, fg, bg)

    def centre(self, cx, y, s, fg=None, bg=None):
        self.text(cx - len(s) // 2, y, s, fg, bg)

    def right(self, x1, y, s, fg=None, bg=None):
        self.text(x1 - len(s) + 1, y, s, fg, bg)

    def art(self, x, y, rows, legend, keep=" "):
        """Rows of legend letters; each letter maps to (char, fg[, bg]).
        A letter in `keep` leaves the cell alone."""
        for j, row in enumerate(rows):
            for i, c in enumerate(row):
                if c in keep:
                    continue
                v = legend[c]
                self.put(x + i, y + j, v[0], v[1] if len(v) > 1 else None, v[2] if len(v) > 2 else None)

    # -- writing -----------------------------------------------------------
    def _keys(self):
        seen = {}
        for plane in (self.fg, self.bg):
            for row in plane:
                for c in row:
                    seen[c] = seen.get(c, 0) + 1
        seen.setdefault(self.fg0, 0)
        seen.setdefault(self.bg0, 0)
        keys, pool = {}, list(KEY_POOL)
        for c in seen:
            if c in TEXT_KEYS:
                keys[c] = TEXT_KEYS[c]
        for c in sorted((c for c in seen if c not in keys), key=lambda c: (-seen[c], c)):
            if not pool:
                raise ValueError("more colours than palette keys")
            keys[c] = pool.pop(0)
        return keys

    def gxt(self, comment, names=None):
        """names: optional {rgb: label} for the palette comments."""
        names = names or {}
        keys = self._keys()
        palette = [(k, rgb, names.get(rgb, "")) for rgb, k in sorted(keys.items(), key=lambda kv: KEY_ORDER(kv[1]))]
        return self.source(comment, palette, keys.__getitem__)

    def save(self, path, comment, names=None):
        pagekit.write_source(path, self.gxt(comment, names))


def KEY_ORDER(k):
    order = "kbgcrmywdBGCRMYW" + "".join(KEY_POOL)
    return order.index(k)
