#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Draws the program's pictures: the small ones in resources/, and the
application icon for the window and for the desktop's icon theme.

The application icon is one picture, a calculator with a display and a
3 x 3 block of keys. It is described once, as rounded rectangles on a
32 x 32 grid, and drawn at any size or written as SVG:

  vexa.ico          the window icon: one 32 x 32 image, 32 bits per pixel
  --theme DIR       DIR/NxN/apps/org.ormic.ormic.png for N = 16, 32, 48, 64,
                    128 and 256, and DIR/scalable/apps/org.ormic.ormic.svg
                    (DIR is the hicolor folder of an icon theme)
  --app-png N FILE  the application icon at N x N pixels
  --app-svg FILE    the application icon as SVG

The small pictures are eleven icon files of 1150 bytes each (one 16 x 16 image, 32 bits per pixel
with alpha, plus the 1-bit mask) and three identical 16 x 16, 32-bit
calculator bitmaps:

  field_icon_0.ico  open folder with a document
  field_icon_1.ico  document with a floppy disk
  field_icon_2.ico  magnifier
  field_icon_3.ico  star
  field_icon_4.ico  green check mark
  field_icon_5.ico  green check mark crossed out by a dark red X
  hint_icon_0.ico   information: a blue "i" in a speech bubble
  hint_icon_1.ico   warning: a black "!" in a yellow triangle
  hint_icon_2.ico   shield in blue and yellow quarters
  hint_icon_3.ico   error: a white X in a red circle
  hint_icon_4.ico   a white X on a red square
  bitmap0.bmp .. bitmap2.bmp   calculator
  calculator_24.bmp, calculator_32.bmp
                    the calculator drawn at 24 x 24 and 32 x 32, for screens
                    of 1.5 and 2 device pixels per pixel

Shapes are described in continuous coordinates (0..16, y down) and
rasterised at any size with 8 x 8 samples per pixel, so edges are
antialiased into the alpha channel. The output is deterministic: running the
script again gives the same bytes, which a test checks against the committed
files.

The application icon's edges are antialiased from each pixel centre's
distance to the shape's outline.

Usage: python3 tools/make_icons.py [--out DIR] [--preview FILE.png]
                                   [--theme DIR] [--app-png N FILE] [--app-svg FILE]
       python3 tools/make_icons.py --size N --out DIR
