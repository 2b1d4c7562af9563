"""Drafts the maze game's item pictures: kx_upgrades (3 x 3 icons),
kx_combatitems (7 x 7 weapon, special and recycler pictures) and kx_gear
(7 x 7 suits of pellet gear).

  python3 resources/tools/kx_pages_items.py resources/pages/mazeburst"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from kx_pagekit import Sheet, colour, write_page  # noqa: E402

# The folder the sources go to, from the command line.
OUT = None


def write(name, sheet, comment):
    write_page(OUT, name, sheet, comment)


def frame_art(s, n, chars, fg, bg=None):
    x, y = s.frame_origin(n)
    s.art(x, y, chars, fg, bg)


# -- upgrades ---------------------------------------------------------------
# Tiles by family; the value of kinds 0-10 is printed on row 2 in the colours
# of cell (0, 0), so that cell is white on the tile.
UPGRADE_TILES = {
    "stat": ((0, 48, 96), "stat tile"),
    "resist": ((96, 32, 0), "resist tile"),
    "utility": ((32, 64, 40), "utility tile"),
    "plain": ((72, 0, 72), "plain tile"),
}

# kind: (family, rows of chars, rows of fg keys)
UPGRADES = [
    ("stat", [" »»", "SPD", "   "], ["WCW", "CCC", "   "]),          # 0 Speed
    ("stat", ["■─■", "PWR", "   "], ["WwW", "RRR", "   "]),          # 1 Power
    ("stat", ["▐█▌", "ARM", "   "], ["WwW", "www", "   "]),          # 2 Armour
    ("stat", [" ♥ ", "LIF", "   "], ["WRW", "GGG", "   "]),          # 3 Life
    ("stat", [" ≈≈", "NRG", "   "], ["WYY", "YYY", "   "]),          # 4 Energy Rate
    ("stat", [" %%", "EFF", "   "], ["WBB", "BBB", "   "]),          # 5 Efficiency
    ("resist", [" ▲▲", "BRN", "   "], ["WoY", "ooo", "   "]),        # 6 Burn Resist
    ("resist", [" ≈§", "FLX", "   "], ["WMM", "MMM", "   "]),        # 7 Flux Resist
    ("resist", [" ╬╬", "BRK", "   "], ["Www", "www", "   "]),        # 8 Break Resist
    ("resist", [" ◄◄", "SLW", "   "], ["WCC", "CCC", "   "]),        # 9 Slow Resist
    ("resist", [" ▲≈", "MLT", "   "], ["WYM", "YYY", "   "]),        # 10 Multi-Resist
    ("utility", ["☼☼☼", "RAR", "MAX"], ["YWY", "YYY", "YYY"]),      # 11 Rarity Maximizer
    ("utility", ["▲▼▲", "INV", "FLD"], ["CMC", "CCC", "CCC"]),      # 12 Inversion Field
    ("utility", ["~░~", "NO ", "GOO"], ["GgG", "RRR", "GGG"]),      # 13 Anti-Goop
    ("utility", ["(☼)", "RAD", "DFL"], ["wYw", "YYY", "YYY"]),      # 14 Radiation Deflector
    ("utility", ["│»│", "BAR", "PAS"], ["wCw", "CCC", "CCC"]),      # 15 Barrier Passthrough
    ("utility", ["▒♦▒", "COR", "RES"], ["mMm", "MMM", "MMM"]),      # 16 Corruption Resist
    ("utility", ["·☺·", "BIO", "SCN"], ["GWG", "GGG", "GGG"]),      # 17 Bio-Scanner
    ("plain", [" ♥ ", "+5 ", "LIF"], ["RRR", "WWW", "GGG"]),        # 18 Permanent Life +5
    ("plain", [" ≈ ", "+1 ", "NRG"], ["YYY", "WWW", "YYY"]),        # 19 Permanent Energy Rate +1
    ("plain", ["■─■", "+1 ", "PWR"], ["WwW", "WWW", "RRR"]),        # 20 Permanent Power +1
    ("plain", [" ☺↑", "+1 ", "REV"], ["WWG", "WWW", "MMM"]),        # 21 +1 Revive
]


def upgrades():
    keys = {}
    for fam, (rgb, name), key in zip(UPGRADE_TILES, UPGRADE_TILES.values(), "tuvs"):
        colour(key, rgb, name)
        keys[fam] = key
    colour("o", (255, 160, 0), "orange")
    s = Sheet(33, 6, "W", "t")
    s.anim = (3, 3, 22)
    for n, (fam, chars, fg) in enumerate(UPGRADES):
        x, y = s.frame_origin(n)
        s.fill(x, y, 3, 3, " ", "W", keys[fam])
        s.art(x, y, chars, fg)
    write("kx_upgrades", s, """Upgrade icons, one 3 x 3 frame per upgrade kind, on a tile of the
