#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The instrument-quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes ../cylinder.svg: a drawing of a glass measuring cylinder with water
up to about 85 and a stone on a red thread lying on its bottom (199 x 346)."""
from svgkit import FONT, USER_SPACE, Drawing, linear_gradient, radial_gradient

W, H = 199, 346
CX = 96.0                 # axis of the cylinder
RO, RI = 62.0, 58.0       # outer / inner half width
RY = 6.0                  # half height of the ellipses (slight view from above)
TOP = 18.0                # rim
BOT_IN = 290.0            # inner bottom (centre of its ellipse)
BOT_OUT = 299.0           # outer bottom of the tube
WATER = 84.0              # centre of the water surface ellipse
LINE = '#33424d'          # outline colour


def y_of(v):
    """y of the scale line for value v (100 at y=40, 3 px per unit)."""
    return 40 + (100 - v) * 3


doc = Drawing(W, H)
o = doc.add
doc.defs(
    linear_gradient('glass', [(0, '#c9d8df'), (0.08, '#eef4f6'), (0.5, '#fbfdfd'), (0.88, '#e9f0f3'),
                              (1, '#bccdd5')], 0, 0, 1, 0),
    linear_gradient('water', [(0, '#7fc0e4', 0.7), (0.12, '#b8def2', 0.55), (0.45, '#d3ecf8', 0.5),
                              (0.85, '#b0dbf1', 0.55), (1, '#72b9e0', 0.75)], 0, 0, 1, 0),
    linear_gradient('waterdepth', [(0, '#2b7fb8', 0), (1, '#2b7fb8', 0.12)]),
    linear_gradient('surface', [(0, '#8cc7e8'), (0.4, '#e3f3fb'), (1, '#9ccfeb')], 0, 0, 1, 0),
    radial_gradient('stone', [(0, '#7b7e80'), (0.55, '#4a4d50'), (1, '#26282a')], 100, 250, 46, units=USER_SPACE),
    linear_gradient('foot', [(0, '#b9cbd3'), (0.2, '#eef4f6'), (0.55, '#ffffff'), (0.85, '#dbe6eb'),
                             (1, '#aabfc9')], 0, 0, 1, 0),
    radial_gradient('shadow', [(0, '#000000', 0.22), (1, '#000000', 0)], 98, 329, 90, units=USER_SPACE,
                    transform='translate(98 329) scale(1 0.08) translate(-98 -329)'),
    linear_gradient('refl', [(0, '#ffffff', 0), (0.1, '#ffffff', 0.85), (0.75, '#ffffff', 0.7),
                             (1, '#ffffff', 0)]),
)
doc.backdrop('#ffffff')

# ---- foot -------------------------------------------------------------
o(f'<ellipse cx="98" cy="329" rx="92" ry="7" fill="url(#shadow)"/>')
# disc of the foot: top ellipse at 314, rim down to 323
o('<path d="M16 314 V322 A80 8 0 0 0 176 322 V314 Z" fill="url(#foot)" '
  f'stroke="{LINE}" stroke-width="1.2"/>')
o(f'<ellipse cx="96" cy="314" rx="80" ry="8" fill="#f4f8fa" stroke="{LINE}" stroke-width="1.2"/>')
o('<ellipse cx="96" cy="314" rx="72" ry="6" fill="none" stroke="#c3d3da" stroke-width="1"/>')
# stem flaring from the tube into the disc
o(f'<path d="M{CX - RO} {BOT_OUT - 4} C{CX - RO} 306 {CX - RO - 10} 309 {CX - RO - 16} 311 '
  f'A78 7 0 0 0 {CX + RO + 16} 311 C{CX + RO + 10} 309 {CX + RO} 306 {CX + RO} {BOT_OUT - 4} Z" '
  f'fill="url(#foot)" stroke="{LINE}" stroke-width="1.2"/>')
o('<path d="M52 312 A60 5 0 0 0 140 312" fill="none" stroke="#ffffff" stroke-width="1.5" '
  'stroke-opacity="0.9"/>')

# ---- tube: back half -------------------------------------------------
# body of glass (filled), outer bottom is a front half ellipse
o(f'<path d="M{CX - RO} {TOP} V{BOT_OUT} A{RO} {RY} 0 0 0 {CX + RO} {BOT_OUT} V{TOP} Z" '
  f'fill="url(#glass)"/>')
# inside of the back wall seen through the opening
o(f'<path d="M{CX - RI} {TOP} A{RI} {RY - 1} 0 0 1 {CX + RI} {TOP}" fill="none" '
  f'stroke="#9fb3bd" stroke-width="1"/>')
# thick glass bottom
o(f'<path d="M{CX - RI} {BOT_IN} A{RI} {RY - 0.5} 0 0 0 {CX + RI} {BOT_IN} '
  f'V{BOT_OUT - 2} A{RI} {RY - 0.5} 0 0 1 {CX - RI} {BOT_OUT - 2} Z" fill="#d9e6ec"/>')

# ---- water -----------------------------------------------------------
wpath = (f'M{CX - RI} {WATER} V{BOT_IN} A{RI} {RY - 0.5} 0 0 0 {CX + RI} {BOT_IN} '
         f'V{WATER} A{RI} 4 0 0 1 {CX - RI} {WATER} Z')
o(f'<path d="{wpath}" fill="url(#water)"/>')
o(f'<path d="{wpath}" fill="url(#waterdepth)"/>')
# surface seen slightly from above, with the meniscus creeping up the walls
o(f'<ellipse cx="{CX}" cy="{WATER}" rx="{RI}" ry="4" fill="url(#surface)" fill-opacity="0.9"/>')
o(f'<path d="M{CX - RI} {WATER - 3} C{CX - RI + 2} {WATER + 1} {CX - RI + 10} {WATER + 3.5} '
  f'{CX - RI + 22} {WATER + 3.9} A{RI} 4 0 0 0 {CX + RI - 22} {WATER + 3.9} '
  f'C{CX + RI - 10} {WATER + 3.5} {CX + RI - 2} {WATER + 1} {CX + RI} {WATER - 3}" '
  f'fill="none" stroke="#2f86bd" stroke-width="1.3"/>')
o(f'<path d="M{CX - RI} {WATER - 3} C{CX - RI + 4} {WATER - 4} {CX - 20} {WATER - 4.5} {CX} {WATER - 4} '
  f'C{CX + 20} {WATER - 4.5} {CX + RI - 4} {WATER - 4} {CX + RI} {WATER - 3}" fill="none" '
  f'stroke="#5aa6d6" stroke-width="0.8" stroke-opacity="0.8"/>')

# ---- stone with the thread tied round it ----------------------------
stone = ('M79 282 L76 267 C76 262 79 256 83 251 L95 242 C99 239 104 238 108 237 L117 236 '
         'C123 236 128 239 131 243 L137 256 C139 261 138 266 137 270 L134 279 C132 284 128 287 123 289 '
         'L104 291 L86 289 C83 288 80 285 79 282 Z')
o(f'<path d="{stone}" fill="url(#stone)" stroke="#1b1c1d" stroke-width="1.2" stroke-linejoin="round"/>')
# facets: a lit upper face, a shaded right flank
o('<path d="M84 252 L96 243 L116 238 L128 243 L121 252 L104 255 L90 259 Z" fill="#9a9ea1" '
  'fill-opacity="0.45"/>')
o('<path d="M128 244 L136 257 L135 272 L129 284 L123 288 L125 270 L121 252 Z" fill="#111213" '
  'fill-opacity="0.35"/>')
o('<path d="M80 268 L90 259 L104 255 L107 272 L96 284 L84 285 Z" fill="#55595c" fill-opacity="0.25"/>')
o('<path d="M88 250 L97 244 L110 240" fill="none" stroke="#c4c7c9" stroke-width="1.4" '
  'stroke-linecap="round" stroke-opacity="0.7"/>')
for (x, y, r) in [(96, 268, 1.6), (112, 276, 1.2), (123, 259, 1.4), (88, 276, 1.0), (104, 258, 1.0)]:
    o(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#1f2022" fill-opacity="0.6"/>')
# thread loops round the stone, knot on the upper right
o('<path d="M78 268 C92 262 112 258 136 261" fill="none" stroke="#c4161c" stroke-width="1.8"/>')
o('<path d="M80 272 C95 276 115 274 136 264" fill="none" stroke="#8e0f14" stroke-width="1.6" '
  'stroke-opacity="0.8"/>')
o('<path d="M122 240 C126 248 130 254 134 262" fill="none" stroke="#c4161c" stroke-width="1.8"/>')
o('<circle cx="127" cy="243" r="2.4" fill="#c4161c" stroke="#7a0c10" stroke-width="0.8"/>')
# thread: from the knot up along the right wall, over the rim, hanging outside
thread = (f'M127 243 C135 232 147 222 150 205 C152 190 151.5 160 151.5 120 '
          f'C151.5 80 152 40 152.5 {TOP + 2} C153 {TOP - 6} 159 {TOP - 7} 161.5 {TOP - 2} '
          f'C163 {TOP + 8} 163.5 40 164 62 C164.3 70 165 76 166 80')
o(f'<path d="{thread}" fill="none" stroke="#d21d24" stroke-width="1.8" stroke-linecap="round"/>')
o('<path d="M128 243 C136 232 146 223 149 208" fill="none" stroke="#ff7a7e" stroke-width="0.6" '
  'stroke-opacity="0.8"/>')

# the stone and thread are seen through the water: a faint blue veil
o(f'<path d="{stone}" fill="#8fc6e6" fill-opacity="0.18"/>')
# ---- tube: front glass, walls, highlights -----------------------------
# walls (thickness seen at the sides)
for x0, x1 in [(CX - RO, CX - RI), (CX + RI, CX + RO)]:
    o(f'<rect x="{x0}" y="{TOP}" width="{x1 - x0}" height="{BOT_OUT - TOP}" fill="#a9c0ca" '
      f'fill-opacity="0.55"/>')
# vertical reflections
o(f'<rect x="{CX - RI + 2}" y="{TOP + 8}" width="3" height="{BOT_IN - TOP - 16}" rx="1.5" '
  f'fill="url(#refl)" fill-opacity="0.9"/>')
o(f'<rect x="{CX + RI - 8}" y="{TOP + 12}" width="3" height="{BOT_IN - TOP - 70}" rx="1.5" '
  f'fill="url(#refl)" fill-opacity="0.6"/>')
# outline of the tube
o(f'<path d="M{CX - RO} {TOP} V{BOT_OUT} A{RO} {RY} 0 0 0 {CX + RO} {BOT_OUT} V{TOP}" '
  f'fill="none" stroke="{LINE}" stroke-width="1.3"/>')
o(f'<path d="M{CX - RI} {TOP + 4} V{BOT_IN}" stroke="#7f98a4" stroke-width="0.8"/>')
o(f'<path d="M{CX + RI} {TOP + 4} V{BOT_IN}" stroke="#7f98a4" stroke-width="0.8"/>')
o(f'<path d="M{CX - RI} {BOT_IN} A{RI} {RY - 0.5} 0 0 0 {CX + RI} {BOT_IN}" fill="none" '
  f'stroke="#6f8d9c" stroke-width="1"/>')
# rim: thickened lip with a pouring spout on the left
o(f'<path d="M{CX - RO - 2} {TOP + 1} L{CX - RO - 11} {TOP - 4} L{CX - RO - 8} {TOP - 7} '
  f'L{CX - RO + 6} {TOP - 5} Z" fill="#e6eef2" stroke="{LINE}" stroke-width="1.2" '
  f'stroke-linejoin="round"/>')
o(f'<ellipse cx="{CX}" cy="{TOP}" rx="{RO + 2}" ry="{RY + 1}" fill="none" stroke="#dfe9ee" '
  f'stroke-width="4"/>')
o(f'<ellipse cx="{CX}" cy="{TOP}" rx="{RO + 4}" ry="{RY + 3}" fill="none" stroke="{LINE}" '
  f'stroke-width="1.2"/>')
o(f'<ellipse cx="{CX}" cy="{TOP}" rx="{RO}" ry="{RY - 1}" fill="none" stroke="{LINE}" '
  f'stroke-width="1"/>')
o(f'<path d="M{CX - 40} {TOP + 7.5} A{RO + 2} {RY + 2} 0 0 0 {CX + 20} {TOP + 8.2}" fill="none" '
  f'stroke="#ffffff" stroke-width="1.5"/>')

# ---- graduation, printed on the front of the glass ------------------
INK = '#17232c'
segs = []
for v in range(20, 101, 2):
    y = y_of(v) + 0.5
    x_end = 70 if v % 10 == 0 else 56
    segs.append(f'M44 {y}H{x_end}')
o(f'<path d="{" ".join(segs)}" stroke="{INK}" stroke-width="1" fill="none"/>')
o(f'<path d="M44 {y_of(100)}V{y_of(20) + 1}" stroke="{INK}" stroke-width="1" fill="none" '
  'stroke-opacity="0"/>')
o(f'<g {FONT} font-size="13" font-weight="bold" fill="{INK}">')
for v in (40, 60, 80, 100):
    o(f'<text x="74" y="{y_of(v) + 5}">{v}</text>')
o('</g>')
o(f'<text x="104" y="{y_of(100) + 5}" {FONT} font-size="10" fill="{INK}">мл</text>')

doc.save('cylinder.svg')