Without --theme, --app-png or --app-svg it writes resources/ (or --out DIR);
with them it writes resources/ only when --out is given. The --size form
draws every small picture at N x N pixels into DIR as 32-bit bitmaps
(NAME_N.bmp), for looking at or for new resources.
Python 3 standard library only.
"""

import argparse
import math
import os
import struct
import sys
import zlib

SIZE = 16  # the size the shapes are described at, and of the icon files
SS = 8  # samples per pixel along each axis
HIDPI_SIZES = (24, 32)  # the calculator's larger renderings


# ---------------------------------------------------------------- shapes
# A shape is a function (x, y) -> bool over continuous coordinates.

def rect(x0, y0, x1, y1):
    return lambda x, y: x0 <= x < x1 and y0 <= y < y1


def rrect(x0, y0, x1, y1, r):
    def inside(x, y):
        if not (x0 <= x < x1 and y0 <= y < y1):
            return False
        cx = min(max(x, x0 + r), x1 - r)
        cy = min(max(y, y0 + r), y1 - r)
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r
    return inside


def ellipse(cx, cy, rx, ry):
    return lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0


def circle(cx, cy, r):
    return ellipse(cx, cy, r, r)


def polygon(points):
    pts = list(points)

    def inside(x, y):
        result = False
        j = len(pts) - 1
        for i in range(len(pts)):
            xi, yi = pts[i]
            xj, yj = pts[j]
            if (yi > y) != (yj > y):
                if x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                    result = not result
            j = i
        return result
    return inside


def segment(x0, y0, x1, y1, width):
    """A thick line with round ends."""
    dx, dy = x1 - x0, y1 - y0
    length2 = dx * dx + dy * dy
    half2 = (width / 2.0) ** 2

    def inside(x, y):
        t = 0.0 if length2 == 0 else ((x - x0) * dx + (y - y0) * dy) / length2
        t = min(max(t, 0.0), 1.0)
        px, py = x0 + t * dx, y0 + t * dy
        return (x - px) ** 2 + (y - py) ** 2 <= half2
    return inside


def polyline(points, width):
    segs = [segment(*points[i], *points[i + 1], width) for i in range(len(points) - 1)]
    return union(*segs)


def union(*shapes):
    return lambda x, y: any(s(x, y) for s in shapes)


def minus(a, b):
    return lambda x, y: a(x, y) and not b(x, y)


def intersect(a, b):
    return lambda x, y: a(x, y) and b(x, y)


def grown(shape, d):
    """The shape widened by about d in every direction (for outlines)."""
    offsets = [(0.0, 0.0)] + [(d * math.cos(k * math.pi / 8), d * math.sin(k * math.pi / 8))
                              for k in range(16)]
    return lambda x, y: any(shape(x + ox, y + oy) for ox, oy in offsets)


# ---------------------------------------------------------------- paint

def vertical(top, bottom, y0, y1):
    """A colour function: top colour at y0, bottom colour at y1."""
    def colour(_x, y):
        t = min(max((y - y0) / (y1 - y0), 0.0), 1.0)
        return tuple(top[i] + (bottom[i] - top[i]) * t for i in range(3))
    return colour


class Picture:
    """A picture of `size` x `size` pixels over the shapes' 0..16 coordinates."""

    def __init__(self, size=SIZE):
        self.size = size
        self.scale = SIZE / size  # shape units per pixel
        # premultiplied red, green, blue, alpha in 0..1
        self.px = [[(0.0, 0.0, 0.0, 0.0) for _ in range(size)] for _ in range(size)]

    def fill(self, shape, colour, opacity=1.0):
        """Paints the shape over what is there (source-over)."""
        solid = None if callable(colour) else tuple(c / 255.0 for c in colour)
        n = SS * SS
        k = self.scale
        for py in range(self.size):
            for px in range(self.size):
                hits = 0
                acc = [0.0, 0.0, 0.0]
                for sy in range(SS):
                    y = (py + (sy + 0.5) / SS) * k
                    for sx in range(SS):
                        x = (px + (sx + 0.5) / SS) * k
                        if shape(x, y):
                            hits += 1
                            if solid is None:
                                c = colour(x, y)
                                acc[0] += c[0] / 255.0
                                acc[1] += c[1] / 255.0
                                acc[2] += c[2] / 255.0
                if hits == 0:
                    continue
                if solid is None:
                    src = (acc[0] / hits, acc[1] / hits, acc[2] / hits)
                else:
                    src = solid
                a = opacity * hits / n
                r, g, b, da = self.px[py][px]
                self.px[py][px] = (src[0] * a + r * (1 - a), src[1] * a + g * (1 - a),
                                   src[2] * a + b * (1 - a), a + da * (1 - a))

    def outlined(self, shape, fill, outline, width=0.9):
        self.fill(grown(shape, width), outline)
        self.fill(shape, fill)

    def rgba(self):
        """Rows top first of (r, g, b, a) bytes, not premultiplied."""
        rows = []
        for py in range(self.size):
            row = []
            for px in range(self.size):
                r, g, b, a = self.px[py][px]
                ia = int(round(a * 255))
                if ia == 0:
                    row.append((0, 0, 0, 0))
                else:
                    row.append(tuple(min(255, int(round(c / a * 255))) for c in (r, g, b)) + (ia,))
            rows.append(row)
        return rows


# ---------------------------------------------------------------- pictures

def open_folder(size=SIZE):
    p = Picture(size)
    back = union(rrect(1.0, 3.0, 13.5, 14.0, 1.0), rrect(1.0, 1.8, 6.5, 4.5, 0.8))
    p.outlined(back, vertical((226, 170, 60), (196, 136, 34), 2, 14), (118, 78, 14), 0.8)
    page = rect(4.0, 1.5, 11.5, 10.5)
    p.outlined(page, (250, 250, 246), (112, 112, 112), 0.8)
    for y in (3.6, 5.6, 7.6):
        p.fill(rect(5.5, y, 10.2, y + 0.9), (140, 150, 190))
    flap = polygon([(3.6, 7.2), (15.6, 7.2), (13.0, 14.2), (0.6, 14.2)])
    p.outlined(flap, vertical((255, 226, 120), (240, 182, 58), 7, 14), (138, 92, 14), 0.8)
    return p


