#!/usr/bin/env python3
"""Draw the 16 x 16 flags of the languages of content/languages.csv as RGBA PNG files.

Each flag fills a 16 x 12 box in the middle of a transparent 16 x 16 icon.
Shapes are given in pixel units of that box and sampled 8 x 8 times per
pixel, so stripes on whole pixels stay crisp and curves are smoothed.
A thin darker edge keeps white parts visible on a light button.

Usage (tools/ on PYTHONPATH):
  python3 -m ptdata.draw_flags OUTDIR                 write <code>.png into OUTDIR
  python3 -m ptdata.draw_flags --preview FILE OUTDIR  also write all side by side, 8x
The build draws them into build/generated/flags and compiles them in
(cmake/generated.cmake).
Standard library only.
"""
import math
import os
import re
import struct
import sys
import zlib

from ptdata import languages
from ptdata.paths import CONTENT

W, H = 16, 12          # flag box inside the icon
TOP = 2                # first icon row of the box
SAMPLES = 8            # samples per pixel along each axis


def rgb(hexcode):
    return tuple(int(hexcode[i:i + 2], 16) for i in (1, 3, 5))


WHITE = rgb('#FFFFFF')


def stripes_h(colours, weights):
    """Horizontal stripes, top to bottom, with the given row counts."""
    edges, acc = [], 0
    for w in weights:
        acc += w
        edges.append(acc)

    def f(x, y):
        for c, e in zip(colours, edges):
            if y < e:
                return c
        return colours[-1]
    return f


def stripes_v(colours, weights):
    edges, acc = [], 0
    for w in weights:
        acc += w
        edges.append(acc)

    def f(x, y):
        for c, e in zip(colours, edges):
            if x < e:
                return c
        return colours[-1]
    return f


# The Union Flag is too fine for sampling at this size, so it is drawn
# pixel by pixel: St George's cross with its white border, and the
# saltires with the broad white uppermost next to the hoist.
UNION_FLAG = [
    'WWBBBBWRRWBBBBRR',
    'RRWWBBWRRWBBRRWW',
    'BBRRWWWRRWRRWWBB',
    'BBBBRRWRRWWWBBBB',
    'WWWWWWWRRWWWWWWW',
    'RRRRRRRRRRRRRRRR',
    'RRRRRRRRRRRRRRRR',
    'WWWWWWWRRWWWWWWW',
    'BBBBWWWRRWRRBBBB',
    'BBWWRRWRRWWWRRBB',
    'WWRRBBWRRWBBWWRR',
    'RRBBBBWRRWBBBBWW',
]
UNION_COLOURS = {'W': WHITE, 'R': rgb('#C8102E'), 'B': rgb('#012169')}


def united_kingdom(x, y):
    return UNION_COLOURS[UNION_FLAG[int(y)][int(x)]]


def czech(x, y):
    blue = rgb('#11457E')
    # triangle from the hoist to the middle of the flag
    if x < (W / 2) * (1 - abs(y - H / 2) / (H / 2)):
        return blue
    return WHITE if y < H / 2 else rgb('#D7141A')


def portugal(x, y):
    green, red, yellow = rgb('#006600'), rgb('#FF0000'), rgb('#FFE000')
    cx, cy = W * 2 / 5, H / 2
    r = math.hypot(x - cx, y - cy)
    if r < 1.25:
        return WHITE                       # the shield's white centre
    if r < 2.0:
        return red                         # the shield's red border
    if r < 3.3:
        return yellow                      # the armillary sphere
    return green if x < cx else red


def spain(x, y):
    red, yellow = rgb('#AA151B'), rgb('#F1BF00')
    if y < 3 or y >= 9:
        return red
    # a small coat of arms towards the hoist
    if 3.0 <= x < 6.0 and 4.0 <= y < 8.0:
        if 3.0 <= x < 6.0 and y < 5.0:
            return rgb('#C8A000')          # the crown
        return red if x < 4.5 else rgb('#B0B0B0')
    return yellow


def sweden(x, y):
    blue, yellow = rgb('#006AA7'), rgb('#FECC00')
    if 5 <= x < 7 or 5 <= y < 7:
        return yellow
    return blue


