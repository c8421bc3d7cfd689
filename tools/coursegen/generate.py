#!/usr/bin/env python3
"""Builds the stage courses, their skid marks and the overview picture.

Run by hand from anywhere: python3 tools/coursegen/generate.py
Writes assets/data/Stage/<StageId name>.json for every stage id,
assets/data/SkidMark/<StageId name>_SkidMark_<n>.json for the quick stages and
docs/courses.png (every quick course drawn from its written definition).
The output depends only on this file and on pilot_times.json beside it, so
running it again rewrites the same bytes.

Ground frame: left-handed, Y up, Z forward, metres; a heading of h degrees
looks along (sin h, 0, cos h) and a larger heading turns to the right.

Every city has its own character: where and which way its courses start and
which figures they are made of (slaloms, chicanes, 90-degree corners,
sweeping bends, tight gates, hairpins around a cone). The three difficulties
draw from the same figures, tighter and with more cones; medium and hard
courses hold hairpins. A smooth racing line through the pass points is driven
the way the game counts cones (only the next one, across the line on its
left, in its direction) and checked against every other cone: no stretch of
it comes within 5 m of a cone other than the two it joins, and it never runs
over itself.

Times to beat: measure.py drives every stage with the game's development
pilot and stores its clean driving times in pilot_times.json, each with a
digest of the layout it was measured on; the required time is that time with
the tier's margin. Without a measurement for the current layout a point-mass
model of the car stands in, and the script says so.
"""

from __future__ import annotations

import hashlib
import json
import math
import pathlib
import random
import re
import sys
from dataclasses import dataclass, field

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import picture  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parents[2]
STAGE_DIR = ROOT / "assets" / "data" / "Stage"
SKID_DIR = ROOT / "assets" / "data" / "SkidMark"
PICTURE = ROOT / "docs" / "courses.png"
PILOT_TIMES = pathlib.Path(__file__).resolve().parent / "pilot_times.json"

# The walled road (x and z ranges, m), as the game's arena builds it.
AREA_X = (-130.0, 250.0)
AREA_Z = (-150.0, 150.0)
AREA_MARGIN = 8.0           # cones and racing line keep this far from the walls (m)
# The city's monument stands at (-80, 0, 10), turned a quarter; its largest footprint (m).
MONUMENT_BOX = (-92.0, -68.0, -12.0, 32.0)   # x0, x1, z0, z1
MONUMENT_CLEARANCE = 12.0   # cones and racing line keep this far from it (m)

CONE_GAP_MIN = 12.0         # distance between consecutive cones (m)
CONE_GAP_MAX = 45.0
CONE_SPREAD_MIN = 8.0       # distance between any two cones that are not consecutive (m)
POSE_CLEARANCE = 10.0       # cones keep this far from the start pose and the finish gate (m)
HAIRPIN_RADIUS = 5.5        # the racing line circles a hairpin's cone at this radius (m)
HAIRPIN_TURN = 120.0        # the cone path turns by more than this at a hairpin's cone, nowhere else (degrees)
LINE_CLEARANCE = 5.0        # a stretch of the racing line keeps this far from every other cone (m)
PASS_OFFSET = 2.5           # the racing line passes a cone this far from its centre (m)
CHECK_PASS = PASS_OFFSET    # the straight-stretch form of that rule passes each cone this far out (m)
GATE_HALF_WIDTH = 2.2       # a tight gate's cones stand this far either side of the lane (m)
MIN_RADIUS = 4.0            # tightest radius of the racing line (m)
FINISH_GATE_OFFSET = 3.5    # the finish gate stands this far ahead of its pose (m)
FINISH_GATE_HALF_WIDTH = 6.0  # (m)
LINE_STEP = 1.0             # racing-line and skid-mark points lie this far apart (m)
START_GATE_OFFSET = 3.0     # the start gate stands this far ahead of its pose (m)

# Point-mass model of a clean run (only used while a layout has no pilot measurement).
TOP_SPEED = 145.0 / 3.6     # m/s
LATERAL_GRIP = 7.0          # m/s^2
LAUNCH_ACCEL = 4.0          # m/s^2 at standstill, falling linearly to zero at top speed
BRAKE_DECEL = 6.0           # m/s^2
FLOOR_SPEED = 70.0 / 3.6    # the required time is never shorter than the cone path at this speed (m/s)

SKID_WHEEL_OFFSET = 0.75    # rear wheels sit this far either side of the racing line (m)
SKID_HEIGHT = 0.1           # skid marks lie just above the ground (m)


# ---------------------------------------------------------------- cities and tiers

@dataclass(frozen=True)
class City:
    name: str
    landmark: str
    start: tuple[float, float]   # where its courses start (m)
    heading: float               # and which way (degrees)
    weights: dict                # figure -> weight: the city's character
    slalom_n: tuple[int, int]    # cones in one of its slaloms