def document_with_floppy(size=SIZE):
    p = Picture(size)
    page = polygon([(1.5, 0.5), (8.5, 0.5), (11.5, 3.5), (11.5, 13.5), (1.5, 13.5)])
    p.outlined(page, (250, 250, 248), (108, 108, 108), 0.8)
    p.fill(polygon([(8.5, 0.5), (8.5, 3.5), (11.5, 3.5)]), (196, 196, 196))
    for y in (5.0, 7.0):
        p.fill(rect(3.2, y, 9.5, y + 0.9), (140, 150, 190))
    p.fill(rect(3.2, 9.0, 5.5, 9.9), (140, 150, 190))
    disk = rrect(6.5, 6.5, 15.5, 15.5, 1.0)
    p.outlined(disk, vertical((64, 108, 200), (32, 70, 160), 6.5, 15.5), (18, 36, 96), 0.8)
    p.fill(rect(8.5, 6.5, 13.5, 10.2), (206, 210, 220))
    p.fill(rect(11.3, 7.3, 12.6, 9.4), (40, 48, 70))
    p.fill(rect(8.0, 12.0, 14.0, 15.5), (242, 242, 236))
    return p


def magnifier(size=SIZE):
    p = Picture(size)
    handle = segment(10.2, 10.2, 14.3, 14.3, 3.2)
    p.outlined(handle, (116, 72, 30), (30, 24, 20), 0.7)
    rim = circle(6.5, 6.5, 5.6)
    p.fill(rim, vertical((96, 108, 132), (52, 60, 80), 1, 12))
    p.fill(circle(6.5, 6.5, 4.3), vertical((214, 236, 252), (160, 200, 236), 2, 11), 0.92)
    arc = minus(circle(6.0, 6.0, 3.1), circle(6.9, 6.9, 2.9))
    p.fill(arc, (255, 255, 255), 0.85)
    return p


def star_points(cx, cy, outer, inner):
    pts = []
    for k in range(10):
        angle = -math.pi / 2 + k * math.pi / 5
        r = outer if k % 2 == 0 else inner
        pts.append((cx + r * math.cos(angle), cy + r * math.sin(angle)))
    return pts


def star(size=SIZE):
    p = Picture(size)
    shape = polygon(star_points(8.0, 8.6, 7.4, 3.0))
    p.outlined(shape, vertical((255, 238, 120), (244, 168, 18), 1, 15), (160, 100, 0), 0.8)
    return p


CHECK = [(2.6, 8.4), (6.2, 12.0), (13.4, 3.6)]


def check_mark(p):
    shape = polyline(CHECK, 3.2)
    p.outlined(shape, vertical((110, 210, 90), (34, 150, 34), 3, 13), (16, 84, 16), 0.8)


def green_check(size=SIZE):
    p = Picture(size)
    check_mark(p)
    return p


def crossed_check(size=SIZE):
    p = Picture(size)
    check_mark(p)
    cross = union(segment(4.2, 4.2, 11.8, 11.8, 1.9), segment(11.8, 4.2, 4.2, 11.8, 1.9))
    p.outlined(cross, (164, 18, 18), (92, 0, 0), 0.5)
    return p


def information(size=SIZE):
    p = Picture(size)
    bubble = union(ellipse(8.0, 7.0, 7.2, 5.9), polygon([(4.0, 10.0), (2.6, 15.6), (8.6, 12.2)]))
    p.outlined(bubble, vertical((255, 255, 255), (220, 232, 250), 1, 13), (36, 84, 168), 0.8)
    p.fill(circle(8.0, 3.9, 1.15), (28, 92, 206))
    p.fill(rrect(7.0, 5.8, 9.0, 10.6, 0.4), (28, 92, 206))
    return p