# The designs the flag column of content/languages.csv names.
NAMED_DESIGNS = {
    'union': united_kingdom,
    'portugal': portugal,
    'spain': spain,
    'sweden': sweden,
    'czech': czech,
}
# Three stripes: of 4 rows each across, or of 5, 6 and 5 columns down.
STRIPED_DESIGNS = {
    'horizontal': lambda colours: stripes_h(colours, [4, 4, 4]),
    'vertical': lambda colours: stripes_v(colours, [5, 6, 5]),
}


def design_shape(design):
    """The shape of a flag design: a named design, or an orientation and three #RRGGBB stripes."""
    words = design.split()
    if len(words) == 1 and words[0] in NAMED_DESIGNS:
        return NAMED_DESIGNS[words[0]]
    if len(words) == 4 and words[0] in STRIPED_DESIGNS and all(re.fullmatch(r'#[0-9A-F]{6}', w) for w in words[1:]):
        return STRIPED_DESIGNS[words[0]]([rgb(w) for w in words[1:]])
    raise languages.LanguageError(f"flag design '{design}' is neither one of {', '.join(NAMED_DESIGNS)} "
                                  "nor horizontal or vertical with three #RRGGBB stripes")


def flags(content=CONTENT):
    """(code, shape) of each language of content/languages.csv, by number."""
    return [(lang.code, design_shape(lang.flag)) for lang in languages.load(content)]


def render(shape):
    """16 x 16 rows of (r, g, b, a)."""
    img = [[(0, 0, 0, 0)] * 16 for _ in range(16)]
    n = SAMPLES * SAMPLES
    for py in range(H):
        for px in range(W):
            acc = [0, 0, 0]
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    c = shape(px + (sx + 0.5) / SAMPLES, py + (sy + 0.5) / SAMPLES)
                    for i in range(3):
                        acc[i] += c[i]
            c = [round(v / n) for v in acc]
            if px in (0, W - 1) or py in (0, H - 1):
                c = [round(v * 0.72) for v in c]   # darker edge
            img[TOP + py][px] = (c[0], c[1], c[2], 255)
    return img


def png_bytes(rows):
    height, width = len(rows), len(rows[0])
    raw = b''.join(b'\x00' + bytes(v for p in row for v in p) for row in rows)

    def chunk(kind, data):
        body = kind + data
        return struct.pack('>I', len(data)) + body + struct.pack('>I', zlib.crc32(body) & 0xFFFFFFFF)
    return (b'\x89PNG\r\n\x1a\n'
            + chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 6, 0, 0, 0))
            + chunk(b'IDAT', zlib.compress(raw, 9))
            + chunk(b'IEND', b''))


def preview(images, scale=8, gap=4):
    """All flags side by side, enlarged, on a light grey background."""
    bg = (240, 240, 240, 255)
    width = len(images) * (16 * scale + gap) + gap
    height = 16 * scale + 2 * gap
    rows = [[bg] * width for _ in range(height)]
    for k, img in enumerate(images):
        ox = gap + k * (16 * scale + gap)
        for y in range(16 * scale):
            for x in range(16 * scale):
                p = img[y // scale][x // scale]
                if p[3]:
                    rows[gap + y][ox + x] = p
    return rows


def main(argv):
    preview_file = None
    args = list(argv)
    if args[:1] == ['--preview'] and len(args) > 1:
        preview_file = args[1]
        args = args[2:]
    if len(args) != 1:
        print(__doc__.split('Usage:')[1].rstrip(), file=sys.stderr)
        return 2
    out = args[0]
    os.makedirs(out, exist_ok=True)
    try:
        shapes = flags()
    except languages.LanguageError as error:
        print(f'draw_flags: {error}', file=sys.stderr)
        return 1
    images = []
    for code, shape in shapes:
        img = render(shape)
        images.append(img)
        with open(os.path.join(out, code + '.png'), 'wb') as f:
            f.write(png_bytes(img))
    if preview_file:
        with open(preview_file, 'wb') as f:
            f.write(png_bytes(preview(images)))
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