CITIES = [
    City("Jakarta", "Kawasan Monas", (-20.0, -132.0), 0.0,
         {"corner": 5, "gate": 3, "slalom": 2, "sweep": 1, "chicane": 1}, (3, 4)),
    City("Bandung", "Kawasan Gedung Sate", (232.0, 128.0), 225.0,
         {"slalom": 5, "chicane": 4, "corner": 1, "sweep": 1}, (4, 6)),
    City("Surabaya", "Kawasan Tugu Pahlawan", (228.0, -128.0), 315.0,
         {"sweep": 5, "gate": 3, "corner": 2, "slalom": 1}, (3, 4)),
    City("Yogyakarta", "Kawasan Tugu Yogyakarta", (-112.0, -128.0), 20.0,
         {"corner": 5, "chicane": 2, "slalom": 1, "gate": 1}, (3, 4)),
    City("Semarang", "Kawasan Lawang Sewu", (100.0, 132.0), 180.0,
         {"chicane": 5, "corner": 3, "gate": 2, "slalom": 2}, (3, 4)),
    City("Medan", "Kawasan Istana Maimun", (236.0, 10.0), 270.0,
         {"slalom": 5, "sweep": 3, "gate": 1, "corner": 1}, (4, 6)),
    City("Makassar", "Kawasan Pantai Losari", (-40.0, 132.0), 100.0,
         {"sweep": 5, "slalom": 2, "chicane": 2, "corner": 1}, (3, 5)),
]


@dataclass(frozen=True)
class Tier:
    name: str
    cones: tuple[int, int]          # cone count range
    approach: tuple[float, float]   # distance from the last cone to a figure's first cone (m)
    slalom_gap: tuple[float, float]  # cone spacing along a slalom (m)
    corner_radius: tuple[float, float]
    sweep_radius: tuple[float, float]
    hairpins: tuple[int, int]       # hairpin count range
    gates: bool
    margin: float                   # required time over the pilot's clean time


TIERS = {
    "Easy": Tier("Easy", (8, 11), (24.0, 34.0), (16.0, 18.0), (13.0, 16.0), (34.0, 48.0), (0, 0), False, 0.15),
    "Medium": Tier("Medium", (13, 18), (18.0, 28.0), (14.0, 16.0), (11.0, 14.0), (28.0, 40.0), (1, 2), True, 0.10),
    "Hard": Tier("Hard", (20, 27), (14.0, 22.0), (12.0, 14.0), (9.0, 12.0), (24.0, 34.0), (2, 3), True, 0.05),
}
COMPETITION = Tier("Hard", (24, 30), (14.0, 22.0), (12.0, 14.0), (9.0, 12.0), (24.0, 34.0), (2, 3), True, 0.05)


@dataclass(frozen=True)
class StagePlan:
    id: int
    city: int            # 0..6
    tier: Tier
    quick: bool          # quick-mode stage (gets skid marks)

    @property
    def name(self) -> str:
        return f"STG{self.id:03d}"


def stage_plans() -> list[StagePlan]:
    plans = []
    for city in range(7):
        for number, tier in enumerate(("Easy", "Medium", "Hard"), start=1):
            plans.append(StagePlan(city * 100 + number, city, TIERS[tier], True))
    for city in range(7):
        plans.append(StagePlan(901 + city, city, COMPETITION, False))
    plans.append(StagePlan(1001, 0, TIERS["Easy"], False))
    return plans


# ---------------------------------------------------------------- geometry

def fwd(h: float) -> tuple[float, float]:
    r = math.radians(h)
    return (math.sin(r), math.cos(r))


def right(h: float) -> tuple[float, float]:
    r = math.radians(h)
    return (math.cos(r), -math.sin(r))


def add(a, b, s=1.0):
    return (a[0] + b[0] * s, a[1] + b[1] * s)


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1])


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1]


def dist(a, b):
    return math.hypot(a[0] - b[0], a[1] - b[1])


def heading_of(v) -> float:
    return math.degrees(math.atan2(v[0], v[1]))


def wrap180(a: float) -> float:
    a = math.fmod(a + 180.0, 360.0)
    if a < 0:
        a += 360.0
    return a - 180.0


def point_segment_distance(p, a, b) -> float:
    ab = sub(b, a)
    l2 = dot(ab, ab)
    t = 0.0 if l2 == 0 else max(0.0, min(1.0, dot(sub(p, a), ab) / l2))
    return dist(p, add(a, ab, t))


def monument_distance(p) -> float:
    x0, x1, z0, z1 = MONUMENT_BOX
    dx = max(x0 - p[0], 0.0, p[0] - x1)
    dz = max(z0 - p[1], 0.0, p[1] - z1)
    return math.hypot(dx, dz)


def on_ground(p, margin=AREA_MARGIN) -> bool:
    return (AREA_X[0] + margin <= p[0] <= AREA_X[1] - margin and
            AREA_Z[0] + margin <= p[1] <= AREA_Z[1] - margin and
            monument_distance(p) >= MONUMENT_CLEARANCE)