family's colour (stats, resists, utilities, plain rewards). For kinds
0-10 the value is printed right-aligned ending at (2, 2) in the colours
of cell (0, 0); an equipped upgrade's mark replaces the character of
(2, 0) and keeps its colours.""")


# -- weapons, specials, recycler -------------------------------------------
# Rows 1-5 of a weapon or special picture: (chars, fg); the rows 0 and 6
# are label strips.
WEAPONS = [
    # 0 Blaster: pellet bolts
    (["       ", "▄▄▄  · ", "███═○■■", " ▀█  · ", "       "],
     ["       ", "www  Y ", "wwwWYYW", " ww  Y ", "       "]),
    # 1 Laser: a thin beam
    (["       ", "▄▄▄    ", "███═▬▬▬", " ▀█    ", "       "],
     ["       ", "www    ", "wwwWRRR", " ww    ", "       "]),
    # 2 Plasma Gun: a slow green glob
    (["    ▄▄ ", "▄▄▄▐▓▓▌", "███▐▓▓▌", " ▀█ ▀▀ ", "       "],
     ["    GG ", "wwwGGGG", "wwwgGGg", " ww gg ", "       "]),
    # 3 Flamethrower: a cone of fire
    (["    ▄▓▒", "▄▄▄▒▓█▓", "███═▓██", " ▀█▒▓█▓", "    ▀▓▒"],
     ["    RoR", "wwwRoYo", "wwwWoYY", " wwRoYo", "    RoR"]),
    # 4 Rockets: a rocket with its exhaust
    (["       ", "   ▄▄  ", "░▒▓███►", "   ▀▀  ", "       "],
     ["       ", "   RR  ", "dwoWWWR", "   RR  ", "       "]),
    # 5 Proton Buster: a spray of sparks
    (["    · ·", "▄▄▄ ☼ ·", "███═☼☼☼", " ▀█ ☼ ·", "    · ·"],
     ["    C C", "www C c", "wwwWWCC", " ww C c", "    C C"]),
    # 6 Fusion Rifle: a long barrel and a white-hot slug
    (["       ", "▄▄▄▄▄▄ ", "█████═■", "▀▀▀ ▀  ", "       "],
     ["       ", "wwwwww ", "wwwwwYW", "www w  ", "       "]),
    # 7 Magpulse: rings of force
    (["     ) ", "▄▄▄ ) )", "███═)))", " ▀█ ) )", "     ) "],
     ["     m ", "www M m", "wwwWMMM", " ww M m", "     m "]),
    # 8 Missiles: two missiles trailing smoke
    (["       ", "░▒═══► ", "       ", " ░▒═══►", "       "],
     ["       ", "dwWWWR ", "       ", " dwWWWR", "       "]),
    # 9 Tesla Cannon: a coil and its arc
    (["▐§▌    ", "▐§▌ ▄  ", "███═▀▄▀", " ▀█  ▀▄", "       "],
     ["CCC    ", "CCC C  ", "wwwWCWC", " ww  WC", "       "]),
]

SPECIALS = [
    # 0 Chronosphere Generator: an hourglass
    ([" ▄▄▄▄▄ ", " ▀▓▓▓▀ ", "   ▓   ", " ▄▒▒▒▄ ", " ▀▀▀▀▀ "],
     [" yyyyy ", " yYYYy ", "   Y   ", " yYYYy ", " yyyyy "]),
    # 1 Hypershield: a bubble round the wearer
    ([" ▄▀▀▀▄ ", "▐  ☻  ▌", "▐ ▐█▌ ▌", "▐ ▐ ▌ ▌", " ▀▄▄▄▀ "],
     [" CCCCC ", "C  W  C", "C www C", "C w w C", " CCCCC "]),
    # 2 Energizing Coil: a coil doubling the energy
    (["  ▄▄▄  ", " ▐═══▌ ", " ▐═══▌ ", " ▐═══▌ ", "  ▀▀▀ ²"],
     ["  www  ", " wYYYw ", " wyyyw ", " wYYYw ", "  www Y"]),
    # 3 Magnetizer: a magnet drawing pellets in
    (["▄▄▄▄▄  ", "██▀▀▀ ·", "██  · ·", "██▄▄▄ ·", "▀▀▀▀▀  "],
     ["RRRRW  ", "RRRRW Y", "RR  Y Y", "RRRRW Y", "RRRRW  "]),
    # 4 Armour Breaker: a cracked plate
    ([" ▄▄▄▄▄ ", "▐▓▓\\▓▓▌", "▐▓▓▓/▓▌", "▐▓▓\\▓▓▌", " ▀▀/▀▀ "],
     [" wwwww ", "wwwRwww", "wwwwRww", "wwwRwww", " wwRww "]),
    # 5 Megashot: one huge shell
    (["      ·", "▄▄▄▄▄▄ ", "█████▓►", "▀▀▀▀▀▀ ", "      ·"],
     ["      Y", "yyyyyy ", "yYYYYoR", "yyyyyy ", "      Y"]),
    # 6 Lair Eliminator: a lair struck out
    ([" ▄▄▄▄▄ ", "▐\\▒▒▒/▌", "▐▒\\▒/▒▌", "▐▒▒X▒▒▌", "▐▒/▒\\▒▌"],
     [" mmmmm ", "mRmmmRm", "mmRmRmm", "mmmWmmm", "mmRmRmm"]),
    # 7 Turbothruster: a jet at full burn
    (["    ▄▄▄", "░▒▓▐███", "░▒▓▐██►", "░▒▓▐███", "    ▀▀▀"],
     ["    www", "BCCwwww", "BCCwwwW", "BCCwwww", "    www"]),
    # 8 Electromed: a med kit
    ([" ▄▄▄▄▄ ", "   █   ", " ▐███▌ ", "   █   ", " ▀▀▀▀▀ "],
     [" WWWWW ", "   R   ", " RRRRR ", "   R   ", " WWWWW "],
     ["       ", " WWWWW ", " WWWWW ", " WWWWW ", "       "]),
    # 9 Supercharger: a battery that never runs down
    (["  ▄█▄  ", " ▐▀▀▀▌ ", " ▐ ∞ ▌ ", " ▐▄▄▄▌ ", "       "],
     ["  www  ", " wGGGw ", " wWYWw ", " wGGGw ", "       "]),
    # 10 Deathmine: a spiked mine
    ([" \\ │ / ", "  ▄█▄  ", "─▐█☼█▌─", "  ▀█▀  ", " / │ \\ "],
     [" w w w ", "  ddd  ", "wdwRwdw", "  ddd  ", " w w w "]),
    # 11 Stealth Cloak: the wearer fading out
    (["  ░▒░  ", " ░▒▓▒░ ", " ░▒▓▒░ ", "  ▒ ▒  ", "  ░ ░  "],
     ["  dwd  ", " dwcwd ", " dwcwd ", "  w w  ", "  d d  "]),
    # 12 Vengeance Flash: lost life thrown back
    (["\\  │  /", " ·▄▄▄· ", "─▐ ♥ ▌─", " ·▀▀▀· ", "/  │  \\"],
     ["Y  W  Y", " YWWWY ", "WW R WW", " YWWWY ", "Y  W  Y"]),
]

RECYCLER = (
    ["▄     ▄", "▀▄ · ▄▀", " ▀▄▄▄▀ ", "▐▀▀█▀▀▌", "▐▓☼▓☼▓▌", "▐▄▄▄▄▄▌", " █ ═►█ "],
    ["C     C", "CC Y CC", " CCCCC ", "MMMWMMM", "MmYmYmM", "MMMMMMM", " m GGm "],
)


def combatitems():
    colour("n", (16, 16, 48), "item tile")
    colour("o", (255, 160, 0), "orange")
    s = Sheet(56, 21, "W", "n")
    s.anim = (7, 7, 24)
    open_strip = "─┤   ├─"
    closed_strip = "───────"
    for n in range(24):
        x, y = s.frame_origin(n)
        if n < 23:
            s.text(x, y, open_strip, "Y", "d")
            s.text(x + 2, y, "   ", "Y", "d")
        if n < 10:
            s.text(x, y + 6, open_strip, "Y", "d")
            s.text(x + 2, y + 6, "───", "w", "d")
            chars, fg = WEAPONS[n]
            s.art(x, y + 1, chars, fg)
        elif n < 23:
            s.text(x, y + 6, closed_strip, "Y", "d")
            s.art(x, y + 1, *SPECIALS[n - 10])
        else:
            s.art(x, y, *RECYCLER)
    write("kx_combatitems", s, """Weapon, special and recycler pictures, 7 x 7 frames on the item tile:
frames 0-9 the weapon kinds, 10-22 the special kinds, 23 the recycler.
Rows 0 and 6 are label strips: the maker's code is printed at (2..4, 0)
of frames 0-22 and a weapon variant's code at (2..4, 6), both in the
colours of cell (0, 0).""")


# -- gear -------------------------------------------------------------------
# One silhouette per maker, tiers by added plating; role letters in the fg
# rows: P body, S legs or trim, A plating, V visor, E emblem. Guns are added
# on the forearms: the right one always, the left one on second-mount models.
GEAR_SHAPES = {
    "gravitix": [
        ["  ▄▄▄  ", " ▐█▬█▌ ", "▄█████▄", "█ ███ █", "▀ ▀█▀ ▀", "  █ █  ", " ▄█ █▄ "],
        ["  ▄▄▄  ", " ▐█▬█▌ ", "▓█████▓", "█ █▓█ █", "▀ ▀█▀ ▀", "  █ █  ", " ▄█ █▄ "],
        ["  ▄█▄  ", " ▐█▬█▌ ", "▓█████▓", "█ ▓▓▓ █", "▀ ▀█▀ ▀", "  ▓ ▓  ", " ▄█ █▄ "],
        [" ▄▄█▄▄ ", " ▐█▬█▌ ", "▓█████▓", "█ ▓☼▓ █", "▀ ▀█▀ ▀", "  ▓ ▓  ", " ▄█ █▄ "],
    ],
    "gravitix_fg": [
        ["  PPP  ", " PPVPP ", "PPPPPPP", "P PPP P", "P PPP P", "  S S  ", " SS SS "],
        ["  PPP  ", " PPVPP ", "APPPPPA", "P PAP P", "P PPP P", "  S S  ", " SS SS "],
        ["  PAP  ", " PPVPP ", "APPPPPA", "P AAA P", "P PPP P", "  A A  ", " SS SS "],
        [" PPAPP ", " PPVPP ", "APPPPPA", "P AEA P", "P PPP P", "  A A  ", " SS SS "],
    ],
    "omnicorp": [
        ["  ▄▄▄  ", "  █▬█  ", "▐█████▌", "▐▌███▐▌", "▐▌▀▀▀▐▌", " ▐▌ ▐▌ ", " ▀▀ ▀▀ "],
        ["  ▄▄▄  ", "  █▬█  ", "▐█████▌", "▐▌▓▓▓▐▌", "▐▌▀▀▀▐▌", " ▐▌ ▐▌ ", " ▀▀ ▀▀ "],
        ["  ▄▄▄  ", "  █▬█  ", "■█████■", "▐▌▓■▓▐▌", "▐▌▀▀▀▐▌", " ▐▌ ▐▌ ", " ▀▀ ▀▀ "],
        ["  ╓▄╖  ", "  █▬█  ", "■█▀█▀█■", "▐▌▓■▓▐▌", "▐▌▀▀▀▐▌", " ▐▌ ▐▌ ", " ▀▀ ▀▀ "],
    ],
    "omnicorp_fg": [
        ["  PPP  ", "  PVP  ", "PPPPPPP", "PPPPPPP", "PPSSSPP", " SS SS ", " SS SS "],
        ["  PPP  ", "  PVP  ", "PPPPPPP", "PPAAAPP", "PPSSSPP", " SS SS ", " SS SS "],
        ["  PPP  ", "  PVP  ", "EPPPPPE", "PPAEAPP", "PPSSSPP", " SS SS ", " SS SS "],
        ["  APA  ", "  PVP  ", "EPAPAPE", "PPAEAPP", "PPSSSPP", " SS SS ", " SS SS "],
    ],
    "dynatron": [
        ["  ▄█▄  ", "  ▐◘▌  ", "▄▀███▀▄", "█ ███ █", "▀ ▐█▌ ▀", "  ▐ ▌  ", " ▄▀ ▀▄ "],
        ["  ▄█▄  ", "  ▐◘▌  ", "▄▀▓█▓▀▄", "█ ███ █", "▀ ▐█▌ ▀", "  ▓ ▓  ", " ▄▀ ▀▄ "],
        [" ▄▄█▄▄ ", "  ▐◘▌  ", "▄▀▓█▓▀▄", "█ ▓≡▓ █", "▀ ▐█▌ ▀", "  ▓ ▓  ", " ▄▀ ▀▄ "],
    ],
    "dynatron_fg": [
        ["  PPP  ", "  PVP  ", "PPPPPPP", "P PPP P", "P PPP P", "  S S  ", " SS SS "],
        ["  PPP  ", "  PVP  ", "PPAPAPP", "P PPP P", "P PPP P", "  A A  ", " SS SS "],
        [" AAPAA ", "  PVP  ", "PPAPAPP", "P AEA P", "P PPP P", "  A A  ", " SS SS "],
    ],
    "ion": [
        ["   ▲   ", "  ▐▼▌  ", " ▄▐█▌▄ ", "▐ ▐█▌ ▌", "▐  █  ▌", "  ▐ ▌  ", "  ▀ ▀  "],
        ["   ▲ ╓┐", "  ▐▼▌║ ", " ▄▐█▌╜ ", "▐ ▐█▌ ▌", "▐  █  ▌", "  ▐ ▌  ", "  ▀ ▀  "],
        ["  ▄▲▄  ", "  ▐▼▌  ", "▄▀▐≡▌▀▄", "▐ ▐≡▌ ▌", "▐  █  ▌", "  ▐ ▌  ", " ▄▀ ▀▄ "],
    ],
    "ion_fg": [
        ["   P   ", "  PVP  ", " PPPPP ", "P PPP P", "P  P  P", "  S S  ", "  S S  "],
        ["   P AA", "  PVPA ", " PPPPA ", "P PPP P", "P  P  P", "  S S  ", "  S S  "],
        ["  APA  ", "  PVP  ", "APPEPPA", "P PEP P", "P  P  P", "  S S  ", " AS SA "],
    ],
    "value": [
        ["  ▄▄▄  ", "  █▀█  ", " ▄███▄ ", "▐█████▌", " ▀███▀ ", "  █ █  ", " ▀▀ ▀▀ "],
        ["  ▄▄▄  ", "  █▀█  ", " ▄███▄ ", "▐█▒▒▒█▌", " ▀███▀ ", "  █ █  ", " ▀▀ ▀▀ "],
        ["  ▄▄▄  ", "  █▬█  ", " ▄▓█▓▄ ", "▐██$██▌", " ▀███▀ ", "  ▓ ▓  ", " ▀▀ ▀▀ "],
        [" ▄▄▄▄▄ ", "  █▬█  ", " ▄▓█▓▄ ", "▐█▒$▒█▌", " ▀▓█▓▀ ", "  ▓ ▓  ", " ▀▀ ▀▀ "],
    ],
    "value_fg": [
        ["  PPP  ", "  PVP  ", " PPPPP ", "PPPPPPP", " PPPPP ", "  S S  ", " SS SS "],
        ["  PPP  ", "  PVP  ", " PPPPP ", "PPAAAPP", " PPPPP ", "  S S  ", " SS SS "],
        ["  PPP  ", "  PVP  ", " PAPAP ", "PPPEPPP", " PPPPP ", "  A A  ", " SS SS "],
        [" APPPA ", "  PVP  ", " PAPAP ", "PPAEAPP", " PAPAP ", "  A A  ", " SS SS "],
    ],
    "phasor": [
        ["  ▄▲▄  ", "  ▐▀▌  ", "▄▀▀█▀▀▄", "▐ ▐*▌ ▌", "  ▐█▌  ", "  ▐ ▌  ", "  ▲ ▲  "],
        ["  ▄▲▄  ", "  ▐▀▌  ", "▄▀▓█▓▀▄", "▐ ▐*▌ ▌", "  ▐█▌  ", "  ▐ ▌  ", "  ▲ ▲  "],
        [" ▄▄▲▄▄ ", "  ▐▀▌  ", "▄▀▓█▓▀▄", "▐ ▐☼▌ ▌", "  ▐█▌  ", "  ▐ ▌  ", " ▲▲ ▲▲ "],
        ["·▄▄▲▄▄·", "  ▐▀▌  ", "▄▀▓█▓▀▄", "▐ ▐☼▌ ▌", " ·▐█▌· ", "  ▐ ▌  ", " ▲▲ ▲▲ "],
    ],
    "phasor_fg": [
        ["  PAP  ", "  PVP  ", "PPPPPPP", "P PEP P", "  PPP  ", "  S S  ", "  A A  "],
        ["  PAP  ", "  PVP  ", "PPAPAPP", "P PEP P", "  PPP  ", "  S S  ", "  A A  "],
        [" PPAPP ", "  PVP  ", "PPAPAPP", "P PEP P", "  PPP  ", "  S S  ", " AA AA "],
        ["EPPAPPE", "  PVP  ", "PPAPAPP", "P PEP P", " EPPPE ", "  S S  ", " AA AA "],
    ],
    "hunter": [
        ["  ▄▄▄  ", " ▐═══▌ ", "▄▀███▀▄", "█ ▐█▌ █", "▀ ▐█▌ ▀", "  ▐ ▌  ", "  █ █  "],
        ["  ▄▄▄  ", " ▐═══▌ ", "▄▀▓█▓▀▄", "█ ▐█▌ █", "▀ ▐█▌ ▀", "  ▐ ▌  ", "  █ █  "],
        [" ▄▄▄▄▄ ", " ▐═══▌ ", "▄▀▓█▓▀▄", "█ ▐♦▌ █", "▀ ▐█▌ ▀", "  ▓ ▓  ", "  █ █  "],
    ],
    "hunter_fg": [
        ["  PPP  ", " PVVVP ", "PPPPPPP", "P PPP P", "P PPP P", "  S S  ", "  S S  "],
        ["  PPP  ", " PVVVP ", "PPAPAPP", "P PPP P", "P PPP P", "  S S  ", "  S S  "],
        [" APPPA ", " PVVVP ", "PPAPAPP", "P PEP P", "P PPP P", "  A A  ", "  S S  "],
    ],
    "retaliator": [
        ["▲ ▄▄▄ ▲", "▐▌▀▀▀▐▌", "██▓█▓██", "█ ███ █", "▀ ███ ▀", "  █ █  ", " ▀▀ ▀▀ "],
        ["▲▲▄▄▄▲▲", "▐▌═══▐▌", "██▓♦▓██", "█ ▓█▓ █", "▀ ███ ▀", "  ▓ ▓  ", " ▀▀ ▀▀ "],
    ],
    "retaliator_fg": [
        ["A PPP A", "PPVVVPP", "PPAPAPP", "P PPP P", "P PPP P", "  S S  ", " SS SS "],
        ["AAPPPAA", "PPVVVPP", "PPAEAPP", "P APA P", "P PPP P", "  A A  ", " SS SS "],
    ],
    "khc": [
        [" ▄▀▀▀▄ ", "▐ ◙ ◙ ▌", " ▀▄█▄▀ ", "▄▀▓▓▓▀▄", "▌ ▓▓▓ ▐", " ▐▌ ▐▌ ", "▄▀   ▀▄"],
    ],
    "khc_fg": [
        [" PPPPP ", "P V V P", " PPPPP ", "PPAAAPP", "P AEA P", " SS SS ", "SS   SS"],
    ],
    "hyper": [
        [" ▄███▄ ", "▐█▄▬▄█▌", "███████", "██▓▓▓██", "███▓███", "▐██ ██▌", "▀▀▀ ▀▀▀"],
    ],
    "hyper_fg": [
        [" PPPPP ", "PPPVPPP", "AAAAAAA", "PPAEAPP", "PPPAPPP", "PPP PPP", "SSS SSS"],
    ],
    "shaper": [
        ["   ♦   ", "  ▄▀▄  ", " ▐░▒░▌ ", "♦▐▒▓▒▌♦", " ▐░▒░▌ ", "  ▀▄▀  ", "   ♦   "],
    ],
    "shaper_fg": [
        ["   E   ", "  PVP  ", " PAVAP ", "EPVEVPE", " PAVAP ", "  PSP  ", "   E   "],
    ],
}

# model: (shape, tier, {role: key})
GEAR_MODELS = [
    ("gravitix", 0, {"P": "y", "S": "y", "A": "y", "V": "c", "E": "Y"}),        # 0 HCP-200X
    ("gravitix", 1, {"P": "y", "S": "y", "A": "o", "V": "C", "E": "Y"}),        # 1 HCP-300X
    ("gravitix", 2, {"P": "o", "S": "y", "A": "a", "V": "C", "E": "Y"}),        # 2 HCP-400X
    ("gravitix", 3, {"P": "a", "S": "o", "A": "R", "V": "W", "E": "W"}),        # 3 XCP-500A
    ("omnicorp", 0, {"P": "d", "S": "d", "A": "w", "V": "c", "E": "C"}),        # 4 PGR-2400
    ("omnicorp", 1, {"P": "w", "S": "d", "A": "i", "V": "C", "E": "C"}),        # 5 PGR-4800
    ("omnicorp", 2, {"P": "i", "S": "w", "A": "W", "V": "C", "E": "C"}),        # 6 PGE-8000
    ("omnicorp", 3, {"P": "W", "S": "i", "A": "M", "V": "M", "E": "M"}),        # 7 PGE-12000
    ("dynatron", 0, {"P": "g", "S": "e", "A": "g", "V": "Y", "E": "Y"}),        # 8 G5
    ("dynatron", 1, {"P": "g", "S": "e", "A": "G", "V": "Y", "E": "Y"}),        # 9 G8
    ("dynatron", 2, {"P": "G", "S": "g", "A": "l", "V": "W", "E": "Y"}),        # 10 G11b
    ("ion", 0, {"P": "z", "S": "d", "A": "Y", "V": "R", "E": "Y"}),             # 11 Rattler M
    ("ion", 1, {"P": "Y", "S": "z", "A": "o", "V": "R", "E": "Y"}),             # 12 Scorpion R
    ("ion", 2, {"P": "Y", "S": "z", "A": "R", "V": "R", "E": "k"}),             # 13 Sidewinder Z
    ("value", 0, {"P": "h", "S": "h", "A": "h", "V": "d", "E": "h"}),           # 14 5000
    ("value", 1, {"P": "w", "S": "h", "A": "d", "V": "G", "E": "h"}),           # 15 5000 Pro
    ("value", 2, {"P": "h", "S": "h", "A": "w", "V": "G", "E": "G"}),           # 16 9900
    ("value", 3, {"P": "w", "S": "h", "A": "W", "V": "G", "E": "G"}),           # 17 9900 Pro
    ("phasor", 0, {"P": "p", "S": "p", "A": "c", "V": "C", "E": "C"}),          # 18 S700 Basic
    ("phasor", 1, {"P": "p", "S": "p", "A": "C", "V": "C", "E": "W"}),          # 19 S900 Elite
    ("phasor", 2, {"P": "q", "S": "p", "A": "C", "V": "W", "E": "Y"}),          # 20 S1300 Ultimate
    ("phasor", 3, {"P": "W", "S": "q", "A": "M", "V": "C", "E": "Y"}),          # 21 X2000 Experimental
    ("hunter", 0, {"P": "x", "S": "x", "A": "x", "V": "R", "E": "R"}),          # 22 Hunter
    ("hunter", 1, {"P": "r", "S": "x", "A": "R", "V": "Y", "E": "R"}),          # 23 Hunter Mk II
    ("hunter", 2, {"P": "r", "S": "x", "A": "R", "V": "W", "E": "Y"}),          # 24 Hunter Mk III
    ("retaliator", 0, {"P": "m", "S": "x", "A": "R", "V": "Y", "E": "Y"}),      # 25 Retaliator
    ("retaliator", 1, {"P": "M", "S": "m", "A": "W", "V": "Y", "E": "Y"}),      # 26 Retaliator Mk II
    ("khc", 0, {"P": "l", "S": "e", "A": "g", "V": "R", "E": "Y"}),             # 27 KHC
    ("hyper", 0, {"P": "i", "S": "w", "A": "C", "V": "R", "E": "W"}),           # 28 Hyperarmour
    ("shaper", 0, {"P": "M", "S": "C", "A": "Y", "V": "C", "E": "W"}),          # 29 Gearshaper
]

# Emblems, visors and plating textures sit on the body's own colour (the
# crystal of the last model on black), never on the backdrop.
EMBLEM_CHARS = set("▬■◘≡*☼$♦◙═▼▓▒░")


def body_bg(shape, roles):
    return "k" if shape == "shaper" else roles["P"]


SECOND_MOUNT = [0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 1, 1, 1, 0, 1, 0, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1]


def gear():
    colour("a", (255, 200, 64), "gold")
    colour("o", (255, 160, 0), "orange")
    colour("i", (208, 208, 224), "steel")
    colour("e", (0, 112, 56), "deep green")
    colour("l", (176, 255, 96), "lime")
    colour("z", (136, 120, 0), "olive")
    colour("h", (150, 130, 90), "khaki")
    colour("p", (136, 64, 200), "purple")
    colour("q", (200, 160, 255), "lavender")
    colour("x", (120, 0, 0), "dark red")
    s = Sheet(70, 21, "W", "b")
    s.anim = (7, 7, 30)
    for n, (shape, tier, roles) in enumerate(GEAR_MODELS):
        x, y = s.frame_origin(n)
        chars = GEAR_SHAPES[shape][tier]
        fg = ["".join(roles.get(c, c) if c != " " else " " for c in row) for row in GEAR_SHAPES[shape + "_fg"][tier]]
        s.art(x, y, chars, fg)
        for j, row in enumerate(chars):
            for i, c in enumerate(row):
                if c in EMBLEM_CHARS and not (shape == "shaper" and c == "♦"):
                    s.put(x + i, y + j, bg=body_bg(shape, roles))
        # Guns on the forearms: a grey cannon with a bright muzzle.
        for gx in ([0, 6] if SECOND_MOUNT[n] else [6]):
            s.put(x + gx, y + 4, "█", "w", "b")
            s.put(x + gx, y + 5, "▀", "W", "b")
    write("kx_gear", s, """Gear pictures, one 7 x 7 frame per gear model: a suit of pellet gear
on a blue backdrop of exactly (0, 0, 171), which the code may turn
black. One silhouette per maker, tiers by plating and colour; a gun on
the right forearm, and on the left too for second-mount models.""")


if __name__ == "__main__":
    OUT = sys.argv[1]
    upgrades()
    combatitems()
    gear()