def warning(size=SIZE):
    p = Picture(size)
    triangle = polygon([(8.0, 0.9), (15.4, 14.6), (0.6, 14.6)])
    p.outlined(triangle, vertical((255, 232, 72), (246, 190, 0), 1, 15), (40, 32, 0), 0.8)
    p.fill(rrect(7.0, 4.5, 9.0, 10.0, 0.3), (0, 0, 0))
    p.fill(rrect(7.0, 11.2, 9.0, 13.2, 0.7), (0, 0, 0))
    return p


def shield_outline():
    pts = [(2.0, 2.4), (5.0, 2.0), (8.0, 0.9), (11.0, 2.0), (14.0, 2.4), (14.0, 8.0)]
    # lower edges: quadratic curves from the sides to the point at the bottom
    for k in range(1, 9):
        t = k / 8.0
        x = (1 - t) ** 2 * 14.0 + 2 * (1 - t) * t * 13.6 + t * t * 8.0
        y = (1 - t) ** 2 * 8.0 + 2 * (1 - t) * t * 12.6 + t * t * 15.3
        pts.append((x, y))
    for k in range(1, 9):
        t = k / 8.0
        x = (1 - t) ** 2 * 8.0 + 2 * (1 - t) * t * 2.4 + t * t * 2.0
        y = (1 - t) ** 2 * 15.3 + 2 * (1 - t) * t * 12.6 + t * t * 8.0
        pts.append((x, y))
    return polygon(pts)


def shield(size=SIZE):
    p = Picture(size)
    outline = shield_outline()
    p.fill(grown(outline, 0.8), (36, 40, 64))
    blue = (40, 96, 210)
    yellow = (250, 206, 40)
    p.fill(intersect(outline, rect(0, 0, 8, 8)), blue)
    p.fill(intersect(outline, rect(8, 0, 16, 8)), yellow)
    p.fill(intersect(outline, rect(0, 8, 8, 16)), yellow)
    p.fill(intersect(outline, rect(8, 8, 16, 16)), blue)
    return p


def white_x(p, inset, width):
    a, b = inset, SIZE - inset
    p.fill(union(segment(a, a, b, b, width), segment(b, a, a, b, width)), (255, 255, 255))


def error(size=SIZE):
    p = Picture(size)
    p.outlined(circle(8.0, 8.0, 7.0), vertical((236, 76, 64), (184, 20, 20), 1, 15), (116, 0, 0), 0.8)
    white_x(p, 5.3, 2.2)
    return p


def x_on_red_square(size=SIZE):
    p = Picture(size)
    p.outlined(rrect(0.9, 0.9, 15.1, 15.1, 2.0), vertical((228, 64, 48), (190, 24, 20), 1, 15),
               (126, 10, 10), 0.8)
    white_x(p, 4.6, 2.4)
    return p


def calculator(size=SIZE):
    # Laid out on whole pixels so that the keys stay crisp. No pixel may be
    # exactly white: the field makes pixels of its own colour (white)
    # transparent when it turns the bitmap into its button icon.
    p = Picture(size)
    p.fill(rrect(1.0, 0.0, 16.0, 16.0, 1.5), (38, 44, 54))
    p.fill(rrect(2.0, 1.0, 15.0, 15.0, 0.8), vertical((140, 150, 166), (88, 98, 114), 1, 15))
    p.fill(rect(3.0, 2.0, 14.0, 5.0), (192, 218, 186))
    p.fill(rect(10.0, 3.0, 11.0, 5.0), (50, 64, 50))
    p.fill(rect(12.0, 3.0, 13.0, 5.0), (50, 64, 50))
    for row, y in enumerate((6.0, 9.0, 12.0)):
        for col, x in enumerate((3.0, 6.0, 9.0, 12.0)):
            if col == 3:
                colour = (246, 150, 48) if row < 2 else (236, 84, 52)
            else:
                colour = (238, 238, 242)
            p.fill(rect(x, y, x + 2.0, y + 2.0), colour)
    return p


# ---------------------------------------------------------------- application icon

