#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The instrument-quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes arrow.svg: a 33 x 33 round blue button with a white triangle.

The body is shaded by ordered dithering: each pixel is one of a few blues,
and where the shading falls between two of them the pixels alternate in a
fine checker.  Only pixels lying wholly inside the body are drawn as 1-px
squares; the smooth outline and rim are vector shapes, so the hard-edged
mask is decided by the outer ellipse alone (232 transparent pixels).
"""
import math

from svgkit import USER_SPACE, linear_gradient, radial_gradient, save, svg_open

S = 33
C = 16.5
RX, RY = 16.58, 16.46          # outer outline: gives exactly 857 opaque pixels
BODY = 14.6                    # radius inside which the dither squares are drawn

# light to dark
PALETTE = ['#b5dcff', '#6fb0f7', '#3b82e3', '#2059bd', '#143c8e']
BAYER = [[0.125, 0.625], [0.875, 0.375]]


def level(x, y):
    """Shading level 0 (lightest) .. len(PALETTE)-1 (darkest) at a pixel centre."""
    u, v = (x - C) / BODY, (y - C) / BODY
    rr = min(u * u + v * v, 1.0)
    nz = math.sqrt(1 - 0.75 * rr)
    nx, ny = u * 0.866, v * 0.866
    lx, ly, lz = -0.45, -0.6, 0.66
    n = math.sqrt(lx * lx + ly * ly + lz * lz)
    lam = (nx * lx + ny * ly + nz * lz) / n          # -1 .. 1
    t = (1 - lam) / 1.25                               # 0 light .. ~1.5 dark
    t = max(0.0, min(1.0, t))
    return t * (len(PALETTE) - 1)


def inside(px, py):
    """Pixel square wholly inside the dithered body disc."""
    for dx in (0, 1):
        for dy in (0, 1):
            if (px + dx - C) ** 2 + (py + dy - C) ** 2 > BODY * BODY:
                return False
    return True


runs = {}
for py in range(S):
    row = []
    for px in range(S):
        if not inside(px, py):
            row.append(None)
            continue
        lv = level(px + 0.5, py + 0.5)
        lo = int(lv)
        frac = lv - lo
        idx = lo + (1 if frac > BAYER[py % 2][px % 2] else 0)
        row.append(PALETTE[min(idx, len(PALETTE) - 1)])
    x = 0
    while x < S:
        col = row[x]
        if col is None:
            x += 1
            continue
        e = x
        while e + 1 < S and row[e + 1] == col:
            e += 1
        runs.setdefault(col, []).append((x, py, e - x + 1))
        x = e + 1

dither = []
for col in PALETTE:
    if col not in runs:
        continue
    rects = ''.join('<rect x="%d" y="%d" width="%d" height="1"/>' % r for r in runs[col])
    dither.append('    <g fill="%s">%s</g>' % (col, rects))

DEFS = '\n'.join([
    linear_gradient('ring', [(0, '#9fd0ff'), (0.5, '#3a7fdc'), (1, '#0f2f78')], 6, 3, 27, 31,
                    units=USER_SPACE, indent='    '),
    radial_gradient('base', [(0, '#8cc3fb'), (1, '#1a4aa4')], 12, 11, 20, units=USER_SPACE, indent='    '),
    linear_gradient('gloss', [(0, '#ffffff', 0.55), (1, '#ffffff', 0)], 0, 3, 0, 16,
                    units=USER_SPACE, indent='    '),
])

svg = f'''{svg_open(S, S)}
  <!-- round blue button with a white arrow; made by gen/arrow.py -->
  <defs>
{DEFS}
  </defs>
  <ellipse cx="{C}" cy="{C}" rx="{RX}" ry="{RY}" fill="#0a2259"/>
  <circle cx="{C}" cy="{C}" r="15.4" fill="url(#ring)"/>
  <circle cx="{C}" cy="{C}" r="{BODY + 0.05}" fill="url(#base)"/>
  <g>
{chr(10).join(dither)}
  </g>
  <path d="M5.2,13.2 C6.5,6.6 11.6,3.2 16.5,3.2 C21.4,3.2 26.5,6.6 27.8,13.2 C23.5,11.2 9.5,11.2 5.2,13.2 Z" fill="url(#gloss)"/>
  <path d="M13.5,10 L24.5,16.5 L13.5,23 Z" fill="#061a48" fill-opacity="0.5" stroke="#061a48" stroke-opacity="0.5" stroke-width="2.6" stroke-linejoin="round" transform="translate(0.8,1.1)"/>
  <path d="M13.5,10 L24.5,16.5 L13.5,23 Z" fill="#ffffff" stroke="#ffffff" stroke-width="2.4" stroke-linejoin="round"/>
</svg>
'''

save('arrow.svg', svg)
