"""Drafting kit for Arenarch's pages: a sheet of cells in Python, written out
as a .gxt source (the kept source the build compiles).

Colours are 8-bit RGB triples; the writer gives each one a palette key, the
sixteen text colours their usual letters."""

from cp437 import CP437_CODE as CODE, cp437_char as glyph  # noqa: E402,F401


def code(ch):
    return ch if isinstance(ch, int) else CODE[ch]


# The text palette, with the keys the hand-written pages use.
BLACK, BLUE, GREEN, CYAN = (0, 0, 0), (0, 0, 171), (0, 171, 0), (0, 171, 171)
RED, MAGENTA, BROWN, GREY = (171, 0, 0), (171, 0, 171), (171, 87, 0), (171, 171, 171)
DGREY, LBLUE, LGREEN, LCYAN = (87, 87, 87), (87, 87, 255), (87, 255, 87), (87, 255, 255)
LRED, PINK, YELLOW, WHITE = (255, 87, 87), (255, 87, 255), (255, 255, 87), (255, 255, 255)
TEXT_KEYS = {BLACK: "k", BLUE: "b", GREEN: "g", CYAN: "c", RED: "r", MAGENTA: "m", BROWN: "y", GREY: "w",
             DGREY: "d", LBLUE: "B", LGREEN: "G", LCYAN: "C", LRED: "R", PINK: "M", YELLOW: "Y", WHITE: "W"}
KEY_POOL = [c for c in "0123456789aefhijlnopqstuvxzADEFHIJKLNOPQSTUVXZ!$%&*+,-./:;<=>?@[]^_`{|}~()'\""]


class Sheet:
    def __init__(self, w, h, fg=WHITE, bg=BLACK):
        self.w, self.h = w, h
        self.fg0, self.bg0 = fg, bg
        self.ch = [[32] * w for _ in range(h)]
        self.fg = [[fg] * w for _ in range(h)]
        self.bg = [[bg] * w for _ in range(h)]
        self.anim = None
        self.ox, self.oy = 0, 0

    # Drawing goes to the origin set by at(); frames set it to their corner.
    def at(self, x, y):
        self.ox, self.oy = x, y
        return self

    def frame(self, n):
        fw, fh, _, _ = self.anim
        per_row = self.w // fw
        return self.at((n % per_row) * fw, (n // per_row) * fh)

    def put(self, x, y, ch=None, fg=None, bg=None):
        x += self.ox
        y += self.oy
        if not (0 <= x < self.w and 0 <= y < self.h):
            raise IndexError("cell %d,%d outside %dx%d" % (x, y, self.w, self.h))
        if ch is not None:
            self.ch[y][x] = code(ch)
        if fg is not None:
            self.fg[y][x] = fg
        if bg is not None:
            self.bg[y][x] = bg

    def get(self, x, y):
        return self.ch[y + self.oy][x + self.ox]

    def text(self, x, y, s, fg=None, bg=None):
        for i, c in enumerate(s):
            self.put(x + i, y, c, fg, bg)

    def centre(self, cx, y, s, fg=None, bg=None):
        self.text(cx - len(s) // 2, y, s, fg, bg)

    def right(self, x1, y, s, fg=None, bg=None):
        self.text(x1 - len(s) + 1, y, s, fg, bg)

    def fill(self, x, y, w, h, ch=None, fg=None, bg=None):
        for yy in range(y, y + h):
            for xx in range(x, x + w):
                self.put(xx, yy, ch, fg, bg)

    def box(self, x, y, w, h, style="double", fg=None, bg=None):
        s = {"double": "╔╗╚╝═║", "single": "┌┐└┘─│", "heavy": "█████▌"}[style]
        for i in range(1, w - 1):
            self.put(x + i, y, s[4], fg, bg)
            self.put(x + i, y + h - 1, s[4], fg, bg)
        for j in range(1, h - 1):
            self.put(x, y + j, s[5], fg, bg)
            self.put(x + w - 1, y + j, s[5], fg, bg)
        self.put(x, y, s[0], fg, bg)
        self.put(x + w - 1, y, s[1], fg, bg)
        self.put(x, y + h - 1, s[2], fg, bg)
        self.put(x + w - 1, y + h - 1, s[3], fg, bg)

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

    def _chars(self, x, y, w):
        out = []
        for i in range(w):
            c = self.ch[y][x + i]
            if c in (0, 255):
                out.append("\\%02X" % c)
            elif c == ord("\\"):
                out.append("\\\\")
            else:
                out.append(glyph(c))
        return "".join(out).rstrip(" ")

    def _block(self, keys, x, y, w, h):
        lines = ["chars"] + [self._chars(x, y + j, w) for j in range(h)]
        for name, plane, dflt in (("fg", self.fg, self.fg0), ("bg", self.bg, self.bg0)):
            rows = ["".join(" " if plane[y + j][x + i] == dflt else keys[plane[y + j][x + i]]
                            for i in range(w)).rstrip(" ") for j in range(h)]
            if any(rows):
                lines += [name] + rows
        return lines

    def gxt(self, comment, names=None):
        """names: optional {rgb: label} for the palette comments."""
        names = names or {}
        keys = self._keys()
        out = ["# " + line if line else "#" for line in comment.strip("\n").split("\n")]
        out.append("size %d %d" % (self.w, self.h))
        if self.anim:
            out.append("anim %d %d %d %s" % self.anim)
        for rgb, k in sorted(keys.items(), key=lambda kv: KEY_ORDER(kv[1])):
            label = names.get(rgb, "")
            out.append("colour %s %3d %3d %3d%s" % (k, rgb[0], rgb[1], rgb[2], "  # " + label if label else ""))
        out.append("default %s %s" % (keys[self.fg0], keys[self.bg0]))
        if self.anim:
            fw, fh, n, _ = self.anim
            per_row = self.w // fw
            for f in range(n):
                out.append("")
                out.append("frame %d" % f)
                out += self._block(keys, (f % per_row) * fw, (f // per_row) * fh, fw, fh)
        else:
            out.append("")
            out += self._block(keys, 0, 0, self.w, self.h)
        return "\n".join(out) + "\n"

    def save(self, path, comment, names=None):
        with open(path, "w", encoding="utf-8") as f:
            f.write(self.gxt(comment, names))


def KEY_ORDER(k):
    order = "kbgcrmywdBGCRMYW" + "".join(KEY_POOL)
    return order.index(k)
