#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The instrument-quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes ../thermometer.svg: a drawing of two liquid thermometers on white.

Left: a long glass laboratory thermometer, scale -10 .. 120 degC, bulb at the
bottom.  Right: a room thermometer on a light blue board, 0 .. 40 degC on both
sides of its tube.  Both hold a blue liquid.  Run: python3 gen/thermometer.py
"""
from svgkit import FONT, Drawing, linear_gradient, num, radial_gradient

W, H = 245, 370
doc = Drawing(W, H)
add = doc.add

BLUE = "#1f6fd6"
BLUE_D = "#0f4a99"

doc.defs(
    linear_gradient("glass", [(0, "#b9c9d6"), (0.12, "#f4f8fb"), (0.3, "#e3ebf1"),
                              (0.75, "#dfe8ef"), (0.92, "#aebfcc"), (1, "#8fa3b3")], 0, 0, 1, 0),
    linear_gradient("strip", [(0, "#f1f3f4"), (0.5, "#ffffff"), (1, "#eceff1")], 0, 0, 1, 0),
    linear_gradient("liquid", [(0, BLUE_D), (0.35, "#4d95f0"), (0.6, BLUE), (1, BLUE_D)], 0, 0, 1, 0),
    linear_gradient("capillary", [(0, "#c9d4dc"), (0.5, "#f7fafc"), (1, "#c2ced7")], 0, 0, 1, 0),
    linear_gradient("board", [(0, "#d9eefb"), (0.5, "#c3e2f6"), (1, "#a9d3ef")], 0, 0, 1, 1),
    linear_gradient("boardEdge", [(0, "#7fb5dc"), (1, "#5b95c2")]),
    linear_gradient("clip", [(0, "#8d959c"), (0.35, "#f2f4f6"), (0.7, "#b4bbc1"), (1, "#6f777e")], 0, 0, 1, 0),
    radial_gradient("bulb", [(0, "#8cc0ff"), (0.35, "#3f89ec"), (1, BLUE_D)], 0.35, 0.35, 0.7),
    radial_gradient("knob", [(0, "#ffffff"), (0.5, "#dfe7ee"), (1, "#9fb1bf")], 0.35, 0.35, 0.7),
)

doc.backdrop("#ffffff")

# ================================================================ laboratory thermometer
CX = 62
TL, TR = 32, 92                 # outer glass tube
T_TOP, T_BOT = 16, 318
Y_HI, Y_LO = 68, 300            # 120 degC and -10 degC
PER_DEG = (Y_LO - Y_HI) / 130.0


def ly(t):
    return Y_LO - (t + 10) * PER_DEG


CAP_L, CAP_R = CX - 2, CX + 3   # capillary in front of the scale strip
LEVEL = 24                      # degC shown by the liquid
STEM_B = 334                    # where the stem meets the bulb

# soft shadow on the paper
add(f'<rect x="{TL + 4}" y="{T_TOP + 4}" width="{TR - TL}" height="{T_BOT - T_TOP}" rx="26" fill="#000" fill-opacity="0.06"/>')
add(f'<ellipse cx="{CX + 4}" cy="351" rx="12" ry="16" fill="#000" fill-opacity="0.06"/>')
# knob on top: a small glass button on a neck
add(f'<rect x="{CX - 5}" y="6" width="10" height="14" fill="url(#glass)" stroke="#5d7080" stroke-width="1"/>')
add(f'<ellipse cx="{CX}" cy="7" rx="10" ry="5.5" fill="url(#knob)" stroke="#5d7080" stroke-width="1"/>')
# stem down to the bulb (drawn first, the tube's rounded end covers its top)
add(f'<rect x="{CX - 5}" y="{T_BOT - 20}" width="10" height="{STEM_B - T_BOT + 22}" fill="url(#glass)" '
    f'stroke="#5d7080" stroke-width="1.2"/>')
# outer tube
add(f'<rect x="{TL}" y="{T_TOP}" width="{TR - TL}" height="{T_BOT - T_TOP}" rx="26" fill="url(#glass)" '
    f'stroke="#5d7080" stroke-width="1.2"/>')
# milk-glass scale strip inside
SL, SR = 37, 87
add(f'<rect x="{SL}" y="32" width="{SR - SL}" height="{T_BOT - 22 - 32}" rx="3" fill="url(#strip)" '
    f'stroke="#9aa9b5" stroke-width="0.8"/>')
# capillary with the liquid, running down into the bulb
add(f'<rect x="{CAP_L}" y="50" width="{CAP_R - CAP_L}" height="{STEM_B - 50}" rx="2" fill="url(#capillary)" '
    f'stroke="#8596a3" stroke-width="0.6"/>')
add(f'<rect x="{CAP_L + 0.7}" y="{num(ly(LEVEL))}" width="{CAP_R - CAP_L - 1.4}" height="{num(STEM_B + 2 - ly(LEVEL))}" '
    f'fill="url(#liquid)"/>')
# ticks right of the capillary, numbers left of it
for t in range(-10, 121):
    if t % 2:
        continue
    y = round(ly(t)) + 0.5
    ln = 13 if t % 10 == 0 else 6
    add(f'<line x1="{CAP_R + 0.5}" y1="{num(y)}" x2="{CAP_R + 0.5 + ln}" y2="{num(y)}" stroke="#1a1a1a" stroke-width="1"/>')
    if t % 10 == 0:
        add(f'<line x1="{CAP_L - 3}" y1="{num(y)}" x2="{CAP_L}" y2="{num(y)}" stroke="#1a1a1a" stroke-width="1"/>')
        label = str(t) if t >= 0 else "\u221210"
        add(f'<text x="{CAP_L - 4}" y="{num(y + 3.2)}" {FONT} font-size="9" font-weight="bold" '
            f'text-anchor="end" fill="#111">{label}</text>')
add(f'<text x="{CX + 1}" y="47" {FONT} font-size="10" font-weight="bold" text-anchor="middle" fill="#111">°C</text>')
# glass highlights
add(f'<rect x="{TL + 3}" y="{T_TOP + 16}" width="2.5" height="{T_BOT - T_TOP - 44}" rx="1.2" fill="#ffffff" fill-opacity="0.9"/>')
add(f'<rect x="{TR - 5}" y="{T_TOP + 20}" width="1.5" height="{T_BOT - T_TOP - 54}" fill="#ffffff" fill-opacity="0.5"/>')
add(f'<rect x="{CX - 3.8}" y="{T_BOT + 2}" width="1.3" height="{STEM_B - T_BOT - 2}" fill="#ffffff" fill-opacity="0.8"/>')
# bulb
add(f'<ellipse cx="{CX}" cy="348" rx="10" ry="17" fill="url(#glass)" stroke="#5d7080" stroke-width="1.2"/>')
add(f'<ellipse cx="{CX}" cy="348.5" rx="8" ry="15" fill="url(#bulb)"/>')
add(f'<ellipse cx="{CX - 3.5}" cy="342" rx="2" ry="6" fill="#ffffff" fill-opacity="0.75"/>')

# ================================================================ room thermometer on a board
BL, BT, BR, BB = 150, 28, 234, 342
BX = (BL + BR) / 2              # 192
add(f'<rect x="{BL + 4}" y="{BT + 5}" width="{BR - BL}" height="{BB - BT}" rx="14" fill="#000" fill-opacity="0.08"/>')
add(f'<rect x="{BL}" y="{BT + 2}" width="{BR - BL}" height="{BB - BT}" rx="14" fill="url(#boardEdge)"/>')
add(f'<rect x="{BL}" y="{BT}" width="{BR - BL}" height="{BB - BT - 1}" rx="14" fill="url(#board)" '
    f'stroke="#3f7fb3" stroke-width="1.2"/>')
add(f'<rect x="{BL + 5.5}" y="{BT + 5.5}" width="{BR - BL - 11}" height="{BB - BT - 12}" rx="10" fill="none" '
    f'stroke="#ffffff" stroke-opacity="0.7" stroke-width="1"/>')
# hanging hole
add(f'<circle cx="{BX}" cy="{BT + 11}" r="4.5" fill="#ffffff" stroke="#3f7fb3" stroke-width="1.2"/>')
add(f'<path d="M{BX - 3.2},{BT + 8} A4.5,4.5 0 0 1 {BX + 3.2},{BT + 8}" fill="none" stroke="#2b5f8a" stroke-width="1.2"/>')

RY0, RY40 = 268, 78             # 0 degC and 40 degC
RPER = (RY0 - RY40) / 40.0
RLEVEL = 22


def ry(t):
    return RY0 - t * RPER


TUBE_L, TUBE_R = BX - 3, BX + 3
for side in (-1, 1):
    edge = TUBE_L - 3 if side < 0 else TUBE_R + 3
    for t in range(0, 41):
        y = round(ry(t)) + 0.5
        ln = 12 if t % 5 == 0 else 7
        if t % 10 == 0:
            ln = 14
        add(f'<line x1="{edge}" y1="{num(y)}" x2="{edge + side * ln}" y2="{num(y)}" stroke="#14324d" '
            f'stroke-width="{1.2 if t % 5 == 0 else 0.9}"/>')
        if t % 5 == 0:
            tx = edge + side * 17
            add(f'<text x="{tx}" y="{num(y + 3.6)}" {FONT} font-size="{10 if t % 10 == 0 else 8.5}" font-weight="bold" '
                f'text-anchor="{"end" if side < 0 else "start"}" fill="#10283e">{t}</text>')
# degree signs
add(f'<text x="{BX}" y="{RY0 + 54}" {FONT} font-size="11" font-weight="bold" text-anchor="middle" fill="#10283e">°C</text>')
# glass tube
add(f'<rect x="{TUBE_L - 2}" y="{RY40 - 12}" width="{TUBE_R - TUBE_L + 4}" height="{RY0 + 24 - RY40 + 12}" rx="4" '
    f'fill="url(#glass)" stroke="#4d6b84" stroke-width="1"/>')
add(f'<rect x="{TUBE_L}" y="{num(ry(RLEVEL))}" width="{TUBE_R - TUBE_L}" height="{num(RY0 + 24 - ry(RLEVEL))}" fill="url(#liquid)"/>')
add(f'<circle cx="{BX}" cy="{RY0 + 30}" r="9" fill="url(#glass)" stroke="#4d6b84" stroke-width="1"/>')
add(f'<circle cx="{BX}" cy="{RY0 + 30}" r="7.2" fill="url(#bulb)"/>')
add(f'<rect x="{TUBE_L + 0.5}" y="{RY0 + 18}" width="{TUBE_R - TUBE_L - 1}" height="8" fill="url(#liquid)"/>')
add(f'<ellipse cx="{BX - 2.8}" cy="{RY0 + 26.5}" rx="1.8" ry="3" fill="#ffffff" fill-opacity="0.75"/>')
add(f'<rect x="{TUBE_L - 0.5}" y="{RY40 - 8}" width="1.2" height="{RY0 - RY40 + 20}" fill="#ffffff" fill-opacity="0.85"/>')
# metal clips holding the tube
for cy_ in (RY40 - 4, RY0 + 12):
    add(f'<rect x="{TUBE_L - 6}" y="{cy_ - 3}" width="{TUBE_R - TUBE_L + 12}" height="6" rx="2" fill="url(#clip)" '
        f'stroke="#4a5259" stroke-width="0.8"/>')
    add(f'<circle cx="{TUBE_L - 3.5}" cy="{cy_}" r="1.2" fill="#4a5259"/>')
    add(f'<circle cx="{TUBE_R + 3.5}" cy="{cy_}" r="1.2" fill="#4a5259"/>')

doc.save("thermometer.svg", announce=True)
