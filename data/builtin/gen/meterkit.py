# SPDX-FileCopyrightText: 2026 The instrument-quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Pieces shared by the electric meter pictures, ammeter.py and voltmeter.py.

Both meters stand on the same light wooden table before a wall, use the same
steel, mirror and pointer paints, and have a dial of the same make: a mirror
strip under the scale, a knife-edge pointer, the class and direct-current
marks and a zero adjuster.  What differs between them (sizes, places, the
table's height, the grain's random seed) is passed in.  Every drawing
function takes `add`, the Drawing's add method, or the Drawing itself.

The pictures belong to an example quiz pack, not to the built-in art, so they
are written outside data/builtin, into OUT_DIR.

Import it from a generator with ``from meterkit import ...``, as svgkit.
"""
import math
import os
import random

from svgkit import FONT, Drawing, arc, label, line_xy, linear_gradient, num, points, pol, radial_gradient, spoke

OUT_DIR = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                        os.pardir, os.pardir, os.pardir, 'examples', 'electric-meters'))


# ---------------------------------------------------------------- gradients

def room_gradients(wall_stops):
    """The paints of wall_and_table() (wall, wallLight, wood, woodEdge) and
    "soft", a shadow on the table; wall_stops colour the wall top to bottom."""
    return [
        linear_gradient("wall", wall_stops),
        radial_gradient("wallLight", [(0, "#ffffff", 0.5), (1, "#ffffff", 0)], 0.3, 0.2, 0.75),
        linear_gradient("wood", [(0, "#d9b584"), (0.4, "#cba06b"), (1, "#b7894f")]),
        linear_gradient("woodEdge", [(0, "#ecd2aa"), (1, "#d9b584")]),
        radial_gradient("soft", [(0, "#2a1605", 0.45), (0.6, "#2a1605", 0.18), (1, "#2a1605", 0)]),
    ]


def meter_drawing(wall_stops, *gradients):
    """A new 300 x 300 picture, the size of every meter picture, whose <defs>
    hold the room's paints (see room_gradients) and then the gradients given."""
    doc = Drawing(300, 300)
    doc.defs(*room_gradients(wall_stops), *gradients)
    return doc


def mirror_gradient():
    """"mirror", the polished band of mirror_strip()."""
    return linear_gradient("mirror", [(0, "#f4f7f9"), (0.45, "#a9b3bb"), (0.55, "#dfe6eb"), (1, "#8d979f")],
                           0, 0, 1, 0)


def steel_gradients():
    """"steelH" (a steel cylinder standing upright) and "steelV" (a steel disc lit from above)."""
    return [
        linear_gradient("steelH", [(0, "#5a6066"), (0.2, "#c9ced3"), (0.38, "#f7f9fa"), (0.6, "#a6adb4"),
                                   (0.85, "#7c838a"), (1, "#4b5056")], 0, 0, 1, 0),
        linear_gradient("steelV", [(0, "#f4f6f7"), (0.45, "#b5bbc1"), (1, "#6a7076")]),
    ]


def pointer_gradient():
    """"pointer", the black blade of pointer()."""
    return linear_gradient("pointer", [(0, "#1a1a1a"), (1, "#000000")])


# ---------------------------------------------------------------- wall and table

