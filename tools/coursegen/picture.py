"""Draws the quick-mode courses from their written definitions into one PNG (no libraries).

One row per city, one column per difficulty. Each panel shows the walled road seen from
above (north up), the monument, the racing line through the cones' pass points, the cones
(orange: pass with the cone on the right, blue: on the left, ringed: a hairpin around it),
the start (green, pointing the way) and the finish gate (white).
"""

from __future__ import annotations

import json
import math
import pathlib
import struct
import zlib

SCALE = 0.8        # pixels per metre
PAD = 12           # pixels around and between panels
LABEL = 18         # pixels of title above each panel
TIERS = ("Easy", "Medium", "Hard")

BACKGROUND = (24, 26, 30)
ROAD = (62, 64, 70)
WALL = (170, 180, 190)
MONUMENT = (205, 196, 170)
LINE = (250, 220, 90)
CONE_RIGHT = (245, 120, 30)
CONE_LEFT = (60, 160, 245)
RING = (255, 255, 255)
START = (60, 210, 90)
FINISH = (240, 240, 240)
TEXT = (230, 230, 230)

# 5 x 7 capitals, the letters the titles need.
GLYPHS = {
    "A": ['.###.', '#...#', '#...#', '#####', '#...#', '#...#', '#...#'],
    "B": ['####.', '#...#', '#...#', '####.', '#...#', '#...#', '####.'],
    "C": ['.####', '#....', '#....', '#....', '#....', '#....', '.####'],
    "D": ['####.', '#...#', '#...#', '#...#', '#...#', '#...#', '####.'],
    "E": ['#####', '#....', '#....', '####.', '#....', '#....', '#####'],
    "G": ['.####', '#....', '#....', '#.###', '#...#', '#...#', '.###.'],
    "H": ['#...#', '#...#', '#...#', '#####', '#...#', '#...#', '#...#'],
    "I": ['#####', '..#..', '..#..', '..#..', '..#..', '..#..', '#####'],
    "J": ['....#', '....#', '....#', '....#', '#...#', '#...#', '.###.'],
    "K": ['#...#', '#..#.', '#.#..', '##...', '#.#..', '#..#.', '#...#'],
    "L": ['#....', '#....', '#....', '#....', '#....', '#....', '#####'],
    "M": ['#...#', '##.##', '#.#.#', '#...#', '#...#', '#...#', '#...#'],
    "N": ['#...#', '##..#', '#.#.#', '#..##', '#...#', '#...#', '#...#'],
    "O": ['.###.', '#...#', '#...#', '#...#', '#...#', '#...#', '.###.'],
    "R": ['####.', '#...#', '#...#', '####.', '#.#..', '#..#.', '#...#'],
    "S": ['.####', '#....', '#....', '.###.', '....#', '....#', '####.'],
    "T": ['#####', '..#..', '..#..', '..#..', '..#..', '..#..', '..#..'],
    "U": ['#...#', '#...#', '#...#', '#...#', '#...#', '#...#', '.###.'],
    "Y": ['#...#', '#...#', '.#.#.', '..#..', '..#..', '..#..', '..#..'],
    " ": ['.....', '.....', '.....', '.....', '.....', '.....', '.....'],
}


def glyph_rows(ch: str) -> list[str]:
    return GLYPHS.get(ch.upper(), GLYPHS[" "])


class Canvas:
    def __init__(self, width: int, height: int, colour):
        self.w, self.h = width, height
        self.px = bytearray(bytes(colour) * (width * height))

    def put(self, x: int, y: int, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            i = (y * self.w + x) * 3
            self.px[i:i + 3] = bytes(c)

    def rect(self, x0, y0, x1, y1, c):
        for y in range(max(0, int(y0)), min(self.h, int(math.ceil(y1)))):
            for x in range(max(0, int(x0)), min(self.w, int(math.ceil(x1)))):
                self.put(x, y, c)

    def disc(self, cx, cy, r, c):
        for y in range(int(cy - r) - 1, int(cy + r) + 2):
            for x in range(int(cx - r) - 1, int(cx + r) + 2):
                if (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= r * r:
                    self.put(x, y, c)

    def ring(self, cx, cy, r, width, c):
        for y in range(int(cy - r) - 2, int(cy + r) + 3):
            for x in range(int(cx - r) - 2, int(cx + r) + 3):
                d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
                if r - width <= d <= r:
                    self.put(x, y, c)

    def line(self, a, b, width, c):
        n = max(1, int(math.hypot(b[0] - a[0], b[1] - a[1]) * 2))
        for k in range(n + 1):
            t = k / n
            self.disc(a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t, width / 2, c)

    def text(self, x, y, s, c, size=2):
        for ch in s:
            for r, row in enumerate(glyph_rows(ch)):
                for col, bit in enumerate(row):
                    if bit == "#":
                        self.rect(x + col * size, y + r * size, x + (col + 1) * size, y + (r + 1) * size, c)
            x += 6 * size

    def png(self) -> bytes:
        raw = b"".join(b"\x00" + bytes(self.px[y * self.w * 3:(y + 1) * self.w * 3]) for y in range(self.h))

        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

        header = struct.pack(">IIBBBBB", self.w, self.h, 8, 2, 0, 0, 0)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) +
                chunk(b"IEND", b""))


def fwd(h):
    r = math.radians(h)
    return (math.sin(r), math.cos(r))


