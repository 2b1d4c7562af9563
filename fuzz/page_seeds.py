#!/usr/bin/env python3
"""Writes the seed pages of page_read_fuzz into fuzz/corpus/page_read_fuzz/."""
import os
import struct

OUT = os.path.join(os.path.dirname(__file__), "corpus", "page_read_fuzz")


def page(flags, palette, w, h, planes, anim=None, count=None):
    b = b"GLYX" + struct.pack("<Iiii", flags, len(palette) if count is None else count, w, h)
    if anim:
        b += struct.pack("<iiif", *anim)
    for c in palette:
        b += struct.pack("<ffff", *(v / 255 for v in c[:3]), 1.0)
    return b + bytes(planes)


WHITE, BLUE, RED = (255, 255, 255), (0, 0, 171), (255, 0, 0)
SEEDS = {
    "blank_2x1": page(1, [WHITE, BLUE], 2, 1, [2, 65, 2, 0, 2, 1]),
    "packets_6x1": page(1, [WHITE, BLUE, RED], 6, 1,
                        [0, 3, 65, 66, 67, 2, 67, 1, 68, 0, 0, 0, 2, 0, 1, 3, 2, 1, 1, 6, 1]),
    "index16_2x2": page(2, [WHITE, RED], 2, 2, [4, 35, 0, 4, 0, 0, 1, 0, 1, 0, 4, 1, 0]),
    "sheet_4x2_frames_2x1": page(9, [WHITE, BLUE], 4, 2, [0, 8, 97, 97, 98, 98, 99, 99, 100, 100, 8, 0, 8, 1],
                                  anim=(2, 1, 4, 0.25)),
    "truncated_plane": page(1, [WHITE], 3, 3, [5, 65]),
}

os.makedirs(OUT, exist_ok=True)
for name, data in SEEDS.items():
    with open(os.path.join(OUT, name + ".gxp"), "wb") as f:
        f.write(data)
