#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The instrument-quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes ../dynamometer.svg: a photograph in two halves on grey.

Left: a demonstration dial dynamometer (round dial 0..12 N on both sides, red
pointer, a round plate on a rod on top, black foot).  Right: a school spring
dynamometer 0..4 N hanging from a clamp, with a metal weight on its hook.
Run: python3 gen/dynamometer.py
"""
from svgkit import (FONT, Drawing, arc, crescent, label, linear_gradient, num, pol, points,
                    radial_gradient, spoke)

W, H = 387, 387
doc = Drawing(W, H)
add = doc.add

doc.defs(
    linear_gradient("bgL", [(0, "#cdd0d3"), (0.7, "#b8bcc0"), (1, "#a3a8ad")]),
    linear_gradient("bgR", [(0, "#c6c9cb"), (0.7, "#b3b6b9"), (1, "#9fa3a6")]),
    radial_gradient("lightL", [(0, "#ffffff", 0.35), (1, "#ffffff", 0)], 0.4, 0.35, 0.65),
    radial_gradient("soft", [(0, "#000", 0.38), (0.6, "#000", 0.15), (1, "#000", 0)]),
    linear_gradient("steelH", [(0, "#5a6066"), (0.2, "#c9ced3"), (0.38, "#f7f9fa"), (0.6, "#a6adb4"), (0.85, "#7c838a"), (1, "#4b5056")], 0, 0, 1, 0),
    linear_gradient("steelV", [(0, "#f4f6f7"), (0.45, "#b5bbc1"), (1, "#6a7076")]),
    linear_gradient("plateTop", [(0, "#f2f4f6"), (0.5, "#c8cdd2"), (1, "#9aa1a8")], 0, 0, 1, 1),
    linear_gradient("plateEdge", [(0, "#6d747b"), (0.3, "#c3c9ce"), (0.55, "#eef1f3"), (1, "#5a6067")], 0, 0, 1, 0),
    linear_gradient("case", [(0, "#5d6166"), (0.35, "#2e3134"), (0.7, "#151618"), (1, "#2c2f33")], 0, 0, 1, 1),
    linear_gradient("bezel", [(0, "#f5f7f8"), (0.4, "#9ca3aa"), (0.6, "#e4e8eb"), (1, "#6b7279")], 0, 0, 1, 1),
    radial_gradient("face", [(0, "#ffffff"), (0.85, "#f7f7f4"), (1, "#dcddda")], 0.45, 0.4, 0.6),
    linear_gradient("blackTop", [(0, "#55585c"), (1, "#1e1f21")], 0, 0, 1, 1),
    linear_gradient("blackFront", [(0, "#2a2b2d"), (1, "#080809")]),
    linear_gradient("blackV", [(0, "#0c0c0d"), (0.3, "#3c3e41"), (0.45, "#6a6d71"), (0.6, "#2a2c2e"), (1, "#070707")], 0, 0, 1, 0),
    linear_gradient("red", [(0, "#ff5a45"), (0.5, "#d8261a"), (1, "#8e120b")], 0, 0, 1, 1),
    linear_gradient("wood", [(0, "#e3c08d"), (0.5, "#d2a76c"), (1, "#b98a52")], 0, 0, 1, 0),
    linear_gradient("scale", [(0, "#ffffff"), (1, "#eeeeea")], 0, 0, 1, 0),
    linear_gradient("groove", [(0, "#6f4c24"), (0.2, "#9b7442"), (1, "#b48a55")], 0, 0, 1, 0),
    linear_gradient("weight", [(0, "#5e656c"), (0.18, "#b7bec5"), (0.35, "#f4f6f8"), (0.55, "#a9b0b7"), (0.85, "#6d747b"), (1, "#4c5258")], 0, 0, 1, 0),
    linear_gradient("weightTop", [(0, "#e8ecef"), (1, "#9aa2a9")], 0, 0, 1, 1),
)

# ================================================================ backgrounds
doc.backdrop("url(#bgL)")
add('<rect x="0" y="0" width="215" height="387" fill="url(#lightL)"/>')
# the table under the dial dynamometer: a slightly lighter plane far away
add('<rect x="0" y="300" width="215" height="87" fill="#9ea3a8" fill-opacity="0.35"/>')
add('<rect x="0" y="300" width="215" height="1" fill="#ffffff" fill-opacity="0.25"/>')
add('<rect x="216" y="0" width="171" height="387" fill="url(#bgR)"/>')
add('<rect x="215" y="0" width="1" height="387" fill="#f2f3f4"/>')

# ================================================================ LEFT: demonstration dial dynamometer
DX, DY = 107, 182
R_CASE, R_BEZ, R_FACE = 89, 84, 81.5

# --- black foot with a pillar
add('<ellipse cx="112" cy="366" rx="104" ry="11" fill="url(#soft)"/>')
add(f'<rect x="{DX - 11}" y="262" width="22" height="66" fill="url(#blackV)" stroke="#000" stroke-width="1"/>')
add(f'<ellipse cx="{DX}" cy="328" rx="19" ry="5" fill="#000" fill-opacity="0.5"/>')
add('<polygon points="40,322 174,322 202,340 12,340" fill="url(#blackTop)" stroke="#000" stroke-width="1" stroke-linejoin="round"/>')
add('<polygon points="12,340 202,340 202,362 12,362" fill="url(#blackFront)" stroke="#000" stroke-width="1" stroke-linejoin="round"/>')
add('<line x1="13" y1="340.5" x2="201" y2="340.5" stroke="#9aa0a6" stroke-opacity="0.6" stroke-width="1"/>')
add('<line x1="41" y1="322.5" x2="173" y2="322.5" stroke="#8a9096" stroke-opacity="0.5" stroke-width="1"/>')
# pillar collar on the base and its shadow
add(f'<ellipse cx="{DX}" cy="329" rx="16" ry="4.5" fill="url(#blackV)" stroke="#000" stroke-width="1"/>')
add(f'<rect x="{DX - 16}" y="324" width="32" height="5" fill="url(#blackV)"/>')
add(f'<ellipse cx="{DX}" cy="324" rx="16" ry="4.5" fill="#3a3c3f" stroke="#000" stroke-width="1"/>')
add(f'<rect x="{DX - 11}" y="290" width="22" height="34" fill="url(#blackV)"/>')
add(f'<line x1="{DX - 11.5}" y1="290" x2="{DX - 11.5}" y2="324" stroke="#000" stroke-width="1"/>')
add(f'<line x1="{DX + 11.5}" y1="290" x2="{DX + 11.5}" y2="324" stroke="#000" stroke-width="1"/>')
# two screws on the front of the base
for sx in (34, 180):
    add(f'<circle cx="{sx}" cy="351" r="3.2" fill="#3b3d40" stroke="#000" stroke-width="0.8"/>')
    add(f'<line x1="{sx - 2}" y1="351" x2="{sx + 2}" y2="351" stroke="#000" stroke-width="0.8"/>')

# --- rod and round plate on top
add(f'<rect x="{DX - 4}" y="36" width="8" height="62" fill="url(#steelH)" stroke="#3a3f44" stroke-width="0.8"/>')
add(f'<rect x="{DX - 9}" y="84" width="18" height="12" rx="2" fill="url(#steelH)" stroke="#3a3f44" stroke-width="1"/>')
add(f'<ellipse cx="{DX + 3}" cy="44" rx="60" ry="8" fill="#000" fill-opacity="0.12"/>')
PY = 30
add(f'<path d="M{DX - 64},{PY} L{DX - 64},{PY + 6} A64,14 0 0 0 {DX + 64},{PY + 6} L{DX + 64},{PY} Z" '
    f'fill="url(#plateEdge)" stroke="#3a3f44" stroke-width="1"/>')
add(f'<ellipse cx="{DX}" cy="{PY}" rx="64" ry="14" fill="url(#plateTop)" stroke="#3a3f44" stroke-width="1"/>')
add(f'<ellipse cx="{DX}" cy="{PY}" rx="52" ry="11" fill="none" stroke="#ffffff" stroke-opacity="0.45" stroke-width="1"/>')
add(f'<ellipse cx="{DX}" cy="{PY}" rx="7" ry="2.5" fill="#8b9299" stroke="#4a5056" stroke-width="0.8"/>')
add(f'<path d="M{DX - 50},{PY - 5} Q{DX - 20},{PY - 13} {DX + 16},{PY - 12}" fill="none" stroke="#ffffff" '
    f'stroke-opacity="0.8" stroke-width="2" stroke-linecap="round"/>')

# --- dial case
add(f'<circle cx="{DX + 6}" cy="{DY + 8}" r="{R_CASE + 4}" fill="url(#soft)"/>')
add(f'<circle cx="{DX}" cy="{DY}" r="{R_CASE}" fill="url(#case)" stroke="#000" stroke-width="1.2"/>')
add(f'<path d="{arc(DX, DY, R_CASE - 3, -115, -15)}" fill="none" '
    f'stroke="#ffffff" stroke-opacity="0.35" stroke-width="2" stroke-linecap="round"/>')
add(f'<circle cx="{DX}" cy="{DY}" r="{R_BEZ}" fill="url(#bezel)" stroke="#2a2d30" stroke-width="1"/>')
add(f'<circle cx="{DX}" cy="{DY}" r="{R_FACE}" fill="url(#face)" stroke="#333" stroke-width="0.8"/>')

# scale: 0 at the top, 1..12 N clockwise and counter-clockwise, 12.5 deg per newton
PER = 14.0
R_T = 78.5
for side in (1, -1):
    for i in range(0, 25):
        v = i * 0.5
        if side < 0 and i == 0:
            continue
        deg = side * v * PER
        if i % 2 == 0:
            r2, sw = R_T - 8.5, 1.8
        else:
            r2, sw = R_T - 5, 1.1
        add(f'<line {spoke(DX, DY, R_T, r2, deg)} stroke="#111" stroke-width="{sw}"/>')
    for n in range(0, 13):
        if side < 0 and n == 0:
            continue
        fs = 10.5 if n < 10 else 9.5
        x, y = pol(DX, DY, R_T - 17.5 - (1 if n >= 10 else 0), side * n * PER)
        add(label(x, y, fs, n))
    add(f'<path d="{arc(DX, DY, R_T, 0, side * 12 * PER)}" fill="none" stroke="#111" stroke-width="1"/>')
add(f'<text x="{DX}" y="{DY + 44}" {FONT} font-size="14" font-weight="bold" text-anchor="middle" fill="#111">Н</text>')

# red pointer at 2.5 N (pull side)
PDEG = 2.5 * PER
tx, ty = pol(DX, DY, R_T - 2, PDEG)
tl, tr = pol(DX, DY, 3.2, PDEG - 90), pol(DX, DY, 3.2, PDEG + 90)
bl, br = pol(DX, DY, 20, PDEG + 180 - 8), pol(DX, DY, 20, PDEG + 180 + 8)
pts = [(tx, ty), tl, bl, br, tr]
add(f'<polygon points="{points(pts, 2, 3)}" fill="#000" fill-opacity="0.2"/>')
add(f'<polygon points="{points(pts)}" fill="url(#red)" stroke="#6e0d07" stroke-width="0.8"/>')
add(f'<circle cx="{DX}" cy="{DY}" r="7" fill="url(#red)" stroke="#6e0d07" stroke-width="0.8"/>')
add(f'<circle cx="{DX}" cy="{DY}" r="3" fill="url(#steelV)" stroke="#333" stroke-width="0.6"/>')
# glass
add(f'<path d="{crescent(DX, DY, R_FACE - 2, -108, -4, R_FACE * 1.1)}" fill="#ffffff" fill-opacity="0.5"/>')
hx, hy = pol(DX, DY, R_FACE * 0.68, 130)
add(f'<ellipse cx="{num(hx)}" cy="{num(hy)}" rx="15" ry="3" transform="rotate(-50 {num(hx)} {num(hy)})" '
    f'fill="#ffffff" fill-opacity="0.3"/>')

# ================================================================ RIGHT: spring dynamometer on a clamp
BX0, BX1 = 262, 334           # board
BY0, BY1 = 70, 302
SC0, SC1 = 266, 290           # white scale strip
GR0, GR1 = 293, 329           # groove with the spring
SPX = (GR0 + GR1) / 2         # 311
Y0, PERN = 162, 30.0          # 0 N mark, pixels per newton
LOAD = 1.0                    # the weight pulls 1 N
PY_ = Y0 + LOAD * PERN        # pointer height

# clamp: rod from the stand (off the right edge), clamp head, wing screw
add('<rect x="300" y="30" width="87" height="8" fill="#000" fill-opacity="0.12"/>')
add('<rect x="318" y="20" width="69" height="9" fill="url(#steelV)" stroke="#3a3f44" stroke-width="1"/>')
add('<rect x="292" y="12" width="30" height="26" rx="3" fill="url(#steelV)" stroke="#3a3f44" stroke-width="1"/>')
add('<rect x="292" y="24" width="30" height="2" fill="#3a3f44" fill-opacity="0.7"/>')
add('<rect x="304" y="4" width="6" height="9" fill="url(#steelH)" stroke="#3a3f44" stroke-width="0.8"/>')
add('<path d="M296,3 Q307,9 318,3 L318,8 Q307,12 296,8 Z" fill="url(#steelV)" stroke="#3a3f44" stroke-width="0.8"/>')
# wire hook held in the clamp, and the dynamometer's ring on it
add('<path d="M298,38 L298,52 Q298,60 290,60 Q283,60 283,53" fill="none" stroke="#3a3f44" stroke-width="4" stroke-linecap="round"/>')
add('<path d="M298,38 L298,52 Q298,60 290,60 Q283,60 283,53" fill="none" stroke="#c9ced3" stroke-width="2" stroke-linecap="round"/>')
add('<ellipse cx="290" cy="62" rx="7" ry="9" fill="none" stroke="#3a3f44" stroke-width="3.4"/>')
add('<ellipse cx="290" cy="62" rx="7" ry="9" fill="none" stroke="#d7dbdf" stroke-width="1.6"/>')

# board with shadow
add(f'<rect x="{BX0 + 6}" y="{BY0 + 6}" width="{BX1 - BX0}" height="{BY1 - BY0}" rx="5" fill="#000" fill-opacity="0.18"/>')
add(f'<rect x="{BX0}" y="{BY0}" width="{BX1 - BX0}" height="{BY1 - BY0}" rx="5" fill="url(#wood)" stroke="#5a3b17" stroke-width="1.2"/>')
for gx, op in ((268.5, 0.18), (279.5, 0.12), (300.5, 0.1), (322.5, 0.15)):
    add(f'<line x1="{gx}" y1="{BY0 + 3}" x2="{gx + 1.5}" y2="{BY1 - 3}" stroke="#8a5e2c" stroke-opacity="{op}" stroke-width="1"/>')
add(f'<line x1="{BX0 + 1.5}" y1="{BY0 + 4}" x2="{BX0 + 1.5}" y2="{BY1 - 4}" stroke="#ffffff" stroke-opacity="0.45" stroke-width="1"/>')
# metal eye at the top of the board
add(f'<rect x="286" y="66" width="8" height="10" fill="url(#steelH)" stroke="#3a3f44" stroke-width="0.8"/>')
# white scale strip with the N scale
add(f'<rect x="{SC0}" y="{Y0 - 14}" width="{SC1 - SC0}" height="{int(4 * PERN) + 36}" fill="url(#scale)" stroke="#6d5637" stroke-width="0.8"/>')
for i in range(0, 41):
    y = round(Y0 + i * PERN / 10) + 0.5
    ln = 11 if i % 10 == 0 else (7 if i % 5 == 0 else 4)
    add(f'<line x1="{SC1 - ln}" y1="{num(y)}" x2="{SC1}" y2="{num(y)}" stroke="#111" stroke-width="{1.2 if i % 10 == 0 else 0.8}"/>')
    if i % 10 == 0:
        add(f'<text x="{SC0 + 7}" y="{num(y + 4)}" {FONT} font-size="11" font-weight="bold" text-anchor="middle" fill="#111">{i // 10}</text>')
add(f'<text x="{SC0 + 12}" y="{Y0 + 4 * PERN + 18}" {FONT} font-size="10" font-weight="bold" text-anchor="middle" fill="#111">Н</text>')
# groove for the spring
add(f'<rect x="{GR0}" y="{BY0 + 10}" width="{GR1 - GR0}" height="{BY1 - BY0 - 18}" rx="3" fill="url(#groove)" stroke="#5a3b17" stroke-width="1"/>')
# top anchor of the spring
add(f'<rect x="{SPX - 8}" y="{BY0 + 12}" width="16" height="5" rx="1" fill="url(#steelH)" stroke="#3a3f44" stroke-width="0.8"/>')
add(f'<circle cx="{SPX}" cy="{BY0 + 14.5}" r="1.5" fill="#3a3f44"/>')
# spring: coils from the anchor down to the pointer
S_TOP, S_BOT = BY0 + 17, PY_ - 8
N_COIL = 16
pitch = (S_BOT - S_TOP) / N_COIL
RW = 10
for k in range(N_COIL):
    y = S_TOP + k * pitch
    # back half of the coil (darker)
    add(f'<path d="M{SPX + RW},{num(y + pitch * 0.5)} Q{SPX},{num(y - pitch * 0.1)} {SPX - RW},{num(y)}" fill="none" '
        f'stroke="#4b5157" stroke-width="2"/>')
for k in range(N_COIL):
    y = S_TOP + k * pitch
    # front half (bright steel)
    add(f'<path d="M{SPX - RW},{num(y)} Q{SPX},{num(y + pitch * 1.1)} {SPX + RW},{num(y + pitch * 0.5)}" fill="none" '
        f'stroke="#2b3035" stroke-width="3"/>')
    add(f'<path d="M{SPX - RW},{num(y)} Q{SPX},{num(y + pitch * 1.1)} {SPX + RW},{num(y + pitch * 0.5)}" fill="none" '
        f'stroke="#dfe3e7" stroke-width="1.4"/>')
# rod from the spring down through the pointer and out of the board
add(f'<rect x="{SPX - 1.5}" y="{num(S_BOT - 2)}" width="3" height="{num(BY1 + 8 - S_BOT)}" fill="url(#steelH)" stroke="#3a3f44" stroke-width="0.6"/>')
# pointer: a small plate with a tip reaching the ticks
add(f'<polygon points="{SC1 - 3},{num(PY_)} {SC1 + 6},{num(PY_ - 4)} {SPX + 6},{num(PY_ - 4)} {SPX + 6},{num(PY_ + 4)} {SC1 + 6},{num(PY_ + 4)}" '
    f'fill="url(#red)" stroke="#5e0b06" stroke-width="0.8"/>')
add(f'<circle cx="{SPX}" cy="{num(PY_)}" r="1.6" fill="#3a3f44"/>')
# bottom guide and the hook
add(f'<rect x="{SPX - 7}" y="{BY1 - 8}" width="14" height="5" rx="1" fill="url(#steelH)" stroke="#3a3f44" stroke-width="0.8"/>')
HK = BY1 + 8
add(f'<path d="M{SPX},{HK - 2} L{SPX},{HK + 10} Q{SPX},{HK + 20} {SPX - 8},{HK + 20} Q{SPX - 15},{HK + 20} {SPX - 15},{HK + 12}" '
    f'fill="none" stroke="#3a3f44" stroke-width="3.4" stroke-linecap="round"/>')
add(f'<path d="M{SPX},{HK - 2} L{SPX},{HK + 10} Q{SPX},{HK + 20} {SPX - 8},{HK + 20} Q{SPX - 15},{HK + 20} {SPX - 15},{HK + 12}" '
    f'fill="none" stroke="#d7dbdf" stroke-width="1.6" stroke-linecap="round"/>')
# weight: steel cylinder with a loop on top, hanging on the hook
WX, WT, WB, WR = SPX - 8, 337, 378, 22
add(f'<ellipse cx="{WX + 6}" cy="{WB - 2}" rx="{WR + 3}" ry="7" fill="#000" fill-opacity="0.15"/>')
add(f'<ellipse cx="{WX}" cy="{HK + 22}" rx="5" ry="9" fill="none" stroke="#3a3f44" stroke-width="3.2"/>')
add(f'<ellipse cx="{WX}" cy="{HK + 22}" rx="5" ry="9" fill="none" stroke="#c9ced3" stroke-width="1.4"/>')
add(f'<rect x="{WX - 3}" y="{WT - 8}" width="6" height="8" fill="url(#steelH)" stroke="#3a3f44" stroke-width="0.8"/>')
add(f'<path d="M{WX - WR},{WT} L{WX - WR},{WB} A{WR},6 0 0 0 {WX + WR},{WB} L{WX + WR},{WT} Z" fill="url(#weight)" '
    f'stroke="#30353a" stroke-width="1"/>')
add(f'<ellipse cx="{WX}" cy="{WT}" rx="{WR}" ry="6" fill="url(#weightTop)" stroke="#30353a" stroke-width="1"/>')
add(f'<ellipse cx="{WX}" cy="{WT}" rx="4.5" ry="1.6" fill="#6a7178"/>')
add(f'<line x1="{WX - WR + 1}" y1="{WT + 22.5}" x2="{WX + WR - 1}" y2="{WT + 22.5}" stroke="#30353a" stroke-opacity="0.35" stroke-width="1"/>')
add(f'<text x="{WX}" y="{WT + 19}" {FONT} font-size="9" font-weight="bold" text-anchor="middle" fill="#2a2f34">100 г</text>')

doc.save("dynamometer.svg", announce=True)
