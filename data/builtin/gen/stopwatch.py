#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The instrument-quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes ../stopwatch.svg: two mechanical stopwatches on a light blue backdrop.

A chrome stopwatch with a ring stands behind at the left; a black stopwatch
with a ribbed rim stands in front at the right.  Run: python3 gen/stopwatch.py
"""
import math

from svgkit import (Drawing, arc, crescent, label, line_xy, linear_gradient, num, points, pol,
                    radial_gradient, spoke)

W, H = 243, 285
doc = Drawing(W, H)
add = doc.add

# ---------------------------------------------------------------- defs
doc.defs(
    linear_gradient("bg", [(0, "#dcecf8"), (0.55, "#c3dcf0"), (1, "#a9c9e4")]),
    radial_gradient("glow", [(0, "#ffffff", 0.55), (1, "#ffffff", 0)], 0.3, 0.25, 0.7),
    radial_gradient("shadow", [(0, "#1c3550", 0.42), (0.7, "#1c3550", 0.18), (1, "#1c3550", 0)]),
    # chrome: banded grey, light from the upper left
    linear_gradient("chrome", [(0, "#ffffff"), (0.22, "#dfe4e9"), (0.45, "#8c949c"), (0.6, "#e9edf1"),
                               (0.8, "#a7aeb5"), (1, "#5f666d")], 0, 0, 1, 1),
    linear_gradient("chromeRev", [(0, "#ffffff"), (0.3, "#cfd5db"), (0.55, "#7d858d"), (1, "#b9c0c7")],
                    1, 1, 0, 0),
    linear_gradient("chromeH", [(0, "#6d747b"), (0.3, "#f4f6f8"), (0.55, "#b3bac1"), (0.8, "#e4e8ec"),
                                (1, "#5d646b")], 0, 0, 1, 0),
    linear_gradient("chromeV", [(0, "#f7f9fa"), (0.5, "#aab1b8"), (1, "#6a7178")]),
    radial_gradient("dial", [(0, "#ffffff"), (0.8, "#f7f7f4"), (1, "#dcdedd")], 0.42, 0.38, 0.62),
    linear_gradient("blackCase", [(0, "#5b5e62"), (0.35, "#26282b"), (0.7, "#0e0f10"), (1, "#2a2c2f")],
                    0, 0, 1, 1),
    linear_gradient("glass", [(0, "#ffffff", 0.25), (0.4, "#ffffff", 0.04), (1, "#ffffff", 0)], 0, 0, 1, 1),
    linear_gradient("table", [(0, "#a9c9e4", 0), (0.25, "#a9c9e4", 0.8), (1, "#8fb6d8")]),
)

# ---------------------------------------------------------------- backdrop
doc.backdrop("url(#bg)")
doc.backdrop("url(#glow)")
# the table the watches stand on: its far edge melts into the backdrop
add('<rect x="0" y="168" width="243" height="117" fill="url(#table)"/>')
# contact shadows on the table
add('<ellipse cx="64" cy="197" rx="54" ry="6" fill="url(#shadow)"/>')
add('<ellipse cx="172" cy="236" rx="82" ry="10" fill="url(#shadow)"/>')
add('<ellipse cx="168" cy="234" rx="44" ry="3.5" fill="#10263b" fill-opacity="0.35"/>')


def knurled_crown(cx, top, w, h, ribs):
    """Chrome crown seen from the side: a ribbed cylinder with a domed cap."""
    x0 = cx - w / 2
    add(f'<rect x="{num(x0)}" y="{num(top)}" width="{num(w)}" height="{num(h)}" rx="2.5" '
        f'fill="url(#chromeH)" stroke="#3b4046" stroke-width="1"/>')
    for i in range(1, ribs):
        x = x0 + w * i / ribs
        # shade ribs: darker towards the right
        t = i / ribs
        col = "#ffffff" if i % 2 else "#4a5056"
        op = 0.55 if i % 2 else 0.35 + 0.35 * t
        add(f'<line {line_xy((x, top + 1.5), (x, top + h - 1.5))} '
            f'stroke="{col}" stroke-opacity="{num(op)}" stroke-width="1"/>')
    # domed cap
    add(f'<path d="M{num(x0 + 2)},{num(top + 0.5)} Q{num(cx)},{num(top - 7)} {num(x0 + w - 2)},{num(top + 0.5)} Z" '
        f'fill="url(#chromeV)" stroke="#3b4046" stroke-width="1"/>')
    add(f'<path d="M{num(x0 + 6)},{num(top - 1.2)} Q{num(cx - 2)},{num(top - 4.8)} {num(cx + 3)},{num(top - 3.6)}" '
        f'fill="none" stroke="#ffffff" stroke-width="1.2" stroke-opacity="0.9"/>')


def dial_face(cx, cy, r, num_r, num_size, minute):
    """White seconds dial 0..60 with half-second ticks and a small minute dial."""
    add(f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="url(#dial)"/>')
    # outer track line
    add(f'<circle cx="{cx}" cy="{cy}" r="{num(r - 2)}" fill="none" stroke="#222" stroke-width="0.7"/>')
    for i in range(120):
        deg = i * 3
        if i % 10 == 0:
            r2, sw = r - 2 - r * 0.1, 1.8
        elif i % 2 == 0:
            r2, sw = r - 2 - r * 0.075, 1.0
        else:
            r2, sw = r - 2 - r * 0.045, 0.7
        add(f'<line {spoke(cx, cy, r - 2, r2, deg)} stroke="#151515" stroke-width="{sw}"/>')
    for n in range(5, 65, 5):
        x, y = pol(cx, cy, num_r, n * 6)
        add(label(x, y, num_size, n))
    # minute counter
    mx, my, mr, mins = minute
    add(f'<circle cx="{mx}" cy="{my}" r="{mr}" fill="#ffffff" stroke="#222" stroke-width="0.8"/>')
    for i in range(30):
        add(f'<line {spoke(mx, my, mr - 0.8, mr - (3.2 if i % 5 == 0 else 1.9), i * 12)} stroke="#151515" '
            f'stroke-width="{0.9 if i % 5 == 0 else 0.5}"/>')
    fs = mr * 0.42
    for n in (10, 20, 30):
        x, y = pol(mx, my, mr * 0.58, n * 12)
        add(label(x, y, fs, n))
    # minute hand
    add(f'<line {line_xy((mx, my), pol(mx, my, mr - 2.2, mins * 12))} stroke="#111" stroke-width="1.2" stroke-linecap="round"/>')
    add(f'<circle cx="{mx}" cy="{my}" r="1.6" fill="#111"/>')


def second_hand(cx, cy, length, tail, sec, color, width):
    deg = sec * 6
    tx, ty = pol(cx, cy, length, deg)
    bx, by = pol(cx, cy, tail, deg + 180)
    # faint shadow of the hand on the dial
    add(f'<line {line_xy((bx + 1.2, by + 1.6), (tx + 1.2, ty + 1.6))} '
        f'stroke="#000" stroke-opacity="0.18" stroke-width="{width + 0.6}" stroke-linecap="round"/>')
    # tapered needle
    lx, ly = pol(cx, cy, width * 1.1, deg - 90)
    rx, ry = pol(cx, cy, width * 1.1, deg + 90)
    add(f'<polygon points="{points([(tx, ty), (lx, ly), (bx, by), (rx, ry)])}" fill="{color}"/>')
    cwx, cwy = pol(cx, cy, tail * 0.72, deg + 180)
    add(f'<circle cx="{num(cwx)}" cy="{num(cwy)}" r="{num(width * 2.2)}" fill="{color}"/>')
    add(f'<circle cx="{cx}" cy="{cy}" r="{num(width * 2.6)}" fill="{color}"/>')
    add(f'<circle cx="{cx}" cy="{cy}" r="{num(width * 1.1)}" fill="url(#chromeRev)" stroke="#333" stroke-width="0.5"/>')


def glass(cx, cy, r):
    """Crystal: a thin bright crescent along the upper left edge, a faint sheen."""
    add(f'<path d="{crescent(cx, cy, r - 1.5, -100, -5, r * 1.12)}" fill="#ffffff" fill-opacity="0.5"/>')
    add(f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="url(#glass)"/>')
    hx, hy = pol(cx, cy, r * 0.62, 135)
    add(f'<ellipse cx="{num(hx)}" cy="{num(hy)}" rx="{num(r * 0.2)}" ry="{num(r * 0.06)}" transform="rotate(-45 {num(hx)} {num(hy)})" '
        f'fill="#ffffff" fill-opacity="0.35"/>')


# ---------------------------------------------------------------- chrome stopwatch (behind, left)
SX, SY, SR = 58, 136, 62
add(f'<circle cx="{SX + 9}" cy="{SY + 12}" r="{SR + 6}" fill="url(#shadow)"/>')
# ring (bow) over the crown
add(f'<ellipse cx="{SX}" cy="{SY - SR - 38}" rx="17" ry="21" fill="none" stroke="#3b4046" stroke-width="7"/>')
add(f'<ellipse cx="{SX}" cy="{SY - SR - 38}" rx="17" ry="21" fill="none" stroke="url(#chrome)" stroke-width="5"/>')
add(f'<path d="M{SX - 13},{SY - SR - 48} A17,21 0 0 1 {SX + 2},{SY - SR - 58.5}" fill="none" '
    f'stroke="#ffffff" stroke-width="1.4" stroke-opacity="0.9"/>')
# pendant and crown
add(f'<rect x="{SX - 6}" y="{SY - SR - 14}" width="12" height="16" fill="url(#chromeH)" stroke="#3b4046" stroke-width="1"/>')
knurled_crown(SX, SY - SR - 30, 22, 17, 9)
# side pusher at the upper left
px, py = pol(SX, SY, SR + 4, -42)
add(f'<g transform="translate({num(px)},{num(py)}) rotate(-42)">'
    f'<rect x="-4" y="-6" width="8" height="9" rx="1.5" fill="url(#chromeH)" stroke="#3b4046" stroke-width="1"/>'
    f'<rect x="-5.5" y="-10" width="11" height="5" rx="2" fill="url(#chromeH)" stroke="#3b4046" stroke-width="1"/></g>')
# case
add(f'<circle cx="{SX}" cy="{SY}" r="{SR}" fill="url(#chrome)" stroke="#3b4046" stroke-width="1.2"/>')
add(f'<circle cx="{SX}" cy="{SY}" r="{SR - 5}" fill="url(#chromeRev)"/>')
add(f'<circle cx="{SX}" cy="{SY}" r="{SR - 8}" fill="none" stroke="#50565c" stroke-width="1"/>')
dial_face(SX, SY, SR - 8.5, 37.5, 8.5, (SX, SY - 22, 10, 4))
second_hand(SX, SY, SR - 11, 12, 41, "#b3121b", 1.1)
glass(SX, SY, SR - 8.5)

# ---------------------------------------------------------------- black stopwatch (front, right)
CX, CY = 167, 152
RO, RR, RB, RD = 84, 74, 71.5, 70  # outer rim, rib start, chrome bezel, dial
add(f'<circle cx="{CX + 10}" cy="{CY + 13}" r="{RO + 8}" fill="url(#shadow)"/>')
# pendant stem and winding crown
add(f'<rect x="{CX - 8}" y="{CY - RO - 20}" width="16" height="24" fill="url(#chromeH)" stroke="#2a2e33" stroke-width="1"/>')
add(f'<rect x="{CX - 11}" y="{CY - RO - 23}" width="22" height="5" rx="1.5" fill="url(#chromeH)" stroke="#2a2e33" stroke-width="1"/>')
knurled_crown(CX, CY - RO - 54, 38, 32, 15)
# start/stop pusher at the upper right
px, py = pol(CX, CY, RO + 2, 38)
add(f'<g transform="translate({num(px)},{num(py)}) rotate(38)">'
    f'<rect x="-5" y="-8" width="10" height="10" rx="1.5" fill="url(#chromeH)" stroke="#2a2e33" stroke-width="1"/>'
    f'<rect x="-7" y="-13.5" width="14" height="6.5" rx="2.5" fill="url(#chromeH)" stroke="#2a2e33" stroke-width="1"/></g>')
# case with ribbed rim
add(f'<circle cx="{CX}" cy="{CY}" r="{RO}" fill="url(#blackCase)" stroke="#050505" stroke-width="1.2"/>')
n_ribs = 150
for i in range(n_ribs):
    deg = i * 360 / n_ribs
    # light comes from the upper left (-45 deg)
    lit = max(0.0, math.cos(math.radians(deg + 45)))
    add(f'<line {spoke(CX, CY, RR + 0.5, RO - 0.8, deg)} stroke="#c9ced4" '
        f'stroke-opacity="{num(0.12 + 0.5 * lit)}" stroke-width="0.9"/>')
    add(f'<line {spoke(CX, CY, RR + 0.5, RO - 0.8, deg + 1.2)} stroke="#000" '
        f'stroke-opacity="0.7" stroke-width="0.9"/>')
# rim edge highlights
add(f'<path d="{arc(CX, CY, RO - 1, -110, 10)}" '
    f'fill="none" stroke="#ffffff" stroke-opacity="0.45" stroke-width="1.2"/>')
add(f'<circle cx="{CX}" cy="{CY}" r="{RR}" fill="#0b0b0c" stroke="#000" stroke-width="0.8"/>')
# chrome bezel ring round the crystal
add(f'<circle cx="{CX}" cy="{CY}" r="{num((RR + RD) / 2 + 0.2)}" fill="none" stroke="url(#chromeRev)" stroke-width="3.2"/>')
dial_face(CX, CY, RD, 51.5, 11, (CX, CY - 29, 14, 2))
second_hand(CX, CY, RD - 3, 17, 12, "#111111", 1.4)
glass(CX, CY, RD)

doc.save("stopwatch.svg", announce=True)
