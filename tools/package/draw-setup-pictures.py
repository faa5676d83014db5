#!/usr/bin/env python3
"""Draws the two setup pictures: kxwizard.bmp (164 x 314), the side picture of the
welcome and finish pages, and kxheader.bmp (55 x 55), the emblem of the inner pages.
Run from setup/data; writes 24-bit uncompressed bitmaps there."""
import math
import struct


def write_bmp(name, width, height, pixel):
    row = (width * 3 + 3) & ~3
    body = bytearray()
    for y in range(height - 1, -1, -1):  # bitmaps are stored bottom-up
        line = bytearray()
        for x in range(width):
            r, g, b = pixel(x, y)
            line += bytes((b, g, r))
        body += line + bytes(row - len(line))
    header = struct.pack('<2sIHHI', b'BM', 54 + len(body), 0, 0, 54)
    info = struct.pack('<IiiHHIIiiII', 40, width, height, 1, 24, 0, len(body), 3780, 3780, 0, 0)
    with open(name, 'wb') as f:
        f.write(header + info + body)


def mix(a, b, t):
    t = max(0.0, min(1.0, t))
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


NAVY, TEAL, GOLD, WHITE = (16, 32, 84), (24, 140, 150), (250, 196, 60), (255, 255, 255)


def emblem(x, y, cx, cy, r):
    """A ring with a four-pointed star inside; None outside the emblem."""
    d = math.hypot(x - cx, y - cy)
    if r * 0.82 <= d <= r:
        return GOLD
    dx, dy = abs(x - cx) / r, abs(y - cy) / r
    if dx ** 0.5 + dy ** 0.5 <= 0.78:
        return mix(WHITE, GOLD, d / r)
    return None


def wizard(x, y):
    base = mix(NAVY, TEAL, y / 313)
    # soft diagonal bands
    band = (math.sin((x + y * 0.6) / 18.0) + 1) / 2
    base = mix(base, (40, 170, 180), band * 0.18)
    # rising bubbles
    for cx, cy, r in ((30, 250, 14), (120, 210, 22), (70, 150, 9), (140, 60, 12), (20, 40, 7)):
        if abs(math.hypot(x - cx, y - cy) - r) < 1.2:
            base = mix(base, WHITE, 0.55)
    e = emblem(x, y, 82, 100, 46)
    return e if e else base


def header(x, y):
    e = emblem(x, y, 27, 27, 25)
    return e if e else mix(WHITE, (215, 235, 240), (x + y) / 108)


if __name__ == '__main__':
    write_bmp('kxwizard.bmp', 164, 314, wizard)
    write_bmp('kxheader.bmp', 55, 55, header)