def wall_and_table(doc, table, seed, knot):
    """The wall down to y = table and the table top below it: wood grain that
    spreads towards the viewer (waved by random.Random(seed)), a knot at
    knot = (x, y), and the table's lit front edge with a thin shadow above it."""
    w, h = doc.width, doc.height
    add = doc.add
    doc.backdrop("url(#wall)")
    add(f'<rect x="0" y="0" width="{w}" height="{table}" fill="url(#wallLight)"/>')
    add(f'<rect x="0" y="{table}" width="{w}" height="{h - table}" fill="url(#wood)"/>')
    rnd = random.Random(seed)
    for i in range(24):
        y = table + 3 + (i ** 1.3) * 1.6
        if y > h:
            break
        amp, ph = 0.5 + rnd.random() * 1.4, rnd.random() * 6
        wave = [(-5 + k * 22, y + amp * math.sin(ph + k * 0.8)) for k in range(0, 16)]
        # every third line a light one
        colour, opacity = ("#8a5a2f", 0.3) if i % 3 else ("#f0d3a6", 0.35)
        add(f'<polyline points="{points(wave)}" fill="none" stroke="{colour}" stroke-opacity="{opacity}" '
            f'stroke-width="{num(0.6 + (y - table) / 140)}"/>')
    kx, ky = knot
    add(f'<ellipse cx="{kx}" cy="{ky}" rx="10" ry="2.6" fill="none" stroke="#8a5a2f" stroke-opacity="0.35" stroke-width="1"/>')
    add(f'<ellipse cx="{kx}" cy="{ky}" rx="4.5" ry="1.2" fill="#8a5a2f" fill-opacity="0.3"/>')
    add(f'<rect x="0" y="{table}" width="{w}" height="2" fill="url(#woodEdge)"/>')
    add(f'<rect x="0" y="{table - 3}" width="{w}" height="3" fill="#000" fill-opacity="0.1"/>')


def box(add, x0, x1, y0, y1, depth, inset, top_fill, front_fill, sheen, corner):
    """A box seen from the front and a little from above: its front face from
    (x0, y0) to (x1, y1) with lower corners rounded by `corner`, and its top,
    `depth` high and narrower by `inset` at the back.  sheen is the opacity of
    the light along the top's back edge."""
    top = [(x0, y0), (x0 + inset, y0 - depth), (x1 - inset, y0 - depth), (x1, y0)]
    add(f'<polygon points="{points(top)}" fill="{top_fill}" stroke="#000" stroke-width="1" stroke-linejoin="round"/>')
    add(f'<line {line_xy((x0 + inset + 2, y0 - depth + 1.2), (x1 - inset - 2, y0 - depth + 1.2))} '
        f'stroke="#ffffff" stroke-opacity="{sheen}" stroke-width="1"/>')
    add(f'<path d="M{x0},{y0} L{x1},{y0} L{x1},{y1 - corner} Q{x1},{y1} {x1 - corner},{y1} L{x0 + corner},{y1} '
        f'Q{x0},{y1} {x0},{y1 - corner} Z" fill="{front_fill}" stroke="#000" stroke-width="1.2" stroke-linejoin="round"/>')
    # lit front edge just under the top
    add(f'<line {line_xy((x0 + 1, y0 + 1.2), (x1 - 1, y0 + 1.2))} stroke="#c9cdd1" stroke-opacity="0.7" stroke-width="1.2"/>')


