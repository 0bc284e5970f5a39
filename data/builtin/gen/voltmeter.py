#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The instrument-quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes examples/electric-meters/voltmeter.svg: a school demonstration
voltmeter (0 .. 6 V), a round blue case with a chrome bezel standing on a black
base, a red "+" and a black "-" terminal post on the base, on a light wooden
table before a pale warm wall.  It matches ammeter.py but differs from it at a
glance: round blue case instead of a black box.

Run: python3 gen/voltmeter.py
"""
import math

import meterkit as mk
from svgkit import arc, crescent, line_xy, linear_gradient, num, pol, radial_gradient

doc = mk.meter_drawing(
    [(0, "#ece8e0"), (0.6, "#dcd6cb"), (1, "#c9c2b5")],
    linear_gradient("case", [(0, "#7fb0dc"), (0.3, "#3a75ad"), (0.7, "#1f4f7e"), (1, "#12314f")], 0, 0, 1, 1),
    linear_gradient("caseEdge", [(0, "#12314f"), (0.5, "#0a1d30"), (1, "#050f1a")], 0, 0, 1, 1),
    linear_gradient("bezel", [(0, "#ffffff"), (0.22, "#dfe4e9"), (0.45, "#8c949c"), (0.6, "#e9edf1"),
                              (0.8, "#a7aeb5"), (1, "#5f666d")], 0, 0, 1, 1),
    linear_gradient("bezelIn", [(0, "#5f666d"), (0.5, "#b9c0c7"), (1, "#ffffff")], 0, 0, 1, 1),
    radial_gradient("face", [(0, "#ffffff"), (0.85, "#f7f6f0"), (1, "#dedcd3")], 0.45, 0.4, 0.6),
    mk.mirror_gradient(),
    linear_gradient("baseTop", [(0, "#3e4246"), (1, "#676b70")]),
    linear_gradient("baseFront", [(0, "#2c2f33"), (0.6, "#141517"), (1, "#060606")]),
    *mk.steel_gradients(),
    linear_gradient("redSide", [(0, "#7e0f09"), (0.25, "#e23a2a"), (0.45, "#ff8a78"), (0.65, "#c4241a"), (1, "#5e0b06")], 0, 0, 1, 0),
    linear_gradient("redTop", [(0, "#ff8a78"), (1, "#c4241a")], 0, 0, 1, 1),
    linear_gradient("blackSide", [(0, "#000000"), (0.25, "#2f3134"), (0.45, "#7a7e83"), (0.65, "#222326"), (1, "#000000")], 0, 0, 1, 0),
    linear_gradient("blackTop", [(0, "#7a7e83"), (1, "#1c1d1f")], 0, 0, 1, 1),
    mk.pointer_gradient(),
)
add = doc.add

# ---------------------------------------------------------------- wall and table
mk.wall_and_table(doc, 196, 5, (34, 284))

# ---------------------------------------------------------------- black base
BX0, BX1 = 34, 266        # front face
BT, BB = 228, 262         # front face top and bottom
DEPTH, INSET = 26, 12     # the top of the base, seen from above
mk.shadow_on_table(add, (158, BB + 4, 140, 13), BX0 + 4, BX1 + 2, BB)
mk.box(add, BX0, BX1, BT, BB, DEPTH, INSET, "url(#baseTop)", "url(#baseFront)", 0.25, 6)

# ---------------------------------------------------------------- round case
CX, CY = 150, 110
R_CASE, R_BEZ, R_BEZ_IN, R_FACE = 92, 84, 79, 77
# the case's shadow on the top of the base and its foot
add(f'<ellipse cx="{CX + 6}" cy="{BT - 10}" rx="62" ry="8" fill="#000" fill-opacity="0.45"/>')
add(f'<path d="M{CX - 46},{BT - 8} L{CX - 36},{CY + 70} L{CX + 36},{CY + 70} L{CX + 46},{BT - 8} Z" '
    f'fill="url(#caseEdge)" stroke="#000" stroke-width="1" stroke-linejoin="round"/>')
add(f'<ellipse cx="{CX}" cy="{BT - 8}" rx="46" ry="5" fill="url(#caseEdge)" stroke="#000" stroke-width="1"/>')
# depth of the drum: its back rim peeps out right and below
add(f'<circle cx="{CX + 4}" cy="{CY + 5}" r="{R_CASE}" fill="url(#caseEdge)" stroke="#000" stroke-width="1"/>')
add(f'<circle cx="{CX}" cy="{CY}" r="{R_CASE}" fill="url(#case)" stroke="#08182a" stroke-width="1.2"/>')
add(f'<path d="{arc(CX, CY, R_CASE - 3, -120, -15)}" fill="none" '
    f'stroke="#ffffff" stroke-opacity="0.45" stroke-width="2.2" stroke-linecap="round"/>')
# chrome bezel
add(f'<circle cx="{CX}" cy="{CY}" r="{R_BEZ}" fill="url(#bezel)" stroke="#3b4046" stroke-width="1"/>')
add(f'<circle cx="{CX}" cy="{CY}" r="{R_BEZ_IN}" fill="url(#bezelIn)"/>')
add(f'<circle cx="{CX}" cy="{CY}" r="{R_FACE}" fill="url(#face)" stroke="#222" stroke-width="0.8"/>')
# four screws holding the bezel
for a in (45, 135, 225, 315):
    sx, sy = pol(CX, CY, (R_CASE + R_BEZ) / 2, a)
    add(f'<circle cx="{num(sx)}" cy="{num(sy)}" r="2.6" fill="url(#steelV)" stroke="#222" stroke-width="0.6"/>')
    add(f'<line {line_xy(pol(sx, sy, 2, a + 45), pol(sx, sy, 2, a + 225))} stroke="#222" stroke-width="0.7"/>')

# scale: 0 .. 6 V over 110 degrees round the pivot, below the centre of the dial
PX, PY = CX, CY + 30
FULL = 6.0
R_ARC = 72
ang = mk.dial_angles(-55.0, 110.0, FULL)

mk.mirror_strip(add, PX, PY, 58, ang(0), ang(FULL))
# ticks every 0,2 V, long every volt
mk.scale(add, PX, PY, R_ARC, ang, FULL, 0.2, ((5, 10, 1.8), (1, 5.5, 0.9)), [(v, v) for v in range(0, 7)])
# the unit; class 2,5 and direct current, low on the dial either side of the pivot
mk.dial_marks(add, "V", (PX, PY - 18), (PX - 38, PY + 16), (PX + 30, PY + 11))

# pointer at 4,6 V, with a short tail behind the pivot
mk.pointer(add, PX, PY, ang(4.6), R_ARC - 1, 1.8, 48, tail=14)
add(f'<circle cx="{PX}" cy="{PY}" r="7" fill="url(#blackTop)" stroke="#000" stroke-width="0.6"/>')
add(f'<circle cx="{PX}" cy="{PY}" r="2.6" fill="url(#steelV)" stroke="#000" stroke-width="0.5"/>')
# zero adjuster low on the dial
ZX, ZY = CX, CY + 60
mk.zero_screw(add, ZX, ZY, 5.5, 0.7, 4.5)
# glass: bright crescent upper left, faint streak lower right
add(f'<path d="{crescent(CX, CY, R_FACE - 2, -105, -5, R_FACE * 1.1)}" fill="#ffffff" fill-opacity="0.5"/>')
hx, hy = pol(CX, CY, R_FACE * 0.7, 128)
add(f'<ellipse cx="{num(hx)}" cy="{num(hy)}" rx="15" ry="3" transform="rotate(-50 {num(hx)} {num(hy)})" '
    f'fill="#ffffff" fill-opacity="0.3"/>')


# ---------------------------------------------------------------- terminal posts on the base
def post(cx, base_y, side, cap, positive):
    """A terminal post standing on the base: a steel washer, a knurled cap
    with a hole for a wire through the stem, and the sign on the base's front."""
    mk.terminal_sign(add, cx, BB - 9, positive)
    # shadow on the base top
    add(f'<ellipse cx="{cx + 8}" cy="{base_y + 1}" rx="17" ry="5" fill="#000" fill-opacity="0.45"/>')
    # washer
    add(f'<ellipse cx="{cx}" cy="{base_y + 2}" rx="15" ry="5" fill="#3b3f44"/>')
    add(f'<rect x="{cx - 15}" y="{base_y - 1}" width="30" height="3" fill="url(#steelH)"/>')
    add(f'<ellipse cx="{cx}" cy="{base_y - 1}" rx="15" ry="5" fill="url(#steelV)" stroke="#2c3034" stroke-width="0.7"/>')
    # steel stem with the cross hole for a wire
    add(f'<rect x="{cx - 5}" y="{base_y - 12}" width="10" height="12" fill="url(#steelH)" stroke="#2c3034" stroke-width="0.7"/>')
    add(f'<ellipse cx="{cx}" cy="{base_y - 6}" rx="2.4" ry="2" fill="#111"/>')
    # knurled cap
    ct, cb, r = base_y - 34, base_y - 12, 12
    add(f'<ellipse cx="{cx}" cy="{cb}" rx="{r}" ry="4" fill="url(#{side})" stroke="#000" stroke-width="0.8"/>')
    add(f'<rect x="{cx - r}" y="{ct}" width="{2 * r}" height="{cb - ct}" fill="url(#{side})"/>')
    add(f'<line x1="{cx - r}" y1="{ct}" x2="{cx - r}" y2="{cb}" stroke="#000" stroke-width="0.8"/>')
    add(f'<line x1="{cx + r}" y1="{ct}" x2="{cx + r}" y2="{cb}" stroke="#000" stroke-width="0.8"/>')
    for k in range(1, 14):
        xk = cx - r + 2 * r * k / 14
        add(f'<line {line_xy((xk, ct + 4), (xk, cb + 3.5 * math.sqrt(max(1 - ((xk - cx) / r) ** 2, 0)) - 0.5))} '
            f'stroke="#000" stroke-opacity="0.3" stroke-width="0.7"/>')
    add(f'<ellipse cx="{cx}" cy="{ct}" rx="{r}" ry="4" fill="url(#{cap})" stroke="#000" stroke-width="0.8"/>')
    add(f'<ellipse cx="{cx}" cy="{ct}" rx="{r - 4}" ry="2.4" fill="none" stroke="#000" stroke-opacity="0.3" stroke-width="0.7"/>')
    add(f'<path d="M{cx - r + 3},{ct - 1.8} Q{cx - 3},{ct - 4.4} {cx + 3},{ct - 3.6}" fill="none" '
        f'stroke="#ffffff" stroke-opacity="0.7" stroke-width="1"/>')


post(66, BT - 9, "redSide", "redTop", True)
post(234, BT - 9, "blackSide", "blackTop", False)

doc.save("voltmeter.svg", announce=True, folder=mk.OUT_DIR)