APP_ID = 'org.ormic.ormic'
APP_GRID = 32  # the picture's grid: 32 x 32 units, y down
THEME_SIZES = (16, 32, 48, 64, 128, 256)
WINDOW_ICON = 'vexa.ico'
WINDOW_ICON_SIZE = 32


def app_icon_shapes():
    """The application icon as rounded rectangles painted in order:
    (x0, y0, x1, y1, radius, paint) in grid units, where paint is a colour
    or ('vertical', top colour, bottom colour) running from y0 to y1."""
    outline = (22, 48, 79)
    shapes = [
        (3, 1, 29, 31, 4.5, outline),
        (4, 2, 28, 30, 3.5, ('vertical', (58, 102, 163), (34, 63, 105))),
        (6, 4, 26, 11, 1.0, outline),
        (7, 5, 25, 10, 0.5, ('vertical', (226, 246, 212), (196, 226, 180))),
    ]
    for row in range(3):
        for col in range(3):
            x, y = 6 + 7 * col, 14 + 5 * row
            colour = (240, 144, 48) if (row, col) == (2, 2) else (244, 244, 244)
            shapes.append((x, y, x + 6, y + 4, 1.0, colour))
    return shapes


def rrect_distance(x, y, x0, y0, x1, y1, r):
    """Signed distance from (x, y) to a rounded rectangle's outline
    (negative inside)."""
    hx = (x1 - x0) / 2.0 - r
    hy = (y1 - y0) / 2.0 - r
    qx = abs(x - (x0 + x1) / 2.0) - hx
    qy = abs(y - (y0 + y1) / 2.0) - hy
    return math.hypot(max(qx, 0.0), max(qy, 0.0)) + min(max(qx, qy), 0.0) - r


def paint_colour(paint, y0, y1, y):
    if paint[0] != 'vertical':
        return paint
    _, top, bottom = paint
    t = min(max((y - y0) / (y1 - y0), 0.0), 1.0)
    return tuple(top[i] + (bottom[i] - top[i]) * t for i in range(3))


def app_icon_rgba(size):
    """The application icon drawn at size x size pixels: rows top first of
    (r, g, b, a) bytes, not premultiplied."""
    scale = size / APP_GRID
    # premultiplied red, green, blue, alpha in 0..1
    px = [[(0.0, 0.0, 0.0, 0.0)] * size for _ in range(size)]
    for x0, y0, x1, y1, r, paint in app_icon_shapes():
        for py in range(max(0, int(y0 * scale) - 1), min(size, int(math.ceil(y1 * scale)) + 1)):
            gy = (py + 0.5) / scale
            line = px[py]
            for qx in range(max(0, int(x0 * scale) - 1), min(size, int(math.ceil(x1 * scale)) + 1)):
                gx = (qx + 0.5) / scale
                # the share of the pixel inside: 1 half a pixel inside the
                # outline, 0 half a pixel outside
                a = min(max(0.5 - rrect_distance(gx, gy, x0, y0, x1, y1, r) * scale, 0.0), 1.0)
                if a == 0.0:
                    continue
                c = paint_colour(paint, y0, y1, gy)
                dr, dg, db, da = line[qx]
                line[qx] = (c[0] / 255.0 * a + dr * (1 - a), c[1] / 255.0 * a + dg * (1 - a),
                            c[2] / 255.0 * a + db * (1 - a), a + da * (1 - a))
    rows = []
    for line in px:
        row = []
        for r, g, b, a in line:
            ia = int(round(a * 255))
            if ia == 0:
                row.append((0, 0, 0, 0))
            else:
                row.append(tuple(min(255, int(round(c / a * 255))) for c in (r, g, b)) + (ia,))
        rows.append(row)
    return rows


def hex_colour(c):
    return '#%02x%02x%02x' % tuple(int(round(v)) for v in c)


def number(v):
    return ('%g' % v)


