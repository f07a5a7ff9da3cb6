#!/usr/bin/env python3
"""Draws the editor's artwork and writes it as Windows resource files.

    make_artwork.py OUTPUT_DIR

writes
    app_large.ico  icon 1010: the pitch badge at 48, 32 and 16 pixels
    app_small.ico  icon 1011: the ball on a green disc at 16, 20, 24 and 32
    emblem.bmp     bitmap 1012: the pitch badge, 180 x 180, 8-bit palette

The pictures are plain geometry (rings, a striped pitch, its white lines and
a ball), sampled on a sub-pixel grid for smooth edges. The output depends on
nothing but this script, so every build produces the same bytes.

The emblem is palette-based on purpose: the editor loads it with
LR_LOADTRANSPARENT, which replaces the palette entry of the first pixel with
the window colour. Palette entry 0 is therefore the background and is used by
the background pixels only.
"""

import math
import struct
import sys
from pathlib import Path

SUBSAMPLES = 4  # per axis
EMBLEM_SIZE = 180
EMBLEM_BACKGROUND = (240, 240, 240)  # edge pixels blend into the menu grey

GOLD = (201, 162, 39)
DARK_GREEN = (11, 61, 30)
PITCH_LIGHT = (63, 163, 77)
PITCH_DARK = (46, 139, 58)
LINE_WHITE = (246, 246, 240)
BALL_WHITE = (250, 250, 250)
BALL_BLACK = (24, 24, 24)


# ---- geometry ---------------------------------------------------------------

def regular_polygon(cx, cy, radius, sides, angle):
    """Corners of a regular polygon, counter-clockwise, first corner at angle."""
    return [(cx + radius * math.cos(angle + 2 * math.pi * k / sides),
             cy + radius * math.sin(angle + 2 * math.pi * k / sides))
            for k in range(sides)]


def inside_convex(x, y, corners):
    """True when (x, y) lies inside the counter-clockwise convex polygon."""
    for (ax, ay), (bx, by) in zip(corners, corners[1:] + corners[:1]):
        if (bx - ax) * (y - ay) - (by - ay) * (x - ax) < 0:
            return False
    return True


class Ball:
    """A classic panelled ball: one pentagon in the middle, five at the rim."""

    def __init__(self, radius):
        self.radius = radius
        up = math.pi / 2  # y grows upward in scene coordinates
        self.patches = [regular_polygon(0, 0, 0.36 * radius, 5, up)]
        for k in range(5):
            towards = up + math.pi / 5 + 2 * math.pi * k / 5
            cx = 0.98 * radius * math.cos(towards)
            cy = 0.98 * radius * math.sin(towards)
            self.patches.append(regular_polygon(cx, cy, 0.34 * radius, 5, towards + math.pi))

    def colour(self, x, y):
        r = math.hypot(x, y)
        if r > self.radius:
            return None
        if r > 0.9 * self.radius:
            return BALL_BLACK  # outline
        if any(inside_convex(x, y, patch) for patch in self.patches):
            return BALL_BLACK
        return BALL_WHITE


def near(value, target, half_width):
    return abs(value - target) <= half_width


class PitchBadge:
    """Round badge: gold and green rings around a mown pitch with a ball."""

    LINE = 0.03

    def __init__(self, ball_radius, with_lines):
        self.ball = Ball(ball_radius)
        self.with_lines = with_lines

    def pitch_line(self, x, y):
        w = self.LINE
        r = math.hypot(x, y)
        if near(x, 0, w) or near(r, 0.46, w):
            return True
        for side in (-1, 1):  # penalty areas, open towards the rim
            sx = side * x
            if near(sx, 0.60, w) and abs(y) <= 0.36 + w:
                return True
            if near(abs(y), 0.36, w) and sx >= 0.60 - w:
                return True
        return False

    def colour(self, x, y):
        r = math.hypot(x, y)
        if r > 1.0:
            return None
        if r > 0.94:
            return GOLD
        if r > 0.84:
            return DARK_GREEN
        ball = self.ball.colour(x, y)
        if ball is not None:
            return ball
        if self.with_lines and self.pitch_line(x, y):
            return LINE_WHITE
        stripe = int(math.floor((x + 1.0) / 0.21))
        return PITCH_LIGHT if stripe % 2 == 0 else PITCH_DARK


class BallOnDisc:
    """The small icon: a big ball on a green disc, readable at 16 pixels."""

    def __init__(self):
        self.ball = Ball(0.66)

    def colour(self, x, y):
        r = math.hypot(x, y)
        if r > 1.0:
            return None
        ball = self.ball.colour(x, y)
        if ball is not None:
            return ball
        return DARK_GREEN if r > 0.86 else PITCH_LIGHT


# ---- rasterising ------------------------------------------------------------

