"""Drafting kit for the maze game's pages: a cell sheet in Python that is
written out as a .gxt source (the kept source the build compiles).

A sheet holds a character code and a foreground and background palette key
per cell. Art is given as rows of UTF-8 text (code page 437 glyphs) with
matching rows of palette keys."""

from cp437 import CP437_CODE as FROM_UNICODE, cp437_char as to_unicode  # noqa: E402,F401


def code_of(ch):
    return FROM_UNICODE[ch]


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


class Sheet:
    def __init__(self, w, h, fg="W", bg="k"):
        self.w, self.h = w, h
        self.fg0, self.bg0 = fg, bg
        self.ch = [[32] * w for _ in range(h)]
        self.fg = [[fg] * w for _ in range(h)]
        self.bg = [[bg] * w for _ in range(h)]
        self.anim = None

    def put(self, x, y, ch=None, fg=None, bg=None):
        if not (0 <= x < self.w and 0 <= y < self.h):
            raise IndexError("cell %d,%d outside %dx%d" % (x, y, self.w, self.h))
        if ch is not None:
            self.ch[y][x] = ch if isinstance(ch, int) else code_of(ch)
        if fg is not None:
            self.fg[y][x] = fg
        if bg is not None:
            self.bg[y][x] = bg

    def text(self, x, y, s, fg=None, bg=None):
        for i, c in enumerate(s):
            self.put(x + i, y, c, fg, bg)

    def centre(self, x0, x1, y, s, fg=None, bg=None):
        self.text(x0 + (x1 - x0 + 1 - len(s)) // 2, y, s, fg, bg)

    def fill(self, x, y, w, h, ch=None, fg=None, bg=None):
        for yy in range(y, y + h):
            for xx in range(x, x + w):
                self.put(xx, yy, ch, fg, bg)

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

    def box(self, x, y, w, h, style="double", fg=None, bg=None):
        s = {"double": "╔╗╚╝═║", "single": "┌┐└┘─│"}[style]
        self.put(x, y, s[0], fg, bg)
        self.put(x + w - 1, y, s[1], fg, bg)
        self.put(x, y + h - 1, s[2], fg, bg)
        self.put(x + w - 1, y + h - 1, s[3], fg, bg)
        for i in range(1, w - 1):
            self.put(x + i, y, s[4], fg, bg)
            self.put(x + i, y + h - 1, s[4], fg, bg)
        for j in range(1, h - 1):
            self.put(x, y + j, s[5], fg, bg)
            self.put(x + w - 1, y + j, s[5], fg, bg)

    # -- writing -----------------------------------------------------------
    def _char_row(self, x, y, w):
        out = []
        for i in range(w):
            c = self.ch[y][x + i]
            if c in (0, 255):
                out.append("\\%02X" % c)
            elif c == ord("\\"):
                out.append("\\\\")
            else:
                out.append(to_unicode(c))
        return "".join(out).rstrip(" ")

    def _key_row(self, plane, dflt, x, y, w):
        return "".join(" " if plane[y][x + i] == dflt else plane[y][x + i] for i in range(w)).rstrip(" ")

    def _block(self, x, y, w, h):
        lines = ["chars"]
        lines += [self._char_row(x, y + j, w) for j in range(h)]
        for name, plane, dflt in (("fg", self.fg, self.fg0), ("bg", self.bg, self.bg0)):
            rows = [self._key_row(plane, dflt, x, y + j, w) for j in range(h)]
            if any(rows):
                lines.append(name)
                lines += rows
        return lines

    def gxt(self, comment):
        used = {self.fg0, self.bg0}
        for y in range(self.h):
            used.update(self.fg[y])
            used.update(self.bg[y])
        lines = ["# " + l if l else "#" for l in comment.strip("\n").split("\n")]
        lines.append("size %d %d" % (self.w, self.h))
        if self.anim:
            fw, fh, n = self.anim
            lines.append("anim %d %d %d 1.0" % (fw, fh, n))
        for k in sorted(used, key=lambda k: list(PALETTE).index(k)):
            (r, g, b), name = PALETTE[k]
            lines.append("colour %s %3d %3d %3d  # %s" % (k, r, g, b, name))
        lines.append("default %s %s" % (self.fg0, self.bg0))
        if self.anim:
            fw, fh, n = self.anim
            per_row = self.w // fw
            for f in range(n):
                lines.append("")
                lines.append("frame %d" % f)
                lines += self._block((f % per_row) * fw, (f // per_row) * fh, fw, fh)
        else:
            lines.append("")
            lines.append("sheet")
            lines += self._block(0, 0, self.w, self.h)
        return "\n".join(lines) + "\n"

    def frame_origin(self, n):
        fw, fh, _ = self.anim
        per_row = self.w // fw
        return (n % per_row) * fw, (n // per_row) * fh
