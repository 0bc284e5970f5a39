#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The instrument-quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes ../manometer.svg: a pressure gauge (-1 .. 1,5 kgf/cm2) on a metal stand
with two taps and a three-legged foot, on a wooden table, grey backdrop.

Run: python3 gen/manometer.py
"""
import math
import random

from svgkit import (FONT, Drawing, arc, label, line_xy, linear_gradient, num, pol, points,
                    radial_gradient, spoke)

W, H = 244, 388
doc = Drawing(W, H)
add = doc.add

doc.defs(
    linear_gradient("wall", [(0, "#d3d5d7"), (0.6, "#bfc2c5"), (1, "#a9adb1")]),
    radial_gradient("wallLight", [(0, "#ffffff", 0.35), (1, "#ffffff", 0)], 0.35, 0.3, 0.7),
    linear_gradient("wood", [(0, "#b98a57"), (0.35, "#a87442"), (1, "#8a5a2f")]),
    linear_gradient("woodEdge", [(0, "#d8b183"), (1, "#b98a57")]),
    radial_gradient("soft", [(0, "#000", 0.4), (0.6, "#000", 0.16), (1, "#000", 0)]),
    linear_gradient("rim", [(0, "#6a6d70"), (0.3, "#2b2c2e"), (0.65, "#0c0c0d"), (1, "#262729")], 0, 0, 1, 1),
    linear_gradient("rimIn", [(0, "#050505"), (0.5, "#1d1e20"), (1, "#5d6064")], 0, 0, 1, 1),
    radial_gradient("face", [(0, "#ffffff"), (0.85, "#f6f6f2"), (1, "#d9dad6")], 0.45, 0.4, 0.6),
    linear_gradient("glass", [(0, "#ffffff"), (1, "#ffffff")], 0, 0, 1, 1),
    linear_gradient("brassH", [(0, "#6b4a12"), (0.25, "#e9c766"), (0.45, "#fff0b0"), (0.65, "#c99a34"), (1, "#5e3f0c")], 0, 0, 1, 0),
    linear_gradient("brassV", [(0, "#fff0b0"), (0.4, "#d8ad48"), (1, "#7a5616")]),
    linear_gradient("steelH", [(0, "#5a6066"), (0.2, "#c9ced3"), (0.38, "#f7f9fa"), (0.6, "#a6adb4"), (0.85, "#7c838a"), (1, "#4b5056")], 0, 0, 1, 0),
    linear_gradient("steelV", [(0, "#f4f6f7"), (0.45, "#b5bbc1"), (1, "#6a7076")]),
    linear_gradient("iron", [(0, "#4a4c4f"), (0.4, "#222325"), (1, "#0b0b0c")]),
    linear_gradient("ironTop", [(0, "#6b6e72"), (1, "#2d2f31")]),
    linear_gradient("knob", [(0, "#e04a3a"), (0.5, "#b3231a"), (1, "#6e120c")]),
)

# ---------------------------------------------------------------- wall and table
TABLE = 296
doc.backdrop("url(#wall)")
add(f'<rect x="0" y="0" width="{W}" height="{TABLE}" fill="url(#wallLight)"/>')
add(f'<rect x="0" y="{TABLE}" width="{W}" height="{H - TABLE}" fill="url(#wood)"/>')
# wood grain: long gently waving lines, spreading towards the viewer
rnd = random.Random(7)
for i in range(26):
    y = TABLE + 3 + (i ** 1.35) * 1.45
    if y > H:
        break
    amp = 0.6 + rnd.random() * 1.6
    ph = rnd.random() * 6
    pts = [(-4 + k * 21, y + amp * math.sin(ph + k * 0.9)) for k in range(0, 13)]
    col = "#6e4421" if i % 3 else "#d2a472"
    op = 0.35 if i % 3 else 0.3
    add(f'<polyline points="{points(pts)}" fill="none" stroke="{col}" stroke-opacity="{op}" '
        f'stroke-width="{num(0.7 + (y - TABLE) / 120)}"/>')
# a knot and the far edge of the table top
add('<ellipse cx="44" cy="331" rx="9" ry="2.4" fill="none" stroke="#6e4421" stroke-opacity="0.4" stroke-width="1"/>')
add('<ellipse cx="44" cy="331" rx="4" ry="1.1" fill="#6e4421" fill-opacity="0.35"/>')
add(f'<rect x="0" y="{TABLE}" width="{W}" height="2" fill="url(#woodEdge)"/>')
add(f'<rect x="0" y="{TABLE - 3}" width="{W}" height="3" fill="#000" fill-opacity="0.12"/>')

# ---------------------------------------------------------------- three-legged foot
HX, HY = 148, 322          # hub centre on the table
legs = [(18, 368), (236, 362), (196, 303)]   # foot pads: front left, front right, back
# shadows of the legs on the wood
for (lx, ly) in legs:
    add(f'<line x1="{HX + 6}" y1="{HY + 8}" x2="{lx + 6}" y2="{ly + 7}" stroke="#2a1605" '
        f'stroke-opacity="0.28" stroke-width="14" stroke-linecap="round"/>')
add(f'<ellipse cx="{HX + 6}" cy="{HY + 10}" rx="40" ry="12" fill="url(#soft)"/>')


def leg(x1, y1, x2, y2, w1, w2):
    """A tapered cast-iron leg with a lit top edge and a round pad at its end."""
    dx, dy = x2 - x1, y2 - y1
    L = math.hypot(dx, dy)
    nx, ny = -dy / L, dx / L
    p = [(x1 + nx * w1, y1 + ny * w1), (x2 + nx * w2, y2 + ny * w2),
         (x2 - nx * w2, y2 - ny * w2), (x1 - nx * w1, y1 - ny * w1)]
    add(f'<polygon points="{points(p)}" fill="url(#iron)" stroke="#000" stroke-width="1"/>')
    # lit ridge along the top of the leg
    top = 1 if ny < 0 else -1
    ridge = line_xy((x1 + top * nx * w1 * 0.45, y1 + top * ny * w1 * 0.45),
                    (x2 + top * nx * w2 * 0.45, y2 + top * ny * w2 * 0.45))
    add(f'<line {ridge} stroke="#9aa0a6" stroke-opacity="0.75" stroke-width="1.3" stroke-linecap="round"/>')
    # pad
    add(f'<ellipse cx="{x2}" cy="{y2 + 2}" rx="{w2 + 4}" ry="{num((w2 + 4) * 0.45)}" fill="#111" stroke="#000" stroke-width="1"/>')
    add(f'<ellipse cx="{x2}" cy="{y2}" rx="{w2 + 4}" ry="{num((w2 + 4) * 0.45)}" fill="url(#ironTop)" stroke="#000" stroke-width="1"/>')


leg(HX, HY, *legs[2], 6, 4)      # back leg first, it is behind the hub
leg(HX, HY, *legs[0], 8.5, 5)
leg(HX, HY, *legs[1], 8.5, 5)
# hub
add(f'<ellipse cx="{HX}" cy="{HY + 5}" rx="25" ry="9" fill="#0d0d0e" stroke="#000" stroke-width="1"/>')
add(f'<rect x="{HX - 25}" y="{HY - 5}" width="50" height="10" fill="url(#iron)"/>')
add(f'<ellipse cx="{HX}" cy="{HY - 5}" rx="25" ry="9" fill="url(#ironTop)" stroke="#000" stroke-width="1"/>')
add(f'<path d="M{HX - 20},{HY - 9} A25,9 0 0 1 {HX + 8},{HY - 13.6}" fill="none" stroke="#b9bec3" stroke-opacity="0.7" stroke-width="1.2"/>')

# ---------------------------------------------------------------- column with the two taps
CX = 148
COL_L, COL_R = CX - 13, CX + 13
add(f'<ellipse cx="{CX}" cy="{HY - 6}" rx="17" ry="5" fill="#000" fill-opacity="0.45"/>')
add(f'<rect x="{COL_L}" y="206" width="26" height="{HY - 6 - 206}" fill="url(#steelH)" stroke="#34383c" stroke-width="1"/>')
# collar where the column meets the hub
add(f'<rect x="{CX - 17}" y="{HY - 16}" width="34" height="9" rx="2" fill="url(#steelH)" stroke="#34383c" stroke-width="1"/>')


def tap(side):
    """Horizontal tap leaving the valve block: barrel, hose nipple, red lever on top."""
    s = side
    x_in = CX + s * 20        # block face
    x_out = CX + s * 86       # nipple tip
    y = 250
    # barrel
    bx0, bx1 = sorted((x_in, CX + s * 62))
    add(f'<rect x="{num(bx0)}" y="{y - 7}" width="{num(bx1 - bx0)}" height="14" fill="url(#brassV)" stroke="#5a3d0c" stroke-width="1"/>')
    # nut between barrel and nipple
    nx0 = CX + s * 62 if s > 0 else CX + s * 70
    add(f'<rect x="{num(nx0)}" y="{y - 9}" width="8" height="18" rx="1" fill="url(#brassV)" stroke="#5a3d0c" stroke-width="1"/>')
    add(f'<line x1="{num(nx0 + 4)}" y1="{y - 8}" x2="{num(nx0 + 4)}" y2="{y + 8}" stroke="#5a3d0c" stroke-opacity="0.5" stroke-width="1"/>')
    # serrated hose nipple
    base = CX + s * 70
    for k in range(4):
        xa = base + s * k * 4
        xb = xa + s * 4
        add(f'<polygon points="{num(xa)},{y - 3.2} {num(xb)},{y - 5.2} {num(xb)},{y + 5.2} {num(xa)},{y + 3.2}" '
            f'fill="url(#brassV)" stroke="#5a3d0c" stroke-width="0.8"/>')
    add(f'<ellipse cx="{num(x_out)}" cy="{y}" rx="1.6" ry="4" fill="#3a2606"/>')
    # valve plug housing and lever
    vx = CX + s * 42
    add(f'<rect x="{vx - 7}" y="{y - 15}" width="14" height="10" fill="url(#brassH)" stroke="#5a3d0c" stroke-width="1"/>')
    add(f'<ellipse cx="{vx}" cy="{y - 15}" rx="7" ry="2.4" fill="#f2d27a" stroke="#5a3d0c" stroke-width="1"/>')
    add(f'<rect x="{vx - 2}" y="{y - 22}" width="4" height="7" fill="url(#steelH)" stroke="#34383c" stroke-width="0.8"/>')
    # butterfly lever, lying along the barrel (tap open)
    lx0, lx1 = sorted((vx - s * 10, vx + s * 22))
    add(f'<rect x="{num(lx0)}" y="{y - 27}" width="{num(lx1 - lx0)}" height="7" rx="3.5" fill="url(#knob)" stroke="#4d0c07" stroke-width="1"/>')
    add(f'<line x1="{num(lx0 + 3)}" y1="{y - 25.3}" x2="{num(lx1 - 3)}" y2="{y - 25.3}" stroke="#ffb3a8" stroke-opacity="0.8" stroke-width="1"/>')
    add(f'<circle cx="{vx}" cy="{y - 23.5}" r="2" fill="url(#steelH)" stroke="#34383c" stroke-width="0.6"/>')


tap(-1)
tap(1)
# valve block in the column
add(f'<rect x="{CX - 20}" y="232" width="40" height="36" rx="3" fill="url(#steelH)" stroke="#34383c" stroke-width="1"/>')
add(f'<line x1="{CX - 19}" y1="234.5" x2="{CX + 19}" y2="234.5" stroke="#ffffff" stroke-opacity="0.6" stroke-width="1"/>')
add(f'<line x1="{CX - 19}" y1="265.5" x2="{CX + 19}" y2="265.5" stroke="#2c3034" stroke-opacity="0.5" stroke-width="1"/>')
add(f'<circle cx="{CX}" cy="250" r="3" fill="#3b3f44" stroke="#1d2023" stroke-width="0.8"/>')
# a ring on the column above the block
add(f'<rect x="{CX - 16}" y="212" width="32" height="7" rx="2" fill="url(#steelH)" stroke="#34383c" stroke-width="1"/>')

# ---------------------------------------------------------------- brass connector
add(f'<rect x="{CX - 8}" y="184" width="16" height="16" fill="url(#brassH)" stroke="#5a3d0c" stroke-width="1"/>')
# hex nut: three faces visible
add(f'<polygon points="{CX - 17},{199} {CX - 9},{196} {CX + 9},{196} {CX + 17},{199} {CX + 17},{210} {CX + 9},{213} '
    f'{CX - 9},{213} {CX - 17},{210}" fill="url(#brassH)" stroke="#5a3d0c" stroke-width="1"/>')
add(f'<line x1="{CX - 8.5}" y1="196.5" x2="{CX - 8.5}" y2="212.5" stroke="#5a3d0c" stroke-opacity="0.55" stroke-width="1"/>')
add(f'<line x1="{CX + 8.5}" y1="196.5" x2="{CX + 8.5}" y2="212.5" stroke="#5a3d0c" stroke-opacity="0.55" stroke-width="1"/>')
for yy in (202.5, 206.5):
    add(f'<line x1="{CX - 8}" y1="{yy}" x2="{CX + 8}" y2="{yy}" stroke="#fff4c8" stroke-opacity="0.35" stroke-width="1"/>')

# ---------------------------------------------------------------- gauge
GX, GY = 148, 100
R_OUT, R_IN, R_FACE = 94, 84, 82.5
add(f'<circle cx="{GX + 7}" cy="{GY + 9}" r="{R_OUT + 4}" fill="url(#soft)"/>')
add(f'<circle cx="{GX}" cy="{GY}" r="{R_OUT}" fill="url(#rim)" stroke="#000" stroke-width="1.2"/>')
# glossy highlight on the black rim
add(f'<path d="{arc(GX, GY, R_OUT - 4, -120, -10)}" fill="none" '
    f'stroke="#ffffff" stroke-opacity="0.45" stroke-width="2.2" stroke-linecap="round"/>')
add(f'<path d="{arc(GX, GY, R_OUT - 4, 100, 150)}" fill="none" '
    f'stroke="#ffffff" stroke-opacity="0.18" stroke-width="1.5" stroke-linecap="round"/>')
add(f'<circle cx="{GX}" cy="{GY}" r="{R_IN}" fill="url(#rimIn)"/>')
add(f'<circle cx="{GX}" cy="{GY}" r="{R_FACE}" fill="url(#face)" stroke="#111" stroke-width="0.8"/>')

# scale: -1 at -135 deg, 1,5 at +135 deg, 108 deg per unit
A0, PER = -135.0, 108.0
R_ARC = 75.5
add(f'<path d="{arc(GX, GY, R_ARC, A0, A0 + 2.5 * PER)}" fill="none" stroke="#111" stroke-width="1.2"/>')
for i in range(0, 51):
    v = -1 + i * 0.05
    deg = A0 + (v + 1) * PER
    if i % 10 == 0:
        r2, sw = R_ARC - 11, 2.2
    elif i % 2 == 0:
        r2, sw = R_ARC - 7, 1.2
    else:
        r2, sw = R_ARC - 4.5, 0.9
    add(f'<line {spoke(GX, GY, R_ARC + 0.6, r2, deg)} stroke="#111" stroke-width="{sw}"/>')
labels = {-1: "\u22121", -0.5: "\u22120,5", 0: "0", 0.5: "0,5", 1: "1", 1.5: "1,5"}
for v, t in labels.items():
    deg = A0 + (v + 1) * PER
    hw = len(t) * 3.9           # half the label's width at 13 px bold
    r = R_ARC - 13 - hw * abs(math.sin(math.radians(deg))) - 5 * abs(math.cos(math.radians(deg)))
    x, y = pol(GX, GY, r, deg)
    add(label(x, y, 13, t))
# dial lettering
add(f'<text x="{GX}" y="{GY + 33}" {FONT} font-size="10" text-anchor="middle" fill="#111">кгс/см²</text>')
add(f'<text x="{GX}" y="{GY + 58}" {FONT} font-size="7.5" text-anchor="middle" fill="#333">2,5</text>')
add(f'<circle cx="{GX}" cy="{GY + 55.3}" r="6.5" fill="none" stroke="#333" stroke-width="0.7"/>')

# pointer near 0
PV = 0.06
deg = A0 + (PV + 1) * PER
tx, ty = pol(GX, GY, R_ARC - 1, deg)
tl = pol(GX, GY, 2.6, deg - 90)
tr = pol(GX, GY, 2.6, deg + 90)
bl = pol(GX, GY, 18, deg + 180 - 9)
br = pol(GX, GY, 18, deg + 180 + 9)
pts = [(tx, ty), tl, bl, br, tr]
add(f'<polygon points="{points(pts, 2, 3)}" fill="#000" fill-opacity="0.18"/>')
add(f'<polygon points="{points(pts)}" fill="#111" stroke="#000" stroke-width="0.5"/>')
add(f'<circle cx="{GX}" cy="{GY}" r="6" fill="#151515"/>')
add(f'<circle cx="{GX}" cy="{GY}" r="2.6" fill="url(#steelV)" stroke="#000" stroke-width="0.5"/>')

# glass: bright crescent upper left, faint streak lower right
# (not crescent(): here the closing arc's radius is written unrounded, 90.75000000000001)
p0 = pol(GX, GY, R_FACE - 2, -105)
add(f'<path d="{arc(GX, GY, R_FACE - 2, -105, -2)} '
    f'A{R_FACE * 1.1},{R_FACE * 1.1} 0 0 0 {num(p0[0])},{num(p0[1])} Z" fill="#ffffff" fill-opacity="0.55"/>')
hx, hy = pol(GX, GY, R_FACE * 0.68, 128)
add(f'<ellipse cx="{num(hx)}" cy="{num(hy)}" rx="16" ry="3.2" transform="rotate(-50 {num(hx)} {num(hy)})" '
    f'fill="#ffffff" fill-opacity="0.3"/>')

doc.save("manometer.svg", announce=True)
