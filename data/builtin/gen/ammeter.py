#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The instrument-quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes examples/electric-meters/ammeter.svg: a school demonstration ammeter
(0 .. 2 A) in a black box-shaped case, with a red "+" and a black "-" terminal
on its front, on a light wooden table before a pale grey-green wall.

Run: python3 gen/ammeter.py
"""
import math

import meterkit as mk
from svgkit import arc, line_xy, linear_gradient, points, pol, radial_gradient, spoke

doc = mk.meter_drawing(
    [(0, "#e4e9e6"), (0.6, "#d0d7d3"), (1, "#bcc4bf")],
    linear_gradient("caseFront", [(0, "#55595e"), (0.3, "#2c2f33"), (0.75, "#16171a"), (1, "#0b0b0c")], 0, 0, 1, 1),
    linear_gradient("caseTop", [(0, "#7b8086"), (1, "#3c3f43")]),
    linear_gradient("caseSide", [(0, "#1a1b1d"), (1, "#050505")]),
    linear_gradient("bezel", [(0, "#050505"), (0.5, "#222427"), (1, "#6a6e73")], 0, 0, 1, 1),
    radial_gradient("face", [(0, "#ffffff"), (0.75, "#f8f7f1"), (1, "#e3e2da")], 0.45, 0.35, 0.75),
    mk.mirror_gradient(),
    *mk.steel_gradients(),
    linear_gradient("red", [(0, "#ff6a55"), (0.45, "#d8261a"), (1, "#7e0f09")], 0, 0, 1, 1),
    linear_gradient("redSide", [(0, "#8e120b"), (0.35, "#e23a2a"), (0.6, "#b51d13"), (1, "#5e0b06")], 0, 0, 1, 0),
    linear_gradient("black", [(0, "#6b6f74"), (0.45, "#25272a"), (1, "#050505")], 0, 0, 1, 1),
    linear_gradient("blackSide", [(0, "#050505"), (0.35, "#4a4d51"), (0.6, "#1c1d1f"), (1, "#000000")], 0, 0, 1, 0),
    mk.pointer_gradient(),
)
add = doc.add

# ---------------------------------------------------------------- wall and table
mk.wall_and_table(doc, 200, 11, (262, 281))

# ---------------------------------------------------------------- case
X0, X1 = 42, 258          # front face
Y0, Y1 = 60, 238
DEPTH = 15                # how much of the top shows
INSET = 8                 # the back edge of the top, narrower as it lies further away
# shadow on the table
mk.shadow_on_table(add, ((X0 + X1) / 2 + 8, Y1 + 6, (X1 - X0) / 2 + 22, 14), X0 + 4, X1, Y1)
# rubber feet
for fx in (X0 + 10, X1 - 30):
    add(f'<rect x="{fx}" y="{Y1 - 2}" width="20" height="7" rx="2" fill="#111" stroke="#000" stroke-width="0.8"/>')
# the case: its top, and its front face with rounded lower corners
mk.box(add, X0, X1, Y0, Y1, DEPTH, INSET, "url(#caseTop)", "url(#caseFront)", 0.35, 8)
# a soft sheen on the left side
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
FULL = 2.0
R_ARC = 88
ang = mk.dial_angles(-50.0, 100.0, FULL)

# mirror strip under the scale (for reading without parallax)
mk.mirror_strip(add, PX, PY, 73, ang(0), ang(FULL))
# arc and ticks: every 0,05 A, longer every 0,1 A, long every 0,5 A
mk.scale(add, PX, PY, R_ARC, ang, FULL, 0.05, ((10, 11, 1.8), (2, 7, 1.1), (1, 4.5, 0.8)),
         ((0, "0"), (0.5, "0,5"), (1, "1"), (1.5, "1,5"), (2, "2")))
# the unit, and the small marks of a school meter: class 2,5, direct current
mk.dial_marks(add, "A", (PX, PY - 22), (WX0 + 16, WY1 - 9), (WX1 - 25, WY1 - 12))

# pointer at 1,7 A: a thin black blade narrowing to a knife edge
mk.pointer(add, PX, PY, ang(1.7), R_ARC - 1, 1.6, 60)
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
mk.zero_screw(add, ZX, ZY, 4.6, 0.6, 4)


def terminal(cx, cy, cap, side, positive, sign_x):
    """A binding post on the front of the case seen slightly from above: a hex
    nut on the case, a knurled cap standing out of it towards the viewer, and
    the polarity sign printed beside it."""
    # the sign on the case
    mk.terminal_sign(add, sign_x, cy + 7, positive)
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


terminal(94, 208, "red", "redSide", True, 64)
terminal(206, 208, "black", "blackSide", False, 236)

doc.save("ammeter.svg", announce=True, folder=mk.OUT_DIR)
