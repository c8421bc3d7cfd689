#!/usr/bin/env python3
"""Builds the stage courses and their skid marks.

Run by hand from anywhere: python3 tools/coursegen/generate.py
Writes assets/data/Stage/<StageId name>.json for every stage id and
assets/data/SkidMark/<StageId name>_SkidMark_<n>.json for the quick stages.
The output depends only on this file (every course has its own seed), so
running it again rewrites the same bytes.

Ground frame: left-handed, Y up, Z forward, metres; a heading of h degrees
looks along (sin h, 0, cos h) and a larger heading turns to the right.

A course is a chain of elements (slaloms, turns lined with cones on their
inside, single cones beside the way, hairpins on hard courses) laid out from
the start pose. A smooth racing line through the pass points is then driven
the way the game counts cones (only the next one, across the line on its
left, in its direction), checked against every other cone, and timed with a
point-mass model of the car; the time to beat is that clean time with the
tier's slack and a penalty allowance, never less than the cone path at
70 km/h. Layouts that fail a check are drawn again with the next seed.
Skid marks are the rear-wheel tracks of the corners where that run leans
hardest on its tyres.
"""

from __future__ import annotations

import json
import math
import pathlib
import random
import re
import sys
from dataclasses import dataclass, field

ROOT = pathlib.Path(__file__).resolve().parents[2]
STAGE_DIR = ROOT / "assets" / "data" / "Stage"
SKID_DIR = ROOT / "assets" / "data" / "SkidMark"

# City index 0..6 -> (name, landmark the course lies beside).
CITIES = [
    ("Jakarta", "Kawasan Monas"),
    ("Bandung", "Kawasan Gedung Sate"),
    ("Surabaya", "Kawasan Tugu Pahlawan"),
    ("Yogyakarta", "Kawasan Tugu Yogyakarta"),
    ("Semarang", "Kawasan Lawang Sewu"),
    ("Medan", "Kawasan Istana Maimun"),
    ("Makassar", "Kawasan Pantai Losari"),
]
DIFFICULTIES = {1: "Easy", 2: "Medium", 3: "Hard"}

# Flat ground the courses must stay on (x and z ranges, m). The city monument
# stands at (-80, 0, 10), well outside.
AREA_X = (-50.0, 250.0)
AREA_Z = (-150.0, 150.0)
AREA_MARGIN = 8.0           # distance kept from the edge by cones and racing line (m)

CONE_GAP_MIN = 12.0         # distance between consecutive cones (m)
CONE_GAP_MAX = 45.0
CONE_SPREAD_MIN = 8.0       # distance between any two cones that are not consecutive (m)
POSE_CLEARANCE = 10.0       # cones keep this far from the start pose and the finish gate (m)
PASS_OFFSET = 1.8           # racing line passes a turn's cone this far from its centre (m)
SLALOM_OFFSET = 1.6         # ... and a slalom cone this far (m)
OTHER_CONE_CLEARANCE = 3.0  # racing line keeps this far from every cone it does not pass (m)
OWN_CONE_CLEARANCE = 1.3    # ... and this far from the cone it passes (m)
MIN_RADIUS = 7.0            # tightest radius of the racing line (m)
FINISH_GATE_OFFSET = 3.5    # the finish gate stands this far ahead of its pose (m)
FINISH_GATE_HALF_WIDTH = 6.0  # (m)
LINE_STEP = 1.0             # racing-line and skid-mark points lie this far apart (m)
START_GATE_OFFSET = 3.0     # the start gate stands this far ahead of its pose (m)

# Point-mass model of a good run of the car (145 km/h top speed).
TOP_SPEED = 145.0 / 3.6     # m/s
LATERAL_GRIP = 11.0         # m/s^2 (the tyres' sideways stiffness 1.5 plus down-force)
LAUNCH_ACCEL = 5.5          # m/s^2 at standstill, falling linearly to zero at top speed
BRAKE_DECEL = 8.0           # m/s^2
PENALTY_ALLOWANCE = 2.0     # s of penalties a good run may collect and still make the time
FLOOR_SPEED = 70.0 / 3.6    # the required time is never shorter than the cone path at this speed (m/s)

SKID_WHEEL_OFFSET = 0.75    # rear wheels sit this far either side of the racing line (m)
SKID_HEIGHT = 0.1           # skid marks lie just above the ground (m)