def right(h):
    r = math.radians(h)
    return (math.cos(r), -math.sin(r))


def xz(triple):
    return (triple["x"], triple["z"])


def turn_at(points, i) -> float:
    a, b, c = points[i - 1], points[i], points[i + 1]
    h1 = math.degrees(math.atan2(b[0] - a[0], b[1] - a[1]))
    h2 = math.degrees(math.atan2(c[0] - b[0], c[1] - b[1]))
    return abs((h2 - h1 + 180.0) % 360.0 - 180.0)


def racing_line(stage: dict) -> tuple[list, list]:
    """Pass points of the definition, and which cones are hairpins (a turn of more than 120 degrees)."""
    start = xz(stage["StartPosition"]["position"])
    finish = xz(stage["FinishPosition"]["position"])
    cones = [xz(c["position"]) for c in stage["ConesData"]]
    path = [start] + cones + [finish]
    hairpins = [turn_at(path, i + 1) > 120.0 for i in range(len(cones))]
    points = [start, start]
    for c, cone, hp in zip(stage["ConesData"], cones, hairpins):
        r = right(c["rotation"]["y"])
        out = 5.5 if hp else 2.5
        points.append((cone[0] - r[0] * out, cone[1] - r[1] * out))
    fh = stage["FinishPosition"]["rotation"]["y"]
    points += [finish, (finish[0] + fwd(fh)[0] * 8, finish[1] + fwd(fh)[1] * 8)]
    return points, hairpins


def smooth(points, steps=12):
    pts = [points[0]]
    for p in points[1:]:
        if math.hypot(p[0] - pts[-1][0], p[1] - pts[-1][1]) > 0.5:
            pts.append(p)
    ext = [pts[0]] + pts + [pts[-1]]
    out = []
    for i in range(1, len(ext) - 2):
        p0, p1, p2, p3 = ext[i - 1], ext[i], ext[i + 1], ext[i + 2]
        for k in range(steps):
            t = k / steps
            out.append(tuple(0.5 * ((2 * p1[j]) + (-p0[j] + p2[j]) * t +
                                    (2 * p0[j] - 5 * p1[j] + 4 * p2[j] - p3[j]) * t * t +
                                    (-p0[j] + 3 * p1[j] - 3 * p2[j] + p3[j]) * t ** 3) for j in range(2)))
    out.append(pts[-1])
    return out


def draw_courses(stage_dir: pathlib.Path, out: pathlib.Path, cities: list, monument_box, area) -> None:
    x0, x1, z0, z1 = area
    pw, ph = int((x1 - x0) * SCALE), int((z1 - z0) * SCALE)
    width = PAD + len(TIERS) * (pw + PAD)
    height = PAD + len(cities) * (ph + LABEL + PAD)
    canvas = Canvas(width, height, BACKGROUND)
    for row, city in enumerate(cities):
        for col, tier in enumerate(TIERS):
            stage_id = row * 100 + col + 1
            stage = json.loads((stage_dir / f"STG{stage_id:03d}.json").read_text(encoding="utf-8"))
            ox = PAD + col * (pw + PAD)
            oy = PAD + row * (ph + LABEL + PAD) + LABEL

            def to_px(p):
                return (ox + (p[0] - x0) * SCALE, oy + (z1 - p[1]) * SCALE)

            canvas.text(ox, oy - LABEL + 2, stage["Name"], TEXT)
            cones = stage["ConesData"]
            canvas.rect(ox, oy, ox + pw, oy + ph, ROAD)
            for a, b in (((x0, z0), (x1, z0)), ((x1, z0), (x1, z1)), ((x1, z1), (x0, z1)), ((x0, z1), (x0, z0))):
                canvas.line(to_px(a), to_px(b), 2, WALL)
            mx0, mx1, mz0, mz1 = monument_box
            a, b = to_px((mx0, mz1)), to_px((mx1, mz0))
            canvas.rect(a[0], a[1], b[0], b[1], MONUMENT)
            points, hairpins = racing_line(stage)
            line = [to_px(p) for p in smooth(points)]
            for a, b in zip(line, line[1:]):
                canvas.line(a, b, 1.6, LINE)
            for c, hp in zip(cones, hairpins):
                p = to_px(xz(c["position"]))
                canvas.disc(p[0], p[1], 3.0, CONE_RIGHT if c["isclockwise"] else CONE_LEFT)
                if hp:
                    canvas.ring(p[0], p[1], 6.5, 1.5, RING)
            s = xz(stage["StartPosition"]["position"])
            sh = stage["StartPosition"]["rotation"]["y"]
            tip = (s[0] + fwd(sh)[0] * 12, s[1] + fwd(sh)[1] * 12)
            canvas.line(to_px(s), to_px(tip), 4, START)
            canvas.disc(*to_px(s), 5, START)
            f = xz(stage["FinishPosition"]["position"])
            fh = stage["FinishPosition"]["rotation"]["y"]
            g = (f[0] + fwd(fh)[0] * 3.5, f[1] + fwd(fh)[1] * 3.5)
            r = right(fh)
            canvas.line(to_px((g[0] - r[0] * 6, g[1] - r[1] * 6)), to_px((g[0] + r[0] * 6, g[1] + r[1] * 6)), 3, FINISH)
    out.parent.mkdir(parents=True, exist_ok=True)
    out.write_bytes(canvas.png())
