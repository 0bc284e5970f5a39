#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The instrument-quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes examples/electric-meters/voltmeter.svg: a school demonstration
voltmeter (0 .. 6 V), a round blue case with a chrome bezel standing on a black
base, a red "+" and a black "-" terminal post on the base, on a light wooden
table before a pale warm wall.  It matches ammeter.py but differs from it at a
glance: round blue case instead of a black box.

The picture belongs to an example quiz pack, not to the built-in art, so it is
written outside assets/art.  Run: python3 gen/voltmeter.py
"""
import math
import os
import random

from svgkit import (FONT, Drawing, arc, crescent, label, line_xy, linear_gradient, num, points,
                    pol, radial_gradient, spoke)

OUT_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)),
                       os.pardir, os.pardir, os.pardir, 'examples', 'electric-meters')

W, H = 300, 300
doc = Drawing(W, H)
add = doc.add

doc.defs(
    linear_gradient("wall", [(0, "#ece8e0"), (0.6, "#dcd6cb"), (1, "#c9c2b5")]),
    radial_gradient("wallLight", [(0, "#ffffff", 0.5), (1, "#ffffff", 0)], 0.3, 0.2, 0.75),
    linear_gradient("wood", [(0, "#d9b584"), (0.4, "#cba06b"), (1, "#b7894f")]),
    linear_gradient("woodEdge", [(0, "#ecd2aa"), (1, "#d9b584")]),
    radial_gradient("soft", [(0, "#2a1605", 0.45), (0.6, "#2a1605", 0.18), (1, "#2a1605", 0)]),
    linear_gradient("case", [(0, "#7fb0dc"), (0.3, "#3a75ad"), (0.7, "#1f4f7e"), (1, "#12314f")], 0, 0, 1, 1),
    linear_gradient("caseEdge", [(0, "#12314f"), (0.5, "#0a1d30"), (1, "#050f1a")], 0, 0, 1, 1),
    linear_gradient("bezel", [(0, "#ffffff"), (0.22, "#dfe4e9"), (0.45, "#8c949c"), (0.6, "#e9edf1"),
                              (0.8, "#a7aeb5"), (1, "#5f666d")], 0, 0, 1, 1),
    linear_gradient("bezelIn", [(0, "#5f666d"), (0.5, "#b9c0c7"), (1, "#ffffff")], 0, 0, 1, 1),
    radial_gradient("face", [(0, "#ffffff"), (0.85, "#f7f6f0"), (1, "#dedcd3")], 0.45, 0.4, 0.6),
    linear_gradient("mirror", [(0, "#f4f7f9"), (0.45, "#a9b3bb"), (0.55, "#dfe6eb"), (1, "#8d979f")], 0, 0, 1, 0),
    linear_gradient("baseTop", [(0, "#3e4246"), (1, "#676b70")]),
    linear_gradient("baseFront", [(0, "#2c2f33"), (0.6, "#141517"), (1, "#060606")]),
    linear_gradient("steelH", [(0, "#5a6066"), (0.2, "#c9ced3"), (0.38, "#f7f9fa"), (0.6, "#a6adb4"), (0.85, "#7c838a"), (1, "#4b5056")], 0, 0, 1, 0),
    linear_gradient("steelV", [(0, "#f4f6f7"), (0.45, "#b5bbc1"), (1, "#6a7076")]),
    linear_gradient("redSide", [(0, "#7e0f09"), (0.25, "#e23a2a"), (0.45, "#ff8a78"), (0.65, "#c4241a"), (1, "#5e0b06")], 0, 0, 1, 0),
    linear_gradient("redTop", [(0, "#ff8a78"), (1, "#c4241a")], 0, 0, 1, 1),
    linear_gradient("blackSide", [(0, "#000000"), (0.25, "#2f3134"), (0.45, "#7a7e83"), (0.65, "#222326"), (1, "#000000")], 0, 0, 1, 0),
    linear_gradient("blackTop", [(0, "#7a7e83"), (1, "#1c1d1f")], 0, 0, 1, 1),
    linear_gradient("pointer", [(0, "#1a1a1a"), (1, "#000000")]),
)

# ---------------------------------------------------------------- wall and table
TABLE = 196
doc.backdrop("url(#wall)")
add(f'<rect x="0" y="0" width="{W}" height="{TABLE}" fill="url(#wallLight)"/>')
add(f'<rect x="0" y="{TABLE}" width="{W}" height="{H - TABLE}" fill="url(#wood)"/>')
rnd = random.Random(5)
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
add('<ellipse cx="34" cy="284" rx="10" ry="2.6" fill="none" stroke="#8a5a2f" stroke-opacity="0.35" stroke-width="1"/>')
add('<ellipse cx="34" cy="284" rx="4.5" ry="1.2" fill="#8a5a2f" fill-opacity="0.3"/>')
add(f'<rect x="0" y="{TABLE}" width="{W}" height="2" fill="url(#woodEdge)"/>')
add(f'<rect x="0" y="{TABLE - 3}" width="{W}" height="3" fill="#000" fill-opacity="0.1"/>')

# ---------------------------------------------------------------- black base
BX0, BX1 = 34, 266        # front face
BT, BB = 228, 262         # front face top and bottom
DEPTH, INSET = 26, 12     # the top of the base, seen from above
add(f'<ellipse cx="158" cy="{BB + 4}" rx="140" ry="13" fill="url(#soft)"/>')
add(f'<rect x="{BX0 + 4}" y="{BB - 2}" width="{BX1 - BX0 - 2}" height="6" fill="#1a0e03" fill-opacity="0.35"/>')
top = [(BX0, BT), (BX0 + INSET, BT - DEPTH), (BX1 - INSET, BT - DEPTH), (BX1, BT)]
add(f'<polygon points="{points(top)}" fill="url(#baseTop)" stroke="#000" stroke-width="1" stroke-linejoin="round"/>')
add(f'<line {line_xy((BX0 + INSET + 2, BT - DEPTH + 1.2), (BX1 - INSET - 2, BT - DEPTH + 1.2))} '
    f'stroke="#ffffff" stroke-opacity="0.25" stroke-width="1"/>')
add(f'<path d="M{BX0},{BT} L{BX1},{BT} L{BX1},{BB - 6} Q{BX1},{BB} {BX1 - 6},{BB} L{BX0 + 6},{BB} '
    f'Q{BX0},{BB} {BX0},{BB - 6} Z" fill="url(#baseFront)" stroke="#000" stroke-width="1.2" stroke-linejoin="round"/>')
add(f'<line {line_xy((BX0 + 1, BT + 1.2), (BX1 - 1, BT + 1.2))} stroke="#c9cdd1" stroke-opacity="0.7" stroke-width="1.2"/>')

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
A0, SPAN, FULL = -55.0, 110.0, 6.0
R_ARC = 72


def ang(v):
    return A0 + v / FULL * SPAN


add(f'<path d="{arc(PX, PY, 58, ang(0) - 1, ang(FULL) + 1)}" fill="none" stroke="url(#mirror)" stroke-width="5"/>')
add(f'<path d="{arc(PX, PY, 60.5, ang(0) - 1, ang(FULL) + 1)}" fill="none" stroke="#5c656d" stroke-width="0.5"/>')
add(f'<path d="{arc(PX, PY, 55.5, ang(0) - 1, ang(FULL) + 1)}" fill="none" stroke="#5c656d" stroke-width="0.5"/>')
add(f'<path d="{arc(PX, PY, R_ARC, ang(0), ang(FULL))}" fill="none" stroke="#111" stroke-width="1.1"/>')
# ticks every 0,2 V, long every volt
for i in range(0, 31):
    deg = ang(i * 0.2)
    if i % 5 == 0:
        r2, sw = R_ARC - 10, 1.8
    else:
        r2, sw = R_ARC - 5.5, 0.9
    add(f'<line {spoke(PX, PY, R_ARC + 0.5, r2, deg)} stroke="#111" stroke-width="{sw}"/>')
for v in range(0, 7):
    x, y = pol(PX, PY, R_ARC + 10, ang(v))
    add(label(x, y, 12, v))
add(f'<text x="{PX}" y="{PY - 18}" {FONT} font-size="28" font-weight="bold" text-anchor="middle" fill="#111">V</text>')
# class 2,5 and direct current, low on the dial either side of the pivot
add(f'<text x="{PX - 38}" y="{PY + 16}" {FONT} font-size="7.5" text-anchor="middle" fill="#333">2,5</text>')
add(f'<circle cx="{PX - 38}" cy="{PY + 13.3}" r="6.5" fill="none" stroke="#333" stroke-width="0.7"/>')
add(f'<line x1="{PX + 30}" y1="{PY + 11}" x2="{PX + 46}" y2="{PY + 11}" stroke="#333" stroke-width="1.2"/>')
for k in range(3):
    add(f'<line x1="{PX + 30 + 6 * k}" y1="{PY + 14}" x2="{PX + 34 + 6 * k}" y2="{PY + 14}" stroke="#333" stroke-width="1"/>')

# pointer at 4,6 V
PV = 4.6
deg = ang(PV)
tip = pol(PX, PY, R_ARC - 1, deg)
mid_l, mid_r = pol(PX, PY, 1.8, deg - 90), pol(PX, PY, 1.8, deg + 90)
knife = pol(PX, PY, 48, deg)
kl, kr = pol(knife[0], knife[1], 0.9, deg - 90), pol(knife[0], knife[1], 0.9, deg + 90)
tail_l, tail_r = pol(PX, PY, 14, deg + 180 - 10), pol(PX, PY, 14, deg + 180 + 10)
pts = [tail_l, mid_l, kl, tip, kr, mid_r, tail_r]
add(f'<polygon points="{points(pts, 2, 2.5)}" fill="#000" fill-opacity="0.16"/>')
add(f'<polygon points="{points(pts)}" fill="url(#pointer)" stroke="#000" stroke-width="0.4"/>')
add(f'<circle cx="{PX}" cy="{PY}" r="7" fill="url(#blackTop)" stroke="#000" stroke-width="0.6"/>')
add(f'<circle cx="{PX}" cy="{PY}" r="2.6" fill="url(#steelV)" stroke="#000" stroke-width="0.5"/>')
# zero adjuster low on the dial
ZX, ZY = CX, CY + 60
add(f'<circle cx="{ZX}" cy="{ZY}" r="5.5" fill="url(#steelV)" stroke="#333" stroke-width="0.7"/>')
add(f'<line {line_xy(pol(ZX, ZY, 4.5, -60), pol(ZX, ZY, 4.5, 120))} stroke="#333" stroke-width="1.2"/>')
# glass: bright crescent upper left, faint streak lower right
add(f'<path d="{crescent(CX, CY, R_FACE - 2, -105, -5, R_FACE * 1.1)}" fill="#ffffff" fill-opacity="0.5"/>')
hx, hy = pol(CX, CY, R_FACE * 0.7, 128)
add(f'<ellipse cx="{num(hx)}" cy="{num(hy)}" rx="15" ry="3" transform="rotate(-50 {num(hx)} {num(hy)})" '
    f'fill="#ffffff" fill-opacity="0.3"/>')


# ---------------------------------------------------------------- terminal posts on the base
def post(cx, base_y, side, cap, sign, sign_colour):
    """A terminal post standing on the base: a steel washer, a knurled cap
    with a hole for a wire through the stem, and the sign on the base's front."""
    add(f'<text x="{cx}" y="{BB - 9}" {FONT} font-size="20" font-weight="bold" text-anchor="middle" '
        f'fill="{sign_colour}">{sign}</text>')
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


post(66, BT - 9, "redSide", "redTop", "+", "#ff5a45")
post(234, BT - 9, "blackSide", "blackTop", "\u2212", "#e8eaec")

doc.save("voltmeter.svg", announce=True, folder=os.path.normpath(OUT_DIR))