@dataclass(frozen=True)
class Profile:
    cones: tuple[int, int]            # cone count range
    approach: tuple[float, float]     # distance from the last cone to an element's first cone (m)
    slalom_n: tuple[int, int]
    slalom_gap: tuple[float, float]   # cone spacing along a slalom (m)
    stagger: tuple[float, float]      # slalom cones sit this far either side of its axis (m)
    arc_radius: tuple[float, float]   # radius of a turn's racing line (m)
    arc_degrees: tuple[float, float]
    arc_gap: tuple[float, float]      # cone spacing along a turn (m)
    hairpin_radius: tuple[float, float]
    weights: dict                     # element kind -> weight
    slack: float                      # required time over the model's time of a clean run
    required_speed: tuple[float, float]  # average over the cone path the time to beat asks for (km/h)


PROFILES = {
    "Easy": Profile(cones=(8, 11), approach=(30.0, 42.0), slalom_n=(3, 4), slalom_gap=(34.0, 42.0),
                    stagger=(0.9, 1.5), arc_radius=(45.0, 75.0), arc_degrees=(35.0, 80.0),
                    arc_gap=(30.0, 42.0), hairpin_radius=(0.0, 0.0),
                    weights={"slalom": 3, "arc": 5, "single": 2, "hairpin": 0}, slack=1.22,
                    required_speed=(55.0, 56.0)),
    "Medium": Profile(cones=(13, 18), approach=(22.0, 34.0), slalom_n=(3, 5), slalom_gap=(24.0, 32.0),
                      stagger=(0.6, 1.2), arc_radius=(32.0, 55.0), arc_degrees=(45.0, 110.0),
                      arc_gap=(22.0, 32.0), hairpin_radius=(0.0, 0.0),
                      weights={"slalom": 4, "arc": 4, "single": 1, "hairpin": 0}, slack=1.15,
                      required_speed=(56.0, 57.0)),
    "Hard": Profile(cones=(20, 27), approach=(15.0, 26.0), slalom_n=(4, 6), slalom_gap=(16.0, 24.0),
                    stagger=(0.4, 1.0), arc_radius=(24.0, 45.0), arc_degrees=(50.0, 130.0),
                    arc_gap=(14.0, 22.0), hairpin_radius=(11.0, 13.0),
                    weights={"slalom": 5, "arc": 4, "single": 1, "hairpin": 0.3}, slack=1.10,
                    required_speed=(57.0, 70.0)),
}
COMPETITION = Profile(cones=(24, 30), approach=(15.0, 26.0), slalom_n=(4, 6), slalom_gap=(16.0, 24.0),
                      stagger=(0.4, 1.0), arc_radius=(24.0, 45.0), arc_degrees=(50.0, 130.0),
                      arc_gap=(14.0, 22.0), hairpin_radius=(11.0, 13.0),
                      weights={"slalom": 5, "arc": 4, "single": 1, "hairpin": 0.3}, slack=1.10,
                      required_speed=(56.0, 70.0))


@dataclass(frozen=True)
class StagePlan:
    id: int
    city: int            # 0..6
    difficulty: str      # "Easy", "Medium", "Hard"
    profile: Profile
    quick: bool          # quick-mode stage (gets skid marks)

    @property
    def name(self) -> str:
        return f"STG{self.id:03d}"


def stage_plans() -> list[StagePlan]:
    plans = []
    for city in range(7):
        for number, difficulty in DIFFICULTIES.items():
            plans.append(StagePlan(city * 100 + number, city, difficulty, PROFILES[difficulty], True))
    for city in range(7):
        plans.append(StagePlan(901 + city, city, "Hard", COMPETITION, False))
    plans.append(StagePlan(1001, 0, "Easy", PROFILES["Easy"], False))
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


def in_area(p, margin=AREA_MARGIN) -> bool:
    return (AREA_X[0] + margin <= p[0] <= AREA_X[1] - margin and
            AREA_Z[0] + margin <= p[1] <= AREA_Z[1] - margin)


# ---------------------------------------------------------------- course layout

@dataclass
class Cone:
    pos: tuple[float, float]
    yaw: float        # degrees; the cone's forward axis
    clockwise: bool   # true: pass with the cone on the right, driving along its forward axis


def make_cone(pos, travel_heading: float, cone_on_right: bool) -> Cone:
    # The pass line runs from the cone along its left (-right axis); driving across it along
    # the cone's forward axis counts for a clockwise cone, against it for the other kind.
    if cone_on_right:
        return Cone(pos, travel_heading, True)
    return Cone(pos, travel_heading + 180.0, False)


@dataclass
class Layout:
    start: tuple[float, float]
    start_heading: float
    cones: list[Cone] = field(default_factory=list)
    waypoints: list[tuple[float, float]] = field(default_factory=list)
    pass_points: list[tuple[float, float]] = field(default_factory=list)
    finish: tuple[float, float] = (0.0, 0.0)
    finish_heading: float = 0.0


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
class Element:
    cones: list[Cone]
    pass_points: list[tuple[float, float]]
    waypoints: list[tuple[float, float]]
    end: tuple[float, float]
    end_heading: float


