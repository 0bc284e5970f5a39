#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The instrument-quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes icon.svg: a 32 x 32 window icon, a white stopwatch-style dial
(60 / 15 / 30 / 45 seconds) in a metal bezel on a dark blue tile, with a red
pointer from the centre straight down (between the 3 and the 0 of 30)."""
from svgkit import USER_SPACE, linear_gradient, radial_gradient, save, spoke, svg_open

C = 16.0
FACE = 13.5


def ticks():
    out = []
    for i in range(60):
        if i % 5 == 0:
            r0, r1, w, col = 10.4, 13.1, 1.15, '#10151c'
        else:
            r0, r1, w, col = 11.9, 13.1, 0.45, '#3c4652'
        out.append(f'<line {spoke(C, C, r0, r1, i * 6)} stroke="{col}" stroke-width="{w}"/>')
    return '\n    '.join(out)


FONT = 'font-family="DejaVu Sans" font-weight="bold" font-size="4.9" fill="#1b2129"'
DEFS = '\n'.join([
    linear_gradient('tile', [(0, '#2f5f9e'), (1, '#0f2344')], 0, 0, 32, 32, units=USER_SPACE, indent='    '),
    linear_gradient('bezel', [(0, '#e9eef3'), (0.4, '#8d99a6'), (1, '#343d48')], 6, 3, 26, 30,
                    units=USER_SPACE, indent='    '),
    linear_gradient('bezelIn', [(0, '#6d7884'), (1, '#e6ebf0')], 6, 3, 26, 30, units=USER_SPACE, indent='    '),
    radial_gradient('face', [(0, '#ffffff'), (0.75, '#fbfcfd'), (1, '#dfe4ea')], 14, 12, 15,
                    units=USER_SPACE, indent='    '),
    linear_gradient('needle', [(0, '#ff4a3a'), (1, '#b5120a')], 15, 0, 17, 0, units=USER_SPACE, indent='    '),
    radial_gradient('hub', [(0, '#ff8a7a'), (1, '#a20f08')], 15.4, 15.3, 2.2, units=USER_SPACE, indent='    '),
])

svg = f'''{svg_open(32, 32)}
  <!-- window icon: instrument dial; made by gen/icon.py -->
  <defs>
{DEFS}
  </defs>
  <rect x="0" y="0" width="32" height="32" fill="url(#tile)"/>
  <rect x="0.5" y="0.5" width="31" height="31" fill="none" stroke="#7fa6d8" stroke-opacity="0.45" stroke-width="1"/>
  <circle cx="16.4" cy="16.6" r="15.6" fill="#000000" fill-opacity="0.35"/>
  <circle cx="{C}" cy="{C}" r="15.5" fill="#1a222c"/>
  <circle cx="{C}" cy="{C}" r="14.9" fill="url(#bezel)"/>
  <circle cx="{C}" cy="{C}" r="{FACE + 0.45}" fill="url(#bezelIn)"/>
  <circle cx="{C}" cy="{C}" r="{FACE}" fill="url(#face)"/>
  <g stroke-linecap="butt">
    {ticks()}
  </g>
  <text x="16" y="9.75" text-anchor="middle" {FONT}>60</text>
  <text x="23.5" y="17.75" text-anchor="middle" {FONT}>15</text>
  <text x="8.5" y="17.75" text-anchor="middle" {FONT}>45</text>
  <text x="15.05" y="25.9" text-anchor="end" {FONT}>3</text>
  <text x="16.95" y="25.9" text-anchor="start" {FONT}>0</text>
  <path d="M16.75,17 L16.55,28.6 L15.45,28.6 L15.25,17 Z" fill="#000000" fill-opacity="0.22" transform="translate(0.7,0.5)"/>
  <path d="M16.9,16 L16.5,28.8 L15.5,28.8 L15.1,16 L15.4,11.6 L16.6,11.6 Z" fill="url(#needle)" stroke="#7a0c06" stroke-width="0.35" stroke-linejoin="round"/>
  <circle cx="16.5" cy="16.6" r="2.1" fill="#000000" fill-opacity="0.25"/>
  <circle cx="{C}" cy="{C}" r="2.05" fill="url(#hub)" stroke="#6e0a05" stroke-width="0.4"/>
  <circle cx="{C}" cy="{C}" r="0.7" fill="#3a0502"/>
</svg>
'''

save('icon.svg', svg)
