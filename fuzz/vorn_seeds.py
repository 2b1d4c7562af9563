#!/usr/bin/env python3
"""Writes the seed payloads of vorn_payload_fuzz into fuzz/corpus/vorn_payload_fuzz/.

The payloads are built straight from the byte layout of an Arenarch save
payload (head, version, player, game block, six counted lists), without the
game's own codec, so the two check each other."""
import os
import struct

OUT = os.path.join(os.path.dirname(__file__), "corpus", "vorn_payload_fuzz")

# Weapons whose derived fields are worked out by hand:
# (class, condition, type, material, enhancer, grip, days, damage, accuracy,
#  speed, wear rate, price, enhanced, permanent, blue star)
IRON_DAGGER = (0, 3, 0, 0, 0, 1, 0, 40, 80, 200, 125, 400, 0, 0, 0)
FINE_STEEL_AXE = (1, 4, 12, 1, 0, 2, 0, 184, 90, 60, 100, 3450, 0, 0, 0)
USED_IRON_HAMMER = (2, 2, 16, 0, 0, 0, 0, 126, 75, 60, 125, 400, 0, 0, 0)
IRON_QUARTERSTAFF = (3, 3, 22, 0, 0, 3, 0, 70, 60, 150, 125, 750, 0, 0, 0)
ZERO_WEAPON = (0,) * 15


def weapon(w):
    return struct.pack("<12i4B", *w[:12], *w[12:], 0)


def enhancer(kind, duration, price):
    return struct.pack("<3i", kind, duration, price)


def colour(r, g, b):
    return struct.pack("<4f", r / 255, g / 255, b / 255, 1.0)


def fighter(name=b"", stats=(0,) * 5, base_hp=0, weapon_index=-1, rank=0, w=ZERO_WEAPON, fg=(0, 0, 0),
            bg=(0, 0, 0), popularity=0, entry=0):
    max_hp = base_hp + stats[1] if stats[1] else 0
    ints = [max_hp, base_hp, max_hp, 0, weapon_index, popularity, rank, 0, 0]
    ints += [0, 0, -1, 0, -1, 0, 0, 0, entry, 0, 0, 0, 0, 0, 0, 0, 0, 0]
    b = struct.pack("<5i", *stats) + struct.pack("<14i", *([0] * 14)) + struct.pack("<27i", *ints)
    b += struct.pack("<2f", 0.0, 0.0) + bytes(4) + colour(*fg) + colour(*bg) + weapon(w)
    return b + name.ljust(24, b"\0")


def match(kind=0, fighters=0, rounds=0, opponent=None, group=0, out=0, final=0, money=(0, 0, 0, 0), seed=0,
          counter=0):
    b = struct.pack("<3i", kind, fighters, rounds) + (opponent or fighter()) + weapon(ZERO_WEAPON)
    b += enhancer(0, 0, 0) + struct.pack("<5i", 0, 0, 0, 0, 0) + struct.pack("<4i", *money)
    return b + struct.pack("<3i2I", group, out, final, seed, counter)


def tournament(running, player):
    if not running:
        return bytes(21008)
    b = struct.pack("<4i", 2, 4, 64, 32)                      # day 2 of a Beginners' tournament
    b += struct.pack("<64i", *([0] * 32 + [1] * 32))          # eliminated
    b += struct.pack("<64i", *range(64))                      # points today
    b += struct.pack("<64i", *[3 * k for k in range(64)])     # total points
    b += struct.pack("<64i", *([99] * 64))                    # marker
    b += struct.pack("<64i", *[k % 2 for k in range(64)])     # wins today
    b += struct.pack("<64i", *[10 * k for k in range(64)])    # damage
    b += player
    for k in range(1, 64):
        b += fighter(b"Fighter %d" % k, (120, 140, 160, 180, 200), 100, -1, 0, IRON_DAGGER, (87, 255, 87),
                     (0, 0, 171), 3, k)
    return b


def block(day, money, running, player, offer_opponent):
    b = struct.pack("<i", 1) + struct.pack("<14i", *range(14)) + struct.pack("<14i", *([2] * 14))
    b += struct.pack("<8i", 1, 0, 0, 2, 0, 0, 0, 0)
    counters = [day, money, 3, 1, 2, 0, 1, 0, 4000, 1, 0, 2, 3, 850, 420, 0, 10 - day % 10, -1, 1, -1]
    b += struct.pack("<20i", *counters) + struct.pack("<2f", 3725.5, 61.25) + bytes([running, 0, 0, 0])
    offers = [match(0, 4 + k, 0, money=(4000, 2400, 1200, 400), seed=1000 + k, counter=0xFFFF0000 + k)
              for k in range(8)]
    offers[2] = match(2, 16, 3, group=2, out=1, final=4, money=(5000, 3000, 1500, 500), seed=77, counter=78)
    offers[6] = match(6, 2, 0, offer_opponent, money=(2000, 0, 0, 160), seed=5, counter=6)
    b += b"".join(offers)
    b += match(0, 6, 0)                                        # the current match
    b += match(8, 64, 0) if running else match()               # the tournament match
    return b + tournament(running, player)


def head(label):
    b = b"VORN" + label.ljust(32, b"\0")
    for i in range(18 * 11):
        b += bytes([219 if i % 18 >= 10 else 0]) + colour(255, 255, 255) + colour(0, 0, 0)
    return b


def counted(records):
    return struct.pack("<i", len(records)) + b"".join(records)


def payload(name, day, money, running, lists, weapon_index, equipped):
    player = fighter(name, (200, 220, 240, 260, 280), 100, weapon_index, 0, equipped, (255, 255, 87), (0, 0, 171))
    opponent = fighter(b"Black Avenger", (300, 320, 340, 360, 380), 150, -1, 1, FINE_STEEL_AXE, (87, 87, 87),
                       (0, 171, 0), 4)
    b = head(name) + struct.pack("<i", 1) + player + block(day, money, running, player, opponent)
    return b + b"".join(counted(x) for x in lists)


SEEDS = {
    "fresh_empty_lists": payload(b"Brannoc", 1, 1000, 0, [[], [], [], [], [], []], -1, ZERO_WEAPON),
    "full_tournament": payload(
        b"Ilse", 37, 123456, 1,
        [[weapon(IRON_DAGGER), weapon(FINE_STEEL_AXE)],
         [enhancer(0, 1, 625), enhancer(-1, 3, 0)],
         [weapon(USED_IRON_HAMMER)],
         [weapon(IRON_QUARTERSTAFF), weapon(IRON_DAGGER)],
         [weapon(FINE_STEEL_AXE)],
         [enhancer(7, 0, 2000)]],
        1, FINE_STEEL_AXE),
    "short_career": payload(b"Vex", 2, 640, 0, [[weapon(IRON_DAGGER)], [], [], [], [], []], 0, IRON_DAGGER),
}

os.makedirs(OUT, exist_ok=True)
for name, data in SEEDS.items():
    with open(os.path.join(OUT, name + ".bin"), "wb") as f:
        f.write(data)