def lead_in(pos, h, length) -> tuple[tuple[float, float], list]:
    end = add(pos, fwd(h), length)
    return end, [end]


def slalom(pos, h, n, gap, stagger, first_on_right) -> Element:
    cones, passes = [], []
    on_right = first_on_right
    for k in range(1, n + 1):
        side = 1.0 if on_right else -1.0
        c = add(add(pos, fwd(h), gap * k), right(h), side * stagger)
        cones.append(make_cone(c, h, on_right))
        passes.append(add(c, right(h), -side * SLALOM_OFFSET))
        on_right = not on_right
    end = add(pos, fwd(h), gap * n)
    exit_point = add(end, fwd(h), gap * 0.5)
    return Element(cones, passes, list(passes) + [exit_point], exit_point, h)


def arc(pos, h, degrees, radius, n, turn_right) -> Element:
    s = 1.0 if turn_right else -1.0
    centre = add(pos, right(h), s * radius)

    def on_arc(phi):
        hh = h + s * phi
        return add(centre, right(hh), -s * radius), hh

    total = abs(degrees)
    cone_angles = [total * (k - 0.5) / n for k in range(1, n + 1)]
    steps = max(2, math.ceil(math.radians(total) * radius / 7.0))
    angles = sorted(set([total * i / steps for i in range(1, steps + 1)] + cone_angles))
    # Drop arc points that crowd a cone's pass point.
    angles = [a for a in angles
              if a in cone_angles or all(abs(math.radians(a - c)) * radius > 3.0 for c in cone_angles)]
    cones, passes, waypoints = [], [], []
    for a in angles:
        p, hh = on_arc(a)
        waypoints.append(p)
        if a in cone_angles:
            cones.append(make_cone(add(p, right(hh), s * PASS_OFFSET), hh, turn_right))
            passes.append(p)
    end, end_h = on_arc(total)
    return Element(cones, passes, waypoints, end, end_h)


def single(pos, h, on_right) -> Element:
    s = 1.0 if on_right else -1.0
    c = add(pos, right(h), s * PASS_OFFSET)
    return Element([make_cone(c, h, on_right)], [pos], [pos], pos, h)


def choose_turn(coin: bool, pos, h, radius: float) -> bool:
    """True for a right turn. Near the edge of the ground the course turns back inwards."""
    centre = ((AREA_X[0] + AREA_X[1]) / 2, (AREA_Z[0] + AREA_Z[1]) / 2)
    to_centre = wrap180(heading_of(sub(centre, pos)) - h)
    reach = add(pos, fwd(h), radius + 45.0)
    if not in_area(reach, AREA_MARGIN + 10.0) or abs(to_centre) > 100.0:
        return to_centre > 0
    return coin