def app_icon_svg():
    """The application icon as an SVG document on its 32 x 32 grid."""
    defs = []
    body = []
    for i, (x0, y0, x1, y1, r, paint) in enumerate(app_icon_shapes()):
        if paint[0] == 'vertical':
            gradient = 'g%d' % i
            defs.append('    <linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="0" y1="%s" x2="0" y2="%s">\n'
                        '      <stop offset="0" stop-color="%s"/>\n'
                        '      <stop offset="1" stop-color="%s"/>\n'
                        '    </linearGradient>' % (gradient, number(y0), number(y1),
                                                   hex_colour(paint[1]), hex_colour(paint[2])))
            fill = 'url(#%s)' % gradient
        else:
            fill = hex_colour(paint)
        body.append('  <rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s"/>'
                    % (number(x0), number(y0), number(x1 - x0), number(y1 - y0), number(r), fill))
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
             % (APP_GRID, APP_GRID, APP_GRID, APP_GRID),
             '  <title>Ormic</title>',
             '  <defs>'] + defs + ['  </defs>'] + body + ['</svg>', '']
    return '\n'.join(lines).encode('utf-8')


def write(path, data):
    folder = os.path.dirname(path)
    if folder:
        os.makedirs(folder, exist_ok=True)
    with open(path, 'wb') as f:
        f.write(data)


def write_theme(folder):
    for size in THEME_SIZES:
        write(os.path.join(folder, '%dx%d' % (size, size), 'apps', APP_ID + '.png'),
              png_bytes(size, size, [sum(row, ()) for row in app_icon_rgba(size)], alpha=True))
    write(os.path.join(folder, 'scalable', 'apps', APP_ID + '.svg'), app_icon_svg())


# ---------------------------------------------------------------- files

def ico_bytes(rows):
    """A plain icon file: one square entry of 32 bits per pixel with its 1-bit
    mask (a 16 x 16 one is 1150 bytes, a 32 x 32 one 4286)."""
    size = len(rows)
    mask_row = (size + 31) // 32 * 4  # mask rows are padded to 32 bits
    image = 40 + size * size * 4 + size * mask_row
    header = struct.pack('<HHH', 0, 1, 1)
    entry = struct.pack('<BBBBHHII', size % 256, size % 256, 0, 0, 1, 32, image, 22)
    info = struct.pack('<IiiHHIIiiII', 40, size, 2 * size, 1, 32, 0, image - 40, 0, 0, 0, 0)
    colour = bytearray()
    mask = bytearray()
    for row in reversed(rows):  # bottom row first
        bits = bytearray(mask_row)
        for x, (r, g, b, a) in enumerate(row):
            colour += bytes((b, g, r, a))
            if a < 128:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bits
    data = header + entry + info + bytes(colour) + bytes(mask)
    assert len(data) == 22 + image, len(data)
    return data


def bmp_bytes(rows):
    """A square bitmap file, 32 bits per pixel (blue, green, red, alpha), bottom row first."""
    size = len(rows)
    pixels = bytearray()
    for row in reversed(rows):
        for r, g, b, a in row:
            pixels += bytes((b, g, r, a))
    offset = 14 + 40
    file_header = struct.pack('<2sIHHI', b'BM', offset + len(pixels), 0, 0, offset)
    info = struct.pack('<IiiHHIIiiII', 40, size, size, 1, 32, 0, len(pixels), 2835, 2835, 0, 0)
    return file_header + info + bytes(pixels)


def png_bytes(width, height, rows, alpha=False):
    """A PNG file of rows of (r, g, b) bytes, or (r, g, b, a) with alpha."""
    raw = b''.join(b'\0' + bytes(row) for row in rows)

    def chunk(tag, body):
        return (struct.pack('>I', len(body)) + tag + body
                + struct.pack('>I', zlib.crc32(tag + body) & 0xFFFFFFFF))
    colour_type = 6 if alpha else 2
    return (b'\x89PNG\r\n\x1a\n'
            + chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, colour_type, 0, 0, 0))
            + chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b''))


