#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The instrument-quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes light-red.svg and light-green.svg (37 x 46 shields).

Both lights share one shield outline, so their hard-edged masks are the
same 420 transparent pixels.  The outline is a heater shield: flat top
with rounded corners, straight sides, and a bottom made of two circular
arcs meeting in a point.  Inner layers are exact insets of the outline
(same arc centres, smaller radii), so the rim has an even width.
"""
import math

from svgkit import USER_SPACE, linear_gradient, num, radial_gradient, save, svg_open

W, H = 37, 46
XL, YT = 1.0, 1.0        # left side and top edge of the outline
RC = 5.5                 # top corner radius
R = 28.8                 # radius of the two bottom arcs
YB = 45.45               # tip of the shield
CX = W / 2
YS = YB - math.sqrt(R * R - (CX - (XL + R)) ** 2)   # where sides turn into arcs


def shield(d):
    """Outline inset by d pixels, as SVG path data."""
    xl, xr, yt = XL + d, W - XL - d, YT + d
    r = max(RC - d, 0.01)
    rr = R - d
    yp = YS + math.sqrt(rr * rr - (CX - (XL + R)) ** 2)
    return ('M%s,%s A%s,%s 0 0 1 %s,%s H%s A%s,%s 0 0 1 %s,%s V%s '
            'A%s,%s 0 0 1 %s,%s A%s,%s 0 0 1 %s,%s Z') % tuple(num(v, 3) for v in (
                xl, yt + r, r, r, xl + r, yt, xr - r, r, r, xr, yt + r, YS,
                rr, rr, CX, yp, rr, rr, xl, YS))


def light(name, top, mid, bottom, deep, symbol):
    defs = '\n'.join([
        linear_gradient('rim', [(0, '#f4f8fb'), (0.45, '#cdd8e3'), (1, '#8797aa')], 4, 1, 30, 46,
                        units=USER_SPACE, indent='    '),
        linear_gradient('field', [(0, top), (0.5, mid), (1, bottom)], 10, 5, 26, 41,
                        units=USER_SPACE, indent='    '),
        radial_gradient('glow', [(0, '#ffffff', 0.22), (1, '#ffffff', 0)], 18.5, 22, 16,
                        units=USER_SPACE, indent='    '),
    ])
    return f'''{svg_open(W, H)}
  <!-- {name} light: shield with a pale blue-grey rim; made by gen/light.py -->
  <defs>
{defs}
  </defs>
  <path d="{shield(0)}" fill="#38475a"/>
  <path d="{shield(1)}" fill="url(#rim)"/>
  <path d="{shield(2.2)}" fill="#ffffff" fill-opacity="0.35"/>
  <path d="{shield(3)}" fill="url(#rim)"/>
  <path d="{shield(4)}" fill="{deep}"/>
  <path d="{shield(5)}" fill="url(#field)"/>
  <path d="{shield(5)}" fill="url(#glow)"/>
  <path d="M7,7.5 H30 V11 C24,13.5 13,13.5 7,16 Z" fill="#ffffff" fill-opacity="0.18"/>
{symbol}
</svg>
'''


CROSS = '''  <g stroke-linecap="round" fill="none">
    <path d="M13,16.5 L25,28.5 M25,16.5 L13,28.5" stroke="#000000" stroke-opacity="0.3" stroke-width="5.2" transform="translate(0.6,1)"/>
    <path d="M13,16.5 L25,28.5 M25,16.5 L13,28.5" stroke="#ffffff" stroke-width="4.4"/>
  </g>'''

TICK = '''  <g stroke-linecap="round" stroke-linejoin="round" fill="none">
    <path d="M11.5,22.5 L16.5,27.5 L26,15.5" stroke="#000000" stroke-opacity="0.3" stroke-width="5.2" transform="translate(0.6,1)"/>
    <path d="M11.5,22.5 L16.5,27.5 L26,15.5" stroke="#ffffff" stroke-width="4.4"/>
  </g>'''

save('light-red.svg', light('Red', '#ff6a55', '#e3261c', '#a50f0b', '#6e0a08', CROSS))
save('light-green.svg', light('Green', '#7fe06a', '#2fae37', '#137a22', '#0b4a14', TICK))
