"""Writes Arenarch's shop and training pages: the store (vorn_store_entry1..5),
the inventory (vorn_inventory, vorn_inventory2, vorn_inventory3), the
armoury (vorn_equipscreen), the workshop (vorn_workshop_entry1) and training
(vorn_train_starsel, vorn_train_stats, vorn_train_traits).

  python3 resources/tools/vorn_pages_shops.py resources/pages/arenarch"""
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from vorn_pagekit import *  # noqa: E402,F403
from pagekit import comment_lines, listing, write_buttons  # noqa: E402
from vorn_pages_windows import BRONZE, button  # noqa: E402
from vorn_pages_screens import SAND, SAND_D, STONE, STONE_D, STONE_L, GOLD  # noqa: E402
from vorn_pages_fights import WOOD, WOOD_D, WOOD_L, FLAME, status_frame, torch  # noqa: E402

# The choices of the store's and the workshop's first pages, in the order of
# their cursors: name in the page's layout header, label, end columns; both on
# one row. The screens step through them as listed here.
STORE_BUTTONS = [("BUY", "Buy", 13, 25), ("SELL", "Sell", 32, 45), ("LEAVE", "Leave", 52, 66)]
WORKSHOP_BUTTONS = [("ENHANCE", "Enhance", 13, 27), ("REPAIR", "Repair", 33, 46), ("LEAVE", "Leave", 52, 66)]
SHOP_BUTTON_ROW = 23
# The one button at the foot of the list, inventory, armoury and training
# pages, and the detail page's two choices (its first label is written apart,
# where the screens write theirs): end columns, all on one row.
BOTTOM_BUTTON = (33, 46)
DETAIL_BUTTONS = [("FIRST", "", 21, 34), ("BACK", "Back", 45, 58)]
BOTTOM_ROW = 45

STEEL, STEEL_D = (200, 204, 214), (120, 124, 136)
HALL = (26, 20, 16)
ART = {"|": ("│", STEEL), "+": ("┼", GOLD), "^": ("▲", STEEL), "T": ("┬", GOLD), "o": ("o", GOLD),
       "#": ("█", WOOD_L), "=": ("═", WOOD_L), "A": ("▲", STEEL), "D": ("◄", STEEL), "O": ("O", STEEL_D),
       "x": ("X", STEEL_D), "-": ("─", STEEL), "/": ("/", STEEL), "\\": ("\\", STEEL), "$": ("$", GOLD),
       "*": ("☼", GOLD), "w": ("▄", WOOD), "m": ("▀", WOOD)}
SWORD = ["^", "|", "|", "|", "+", "#"]
AXE = ["D|", " |", " |", " #", " #"]
SPEAR = ["A", "|", "|", "|", "#", "#"]


def hall(s, y0=5, y1=50):
    for y in range(y0, y1):
        for x in range(80):
            s.put(x, y, "░" if (x + y * 3) % 5 == 0 else " ", (44, 34, 28), HALL)


def plain(s, x, y, w, h):
    s.fill(x, y, w, h, " ", WHITE, BLACK)


HUNG = {  # weapons hung on a wall: rows of glyphs and their colour keys
    "sword": (["▲", "│", "│", "│", "│", "╪", "█", "•"], "SSSSSGWG"),
    "axe": (["▄ ", "█│", "▀│", " │", " │", " │", " │", " ▀"], ["S ", "SW", "SW", " W", " W", " W", " W", " W"]),
    "spear": (["♠", "│", "│", "│", "│", "│", "│", "▀"], "SWWWWWWW"),
    "mace": (["♣", "█", "│", "│", "│", "│", "█", "▀"], "SSWWWWDW"),
}
HUNG_KEYS = {"S": STEEL, "G": GOLD, "W": WOOD_L, "D": WOOD_D}
HUNG_ORDER = ["sword", "axe", "spear", "sword", "mace", "axe", "sword", "spear"]