# ---------------------------------------------------------------- course layout

@dataclass
class Cone:
    pos: tuple[float, float]
    yaw: float        # degrees; the cone's forward axis
    clockwise: bool   # true: pass with the cone on the right, driving along its forward axis
    reach: float = 2.5  # the racing line crosses its pass line no farther out than this (m)
    hairpin: bool = False


def make_cone(pos, travel_heading: float, cone_on_right: bool, reach: float = 2.5, hairpin=False) -> Cone:
    # The pass line runs from the cone along its left (-right axis); driving across it along
    # the cone's forward axis counts for a clockwise cone, against it for the other kind.
    if cone_on_right:
        return Cone(pos, travel_heading, True, reach, hairpin)
    return Cone(pos, travel_heading + 180.0, False, reach, hairpin)


def pass_direction(c: Cone) -> tuple[float, float]:
    r = right(c.yaw)
    return (-r[0], -r[1])


@dataclass
class Layout:
    start: tuple[float, float]
    start_heading: float
    cones: list[Cone] = field(default_factory=list)
    waypoints: list[tuple[float, float]] = field(default_factory=list)
    finish: tuple[float, float] = (0.0, 0.0)
    finish_heading: float = 0.0
    figures: list[str] = field(default_factory=list)


class Rng:
    """Seeded source limited to random() so the output never depends on library helpers."""

    def __init__(self, seed: int):
        self._r = random.Random(seed)

    def uniform(self, lo: float, hi: float) -> float:
        return lo + (hi - lo) * self._r.random()

    def integer(self, lo: int, hi: int) -> int:  # inclusive
        return lo + min(hi - lo, int(self._r.random() * (hi - lo + 1)))

    def chance(self, p: float) -> bool:
        return self._r.random() < p

    def pick(self, weights: dict) -> str:
        total = sum(weights.values())
        x = self._r.random() * total
        for key, w in weights.items():
            if x < w:
                return key
            x -= w
        return next(k for k, w in weights.items() if w > 0)


@dataclass
class Figure:
    cones: list[Cone]
    waypoints: list[tuple[float, float]]
    end: tuple[float, float]
    end_heading: float


def slalom(pos, h, n, gap, first_right) -> Figure:
    """Cones on one axis, passed on alternate sides."""
    cones, wps = [], []
    on_right = first_right
    for k in range(1, n + 1):
        c = add(pos, fwd(h), gap * k)
        side = 1.0 if on_right else -1.0
        cones.append(make_cone(c, h, on_right))
        wps.append(add(c, right(h), -side * PASS_OFFSET))
        on_right = not on_right
    exit_point = add(pos, fwd(h), gap * (n + 0.7))
    return Figure(cones, wps + [exit_point], exit_point, h)


def gate(pos, h, first_right, length) -> Figure:
    """Two cones either side of a narrow lane, one after the other: the line threads straight."""
    s = 1.0 if first_right else -1.0
    a = add(pos, right(h), s * GATE_HALF_WIDTH)
    b = add(add(pos, fwd(h), length), right(h), -s * GATE_HALF_WIDTH)
    cones = [make_cone(a, h, first_right), make_cone(b, h, not first_right)]
    exit_point = add(pos, fwd(h), length + 10.0)
    return Figure(cones, [pos, add(pos, fwd(h), length), exit_point], exit_point, h)


def chicane(pos, h, to_right, shift, length) -> Figure:
    """A quick step sideways: a cone on the inside of each of the two bends."""
    s = 1.0 if to_right else -1.0
    a = add(pos, right(h), s * PASS_OFFSET)
    line_b = add(add(pos, fwd(h), length), right(h), s * shift)
    b = add(line_b, right(h), -s * PASS_OFFSET)
    cones = [make_cone(a, h, to_right), make_cone(b, h, not to_right)]
    exit_point = add(line_b, fwd(h), 12.0)
    return Figure(cones, [pos, line_b, exit_point], exit_point, h)


def arc(pos, h, degrees, radius, n, turn_right, cone_inside=PASS_OFFSET) -> Figure:
    """A bend of the racing line with n cones on its inside."""
    s = 1.0 if turn_right else -1.0
    centre = add(pos, right(h), s * radius)

    def on_arc(phi):
        hh = h + s * phi
        return add(centre, right(hh), -s * radius), hh

    cone_angles = [degrees * (k - 0.5) / n for k in range(1, n + 1)]
    steps = max(2, math.ceil(math.radians(degrees) * radius / 5.0))
    angles = sorted(set([degrees * i / steps for i in range(1, steps + 1)] + cone_angles))
    cones, wps = [], []
    for a in angles:
        p, hh = on_arc(a)
        wps.append(p)
        if a in cone_angles:
            cones.append(make_cone(add(p, right(hh), s * cone_inside), hh, turn_right))
    end, end_h = on_arc(degrees)
    return Figure(cones, wps, end, end_h)