def render(scene, size):
    """Rows top to bottom of (r, g, b, a) pixels, straight (not premultiplied) alpha."""
    rows = []
    n = SUBSAMPLES
    for py in range(size):
        row = []
        for px in range(size):
            sums = [0, 0, 0]
            hits = 0
            for sy in range(n):
                for sx in range(n):
                    # scene coordinates: centre (0, 0), radius 1, y upward
                    x = ((px + (sx + 0.5) / n) / size) * 2 - 1
                    y = 1 - ((py + (sy + 0.5) / n) / size) * 2
                    c = scene.colour(x, y)
                    if c is not None:
                        hits += 1
                        for i in range(3):
                            sums[i] += c[i]
            if hits == 0:
                row.append((0, 0, 0, 0))
            else:
                row.append(tuple(round(s / hits) for s in sums) + (round(255 * hits / (n * n)),))
        rows.append(row)
    return rows


def over_background(rows, background):
    """Flattens alpha onto an opaque background colour."""
    out = []
    for row in rows:
        flat = []
        for r, g, b, a in row:
            flat.append(tuple(round((c * a + bg * (255 - a)) / 255)
                              for c, bg in zip((r, g, b), background)))
        out.append(flat)
    return out


# ---- .ico -------------------------------------------------------------------

def dib_for_icon(rows):
    """One icon image: BITMAPINFOHEADER, 32-bit BGRA rows, 1-bit AND mask."""
    size = len(rows)
    header = struct.pack('<IiiHHIIiiII', 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    colour = bytearray()
    for row in reversed(rows):  # DIB rows run bottom-up
        for r, g, b, a in row:
            colour += bytes((b, g, r, a))
    mask_stride = ((size + 31) // 32) * 4
    mask = bytearray()
    for row in reversed(rows):
        line = bytearray(mask_stride)
        for x, (_, _, _, a) in enumerate(row):
            if a == 0:
                line[x // 8] |= 0x80 >> (x % 8)
        mask += line
    return header + bytes(colour) + bytes(mask)


def ico_file(images):
    """ICONDIR, one ICONDIRENTRY per image, then the images."""
    count = len(images)
    directory = struct.pack('<HHH', 0, 1, count)
    offset = 6 + 16 * count
    entries = b''
    for size, data in images:
        entries += struct.pack('<BBBBHHII', size % 256, size % 256, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    return directory + entries + b''.join(data for _, data in images)


def icon(scene_for_size, sizes):
    return ico_file([(s, dib_for_icon(render(scene_for_size(s), s))) for s in sizes])


# ---- palettised .bmp --------------------------------------------------------

def build_palette(rows, background):
    """Palette with the background at entry 0, then the most frequent colours."""
    counts = {}
    for row in rows:
        for c in row:
            if c != background:
                counts[c] = counts.get(c, 0) + 1
    ranked = sorted(counts, key=lambda c: (-counts[c], c))
    return [background] + ranked[:255]


def nearest_index(colour, palette):
    best, best_distance = 1, None
    for i in range(1, len(palette)):  # entry 0 is kept for the background
        d = sum((a - b) ** 2 for a, b in zip(colour, palette[i]))
        if best_distance is None or d < best_distance:
            best, best_distance = i, d
    return best


def bmp_8bit(rows, background):
    size = len(rows)
    palette = build_palette(rows, background)
    index_of = {c: i for i, c in enumerate(palette)}
    pixels = bytearray()
    stride = (size + 3) & ~3
    for row in reversed(rows):
        line = bytearray(stride)
        for x, c in enumerate(row):
            if c not in index_of:
                index_of[c] = nearest_index(c, palette)
            line[x] = index_of[c]
        pixels += line
    table = b''.join(bytes((b, g, r, 0)) for r, g, b in palette)
    table += bytes(4 * (256 - len(palette)))
    info = struct.pack('<IiiHHIIiiII', 40, size, size, 1, 8, 0, len(pixels), 2835, 2835, 256, 0)
    data_offset = 14 + len(info) + len(table)
    file_header = struct.pack('<2sIHHI', b'BM', data_offset + len(pixels), 0, 0, data_offset)
    return file_header + info + table + bytes(pixels)


# ---- main -------------------------------------------------------------------

def badge_for(size):
    # Below 24 pixels the pitch lines turn to noise: keep the ball and stripes.
    if size < 24:
        return PitchBadge(ball_radius=0.5, with_lines=False)
    return PitchBadge(ball_radius=0.3, with_lines=True)


def main(argv):
    if len(argv) != 2:
        sys.stderr.write('usage: make_artwork.py OUTPUT_DIR\n')
        return 2
    out = Path(argv[1])
    out.mkdir(parents=True, exist_ok=True)
    (out / 'app_large.ico').write_bytes(icon(badge_for, (48, 32, 16)))
    (out / 'app_small.ico').write_bytes(icon(lambda _: BallOnDisc(), (16, 20, 24, 32)))
    emblem = over_background(render(badge_for(EMBLEM_SIZE), EMBLEM_SIZE), EMBLEM_BACKGROUND)
    (out / 'emblem.bmp').write_bytes(bmp_8bit(emblem, EMBLEM_BACKGROUND))
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