def rack(s, x, y, n):
    """A wall rack of n weapons, 2 columns apart, 8 rows tall, on a peg board."""
    s.fill(x - 1, y + 2, 2 * n + 1, 1, "▄", WOOD_D, s.bg[y + 2][x])
    for i in range(n):
        rows, cols = HUNG[HUNG_ORDER[(x // 2 + i) % len(HUNG_ORDER)]]
        xx = x + 2 * i - (1 if len(rows[0]) > 1 else 0)
        for j, row in enumerate(rows):
            col = cols[j]
            for k, ch in enumerate(row):
                if ch != " ":
                    s.put(xx + k, y + j, ch, HUNG_KEYS[col[k]], s.bg[y + j][xx + k])


def choice_spans(choices):
    """The page comment's words for a row of choices: "Buy (13-25), ..."."""
    return listing("%s (%d-%d)" % (label, x0, x1) for _, label, x0, x1 in choices)


def write_choices(path, prefix, about, choices):
    """The layout header of a first page's row of choices, in their order."""
    names = [prefix + "_" + name for name, _, _, _ in choices]
    write_buttons(path, about, [(n, x0, x1, SHOP_BUTTON_ROW) for n, (_, _, x0, x1) in zip(names, choices)],
                  groups=[(prefix, names)])


def bottom_button(s, label):
    plain(s, 31, BOTTOM_ROW, 18, 1)
    button(s, *BOTTOM_BUTTON, BOTTOM_ROW, label)


# -- the store --------------------------------------------------------------

KEEPER = [
    "   ▄▄▄   ",
    "  █████  ",
    "  █▀█▀█  ",
    "  ▐███▌  ",
    "   ▀▀▀   ",
    " ▄█▓▓▓█▄ ",
    "▐██▓$▓██▌",
]
KEEPER_COL = ["   hhh   ", "  SSSSS  ", "  SdSdS  ", "  SSSSS  ", "   BBB   ", " AAvvvAA ", "SAAvgvAAS"]
KEEPER_KEYS = {"h": (90, 60, 30), "S": (230, 170, 120), "d": (40, 30, 30), "B": (120, 80, 50),
               "A": (40, 90, 60), "v": (170, 120, 50), "g": GOLD}


def keeper(s, x, y):
    for j, (row, col) in enumerate(zip(KEEPER, KEEPER_COL)):
        for i, c in enumerate(row):
            if c != " ":
                s.put(x + i, y + j, c, KEEPER_KEYS[col[i]], s.bg[y + j][x + i])


def shop_walls(s):
    hall(s)
    for y in range(5, 21):  # back wall planks
        for x in range(80):
            s.put(x, y, "│" if x % 8 == 0 else " ", WOOD_D, WOOD if y % 2 else (112, 66, 28))
    s.fill(0, 5, 80, 1, "▄", WOOD_D, (60, 36, 14))


def store_entry1(out):
    s = Sheet(80, 50)
    status_frame(s)
    shop_walls(s)
    rack(s, 3, 6, 8)
    rack(s, 62, 6, 8)
    # Shields on the wall beside the keeper.
    for x in (21, 53):
        s.art(x, 7, [" ▄█▄ ", "█▓*▓█", " ▀█▀ "], {"▄": ("▄", STEEL_D), "█": ("█", STEEL_D), "▓": ("▓", (150, 30, 30)),
                                               "*": ("☼", GOLD), "▀": ("▀", STEEL_D)})
    s.centre(40, 6, "═ THE ARMS MERCHANT ═", YELLOW, (60, 36, 14))
    keeper(s, 36, 8)
    # The counter with its goods.
    s.fill(8, 15, 64, 1, "▄", WOOD_L, s.bg[15][8])
    for y in (16, 17, 18):
        s.fill(8, y, 64, 1, "█" if y == 16 else "▓", WOOD_L if y == 16 else WOOD, WOOD_D)
    s.art(14, 14, ["$$$"], ART)
    s.art(26, 14, ["▄▄"], {"▄": ("▄", (170, 120, 60))})
    s.art(58, 14, ["▄▄▄"], {"▄": ("▄", (200, 200, 210))})
    s.art(64, 14, ["♦"], {"♦": ("♦", (140, 90, 255))})
    s.fill(8, 19, 64, 1, "▀", WOOD_D, HALL)
    s.fill(0, 20, 80, 1, "▀", (60, 36, 14), HALL)
    # The choices.
    plain(s, 10, 22, 60, 3)
    s.box(10, 21, 60, 5, "single", BRONZE, HALL)
    plain(s, 11, 22, 58, 3)
    for _, label, x0, x1 in STORE_BUTTONS:
        button(s, x0, x1, SHOP_BUTTON_ROW, label)
    # The shop floor: barrels, a crate of ingots and a stand of shields.
    for x0 in (4, 70):
        for j, row in enumerate([" ▄▄▄ ", "█═══█", "█   █", "█═══█", " ▀▀▀ "]):
            s.text(x0, 30 + j, row, WOOD_L, HALL)
        for i in range(3):
            s.put(x0 + 1 + i, 29, "|", STEEL)
    s.art(36, 28, ["  ▄█▄  ", "  ▀█▀  ", "▐█▓▓▓█▌", " ▐▓▓▓▌ ", "  ▐█▌  ", "   │   ", "   │   ", " _____ "],
          {"_": ("▀", WOOD_L), "▄": ("▄", STEEL), "▀": ("▀", STEEL), "█": ("█", STEEL_D), "▐": ("▐", STEEL_D), "▌": ("▌", STEEL_D),
           "▓": ("▓", (150, 30, 30)), "│": ("│", WOOD_L)})
    s.art(18, 33, ["  ▄▄ ▄▄ ▄▄  ", " ▄▄ ▄▄ ▄▄ ▄▄", "############"],
          {"▄": ("▄", (170, 120, 60)), "#": ("▓", WOOD_L)})
    s.art(50, 31, [" ▄█▄  ▄█▄ ", "█▓*▓██▓*▓█", " ▀█▀  ▀█▀ ", "##########"],
          {"▄": ("▄", STEEL_D), "█": ("█", STEEL_D), "▓": ("▓", (30, 50, 150)), "*": ("☼", GOLD),
           "▀": ("▀", STEEL_D), "#": ("▓", WOOD_L)})
    for x in range(12, 68):
        s.put(x, 40, "▄", (120, 30, 30), HALL)
        s.put(x, 41, "≈" if x % 2 else "~", GOLD, (120, 30, 30))
        s.put(x, 42, "▀", (120, 30, 30), HALL)
    s.centre(40, 47, "Left/Right: choose   Confirm: enter   Cancel: leave", DGREY, HALL)
    s.save(os.path.join(out, "vorn_store_entry1.gxt"),
           "Store: the merchant behind his counter, racks of weapons on the wall;\n"
           + comment_lines("%s on row %d." % (choice_spans(STORE_BUTTONS), SHOP_BUTTON_ROW)))
    write_choices(os.path.join(out, "vorn_store_layout.h"), "VORN_STORE",
                  "The store's choices on vorn_store_entry1.gxt, in the order of its cursor.", STORE_BUTTONS)


def ledger(s, name, heading, greeting, lines):
    s.fill(0, 5, 80, 45, " ", WHITE, HALL)
    shop_walls(s)
    for y in range(21, 50):
        for x in range(80):
            s.put(x, y, " ", WHITE, HALL)
    rack(s, 3, 6, 5)
    rack(s, 68, 6, 5)
    # The price board hanging on the wall.
    plain(s, 14, 6, 52, 27)
    s.box(14, 6, 52, 27, "double", BRONZE, BLACK)
    s.fill(15, 10, 50, 1, "─", DGREY)
    s.put(14, 10, "╟", BRONZE)
    s.put(65, 10, "╢", BRONZE)
    plain(s, 15, 8, 50, 1)
    s.centre(40, 8, heading, YELLOW)
    for n, label in enumerate(lines):
        s.centre(39, 18 + 2 * n, label, WHITE)
    s.centre(40, 14, greeting, (200, 170, 110))
    for x in (20, 59):
        s.put(x, 5, "║", (150, 120, 60), s.bg[5][x])
    s.centre(40, 36, "Up/Down: choose   Confirm: enter   Cancel: back", DGREY, HALL)
    for x in range(6, 74):
        s.put(x, 40, "▀", WOOD_L, HALL)
        s.put(x, 41, "▓", WOOD, HALL)
    s.art(10, 37, ["  ▄▄ ▄▄", " ▄▄ ▄▄ ▄▄"], {"▄": ("▄", (170, 120, 60))})
    s.art(60, 38, ["♦ ♦ ♦"], {"♦": ("♦", (140, 90, 255))})
    s.save(os.path.join(out, name + ".gxt"),
           "Store, %s menu: the lines on rows 18, 20, ... inside columns 17-61.\n" % heading.lower())


def store_entry2(out):
    s = Sheet(80, 50)
    status_frame(s)
    ledger(s, "vorn_store_entry2", "Buying", "\"What are you after today?\"",
           ["Cheap Weapons", "Standard Weapons", "Rare Weapons", "Ingots", "Enhancers", "Back"])


def store_entry3(out):
    s = Sheet(80, 50)
    status_frame(s)
    ledger(s, "vorn_store_entry3", "Selling", "\"What have you brought me?\"", ["Weapons", "Ingots", "Enhancers", "Stars", "Back"])


def shelf_frieze(s, y):
    """A shelf of small goods along row y, the board on y + 1."""
    goods = [("/", STEEL), ("▄", (170, 120, 60)), ("♦", (140, 90, 255)), ("☼", GOLD), ("▲", STEEL_D),
             ("▄", (200, 200, 210)), ("♣", (60, 150, 40))]
    for x in range(2, 78, 3):
        ch, col = goods[(x // 3) % len(goods)]
        s.put(x, y, ch, col, HALL)
    s.fill(0, y + 1, 80, 1, "▀", WOOD_L, HALL)


def list_page(s):
    hall(s)
    shelf_frieze(s, 5)
    plain(s, 0, 8, 80, 1)
    shelf_frieze(s, 10)
    plain(s, 0, 13, 80, 1)
    s.fill(0, 14, 80, 1, "▄", WOOD_D, HALL)
    s.fill(0, 15, 80, 1, "═", BRONZE, BLACK)
    plain(s, 0, 16, 80, 26)
    s.fill(0, 42, 80, 1, "═", BRONZE, BLACK)
    s.fill(0, 43, 80, 1, "▀", WOOD_D, HALL)
    bottom_button(s, "Back")
    s.centre(40, 47, "Left/Right: browse   Confirm: choose   Cancel: back", DGREY, HALL)


def store_entry4(out):
    s = Sheet(80, 50)
    status_frame(s)
    list_page(s)
    s.save(os.path.join(out, "vorn_store_entry4.gxt"),
           "List page of the store, the workshop and the armoury: title on row 8, the\n"
           "item line on row 13, the list band on rows 16-41 (all plain); Back on\n"
           "row 45 (end cells 33 and 46).")


def detail_page(s, first_label, backdrop=True):
    if backdrop:
        hall(s)
        shelf_frieze(s, 5)
        plain(s, 0, 8, 80, 1)
        shelf_frieze(s, 10)
        plain(s, 0, 13, 80, 1)
    # Under the picture the code frames; a shadow to set it on.
    plain(s, 3, 16, 24, 24)
    s.fill(5, 39, 22, 1, "▀", (40, 32, 26), HALL)
    # The description panel.
    s.box(26, 18, 51, 22, "double", BRONZE, BLACK)
    plain(s, 27, 19, 49, 20)
    s.put(26, 33, "╟", BRONZE)
    s.put(76, 33, "╢", BRONZE)
    s.fill(27, 33, 49, 1, "─", DGREY)
    for n, label in enumerate(["Damage", "Speed", "Accuracy"]):
        s.text(27, 34 + 2 * n, label, (200, 170, 110))
    s.put(26, 33, "║", BRONZE)
    s.put(76, 33, "║", BRONZE)
    s.fill(27, 33, 49, 1, " ")
    plain(s, 0, 41, 80, 1)
    plain(s, 19, BOTTOM_ROW, 42, 1)
    for _, label, x0, x1 in DETAIL_BUTTONS:
        button(s, x0, x1, BOTTOM_ROW, label)
    s.text(26, BOTTOM_ROW, first_label, WHITE)


def store_entry5(out):
    s = Sheet(80, 50)
    status_frame(s)
    detail_page(s, "Buy")
    s.save(os.path.join(out, "vorn_store_entry5.gxt"),
           "Detail page of the store, the workshop and the armoury: the picture at\n"
           "(4,17)-(25,38) by the code, the description panel 27-75 x 19-38 (the\n"
           "rectangle (27,20)-(75,32) plain), bar labels on rows 34, 36 and 38, the\n"
           "message row 41; row 45: the first choice (21-34, \"Buy\" at 26) and Back\n"
           "(45-58).")
    write_buttons(os.path.join(out, "vorn_shop_layout.h"),
                  "The button at the foot of the store's lists, the inventory, the armoury and training's\n"
                  "star panel, and the two choices of the detail page (vorn_store_entry5.gxt).",
                  [("VORN_SHOP_BOTTOM",) + BOTTOM_BUTTON + (BOTTOM_ROW,)]
                  + [("VORN_SHOP_DETAIL_" + name, x0, x1, BOTTOM_ROW) for name, _, x0, x1 in DETAIL_BUTTONS],
                  groups=[("VORN_SHOP_DETAIL", ["VORN_SHOP_DETAIL_" + name for name, _, _, _ in DETAIL_BUTTONS])])


# -- the treasure room --------------------------------------------------------

TABS = [("Weapons", 17, 27), ("Enhancers", 29, 41), ("Ingots", 43, 52), ("Stars", 54, 62)]


def coins(s, x, y, w, rnd):
    """A heap of coins, w wide at its foot."""
    for j in range(w // 2):
        for i in range(j, w - j):
            s.put(x + i, y - j, rnd.choice("o°•"), rnd.choice([GOLD, YELLOW, (200, 140, 20)]), HALL)


def chest(s, x, y):
    s.art(x, y, [" ▄▄▄▄▄▄ ", "█▓▓$$▓▓█", "█▓▓▓▓▓▓█", "▀▀▀▀▀▀▀▀"],
          {"▄": ("▄", WOOD_L), "█": ("█", WOOD), "▓": ("▓", WOOD_D), "$": ("■", GOLD), "▀": ("▀", WOOD_D)})


def tab_row(s):
    plain(s, 14, 7, 52, 3)
    s.box(15, 7, 50, 3, "single", BRONZE, BLACK)
    for label, x0, x1 in TABS:
        s.centre((x0 + x1 + 1) // 2, 8, label, GREY)
    for x in (28, 42, 53):
        s.put(x, 7, "┬", BRONZE)
        s.put(x, 8, "│", BRONZE)
        s.put(x, 9, "┴", BRONZE)


def treasury(s, rnd):
    hall(s)
    for x0 in (2, 70):
        chest(s, x0, 6)
    coins(s, 1, 13, 12, rnd)
    coins(s, 67, 13, 12, rnd)


def inventory(out):
    s = Sheet(80, 50)
    rnd = random.Random(6)
    status_frame(s)
    treasury(s, rnd)
    tab_row(s)
    plain(s, 0, 13, 80, 1)
    s.fill(0, 15, 80, 1, "═", GOLD, BLACK)
    plain(s, 0, 16, 80, 26)
    s.fill(0, 42, 80, 1, "═", GOLD, BLACK)
    coins(s, 2, 49, 12, rnd)
    coins(s, 66, 49, 12, rnd)
    bottom_button(s, "Back")
    s.centre(40, 47, "Left/Right: browse   Up/Down: tabs and Back", DGREY, HALL)
    s.save(os.path.join(out, "vorn_inventory.gxt"),
           "Inventory, tab view: the tabs on row 8 (Weapons 17-27, Enhancers 29-41,\n"
           "Ingots 43-52, Stars 54-62), the item line on row 13 and the list band\n"
           "on rows 16-41 (plain); Back on row 45.")


def inventory2(out):
    s = Sheet(80, 50)
    rnd = random.Random(61)
    status_frame(s)
    treasury(s, rnd)
    tab_row(s)
    s.box(12, 17, 56, 21, "double", GOLD, BLACK)
    plain(s, 13, 18, 54, 19)
    s.centre(40, 17, " Your Treasure ", YELLOW)
    s.right(40, 21, "Count", GREY)
    s.right(56, 21, "Value", GREY)
    for y, label in ((23, "Weapons"), (25, "Enhancers"), (27, "Ingots"), (29, "Stars"), (33, "All Items")):
        s.text(16, y, label, (200, 170, 110) if y != 33 else YELLOW)
    s.fill(16, 31, 44, 1, "─", DGREY)
    for x0 in (2, 70):
        chest(s, x0, 24)
    coins(s, 2, 41, 14, rnd)
    coins(s, 64, 41, 14, rnd)
    bottom_button(s, "Leave")
    s.centre(40, 47, "Left/Right: tabs   Confirm: open", DGREY, HALL)
    s.save(os.path.join(out, "vorn_inventory2.gxt"),
           "Inventory summary: the tabs on row 8; labels on rows 23, 25, 27, 29 and\n"
           "33, the counts ending at column 40 and the values at 56 (columns 31-57\n"
           "free); Leave on row 45.")


def inventory3(out):
    s = Sheet(80, 50)
    rnd = random.Random(62)
    status_frame(s)
    treasury(s, rnd)
    plain(s, 0, 13, 80, 1)
    tab_row(s)
    detail_page(s, "", backdrop=False)
    s.fill(19, 45, 42, 1, " ", WHITE, HALL)
    bottom_button(s, "Back")
    s.save(os.path.join(out, "vorn_inventory3.gxt"),
           "Inventory details: the tabs on row 8, the picture at (4,17)-(25,38) by\n"
           "the code, the description panel 27-75 x 19-38, the message row 41; Back\n"
           "on row 45.")


def stone_wall(s, y0, y1):
    for y in range(y0, y1):
        for x in range(80):
            s.put(x, y, "▓" if (x + (y % 2) * 2) % 4 else "▒", (70, 60, 54), (44, 38, 34))


# -- the armoury --------------------------------------------------------------

def equipscreen(out):
    s = Sheet(80, 50)
    status_frame(s)
    hall(s)
    stone_wall(s, 5, 41)
    for x in range(80):
        s.put(x, 42, "▀", (40, 32, 26), HALL)
    s.box(28, 6, 24, 5, "single", BRONZE, BLACK)
    plain(s, 29, 7, 22, 3)
    s.centre(40, 8, "THE ARMOURY", YELLOW)
    s.centre(40, 9, "arm yourself well", (200, 170, 110))
    # A stand of spears between the two stands.
    for x in (38, 40):
        rows, cols = HUNG["spear"]
        for j, ch in enumerate(rows):
            s.put(x, 22 + j, ch, HUNG_KEYS[cols[j]], s.bg[22 + j][x])
    s.fill(37, 30, 5, 1, "▀", WOOD_L, s.bg[30][37])
    # Weapon racks and hanging shields down both walls.
    for x0 in (2, 68):
        rack(s, x0 + 1, 7, 5)
        for k, y in enumerate((16, 24, 32)):
            s.art(x0 + 2, y, [" ▄██▄ ", "██▓▓██", "█▓*▓▓█", " ▀██▀ "],
                  {"▄": ("▄", STEEL_D), "█": ("█", STEEL_D), "▓": ("▓", [(150, 30, 30), (30, 50, 150), (30, 110, 50)][k]),
                   "*": ("☼", GOLD), "▀": ("▀", STEEL_D)})
    # The two stands, with a free ring for the code's blinking box.
    for x0, caption in ((14, "Weapon"), (44, "Shield")):
        plain(s, x0 - 1, 14, 24, 26)
        s.centre(x0 + 11, 14, caption, YELLOW)
        s.centre(x0 + 11, 15, "▼", DGREY)
        s.box(x0, 17, 22, 22, "double", BRONZE, BLACK)
        for y in range(18, 38):
            for x in range(x0 + 1, x0 + 21):
                if (x + y) % 4 == 0:
                    s.put(x, y, 250, (60, 60, 70))
    plain(s, 0, 41, 80, 1)
    bottom_button(s, "Leave")
    s.centre(40, 47, "Left/Right: choose   Confirm: change   Cancel: leave", DGREY, HALL)
    s.save(os.path.join(out, "vorn_equipscreen.gxt"),
           "Armoury: the weapon stand (14,17)-(35,38) and the shield stand\n"
           "(44,17)-(65,38), each in a free ring; captions on row 14; row 41 free;\n"
           "Leave on row 45.")


# -- the workshop -------------------------------------------------------------

def workshop_entry1(out):
    s = Sheet(80, 50)
    rnd = random.Random(8)
    status_frame(s)
    hall(s)
    # Stone wall and the forge's hood.
    stone_wall(s, 5, 21)
    for y in range(5, 12):
        w = 6 + (y - 5) * 2
        s.fill(40 - w // 2, y, w, 1, "█", (90, 80, 74), (44, 38, 34))
    # The fire.
    s.fill(26, 12, 28, 7, " ", WHITE, (50, 20, 10))
    for x in range(27, 53):
        s.put(x, 18, rnd.choice("▓▒▓"), (255, 120, 20), (150, 30, 10))  # the coals
        s.put(x, 17, rnd.choice("▲▓▲"), FLAME[1], (190, 60, 10))
        height = 5 - abs(x - 39.5) / 3.2 + rnd.uniform(-0.8, 0.8)
        for h in range(1, 6):
            if h <= height:
                y = 17 - h
                s.put(x, y, "▲" if h + 1 > height else rnd.choice("█▲"), FLAME[min(3, h - 1)] if h > 1 else FLAME[0],
                      (50 + 30 * (5 - h), 20, 8))
    s.fill(26, 19, 28, 1, "▀", STONE, (44, 38, 34))
    for y in range(12, 20):
        s.put(25, y, "█", STONE)
        s.put(54, y, "█", STONE)
    # Tools on the wall.
    tools = {**ART, "▄": ("▄", STEEL_D), "█": ("█", STEEL_D)}
    s.art(5, 7, ["▄▄▄", " | ", " | ", " | ", " # "], tools)
    s.art(10, 7, ["▄█▄", " | ", " | ", " | ", " # "], tools)
    s.art(15, 7, ["├┤ ", " | ", " | ", " # "], {**ART, "├": ("├", STEEL), "┤": ("┤", STEEL)})
    s.art(62, 8, ["▐▓▓▓▓▌", " ▓▓▓▓ ", "  ▓▓  ", "  ||  "], {"▐": ("▐", WOOD_L), "▌": ("▌", WOOD_L),
                                                            "▓": ("▓", WOOD), "|": ("│", WOOD_D)})
    torch(s, 70, 12)
    s.fill(0, 20, 80, 1, "▀", (70, 60, 54), HALL)
    # The choices.
    s.box(10, 21, 60, 5, "single", BRONZE, HALL)
    plain(s, 11, 22, 58, 3)
    for _, label, x0, x1 in WORKSHOP_BUTTONS:
        button(s, x0, x1, SHOP_BUTTON_ROW, label)
    # The anvil, a quench tub and ingots.
    s.art(28, 30, [
        "▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄",
        "▀████████████████▀ ",
        "     ▀████████▀    ",
        "      ████████     ",
        "     ▄████████▄    ",
        "   ▄████████████▄  ",
    ], {"▄": ("▄", (110, 110, 120)), "▀": ("▀", (110, 110, 120)), "█": ("█", (80, 80, 90))})
    s.art(33, 28, ["  ▄ ", "▀▀█▀▀▀▀▀▀▀"], {"▄": ("▄", STEEL), "▀": ("▀", (230, 120, 40)), "█": ("█", WOOD_L)})
    s.art(8, 31, ["▄▄▄▄▄▄▄", "█≈≈≈≈≈█", "█≈≈≈≈≈█", "▀▀▀▀▀▀▀"],
          {"▄": ("▄", WOOD_L), "█": ("█", WOOD), "≈": ("≈", (60, 120, 200)), "▀": ("▀", WOOD_D)})
    s.art(58, 33, ["  ▄▄ ▄▄  ", " ▄▄ ▄▄ ▄▄", "▄▄ ▄▄ ▄▄ ▄▄"],
          {"▄": ("▄", (170, 120, 60))})
    for x in range(4, 76):
        s.put(x, 37, "▄", (60, 50, 44), HALL)
    s.centre(40, 42, "Sparks fly where the hammer falls.", (200, 140, 90), HALL)
    s.centre(40, 47, "Left/Right: choose   Confirm: enter   Cancel: leave", DGREY, HALL)
    s.save(os.path.join(out, "vorn_workshop_entry1.gxt"),
           comment_lines("Workshop: the forge's fire, the anvil and tools; %s on row %d."
                         % (choice_spans(WORKSHOP_BUTTONS), SHOP_BUTTON_ROW)))
    write_choices(os.path.join(out, "vorn_workshop_layout.h"), "VORN_WORKSHOP",
                  "The workshop's choices on vorn_workshop_entry1.gxt, in the order of its cursor.",
                  WORKSHOP_BUTTONS)


# -- training -----------------------------------------------------------------

DUMMY = [" ▄▀▄ ", "═╪█╪═", " ▐█▌ ", " ▐█▌ ", "  │  ", " ▀▀▀ "]
DUMMY_COL = [" sss ", "wwsww", " sss ", " sss ", "  w  ", " www "]


def yard(s):
    for y in range(5, 50):
        for x in range(80):
            s.put(x, y, "·" if (x * 7 + y * 3) % 11 == 0 else " ", SAND, (70, 54, 32))


def dummy(s, x, y):
    """A straw training dummy on its post, 5 x 6."""
    keys = {"s": (214, 184, 100), "w": WOOD_L}
    for j, (row, col) in enumerate(zip(DUMMY, DUMMY_COL)):
        for i, ch in enumerate(row):
            if ch != " ":
                s.put(x + i, y + j, ch, keys[col[i]], s.bg[y + j][x + i])


def fence(s, y):
    for x in range(80):
        s.put(x, y, "╪" if x % 6 == 0 else "═", WOOD_L, (70, 54, 32))


def train_starsel(out):
    s = Sheet(80, 50)
    status_frame(s)
    yard(s)
    plain(s, 5, 6, 70, 3)
    plain(s, 4, 10, 72, 33)
    for k in range(8):
        bx, by = (6, 42)[k // 4], 11 + 8 * (k % 4)
        s.box(bx, by, 32, 7, "single", DGREY, BLACK)
        s.fill(bx + 8, by, 22, 1, " ")          # the caption
        for y in range(by + 2, by + 5):          # the option lines run to the edge
            s.put(bx + 31, y, " ")
    dummy(s, 0, 18)
    dummy(s, 75, 18)
    dummy(s, 0, 32)
    dummy(s, 75, 32)
    fence(s, 43)
    fence(s, 47)
    bottom_button(s, "Leave")
    s.save(os.path.join(out, "vorn_train_starsel.gxt"),
           "Training, the star panel: rows 6 and 8 plain; eight star boxes, 32 x 7,\n"
           "at columns 6 and 42 of rows 11, 19, 27 and 35, each with its picture,\n"
           "caption and option cells and a ring around it free; Leave on row 45.")


STATS = ["Strength", "Constitution", "Agility", "Endurance", "Luck"]


def train_stats(out):
    s = Sheet(80, 50)
    status_frame(s)
    yard(s)
    plain(s, 2, 8, 76, 1)
    plain(s, 3, 12, 74, 31)
    for k, name in enumerate(STATS):
        y = 14 + 6 * k
        s.box(5, y, 18, 3, "single", DGREY, BLACK)
        s.centre(14, y + 1, name, DGREY)
    # Weights, a rack of staves and a dummy.
    s.art(2, 44, ["█▄▄▄▄▄▄█", "▀      ▀"], {"█": ("█", STEEL_D), "▄": ("▄", STEEL), "▀": ("▀", STEEL_D)})
    dummy(s, 68, 43)
    dummy(s, 74, 43)
    s.art(30, 45, ["/ / / / / /", "═══════════"], {"/": ("/", WOOD_L), "═": ("═", WOOD_D)})
    fence(s, 10)
    s.centre(40, 6, "═ The Training Yard ═", YELLOW, (70, 54, 32))
    s.save(os.path.join(out, "vorn_train_stats.gxt"),
           "Training, stat points: row 8 plain; five stat buttons on rows 14-16, 20-22,\n"
           "... (end cells at columns 5 and 22); bars in columns 25-64 and the values\n"
           "at column 70 free.")


def train_traits(out):
    s = Sheet(80, 50)
    status_frame(s)
    yard(s)
    plain(s, 2, 8, 76, 1)
    # The master's scroll of traits.
    s.fill(22, 11, 36, 18, " ", WHITE, BLACK)
    s.box(22, 11, 36, 18, "double", BRONZE, BLACK)
    s.art(21, 10, ["▄" * 38], {"▄": ("▄", (222, 204, 160))})
    s.art(21, 29, ["▀" * 38], {"▀": ("▀", (222, 204, 160))})
    s.put(40, 13, "┬", DGREY)
    for y in range(14, 27):
        s.put(40, y, "│" if y % 2 else " ", DGREY)
    s.put(40, 27, "┴", DGREY)
    s.centre(40, 12, "Choose a trait", (200, 170, 110))
    plain(s, 10, 35, 60, 3)
    dummy(s, 4, 14)
    dummy(s, 71, 14)
    dummy(s, 4, 24)
    dummy(s, 71, 24)
    fence(s, 40)
    fence(s, 46)
    s.save(os.path.join(out, "vorn_train_traits.gxt"),
           "Training, traits: row 8 plain; the trait names at (28, 14 + 2i) and\n"
           "(42, 14 + 2(i - 7)) with their selection cells 27-39 and 41-52 of rows\n"
           "14-26 free; the outcome line on row 36 plain.")


if __name__ == "__main__":
    out = sys.argv[1]
    for page in (store_entry1, store_entry2, store_entry3, store_entry4, store_entry5, inventory, inventory2,
                 inventory3, equipscreen, workshop_entry1, train_starsel, train_stats, train_traits):
        page(out)