def shadow_on_table(add, ellipse, left, right, y):
    """A meter's shadow on the table: a soft ellipse (cx, cy, rx, ry) and a
    darker strip from x = left to right just above y, where the meter stands."""
    cx, cy, rx, ry = ellipse
    add(f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="url(#soft)"/>')
    add(f'<rect x="{left}" y="{y - 2}" width="{right - left}" height="6" fill="#1a0e03" fill-opacity="0.35"/>')


# ---------------------------------------------------------------- dial

def dial_angles(a0, span, full):
    """The angle of a value on a scale from 0 at angle a0 to full at a0 + span."""
    return lambda v: a0 + v / full * span


def mirror_strip(add, px, py, r, a0, a1):
    """The mirror under a scale, for reading it without parallax: a band of
    radius r round (px, py) from angle a0 to a1, a degree longer at either
    end, between two fine dark lines."""
    for rr, paint, width in ((r, "url(#mirror)", 5), (r + 2.5, "#5c656d", 0.5), (r - 2.5, "#5c656d", 0.5)):
        add(f'<path d="{arc(px, py, rr, a0 - 1, a1 + 1)}" fill="none" stroke="{paint}" stroke-width="{width}"/>')


def scale(add, px, py, r, ang, full, step, ticks, numbers):
    """The scale's arc of radius r round (px, py) from 0 to full, a tick every
    step and the numbers outside it.  ang gives a value's angle; ticks is
    ((every, length, width), ...): the i-th tick takes the first entry whose
    `every` divides i, so the last should be 1.  numbers is ((value, text), ...)."""
    add(f'<path d="{arc(px, py, r, ang(0), ang(full))}" fill="none" stroke="#111" stroke-width="1.1"/>')
    for i in range(round(full / step) + 1):
        length, width = next((length, width) for every, length, width in ticks if i % every == 0)
        add(f'<line {spoke(px, py, r + 0.5, r - length, ang(i * step))} stroke="#111" stroke-width="{width}"/>')
    for v, t in numbers:
        x, y = pol(px, py, r + 10, ang(v))
        add(label(x, y, 12, t))


def dial_marks(add, unit, unit_at, class_at, dc_at):
    """The unit's letter centred at unit_at, and the small marks of a school
    meter: its class, 2,5 in a ring, centred at class_at, and the sign of
    direct current (a line over a dashed line) from dc_at to the right."""
    ux, uy = unit_at
    add(f'<text x="{ux}" y="{uy}" {FONT} font-size="28" font-weight="bold" text-anchor="middle" fill="#111">{unit}</text>')
    cx, cy = class_at
    add(f'<text x="{cx}" y="{cy}" {FONT} font-size="7.5" text-anchor="middle" fill="#333">2,5</text>')
    add(f'<circle cx="{cx}" cy="{cy - 2.7}" r="6.5" fill="none" stroke="#333" stroke-width="0.7"/>')
    dx, dy = dc_at
    add(f'<line x1="{dx}" y1="{dy}" x2="{dx + 16}" y2="{dy}" stroke="#333" stroke-width="1.2"/>')
    for k in range(3):
        add(f'<line x1="{dx + 6 * k}" y1="{dy + 3}" x2="{dx + 4 + 6 * k}" y2="{dy + 3}" stroke="#333" stroke-width="1"/>')


def pointer(add, px, py, deg, length, width, knife, tail=None):
    """A thin black pointer turning round (px, py), at angle deg: `width` wide
    either side of the pivot, narrowing to a knife edge from `knife` out to its
    tip at `length`; with tail, a short counterweight that long behind the pivot.
    Its shadow falls down and to the right on the dial."""
    tip = pol(px, py, length, deg)
    mid_l, mid_r = pol(px, py, width, deg - 90), pol(px, py, width, deg + 90)
    kx, ky = pol(px, py, knife, deg)
    kl, kr = pol(kx, ky, 0.9, deg - 90), pol(kx, ky, 0.9, deg + 90)
    pts = [mid_l, kl, tip, kr, mid_r]
    if tail:
        pts = [pol(px, py, tail, deg + 180 - 10)] + pts + [pol(px, py, tail, deg + 180 + 10)]
    add(f'<polygon points="{points(pts, 2, 2.5)}" fill="#000" fill-opacity="0.16"/>')
    add(f'<polygon points="{points(pts)}" fill="url(#pointer)" stroke="#000" stroke-width="0.4"/>')


def zero_screw(add, x, y, r, stroke_width, slot):
    """The steel head of the zero adjuster at (x, y), radius r, with its slot
    reaching `slot` from the middle."""
    add(f'<circle cx="{x}" cy="{y}" r="{r}" fill="url(#steelV)" stroke="#333" stroke-width="{stroke_width}"/>')
    add(f'<line {line_xy(pol(x, y, slot, -60), pol(x, y, slot, 120))} stroke="#333" stroke-width="1.2"/>')


# ---------------------------------------------------------------- terminals

def terminal_sign(add, x, y, positive):
    """The polarity sign printed on the case beside a terminal: a red "+" or a
    light "-", centred at x with its baseline at y."""
    sign, colour = ("+", "#ff5a45") if positive else ("\u2212", "#e8eaec")
    add(f'<text x="{x}" y="{y}" {FONT} font-size="20" font-weight="bold" text-anchor="middle" '
        f'fill="{colour}">{sign}</text>')