def element_maker(rng: Rng, p: Profile, kind: str, remaining: int, last_turn_right: bool):
    """Draws one element's shape; the returned function lays it out from a pose."""
    if kind == "slalom":
        n = min(remaining, rng.integer(*p.slalom_n))
        if n < 2:
            return None
        gap, stagger, first_right = rng.uniform(*p.slalom_gap), rng.uniform(*p.stagger), rng.chance(0.5)
        return lambda pos, h: slalom(pos, h, n, gap, stagger, first_right)
    if kind in ("arc", "hairpin"):
        if kind == "arc":
            deg, radius = rng.uniform(*p.arc_degrees), rng.uniform(*p.arc_radius)
            inner = (radius - PASS_OFFSET) * math.radians(deg)
            n = max(1, min(remaining, round(inner / rng.uniform(*p.arc_gap))))
            if n > 1 and inner / n < CONE_GAP_MIN:
                n = max(1, int(inner // CONE_GAP_MIN))
        else:
            deg, radius, n = rng.uniform(150.0, 180.0), rng.uniform(*p.hairpin_radius), 1
        # Turns tend to swap direction so courses snake instead of circling.
        coin = (not last_turn_right) if rng.chance(0.65) else last_turn_right
        return lambda pos, h: arc(pos, h, deg, radius, n, choose_turn(coin, pos, h, radius))
    on_right = rng.chance(0.5)
    return lambda pos, h: single(pos, h, on_right)


def build_layout(plan: StagePlan, rng: Rng) -> Layout | None:
    p = plan.profile
    start = (rng.uniform(40.0, 160.0), rng.uniform(-138.0, -128.0))
    start_h = rng.uniform(-20.0, 20.0)
    lay = Layout(start, start_h)
    lay.waypoints = [start, add(start, fwd(start_h), 6.0)]
    target = rng.integer(*p.cones)
    pos, h = add(start, fwd(start_h), 6.0), start_h
    first = True
    last_kind = ""
    last_turn_right = rng.chance(0.5)
    while len(lay.cones) < target:
        remaining = target - len(lay.cones)
        for _ in range(40):
            kind = rng.pick(p.weights)
            if kind == last_kind and kind != "slalom" and rng.chance(0.6):
                continue
            make = element_maker(rng, p, kind, remaining, last_turn_right)
            if make is None:
                continue
            # Straight on until the element's first cone lies the wanted distance past the last one.
            reference = lay.cones[-1].pos if lay.cones else lay.start
            approach = rng.uniform(*p.approach) + (10.0 if first else 0.0)
            trial = make(pos, h)
            lead = max(2.0, approach - dot(sub(trial.cones[0].pos, reference), fwd(h)))
            lead_end, lead_wps = lead_in(pos, h, lead)
            el = make(lead_end, h)
            h_before = h
            if accept(lay, el, lead_wps):
                lay.waypoints += lead_wps + el.waypoints
                lay.cones += el.cones
                lay.pass_points += el.pass_points
                pos, h = el.end, el.end_heading
                first = False
                last_kind = kind
                if kind in ("arc", "hairpin"):
                    last_turn_right = wrap180(el.end_heading - h_before) > 0
                break
        else:
            return None
    # Finish: straight on past the last cone.
    last = lay.cones[-1].pos
    for _ in range(20):
        length = rng.uniform(16.0, 30.0)
        finish = add(pos, fwd(h), length)
        if (CONE_GAP_MIN + 4.0 <= dist(finish, last) <= CONE_GAP_MAX and in_area(finish)
                and all(dist(c.pos, finish) >= POSE_CLEARANCE and
                        dist(c.pos, add(finish, fwd(h), FINISH_GATE_OFFSET)) >= POSE_CLEARANCE
                        for c in lay.cones)):
            lay.finish, lay.finish_heading = finish, h
            lay.waypoints += [finish, add(finish, fwd(h), 8.0), add(finish, fwd(h), 16.0)]
            return lay
        pos = add(pos, fwd(h), 2.0)
    return None


def accept(lay: Layout, el: Element, lead_wps) -> bool:
    placed = [c.pos for c in lay.cones]
    for c in el.cones:
        if placed and not CONE_GAP_MIN <= dist(c.pos, placed[-1]) <= CONE_GAP_MAX:
            return False
        if not placed and dist(c.pos, lay.start) < 18.0:
            return False
        if not in_area(c.pos) or dist(c.pos, lay.start) < POSE_CLEARANCE + 5.0:
            return False
        if any(dist(c.pos, o) < CONE_SPREAD_MIN for o in placed[:-1]):
            return False
        placed.append(c.pos)
    return all(in_area(w) for w in lead_wps + el.waypoints)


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
    gate_index: int            # first point past the finish gate
    time: float                # model time of a clean run from the start to the gate (s)


def simulate(lay: Layout) -> Run | None:
    """Drives the racing line: cone order as the game counts it, then a clean run's speed and time."""
    line = resample(catmull_rom(lay.waypoints), LINE_STEP)
    # Cones are counted as the game counts them: only the next one, on its pass line, in its direction.
    idx = 0
    gate = add(lay.finish, fwd(lay.finish_heading), FINISH_GATE_OFFSET)
    gate_dir = right(lay.finish_heading)
    gate_index = None
    for i, (p, q) in enumerate(zip(line, line[1:])):
        if idx < len(lay.cones):
            c = lay.cones[idx]
            r = right(c.yaw)
            hit = segment_cross_ray(p, q, c.pos, (-r[0], -r[1]))
            if hit is not None:
                along = dot(sub(q, p), fwd(c.yaw))
                if (along > 0) == c.clockwise:
                    if dist(hit, c.pos) > PASS_OFFSET + 2.0:
                        return None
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
    # Speed profile: grip limit in corners, then acceleration and braking limits.
    limit = [min(TOP_SPEED, math.sqrt(LATERAL_GRIP / k) if k > 1e-9 else TOP_SPEED) for k in kappa]
    v = [0.0] * len(line)
    for i in range(1, len(line)):
        accel = LAUNCH_ACCEL * (1.0 - v[i - 1] / TOP_SPEED)
        v[i] = min(limit[i], math.sqrt(v[i - 1] ** 2 + 2.0 * accel * LINE_STEP))
    for i in range(len(line) - 2, 0, -1):
        v[i] = min(v[i], math.sqrt(v[i + 1] ** 2 + 2.0 * BRAKE_DECEL * LINE_STEP))
    t = sum(2.0 * LINE_STEP / (v[i] + v[i + 1]) for i in range(gate_index))
    lateral = [v[i] ** 2 * kappa[i] for i in range(len(line))]
    return Run(line, v, lateral, gate_index, t)


def clear_of_obstacles(lay: Layout, line) -> bool:
    """The racing line misses every cone it does not pass, the start gate and the edge of the ground."""
    for k, c in enumerate(lay.cones):
        for p, q in zip(line, line[1:]):
            if abs(p[0] - c.pos[0]) > 5.0 or abs(p[1] - c.pos[1]) > 5.0:
                continue
            d = point_segment_distance(c.pos, p, q)
            if d < OWN_CONE_CLEARANCE:
                return False
            if d < OTHER_CONE_CLEARANCE and dist(p, lay.pass_points[k]) > 6.0:
                return False
    start_gate = add(lay.start, fwd(lay.start_heading), START_GATE_OFFSET)
    if any(dist(p, start_gate) < 12.0 for p in line[25:]):
        return False
    return all(in_area(p, AREA_MARGIN - 3.0) for p in line)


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
    out.cones = [Cone(r2(c.pos), yaw360(c.yaw), c.clockwise) for c in lay.cones]
    out.waypoints = lay.waypoints
    out.pass_points = lay.pass_points
    out.finish, out.finish_heading = r2(lay.finish), yaw360(lay.finish_heading)
    return out


def stage_json(plan: StagePlan, lay: Layout, required: int) -> dict:
    city, landmark = CITIES[plan.city]
    return {
        "Id": plan.id,
        "Name": f"{city} {plan.difficulty}",
        "Description": f"{landmark}, {city}",
        "Minute": required // 60,
        "Second": required % 60,
        "ConesData": [{"position": triple(c.pos[0], 0.0, c.pos[1]),
                       "rotation": triple(0.0, c.yaw, 0.0, 1),
                       "isclockwise": c.clockwise} for c in lay.cones],
        "StartPosition": {"position": triple(lay.start[0], 0.0, lay.start[1]),
                          "rotation": triple(0.0, lay.start_heading, 0.0, 1)},
        "FinishPosition": {"position": triple(lay.finish[0], 0.0, lay.finish[1]),
                           "rotation": triple(0.0, lay.finish_heading, 0.0, 1)},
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
                l = math.hypot(*t)
                normal = (t[1] / l, -t[0] / l)  # right of the direction of travel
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
    for attempt in range(20000):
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
        length = cone_path_length(lay)
        required = max(math.ceil(run.time * plan.profile.slack + PENALTY_ALLOWANCE),
                       math.ceil(length / FLOOR_SPEED))
        lo, hi = plan.profile.required_speed
        if not lo <= length / required * 3.6 < hi:
            continue  # the time to beat would be a crawl, or too fast for its tier
        if not clear_of_obstacles(lay, run.line):
            continue
        return lay, run, required, length, rng
    raise SystemExit(f"no valid course for {plan.name}")


def main() -> int:
    STAGE_DIR.mkdir(parents=True, exist_ok=True)
    SKID_DIR.mkdir(parents=True, exist_ok=True)
    for old in list(STAGE_DIR.glob("STG*.json")) + list(SKID_DIR.glob("STG*.json")):
        old.unlink()
    print(f"{'stage':8} {'name':20} {'cones':>5} {'path m':>7} {'line m':>7} "
          f"{'clean s':>7} {'req s':>5} {'req km/h':>8} {'clean km/h':>10} skids")
    for plan in stage_plans():
        lay, run, required, length, rng = generate(plan)
        data = stage_json(plan, lay, required)
        write_json(STAGE_DIR / f"{plan.name}.json", data)
        skids = 0
        if plan.quick:
            stretches = {"Easy": 2, "Medium": 3, "Hard": 3}[plan.difficulty]
            for k, pts in enumerate(skid_marks(run, rng, stretches), start=1):
                write_json(SKID_DIR / f"{plan.name}_SkidMark_{k}.json", skid_json(pts))
                skids += 1
        print(f"{plan.name:8} {data['Name']:20} {len(lay.cones):5d} {length:7.1f} "
              f"{run.gate_index * LINE_STEP:7.0f} {run.time:7.1f} {required:5d} "
              f"{length / required * 3.6:8.1f} {run.gate_index * LINE_STEP / run.time * 3.6:10.1f} {skids}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