def hairpin(pos, h, turn_right, radius) -> Figure:
    """A half turn around one cone, the cone at its centre, passed on the inside."""
    s = 1.0 if turn_right else -1.0
    centre = add(pos, right(h), s * radius)
    wps = []
    for k in range(1, 7):
        hh = h + s * 30.0 * k
        wps.append(add(centre, right(hh), -s * radius))
    cone = make_cone(centre, h + s * 90.0, turn_right, reach=radius + 2.0, hairpin=True)
    end = wps[-1]
    exit_point = add(end, fwd(h + 180.0), 6.0)
    return Figure([cone], wps + [exit_point], exit_point, h + 180.0)


def toward_centre(pos, h) -> bool:
    """True when turning right points the car more toward the middle of the ground."""
    centre = ((AREA_X[0] + 40.0 + AREA_X[1]) / 2, (AREA_Z[0] + AREA_Z[1]) / 2)
    return wrap180(heading_of(sub(centre, pos)) - h) > 0


def figure_maker(rng: Rng, city: City, tier: Tier, kind: str, remaining: int):
    """Draws one figure's shape; the returned function lays it out from a pose."""
    if kind == "slalom":
        n = min(remaining, rng.integer(*city.slalom_n) + (1 if tier.name == "Hard" else 0))
        if n < 2:
            return None
        gap, first_right = rng.uniform(*tier.slalom_gap), rng.chance(0.5)
        return lambda pos, h: slalom(pos, h, n, gap, first_right)
    if kind == "gate":
        if remaining < 2:
            return None
        first_right, length = rng.chance(0.5), rng.uniform(12.5, 13.5)
        return lambda pos, h: gate(pos, h, first_right, length)
    if kind == "chicane":
        if remaining < 2:
            return None
        coin, shift, length = rng.chance(0.5), rng.uniform(6.0, 8.0), rng.uniform(14.0, 16.0)
        return lambda pos, h: chicane(pos, h, coin if rng.chance(0.5) else toward_centre(pos, h), shift, length)
    if kind == "corner":
        radius, coin = rng.uniform(*tier.corner_radius), rng.chance(0.5)
        return lambda pos, h: arc(pos, h, 90.0, radius, 1, toward_centre(pos, h) if rng.chance(0.7) else coin)
    if kind == "sweep":
        radius, deg = rng.uniform(*tier.sweep_radius), rng.uniform(40.0, 80.0)
        inner = (radius - PASS_OFFSET) * math.radians(deg)
        n = max(1, min(remaining, 2, int(inner // CONE_GAP_MIN)))
        coin = rng.chance(0.5)
        return lambda pos, h: arc(pos, h, deg, radius, n, toward_centre(pos, h) if rng.chance(0.6) else coin)
    if kind == "hairpin":
        return lambda pos, h: hairpin(pos, h, toward_centre(pos, h), HAIRPIN_RADIUS)
    return None


def figure_sequence(rng: Rng, city: City, tier: Tier, target: int) -> list[str]:
    """The figures of one course, in order, hairpins spread among them."""
    weights = dict(city.weights)
    if not tier.gates:
        weights.pop("gate", None)
    kinds = []
    last = ""
    for _ in range(60):
        k = rng.pick(weights)
        if k == last and rng.chance(0.7):
            k = rng.pick(weights)
        kinds.append(k)
        last = k
    hairpins = rng.integer(*tier.hairpins)
    slots = [3 + (len(kinds) // 6) * i + rng.integer(0, 2) for i in range(hairpins)]
    for i, s in enumerate(slots):
        kinds.insert(s + i, "hairpin")
    return kinds


def build_layout(plan: StagePlan, rng: Rng) -> Layout | None:
    city, tier = CITIES[plan.city], plan.tier
    start = add(city.start, (rng.uniform(-8.0, 8.0), rng.uniform(-4.0, 4.0)))
    start_h = city.heading + rng.uniform(-12.0, 12.0)
    if not on_ground(start):
        return None
    lay = Layout(start, start_h)
    lay.waypoints = [start, add(start, fwd(start_h), 6.0)]
    target = rng.integer(*tier.cones)
    pos, h = add(start, fwd(start_h), 6.0), start_h
    kinds = figure_sequence(rng, city, tier, target)
    want_hairpins = sum(1 for k in kinds[:12] if k == "hairpin")
    placed_hairpins = 0
    first = True
    for kind in kinds:
        remaining = target - len(lay.cones)
        if remaining <= 0:
            break
        if kind == "hairpin" and remaining < 3:
            continue
        make = figure_maker(rng, city, tier, kind, remaining)
        if make is None:
            continue
        done = False
        for _ in range(6):
            reference = lay.cones[-1].pos if lay.cones else lay.start
            approach = rng.uniform(*tier.approach) + (12.0 if first else 0.0)
            trial = make(pos, h)
            lead = max(3.0, approach - dot(sub(trial.cones[0].pos, reference), fwd(h)))
            lead_end = add(pos, fwd(h), lead)
            fig = make(lead_end, h)
            if len(fig.cones) > remaining:
                break
            if accept(lay, fig, [lead_end]):
                lay.waypoints += [lead_end] + fig.waypoints
                lay.cones += fig.cones
                lay.figures.append(kind)
                pos, h = fig.end, fig.end_heading
                first = False
                done = True
                placed_hairpins += kind == "hairpin"
                break
        if not done and kind == "hairpin":
            return None
    if len(lay.cones) < tier.cones[0] or placed_hairpins < min(want_hairpins, tier.hairpins[0]):
        return None
    if placed_hairpins < tier.hairpins[0]:
        return None
    # Finish: straight on past the last cone.
    last = lay.cones[-1].pos
    for _ in range(20):
        length = rng.uniform(16.0, 30.0)
        finish = add(pos, fwd(h), length)
        if (CONE_GAP_MIN + 4.0 <= dist(finish, last) <= CONE_GAP_MAX and on_ground(finish)
                and on_ground(add(finish, fwd(h), 16.0), AREA_MARGIN - 4.0)
                and all(dist(c.pos, finish) >= POSE_CLEARANCE and
                        dist(c.pos, add(finish, fwd(h), FINISH_GATE_OFFSET)) >= POSE_CLEARANCE
                        for c in lay.cones)):
            lay.finish, lay.finish_heading = finish, h
            lay.waypoints += [finish, add(finish, fwd(h), 8.0), add(finish, fwd(h), 16.0)]
            return lay
        pos = add(pos, fwd(h), 2.0)
    return None


def accept(lay: Layout, fig: Figure, lead_wps) -> bool:
    placed = [c.pos for c in lay.cones]
    for c in fig.cones:
        if placed and not CONE_GAP_MIN <= dist(c.pos, placed[-1]) <= CONE_GAP_MAX:
            return False
        if not on_ground(c.pos) or dist(c.pos, lay.start) < POSE_CLEARANCE + 8.0:
            return False
        if any(dist(c.pos, o) < CONE_SPREAD_MIN for o in placed[:-1]):
            return False
        # Every earlier stretch keeps clear of the new cone, and the new waypoints of every cone.
        placed.append(c.pos)
    for w in lead_wps + fig.waypoints:
        if not on_ground(w):
            return False
        if any(dist(w, o.pos) < LINE_CLEARANCE for o in lay.cones[:-1]):
            return False
    for c in fig.cones:
        if any(dist(c.pos, w) < LINE_CLEARANCE for w in lay.waypoints[:-3]):
            return False
    return True


# ---------------------------------------------------------------- racing line

def catmull_rom(points, spacing=0.5):
    """Centripetal Catmull-Rom through every point, sampled about every `spacing` metres."""
    pts = [points[0]]
    for q in points[1:]:
        if dist(q, pts[-1]) > 0.5:
            pts.append(q)
    ext = [add(pts[0], sub(pts[0], pts[1]))] + pts + [add(pts[-1], sub(pts[-1], pts[-2]))]
    out = [pts[0]]
    for i in range(1, len(ext) - 2):
        p0, p1, p2, p3 = ext[i - 1], ext[i], ext[i + 1], ext[i + 2]
        t0 = 0.0
        t1 = t0 + math.sqrt(max(dist(p0, p1), 1e-6))
        t2 = t1 + math.sqrt(max(dist(p1, p2), 1e-6))
        t3 = t2 + math.sqrt(max(dist(p2, p3), 1e-6))
        n = max(2, math.ceil(dist(p1, p2) / spacing))
        for k in range(1, n + 1):
            t = t1 + (t2 - t1) * k / n
            a1, a2, a3 = blend(p0, p1, t, t0, t1), blend(p1, p2, t, t1, t2), blend(p2, p3, t, t2, t3)
            b1, b2 = blend(a1, a2, t, t0, t2), blend(a2, a3, t, t1, t3)
            out.append(blend(b1, b2, t, t1, t2))
    return out


def blend(a, b, t, ta, tb):
    w = (t - ta) / (tb - ta)
    return (a[0] + (b[0] - a[0]) * w, a[1] + (b[1] - a[1]) * w)


def resample(line, step):
    out = [line[0]]
    carry = 0.0
    for a, b in zip(line, line[1:]):
        seg = dist(a, b)
        d = step - carry
        while d <= seg:
            out.append(add(a, sub(b, a), d / seg))
            d += step
        carry = seg - (d - step)
    return out


def curvature(line, i, base=2):
    a, b, c = line[max(0, i - base)], line[i], line[min(len(line) - 1, i + base)]
    ab, bc, ca = dist(a, b), dist(b, c), dist(c, a)
    if ab * bc * ca == 0:
        return 0.0
    cross = (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0])
    return 2.0 * abs(cross) / (ab * bc * ca)


def segment_cross_ray(p, q, origin, direction):
    """Point where segment p-q crosses the half-line origin + s*direction (s >= 0), or None."""
    d = sub(q, p)
    denom = d[0] * direction[1] - d[1] * direction[0]
    if abs(denom) < 1e-12:
        return None
    w = sub(origin, p)
    t = (w[0] * direction[1] - w[1] * direction[0]) / denom
    s = (w[0] * d[1] - w[1] * d[0]) / denom
    if 0.0 <= t < 1.0 and s >= 0.0:
        return add(p, d, t)
    return None


@dataclass
class Run:
    line: list                 # racing line points, LINE_STEP apart
    speed: list                # model speed at each point (m/s)
    lateral: list              # lateral acceleration at each point (m/s^2)
    crossings: list            # line index where each cone is counted
    gate_index: int            # first point past the finish gate
    time: float                # model time of a clean run from the start to the gate (s)


def simulate(lay: Layout) -> Run | None:
    """Drives the racing line: cone order as the game counts it, then a clean run's speed and time."""
    line = resample(catmull_rom(lay.waypoints), LINE_STEP)
    idx = 0
    gate = add(lay.finish, fwd(lay.finish_heading), FINISH_GATE_OFFSET)
    gate_dir = right(lay.finish_heading)
    gate_index = None
    crossings = []
    for i, (p, q) in enumerate(zip(line, line[1:])):
        if idx < len(lay.cones):
            c = lay.cones[idx]
            hit = segment_cross_ray(p, q, c.pos, pass_direction(c))
            if hit is not None:
                along = dot(sub(q, p), fwd(c.yaw))
                if (along > 0) == c.clockwise:
                    if dist(hit, c.pos) > c.reach:
                        return None
                    crossings.append(i + 1)
                    idx += 1
        elif gate_index is None:
            a = add(gate, gate_dir, -FINISH_GATE_HALF_WIDTH)
            hit = segment_cross_ray(p, q, a, gate_dir)
            if hit is not None and dist(hit, a) <= 2 * FINISH_GATE_HALF_WIDTH:
                gate_index = i + 1
    if idx != len(lay.cones) or gate_index is None:
        return None
    kappa = [curvature(line, i) for i in range(len(line))]
    if max(kappa[:gate_index]) > 1.0 / MIN_RADIUS:
        return None
    limit = [min(TOP_SPEED, math.sqrt(LATERAL_GRIP / k) if k > 1e-9 else TOP_SPEED) for k in kappa]
    v = [0.0] * len(line)
    for i in range(1, len(line)):
        accel = LAUNCH_ACCEL * (1.0 - v[i - 1] / TOP_SPEED)
        v[i] = min(limit[i], math.sqrt(v[i - 1] ** 2 + 2.0 * accel * LINE_STEP))
    for i in range(len(line) - 2, 0, -1):
        v[i] = min(v[i], math.sqrt(v[i + 1] ** 2 + 2.0 * BRAKE_DECEL * LINE_STEP))
    t = sum(2.0 * LINE_STEP / (v[i] + v[i + 1]) for i in range(gate_index))
    lateral = [v[i] ** 2 * kappa[i] for i in range(len(line))]
    return Run(line, v, lateral, crossings, gate_index, t)


def check_pass_points(lay: Layout) -> list:
    """Start, every cone's point CHECK_PASS out on its pass line, the finish gate."""
    gate = add(lay.finish, fwd(lay.finish_heading), FINISH_GATE_OFFSET)
    return [lay.start] + [add(c.pos, pass_direction(c), CHECK_PASS) for c in lay.cones] + [gate]


def clear_of_cones(lay: Layout, run: Run) -> bool:
    """No stretch of the racing line comes within LINE_CLEARANCE of a cone it does not join."""
    n = len(lay.cones)
    # The smooth line, stretch k running from the crossing of cone k-1 to that of cone k.
    bounds = [0] + run.crossings + [run.gate_index]
    for k in range(n + 1):
        joined = {k - 1, k}
        for i in range(bounds[k], min(bounds[k + 1] + 1, len(run.line))):
            p = run.line[i]
            for j, c in enumerate(lay.cones):
                if j not in joined and abs(p[0] - c.pos[0]) < LINE_CLEARANCE and \
                        abs(p[1] - c.pos[1]) < LINE_CLEARANCE and dist(p, c.pos) < LINE_CLEARANCE:
                    return False
    # The same rule on straight stretches between the pass points, as the course test reads it.
    pts = check_pass_points(lay)
    for k in range(n + 1):
        for j, c in enumerate(lay.cones):
            if j not in (k - 1, k) and point_segment_distance(c.pos, pts[k], pts[k + 1]) < LINE_CLEARANCE:
                return False
    return True


def segments_cross(p, q, a, b) -> bool:
    def side(u, v, w):
        return (v[0] - u[0]) * (w[1] - u[1]) - (v[1] - u[1]) * (w[0] - u[0])
    return side(p, q, a) * side(p, q, b) < 0 and side(a, b, p) * side(a, b, q) < 0


def crosses_itself(line) -> bool:
    """The racing line runs over an earlier stretch of itself (the car would meet old cones)."""
    pts = line[::3]
    for i in range(len(pts) - 1):
        for j in range(i + 3, len(pts) - 1):
            if abs(pts[i][0] - pts[j][0]) > 8.0 or abs(pts[i][1] - pts[j][1]) > 8.0:
                continue
            if segments_cross(pts[i], pts[i + 1], pts[j], pts[j + 1]):
                return True
    return False


def clear_of_ground_edges(lay: Layout, line) -> bool:
    start_gate = add(lay.start, fwd(lay.start_heading), START_GATE_OFFSET)
    if any(dist(p, start_gate) < 12.0 for p in line[25:]):
        return False
    return all(on_ground(p, AREA_MARGIN - 3.0) for p in line)


def turns_match_hairpins(lay: Layout) -> bool:
    """The cone path (start, cones, finish gate) turns sharply exactly at the hairpins' cones,
    which is how the pilot, the course test and the picture tell a hairpin."""
    gate = add(lay.finish, fwd(lay.finish_heading), FINISH_GATE_OFFSET)
    path = [lay.start] + [c.pos for c in lay.cones] + [gate]
    for i, c in enumerate(lay.cones):
        a, b, d = path[i], path[i + 1], path[i + 2]
        turn = abs(wrap180(heading_of(sub(d, b)) - heading_of(sub(b, a))))
        if (turn > HAIRPIN_TURN + 5.0) != c.hairpin or (c.hairpin and turn < HAIRPIN_TURN + 5.0) or \
                (not c.hairpin and turn > HAIRPIN_TURN - 15.0):
            return False
    return True


def cone_path_length(lay: Layout) -> float:
    pts = [lay.start] + [c.pos for c in lay.cones] + [lay.finish]
    return sum(dist(a, b) for a, b in zip(pts, pts[1:]))


# ---------------------------------------------------------------- output

def num(x: float, digits: int) -> float:
    v = round(x, digits)
    return 0.0 if v == 0 else v


def triple(x, y, z, digits=2):
    return {"x": num(x, digits), "y": num(y, digits), "z": num(z, digits)}


def yaw360(h: float) -> float:
    v = round(math.fmod(h, 360.0) + (360.0 if h < 0 else 0.0), 1)
    return 0.0 if v >= 360.0 else v


def round_layout(lay: Layout) -> Layout:
    """The layout exactly as written, so every check runs on the stored numbers."""
    def r2(p):
        return (num(p[0], 2), num(p[1], 2))
    out = Layout(r2(lay.start), yaw360(lay.start_heading))
    out.cones = [Cone(r2(c.pos), yaw360(c.yaw), c.clockwise, c.reach, c.hairpin) for c in lay.cones]
    out.waypoints = lay.waypoints
    out.finish, out.finish_heading = r2(lay.finish), yaw360(lay.finish_heading)
    out.figures = lay.figures
    return out


def course_json(lay: Layout) -> dict:
    return {
        "ConesData": [{"position": triple(c.pos[0], 0.0, c.pos[1]),
                       "rotation": triple(0.0, c.yaw, 0.0, 1),
                       "isclockwise": c.clockwise} for c in lay.cones],
        "StartPosition": {"position": triple(lay.start[0], 0.0, lay.start[1]),
                          "rotation": triple(0.0, lay.start_heading, 0.0, 1)},
        "FinishPosition": {"position": triple(lay.finish[0], 0.0, lay.finish[1]),
                           "rotation": triple(0.0, lay.finish_heading, 0.0, 1)},
    }


def course_digest(course: dict) -> str:
    """Digest of a course's cones, start and finish as written (the keys of course_json)."""
    text = json.dumps({k: course[k] for k in ("ConesData", "StartPosition", "FinishPosition")}, sort_keys=True)
    return hashlib.sha1(text.encode("utf-8")).hexdigest()[:16]


def layout_digest(lay: Layout) -> str:
    return course_digest(course_json(lay))


def stage_json(plan: StagePlan, lay: Layout, required: int) -> dict:
    city = CITIES[plan.city]
    course = course_json(lay)
    return {
        "Id": plan.id,
        "Name": f"{city.name} {plan.tier.name}",
        "Description": f"{city.landmark}, {city.name}",
        "Minute": required // 60,
        "Second": required % 60,
        "ConesData": course["ConesData"],
        "StartPosition": course["StartPosition"],
        "FinishPosition": course["FinishPosition"],
    }


def skid_marks(run: Run, rng: Rng, stretches: int) -> list[list[tuple[float, float]]]:
    """Rear-wheel tracks along the stretches where a clean run leans hardest on its tyres."""
    n = run.gate_index
    loaded = [run.lateral[i] >= 0.85 * LATERAL_GRIP for i in range(n)]
    runs, i = [], 0
    while i < n:
        if loaded[i]:
            j = i
            while j + 1 < n and (loaded[j + 1] or any(loaded[j + 1:min(n, j + 5)])):
                j += 1
            runs.append((i, j))
            i = j + 1
        else:
            i += 1
    runs = [r for r in runs if r[1] - r[0] >= 5]
    if not runs:
        peak = max(range(n), key=lambda k: run.lateral[k])
        runs = [(max(0, peak - 6), min(n - 1, peak + 6))]
    runs.sort(key=lambda r: (-(r[1] - r[0]), r[0]))
    chosen = sorted(runs[:stretches])
    marks = []
    for a, b in chosen:
        a, b = max(1, a - 4), min(len(run.line) - 2, b + 2)
        for side in (-1.0, 1.0):
            pts = []
            for k in range(a, b + 1):
                t = sub(run.line[k + 1], run.line[k - 1])
                ln = math.hypot(*t)
                normal = (t[1] / ln, -t[0] / ln)  # right of the direction of travel
                wobble = rng.uniform(-0.08, 0.08)
                pts.append(add(run.line[k], normal, side * SKID_WHEEL_OFFSET + wobble))
            marks.append(pts)
    return marks


def skid_json(points) -> dict:
    return {"position": [triple(p[0], SKID_HEIGHT, p[1]) for p in points]}


TRIPLE_TEXT = re.compile(r'\{\s*"x": ([^,]+),\s*"y": ([^,]+),\s*"z": ([^\s}]+)\s*\}')


def write_json(path: pathlib.Path, data: dict) -> None:
    text = json.dumps(data, indent=2, ensure_ascii=False)
    text = TRIPLE_TEXT.sub(r'{"x": \1, "y": \2, "z": \3}', text)  # one line per point
    path.write_text(text + "\n", encoding="utf-8")


def generate(plan: StagePlan):
    for attempt in range(40000):
        rng = Rng(plan.id * 10007 + attempt)
        lay = build_layout(plan, rng)
        if lay is None:
            continue
        lay = round_layout(lay)
        clockwise = sum(1 for c in lay.cones if c.clockwise)
        if min(clockwise, len(lay.cones) - clockwise) < max(2, len(lay.cones) // 4):
            continue
        run = simulate(lay)
        if run is None:
            continue
        if not turns_match_hairpins(lay):
            continue
        if not clear_of_cones(lay, run) or not clear_of_ground_edges(lay, run.line):
            continue
        if crosses_itself(run.line[:run.gate_index + 10]):
            continue
        return lay, run, rng
    raise SystemExit(f"no valid course for {plan.name}")


def required_time(plan: StagePlan, lay: Layout, run: Run, measured: dict) -> tuple[int, str]:
    entry = measured.get(plan.name)
    floor = math.ceil(cone_path_length(lay) / FLOOR_SPEED)
    if entry and entry.get("layout") == layout_digest(lay):
        return max(floor, math.ceil(entry["seconds"] * (1.0 + plan.tier.margin))), "pilot"
    return max(floor, math.ceil(run.time * 1.6)), "model"


def main() -> int:
    STAGE_DIR.mkdir(parents=True, exist_ok=True)
    SKID_DIR.mkdir(parents=True, exist_ok=True)
    measured = json.loads(PILOT_TIMES.read_text()) if PILOT_TIMES.exists() else {}
    for old in list(STAGE_DIR.glob("STG*.json")) + list(SKID_DIR.glob("STG*.json")):
        old.unlink()
    print(f"{'stage':8} {'name':18} {'cones':>5} {'hairp':>5} {'line m':>7} {'model s':>7} "
          f"{'req s':>5} from   figures")
    unmeasured = []
    for plan in stage_plans():
        lay, run, rng = generate(plan)
        required, source = required_time(plan, lay, run, measured)
        if source != "pilot":
            unmeasured.append(plan.name)
        data = stage_json(plan, lay, required)
        write_json(STAGE_DIR / f"{plan.name}.json", data)
        if plan.quick:
            stretches = {"Easy": 2, "Medium": 3, "Hard": 3}[plan.tier.name]
            for k, pts in enumerate(skid_marks(run, rng, stretches), start=1):
                write_json(SKID_DIR / f"{plan.name}_SkidMark_{k}.json", skid_json(pts))
        hairpins = sum(1 for c in lay.cones if c.hairpin)
        print(f"{plan.name:8} {data['Name']:18} {len(lay.cones):5d} {hairpins:5d} "
              f"{run.gate_index * LINE_STEP:7.0f} {run.time:7.1f} {required:5d} {source:6} "
              f"{' '.join(lay.figures)}")
    picture.draw_courses(STAGE_DIR, PICTURE, [c.name for c in CITIES], MONUMENT_BOX,
                         (AREA_X[0], AREA_X[1], AREA_Z[0], AREA_Z[1]))
    print(f"wrote {PICTURE.relative_to(ROOT)}")
    if unmeasured:
        print("no pilot time for the current layout of " + " ".join(unmeasured) +
              ": run tools/coursegen/measure.py, then this script again", file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main())
