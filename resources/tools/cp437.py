"""Code page 437 for the page drafting scripts: the character a code shows
and the code of a character, as the .gxt sources write them."""

CP437_LOW = [
    0x0000, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,
]


def cp437_char(code):
    if code < 32:
        return chr(CP437_LOW[code])
    if code == 127:
        return chr(0x2302)
    if code < 127:
        return chr(code)
    return bytes([code]).decode("cp437")


CP437_CODE = {cp437_char(c): c for c in range(1, 256)}
CP437_CODE[" "] = 32
