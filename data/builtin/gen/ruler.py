#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The instrument-quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes ../ruler.svg: a transparent plastic 10 cm school ruler lying on a
light table top, seen from above (653 x 86 px, one unit = one pixel)."""
from svgkit import FONT, USER_SPACE, Drawing, linear_gradient, radial_gradient

W, H = 653, 86
X0 = 13.0          # x of the 0 cm line
PX_PER_CM = 62.0   # 10 cm at x = 633
TOP, BOT = 7.5, 79.5          # ruler edges
LEFT, RIGHT = 2.5, 649.5


def mm_x(k):
    """Pixel-centre x of the k-th millimetre line (snapped to a half pixel)."""
    return int(round(X0 + k * PX_PER_CM / 10.0)) + 0.5


doc = Drawing(W, H)
o = doc.add
doc.defs(
    linear_gradient('table', [(0, '#efede8'), (1, '#e2dfd8')]),
    radial_gradient('vign', [(0.55, '#000000', 0), (1, '#000000', '0.10')], 326, 43, 380, units=USER_SPACE,
                    transform='translate(326 43) scale(1 0.25) translate(-326 -43)'),
    # plastic body: faint cool tint, brighter near the graduated edge
    linear_gradient('body', [(0, '#f6fcfd', 0.8), (0.3, '#e6f3f5', 0.35), (0.8, '#d2e8eb', 0.3),
                             (1, '#b5d6db', 0.55)]),
    # long glossy reflection running along the ruler
    linear_gradient('gloss', [(0, '#ffffff', 0), (0.25, '#ffffff', 0.55), (0.6, '#ffffff', 0.25),
                              (1, '#ffffff', 0)], 0, 0, 1, 0),
    linear_gradient('bevel', [(0, '#a9c4ca', 0.55), (1, '#e9f5f7', 0.2)]),
    linear_gradient('lowbevel', [(0, '#ffffff', 0.6), (0.35, '#c7e3e6', 0.5), (1, '#6e9fa6', 0.75)]),
)

# table top
doc.backdrop('url(#table)')
doc.backdrop('url(#vign)')

# soft shadow of the ruler on the table (offset down/right, a few layers)
for i, (dx, dy, op) in enumerate([(5, 6, 0.05), (4, 5, 0.06), (3, 4, 0.07), (2, 3, 0.06)]):
    o(f'<rect x="{LEFT + dx}" y="{TOP + dy}" width="{RIGHT - LEFT}" height="{BOT - TOP}" '
      f'rx="4" fill="#5a5248" fill-opacity="{op}"/>')

# shadows of the printed lines and digits, cast through the clear plastic
sh = []
for k in range(0, 101):
    x = mm_x(k) + 2
    ln = 16 if k % 10 == 0 else (11 if k % 5 == 0 else 7)
    sh.append(f'M{x} {TOP + 4}v{ln}')
o(f'<path d="{" ".join(sh)}" stroke="#6b645a" stroke-opacity="0.22" stroke-width="1.3" fill="none"/>')
o(f'<g {FONT} font-size="20" text-anchor="middle" fill="#6b645a" fill-opacity="0.16">')
for c in range(0, 11):
    o(f'<text x="{X0 + c * PX_PER_CM + 2}" y="{45 + 3}">{c}</text>')
o('</g>')

# ruler body
o(f'<rect x="{LEFT}" y="{TOP}" width="{RIGHT - LEFT}" height="{BOT - TOP}" rx="3" '
  f'fill="url(#body)"/>')
# bevel along the graduated edge and along the lower edge
o(f'<rect x="{LEFT + 1}" y="{TOP + 0.5}" width="{RIGHT - LEFT - 2}" height="3" fill="url(#bevel)"/>')
o(f'<rect x="{LEFT + 1}" y="{BOT - 6}" width="{RIGHT - LEFT - 2}" height="5.5" fill="url(#lowbevel)"/>')
o(f'<line x1="{LEFT + 2}" y1="{BOT - 6.5}" x2="{RIGHT - 2}" y2="{BOT - 6.5}" '
  f'stroke="#ffffff" stroke-opacity="0.8"/>')
# gloss
o(f'<path d="M{LEFT + 40} {TOP + 30} L{RIGHT - 60} {TOP + 27} L{RIGHT - 60} {TOP + 37} '
  f'L{LEFT + 40} {TOP + 39} Z" fill="url(#gloss)" opacity="0.55"/>')
o(f'<line x1="{LEFT + 3}" y1="{TOP + 1}" x2="{RIGHT - 3}" y2="{TOP + 1}" stroke="#ffffff" '
  f'stroke-opacity="0.9"/>')
# outline: the plastic edge catches light on one side, shade on the other
o(f'<rect x="{LEFT}" y="{TOP}" width="{RIGHT - LEFT}" height="{BOT - TOP}" rx="3" '
  f'fill="none" stroke="#6f8c93" stroke-width="1"/>')
o(f'<path d="M{LEFT + 1} {TOP + 3} V{BOT - 3}" stroke="#ffffff" stroke-opacity="0.7"/>')
o(f'<path d="M{RIGHT - 1} {TOP + 3} V{BOT - 3}" stroke="#4f6a70" stroke-opacity="0.35"/>')

# millimetre graduation, printed black along the top edge
ticks = {7: [], 11: [], 16: []}
for k in range(0, 101):
    ln = 16 if k % 10 == 0 else (11 if k % 5 == 0 else 7)
    ticks[ln].append(f'M{mm_x(k)} {TOP + 1.5}v{ln}')
for ln, segs in ticks.items():
    o(f'<path d="{" ".join(segs)}" stroke="#161616" stroke-width="1" fill="none"/>')

# digits
o(f'<g {FONT} font-size="20" text-anchor="middle" fill="#111111">')
for c in range(0, 11):
    o(f'<text x="{X0 + c * PX_PER_CM}" y="45">{c}</text>')
o('</g>')
o(f'<text x="{X0 + 0.5 * PX_PER_CM}" y="45" {FONT} font-size="11" '
  f'text-anchor="middle" fill="#111111">см</text>')

doc.save('ruler.svg')