def preview(pictures, path, scale=8):
    """A contact sheet over a checkerboard, for looking at the pictures."""
    gap = 4
    cell = SIZE * scale
    width = len(pictures) * (cell + gap) + gap
    height = cell + 2 * gap
    rows = []
    for Y in range(height):
        row = bytearray()
        for X in range(width):
            shade = 230 if ((X // 8) + (Y // 8)) % 2 else 200
            colour = (shade, shade, shade)
            k, rem = divmod(X - gap, cell + gap)
            if 0 <= k < len(pictures) and 0 <= rem < cell and gap <= Y < gap + cell:
                r, g, b, a = pictures[k][(Y - gap) // scale][rem // scale]
                colour = tuple(int(round(c * a / 255 + s * (255 - a) / 255))
                               for c, s in zip((r, g, b), colour))
            row += bytes(colour)
        rows.append(row)
    with open(path, 'wb') as f:
        f.write(png_bytes(width, height, rows))


ICONS = [
    ('field_icon_0.ico', open_folder),
    ('field_icon_1.ico', document_with_floppy),
    ('field_icon_2.ico', magnifier),
    ('field_icon_3.ico', star),
    ('field_icon_4.ico', green_check),
    ('field_icon_5.ico', crossed_check),
    ('hint_icon_0.ico', information),
    ('hint_icon_1.ico', warning),
    ('hint_icon_2.ico', shield),
    ('hint_icon_3.ico', error),
    ('hint_icon_4.ico', x_on_red_square),
]
BITMAPS = ['bitmap0.bmp', 'bitmap1.bmp', 'bitmap2.bmp']


def draw_at(size, out):
    """Every picture at size x size, as NAME_size.bmp."""
    os.makedirs(out, exist_ok=True)
    for name, draw in ICONS + [('calculator', calculator)]:
        base = os.path.splitext(name)[0]
        write(os.path.join(out, '%s_%d.bmp' % (base, size)), bmp_bytes(draw(size).rgba()))


def calculator_rows(size):
    rows = calculator(size).rgba()
    # No pixel may be exactly white (see calculator).
    assert all(px[:3] != (255, 255, 255) for row in rows for px in row)
    return rows


def write_resources(folder, preview_path=None):
    os.makedirs(folder, exist_ok=True)
    drawn = []
    for name, draw in ICONS:
        rows = draw().rgba()
        drawn.append(rows)
        write(os.path.join(folder, name), ico_bytes(rows))
    calc = calculator_rows(SIZE)
    drawn.append(calc)
    for name in BITMAPS:
        write(os.path.join(folder, name), bmp_bytes(calc))
    for size in HIDPI_SIZES:
        write(os.path.join(folder, 'calculator_%d.bmp' % size), bmp_bytes(calculator_rows(size)))
    write(os.path.join(folder, WINDOW_ICON), ico_bytes(app_icon_rgba(WINDOW_ICON_SIZE)))
    drawn.append(app_icon_rgba(SIZE))
    if preview_path:
        preview(drawn, preview_path)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--out', help='the folder for the small pictures and the window icon '
                        '(default: resources/ beside this folder)')
    parser.add_argument('--preview', help='also write a PNG contact sheet of the small pictures')
    parser.add_argument('--size', type=int, help='draw every small picture at SIZE x SIZE pixels into --out')
    parser.add_argument('--theme', metavar='DIR', help="write the application icon into an icon theme's folder")
    parser.add_argument('--app-png', nargs=2, metavar=('N', 'FILE'), help='write the application icon at N x N')
    parser.add_argument('--app-svg', metavar='FILE', help='write the application icon as SVG')
    args = parser.parse_args()

    if args.size is not None:
        if not 1 <= args.size <= 1024:
            parser.error('--size takes 1 to 1024 pixels')
        if not args.out:
            parser.error('--size needs --out')
        draw_at(args.size, args.out)
        return 0
    application_only = args.theme or args.app_png or args.app_svg
    if args.out or args.preview or not application_only:
        write_resources(args.out or os.path.join(here, '..', 'resources'), args.preview)
    if args.theme:
        write_theme(args.theme)
    if args.app_png:
        size = int(args.app_png[0])
        if not 1 <= size <= 4096:
            parser.error('N must lie between 1 and 4096')
        write(args.app_png[1], png_bytes(size, size, [sum(row, ()) for row in app_icon_rgba(size)], alpha=True))
    if args.app_svg:
        write(args.app_svg, app_icon_svg())
    return 0


if __name__ == '__main__':
    sys.exit(main())
