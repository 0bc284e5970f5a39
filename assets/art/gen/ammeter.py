#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The instrument-quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes examples/electric-meters/ammeter.svg: a school demonstration ammeter
(0 .. 2 A) in a black box-shaped case, with a red "+" and a black "-" terminal
on its front, on a light wooden table before a pale grey-green wall.

The picture belongs to an example quiz pack, not to the built-in art, so it is
written outside assets/art.  Run: python3 gen/ammeter.py
"""
import math
import os
import random

from svgkit import (FONT, Drawing, arc, label, line_xy, linear_gradient, num, points, pol,
                    radial_gradient, spoke)

OUT_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)),
                       os.pardir, os.pardir, os.pardir, 'examples', 'electric-meters')

W, H = 300, 300
doc = Drawing(W, H)
add = doc.add

doc.defs(
    linear_gradient("wall", [(0, "#e4e9e6"), (0.6, "#d0d7d3"), (1, "#bcc4bf")]),
    radial_gradient("wallLight", [(0, "#ffffff", 0.5), (1, "#ffffff", 0)], 0.3, 0.2, 0.75),
    linear_gradient("wood", [(0, "#d9b584"), (0.4, "#cba06b"), (1, "#b7894f")]),
    linear_gradient("woodEdge", [(0, "#ecd2aa"), (1, "#d9b584")]),
    radial_gradient("soft", [(0, "#2a1605", 0.45), (0.6, "#2a1605", 0.18), (1, "#2a1605", 0)]),
    linear_gradient("caseFront", [(0, "#55595e"), (0.3, "#2c2f33"), (0.75, "#16171a"), (1, "#0b0b0c")], 0, 0, 1, 1),
    linear_gradient("caseTop", [(0, "#7b8086"), (1, "#3c3f43")]),
    linear_gradient("caseSide", [(0, "#1a1b1d"), (1, "#050505")]),
    linear_gradient("bezel", [(0, "#050505"), (0.5, "#222427"), (1, "#6a6e73")], 0, 0, 1, 1),
    radial_gradient("face", [(0, "#ffffff"), (0.75, "#f8f7f1"), (1, "#e3e2da")], 0.45, 0.35, 0.75),
    linear_gradient("mirror", [(0, "#f4f7f9"), (0.45, "#a9b3bb"), (0.55, "#dfe6eb"), (1, "#8d979f")], 0, 0, 1, 0),
    linear_gradient("steelH", [(0, "#5a6066"), (0.2, "#c9ced3"), (0.38, "#f7f9fa"), (0.6, "#a6adb4"), (0.85, "#7c838a"), (1, "#4b5056")], 0, 0, 1, 0),
    linear_gradient("steelV", [(0, "#f4f6f7"), (0.45, "#b5bbc1"), (1, "#6a7076")]),
    linear_gradient("red", [(0, "#ff6a55"), (0.45, "#d8261a"), (1, "#7e0f09")], 0, 0, 1, 1),
    linear_gradient("redSide", [(0, "#8e120b"), (0.35, "#e23a2a"), (0.6, "#b51d13"), (1, "#5e0b06")], 0, 0, 1, 0),
    linear_gradient("black", [(0, "#6b6f74"), (0.45, "#25272a"), (1, "#050505")], 0, 0, 1, 1),
    linear_gradient("blackSide", [(0, "#050505"), (0.35, "#4a4d51"), (0.6, "#1c1d1f"), (1, "#000000")], 0, 0, 1, 0),
    linear_gradient("pointer", [(0, "#1a1a1a"), (1, "#000000")]),
)

# ---------------------------------------------------------------- wall and table
TABLE = 200
doc.backdrop("url(#wall)")
add(f'<rect x="0" y="0" width="{W}" height="{TABLE}" fill="url(#wallLight)"/>')
add(f'<rect x="0" y="{TABLE}" width="{W}" height="{H - TABLE}" fill="url(#wood)"/>')
rnd = random.Random(11)
for i in range(24):
    y = TABLE + 3 + (i ** 1.3) * 1.6
    if y > H:
        break
    amp = 0.5 + rnd.random() * 1.4
    ph = rnd.random() * 6
    pts = [(-5 + k * 22, y + amp * math.sin(ph + k * 0.8)) for k in range(0, 16)]
    col = "#8a5a2f" if i % 3 else "#f0d3a6"
    op = 0.3 if i % 3 else 0.35
    add(f'<polyline points="{points(pts)}" fill="none" stroke="{col}" stroke-opacity="{op}" '
        f'stroke-width="{num(0.6 + (y - TABLE) / 140)}"/>')
add('<ellipse cx="262" cy="281" rx="10" ry="2.6" fill="none" stroke="#8a5a2f" stroke-opacity="0.35" stroke-width="1"/>')
add('<ellipse cx="262" cy="281" rx="4.5" ry="1.2" fill="#8a5a2f" fill-opacity="0.3"/>')
add(f'<rect x="0" y="{TABLE}" width="{W}" height="2" fill="url(#woodEdge)"/>')
add(f'<rect x="0" y="{TABLE - 3}" width="{W}" height="3" fill="#000" fill-opacity="0.1"/>')

# ---------------------------------------------------------------- case
X0, X1 = 42, 258          # front face
Y0, Y1 = 60, 238
DEPTH = 15                # how much of the top shows
INSET = 8                 # the back edge of the top, narrower as it lies further away
# shadow on the table
add(f'<ellipse cx="{(X0 + X1) / 2 + 8}" cy="{Y1 + 6}" rx="{(X1 - X0) / 2 + 22}" ry="14" fill="url(#soft)"/>')
add(f'<rect x="{X0 + 4}" y="{Y1 - 2}" width="{X1 - X0 - 4}" height="6" fill="#1a0e03" fill-opacity="0.35"/>')
# rubber feet
for fx in (X0 + 10, X1 - 30):
    add(f'<rect x="{fx}" y="{Y1 - 2}" width="20" height="7" rx="2" fill="#111" stroke="#000" stroke-width="0.8"/>')
# top of the case
top = [(X0, Y0), (X0 + INSET, Y0 - DEPTH), (X1 - INSET, Y0 - DEPTH), (X1, Y0)]
add(f'<polygon points="{points(top)}" fill="url(#caseTop)" stroke="#000" stroke-width="1" stroke-linejoin="round"/>')
add(f'<line {line_xy((X0 + INSET + 2, Y0 - DEPTH + 1.2), (X1 - INSET - 2, Y0 - DEPTH + 1.2))} '
    f'stroke="#ffffff" stroke-opacity="0.35" stroke-width="1"/>')
# front face with rounded lower corners
add(f'<path d="M{X0},{Y0} L{X1},{Y0} L{X1},{Y1 - 8} Q{X1},{Y1} {X1 - 8},{Y1} L{X0 + 8},{Y1} '
    f'Q{X0},{Y1} {X0},{Y1 - 8} Z" fill="url(#caseFront)" stroke="#000" stroke-width="1.2" stroke-linejoin="round"/>')
# lit front edge just under the top, and a soft sheen on the left side
add(f'<line {line_xy((X0 + 1, Y0 + 1.2), (X1 - 1, Y0 + 1.2))} stroke="#c9cdd1" stroke-opacity="0.7" stroke-width="1.2"/>')
add(f'<line {line_xy((X0 + 1.5, Y0 + 3), (X0 + 1.5, Y1 - 10))} stroke="#ffffff" stroke-opacity="0.18" stroke-width="1.5"/>')

# ---------------------------------------------------------------- dial window
WX0, WX1, WY0, WY1 = 56, 244, 72, 192
add(f'<rect x="{WX0 - 4}" y="{WY0 - 4}" width="{WX1 - WX0 + 8}" height="{WY1 - WY0 + 8}" rx="7" '
    f'fill="url(#bezel)" stroke="#000" stroke-width="1"/>')
add(f'<rect x="{WX0}" y="{WY0}" width="{WX1 - WX0}" height="{WY1 - WY0}" rx="4" fill="url(#face)" '
    f'stroke="#111" stroke-width="0.8"/>')
# inner shadow of the bezel on the face, along the top and left
add(f'<path d="M{WX0 + 1},{WY1 - 4} L{WX0 + 1},{WY0 + 4} Q{WX0 + 1},{WY0 + 1} {WX0 + 4},{WY0 + 1} L{WX1 - 4},{WY0 + 1}" '
    f'fill="none" stroke="#000" stroke-opacity="0.22" stroke-width="2.5"/>')

# scale: 0 .. 2 A over 100 degrees round the pivot
PX, PY = 150, 182
A0, SPAN, FULL = -50.0, 100.0, 2.0
R_ARC = 88


def ang(v):
    return A0 + v / FULL * SPAN


# mirror strip under the scale (for reading without parallax)
add(f'<path d="{arc(PX, PY, 73, ang(0) - 1, ang(FULL) + 1)}" fill="none" stroke="url(#mirror)" stroke-width="5"/>')
add(f'<path d="{arc(PX, PY, 75.5, ang(0) - 1, ang(FULL) + 1)}" fill="none" stroke="#5c656d" stroke-width="0.5"/>')
add(f'<path d="{arc(PX, PY, 70.5, ang(0) - 1, ang(FULL) + 1)}" fill="none" stroke="#5c656d" stroke-width="0.5"/>')
# arc and ticks: every 0,05 A, longer every 0,1 A, long every 0,5 A
add(f'<path d="{arc(PX, PY, R_ARC, ang(0), ang(FULL))}" fill="none" stroke="#111" stroke-width="1.1"/>')
for i in range(0, 41):
    deg = ang(i * 0.05)
    if i % 10 == 0:
        r2, sw = R_ARC - 11, 1.8
    elif i % 2 == 0:
        r2, sw = R_ARC - 7, 1.1
    else:
        r2, sw = R_ARC - 4.5, 0.8
    add(f'<line {spoke(PX, PY, R_ARC + 0.5, r2, deg)} stroke="#111" stroke-width="{sw}"/>')
for v, t in ((0, "0"), (0.5, "0,5"), (1, "1"), (1.5, "1,5"), (2, "2")):
    x, y = pol(PX, PY, R_ARC + 10, ang(v))
    add(label(x, y, 12, t))
# the unit, and the small marks of a school meter: class 2,5, direct current
add(f'<text x="{PX}" y="{PY - 22}" {FONT} font-size="28" font-weight="bold" text-anchor="middle" fill="#111">A</text>')
add(f'<text x="{WX0 + 16}" y="{WY1 - 9}" {FONT} font-size="7.5" text-anchor="middle" fill="#333">2,5</text>')
add(f'<circle cx="{WX0 + 16}" cy="{WY1 - 11.7}" r="6.5" fill="none" stroke="#333" stroke-width="0.7"/>')
add(f'<line x1="{WX1 - 25}" y1="{WY1 - 12}" x2="{WX1 - 9}" y2="{WY1 - 12}" stroke="#333" stroke-width="1.2"/>')
add(f'<line x1="{WX1 - 25}" y1="{WY1 - 9}" x2="{WX1 - 21}" y2="{WY1 - 9}" stroke="#333" stroke-width="1"/>')
add(f'<line x1="{WX1 - 19}" y1="{WY1 - 9}" x2="{WX1 - 15}" y2="{WY1 - 9}" stroke="#333" stroke-width="1"/>')
add(f'<line x1="{WX1 - 13}" y1="{WY1 - 9}" x2="{WX1 - 9}" y2="{WY1 - 9}" stroke="#333" stroke-width="1"/>')

# pointer at 1,7 A: a thin black blade narrowing to a knife edge
PV = 1.7
deg = ang(PV)
tip = pol(PX, PY, R_ARC - 1, deg)
mid_l, mid_r = pol(PX, PY, 1.6, deg - 90), pol(PX, PY, 1.6, deg + 90)
knife = pol(PX, PY, 60, deg)
kl, kr = pol(knife[0], knife[1], 0.9, deg - 90), pol(knife[0], knife[1], 0.9, deg + 90)
pts = [mid_l, kl, tip, kr, mid_r]
add(f'<polygon points="{points(pts, 2, 2.5)}" fill="#000" fill-opacity="0.16"/>')
add(f'<polygon points="{points(pts)}" fill="url(#pointer)" stroke="#000" stroke-width="0.4"/>')
# black cover over the pivot, a half disc on the lower edge of the window
add(f'<path d="M{PX - 22},{WY1} A22,22 0 0 1 {PX + 22},{WY1} Z" fill="url(#black)" stroke="#000" stroke-width="0.8"/>')
add(f'<path d="{arc(PX, WY1, 19.5, -70, -15)}" fill="none" stroke="#ffffff" stroke-opacity="0.35" stroke-width="1.2"/>')
# glass: a broad soft reflection across the upper left of the window
add(f'<path d="M{WX0 + 2},{WY0 + 2} L{WX0 + 78},{WY0 + 2} L{WX0 + 30},{WY1 - 2} L{WX0 + 2},{WY1 - 2} Z" '
    f'fill="#ffffff" fill-opacity="0.16"/>')
add(f'<path d="M{WX0 + 86},{WY0 + 2} L{WX0 + 98},{WY0 + 2} L{WX0 + 50},{WY1 - 2} L{WX0 + 38},{WY1 - 2} Z" '
    f'fill="#ffffff" fill-opacity="0.12"/>')

# ---------------------------------------------------------------- zero adjuster and terminals
ZX, ZY = 150, 213
add(f'<circle cx="{ZX}" cy="{ZY}" r="7.5" fill="url(#black)" stroke="#000" stroke-width="0.8"/>')
add(f'<circle cx="{ZX}" cy="{ZY}" r="4.6" fill="url(#steelV)" stroke="#333" stroke-width="0.6"/>')
add(f'<line {line_xy(pol(ZX, ZY, 4, -60), pol(ZX, ZY, 4, 120))} stroke="#333" stroke-width="1.2"/>')


def terminal(cx, cy, cap, side, sign, sign_colour, sign_x):
    """A binding post on the front of the case seen slightly from above: a hex
    nut on the case, a knurled cap standing out of it towards the viewer, and
    the polarity sign printed beside it."""
    # the sign on the case
    add(f'<text x="{sign_x}" y="{cy + 7}" {FONT} font-size="20" font-weight="bold" text-anchor="middle" '
        f'fill="{sign_colour}">{sign}</text>')
    # shadow of the post on the case, down and right
    add(f'<circle cx="{cx + 3}" cy="{cy + 6}" r="14" fill="#000" fill-opacity="0.45"/>')
    # hex nut on the case
    hexp = [pol(cx, cy, 14.5, 30 + k * 60) for k in range(6)]
    add(f'<polygon points="{points(hexp)}" fill="url(#steelV)" stroke="#2c3034" stroke-width="0.8"/>')
    # the cap's cylinder: its front disc sits lower than its back disc
    dy = 5
    r = 11.5
    add(f'<path d="M{cx - r},{cy} L{cx - r},{cy + dy} A{r},{r} 0 0 0 {cx + r},{cy + dy} L{cx + r},{cy} Z" '
        f'fill="url(#{side})" stroke="#000" stroke-width="0.8"/>')
    for k in range(1, 12):
        xk = cx - r + 2 * r * k / 12
        add(f'<line {line_xy((xk, cy + 1), (xk, cy + dy + math.sqrt(max(r * r - (xk - cx) ** 2, 0)) - 0.5))} '
            f'stroke="#000" stroke-opacity="0.35" stroke-width="0.7"/>')
    add(f'<circle cx="{cx}" cy="{cy + dy}" r="{r}" fill="url(#{cap})" stroke="#000" stroke-width="0.8"/>')
    # knurled ring round the edge of the front disc
    for k in range(0, 36):
        add(f'<line {spoke(cx, cy + dy, r - 2.2, r - 0.3, k * 10)} stroke="#000" stroke-opacity="0.35" stroke-width="0.6"/>')
    # the hole for a wire's plug, with a steel lining
    add(f'<circle cx="{cx}" cy="{cy + dy}" r="3.2" fill="url(#steelV)" stroke="#222" stroke-width="0.6"/>')
    add(f'<circle cx="{cx}" cy="{cy + dy}" r="1.8" fill="#111"/>')
    add(f'<path d="{arc(cx, cy + dy, r - 3.5, -75, -15)}" fill="none" stroke="#ffffff" stroke-opacity="0.6" '
        f'stroke-width="1.3" stroke-linecap="round"/>')


terminal(94, 208, "red", "redSide", "+", "#ff5a45", 64)
terminal(206, 208, "black", "blackSide", "\u2212", "#e8eaec", 236)

doc.save("ammeter.svg", announce=True, folder=os.path.normpath(OUT_DIR))
