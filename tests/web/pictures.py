# SPDX-License-Identifier: GPL-3.0-or-later
"""Just enough PNG and BMP reading to compare a screenshot with the game's art, pixel by pixel, as RGB."""

import struct
import zlib


class Picture:
    def __init__(self, width, height, rows):
        self.width, self.height, self.rows = width, height, rows  # rows: lists of (r, g, b), top first

    def pixel(self, x, y):
        return self.rows[y][x]


def _unfilter(kind, line, previous, step):
    out = bytearray(line)
    for i in range(len(out)):
        left = out[i - step] if i >= step else 0
        up = previous[i]
        corner = previous[i - step] if i >= step else 0
        if kind == 1:
            out[i] = (out[i] + left) & 255
        elif kind == 2:
            out[i] = (out[i] + up) & 255
        elif kind == 3:
            out[i] = (out[i] + (left + up) // 2) & 255
        elif kind == 4:
            p = left + up - corner
            pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
            out[i] = (out[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
    return out


def read_png(data):
    """8-bit RGB or RGBA, not interlaced: what Chromium's screenshots are."""
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
    at, idat = 8, b""
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            assert depth == 8 and colour in (2, 6) and interlace == 0, "unsupported PNG"
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    step = 3 if colour == 2 else 4
    raw = zlib.decompress(idat)
    stride = width * step
    previous = bytearray(stride)
    rows = []
    for y in range(height):
        start = y * (stride + 1)
        line = _unfilter(raw[start], raw[start + 1:start + 1 + stride], previous, step)
        rows.append([tuple(line[x * step:x * step + 3]) for x in range(width)])
        previous = line
    return Picture(width, height, rows)


def read_bmp(path):
    """Uncompressed or bit-field 32-bit BMP, as the generator writes them."""
    with open(path, "rb") as file:
        data = file.read()
    offset = struct.unpack_from("<I", data, 10)[0]
    width, height, _, bits = struct.unpack_from("<iiHH", data, 18)
    assert bits == 32, "not a 32-bit BMP"
    masks = struct.unpack_from("<III", data, 54) if struct.unpack_from("<I", data, 30)[0] == 3 else (
        0xFF0000, 0xFF00, 0xFF)
    shifts = [(m & -m).bit_length() - 1 for m in masks]
    rows = []
    for y in range(abs(height)):
        source = y if height < 0 else abs(height) - 1 - y
        row = []
        for x in range(width):
            value = struct.unpack_from("<I", data, offset + (source * width + x) * 4)[0]
            row.append(tuple((value & m) >> s for m, s in zip(masks, shifts)))
        rows.append(row)
    return Picture(width, abs(height), rows)


def matching_share(screen, art, scale, left=0, top=0, art_top=0):
    """The share of pixels, in the screen's rectangle from (left, top) that art covers when drawn at a
    whole-number scale from its row art_top, that show art's pixel under them."""
    width = min(art.width * scale, screen.width - left)
    height = min((art.height - art_top) * scale, screen.height - top)
    same = 0
    for y in range(height):
        art_row = art.rows[y // scale + art_top]
        screen_row = screen.rows[top + y]
        same += sum(1 for x in range(width) if screen_row[left + x] == art_row[x // scale])
    return same / (width * height)


def horizontal_shift(before, after, top, bottom, most):
    """How many pixels the band of rows [top, bottom) moved left from before to after (negative: right): the
    shift under which the two agree best."""
    def agreement(shift):
        xs = range(max(0, -shift), min(after.width, before.width - shift))
        same = sum(sum(1 for x in xs if before.rows[y][x + shift] == after.rows[y][x]) for y in range(top, bottom, 4))
        return same / len(xs)
    return max(range(-most, most + 1), key=agreement)
