#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The instrument-quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes ../barometer.svg: an aneroid barometer with a black ribbed rim, a
white dial with a mm Hg scale (720-780) and a kPa scale (96-104), a pointer, a
setting hand and a window onto the brass mechanism (343 x 320)."""
import math

from svgkit import FONT, USER_SPACE, Drawing, arc, linear_gradient, num, pol, radial_gradient

W, H = 343, 320
CX, CY = 176.0, 160.0
R_OUT, R_DIAL = 155.0, 139.0
DEG_PER_MM = 3.6                  # 720 at -108 deg, 780 at +108 deg (0 = straight up)
MM_PER_KPA = 7.50062


def ang_mm(p):
    return (p - 750.0) * DEG_PER_MM


def ang_kpa(k):
    return ang_mm(k * MM_PER_KPA)


def pt(r, a):
    return pol(CX, CY, r, a)


def dial_arc(r, a0, a1):
    return arc(CX, CY, r, a0, a1, sep=' ')


def radial(r0, r1, a):
    x0, y0 = pt(r0, a)
    x1, y1 = pt(r1, a)
    return f'M{num(x0)} {num(y0)}L{num(x1)} {num(y1)}'


def scale(r, marks, lengths, widths, ink, arc_width):
    """The arc of radius r through the marks, with a tick outward at each.

    marks are (n, angle) pairs: every 10th n gets a long tick, every 5th a
    middle one, the others a short one; lengths and widths go short to long.
    """
    o(f'<path d="{dial_arc(r, marks[0][1], marks[-1][1])}" fill="none" stroke="{ink}" '
      f'stroke-width="{arc_width}"/>')
    ticks = ([], [], [])
    for n, a in marks:
        size = 2 if n % 10 == 0 else 1 if n % 5 == 0 else 0
        ticks[size].append(radial(r, r + lengths[size], a))
    for size in range(3):
        o(f'<path d="{"".join(ticks[size])}" stroke="{ink}" stroke-width="{widths[size]}"/>')


doc = Drawing(W, H)
o = doc.add
doc.defs(
    linear_gradient('bg', [(0, '#e6e6e4'), (1, '#cfcfcc')], 0, 0, 0.3, 1),
    radial_gradient('castshadow', [(0.86, '#000000', 0.35), (1, '#000000', 0)],
                    CX + 6, CY + 8, R_OUT + 12, units=USER_SPACE),
    linear_gradient('rim', [(0, '#4a4a4c'), (0.35, '#1e1e20'), (0.7, '#0f0f10'), (1, '#050505')],
                    CX - 110, CY - 130, CX + 110, CY + 130, units=USER_SPACE),
    linear_gradient('rimshine', [(0, '#ffffff', 0.45), (0.45, '#ffffff', 0.06), (1, '#ffffff', 0)],
                    CX - 120, CY - 140, CX + 60, CY + 60, units=USER_SPACE),
    linear_gradient('chrome', [(0, '#fafafa'), (0.3, '#9a9a9a'), (0.55, '#e8e8e8'), (1, '#6f6f6f')],
                    CX - 100, CY - 120, CX + 100, CY + 120, units=USER_SPACE),
    radial_gradient('dial', [(0, '#ffffff'), (0.75, '#f8f7f2'), (1, '#dcdad2')],
                    CX - 20, CY - 30, R_DIAL + 30, units=USER_SPACE),
    radial_gradient('dialedge', [(0.9, '#000000', 0), (1, '#000000', 0.22)],
                    CX, CY, R_DIAL, units=USER_SPACE),
    radial_gradient('well', [(0, '#5a4a30'), (0.7, '#2e261a'), (1, '#15110b')],
                    CX, CY - 8, 40, units=USER_SPACE),
    radial_gradient('capsule', [(0, '#fff1bf'), (0.35, '#e0b95a'), (0.75, '#a97a26'), (1, '#6d4c14')],
                    CX - 14, CY + 4, 60, units=USER_SPACE),
    linear_gradient('brass', [(0, '#fbe7a4'), (0.45, '#d4a443'), (1, '#8c6218')]),
    linear_gradient('brassh', [(0, '#9c6f1e'), (0.5, '#f3d27c'), (1, '#a27522')], 0, 0, 1, 0),
    radial_gradient('cap', [(0, '#fff6d2'), (0.5, '#d6a645'), (1, '#6e4a10')],
                    CX - 2, CY - 2.5, 7, units=USER_SPACE),
    linear_gradient('glare', [(0, '#ffffff', 0.55), (1, '#ffffff', 0)],
                    CX - 100, CY - 110, CX + 20, CY + 10, units=USER_SPACE),
)

# background and the soft shadow the instrument casts on it
doc.backdrop('url(#bg)')
o(f'<circle cx="{CX + 6}" cy="{CY + 8}" r="{R_OUT + 12}" fill="url(#castshadow)"/>')

# ---- black ribbed rim ---------------------------------------------------
o(f'<circle cx="{CX}" cy="{CY}" r="{R_OUT}" fill="url(#rim)"/>')
ribs_l, ribs_d = [], []
n = 150
for i in range(n):
    a = i * 360.0 / n
    ribs_l.append(radial(R_DIAL + 4, R_OUT - 0.8, a))
    ribs_d.append(radial(R_DIAL + 4, R_OUT - 0.8, a + 360.0 / n / 2))
o(f'<path d="{"".join(ribs_l)}" stroke="#6a6a6e" stroke-width="1.1" stroke-opacity="0.8"/>')
o(f'<path d="{"".join(ribs_d)}" stroke="#000000" stroke-width="1.1" stroke-opacity="0.8"/>')
o(f'<circle cx="{CX}" cy="{CY}" r="{R_OUT}" fill="url(#rimshine)"/>')
o(f'<circle cx="{CX}" cy="{CY}" r="{R_OUT - 0.5}" fill="none" stroke="#000000" stroke-width="1"/>')
o(f'<path d="{dial_arc(R_OUT - 1.5, -80, 10)}" fill="none" stroke="#ffffff" stroke-opacity="0.45" '
  'stroke-width="1.5"/>')
# smooth inner lip of the case, then a bright bezel ring holding the glass
o(f'<circle cx="{CX}" cy="{CY}" r="{R_DIAL + 4}" fill="#0c0c0d"/>')
o(f'<circle cx="{CX}" cy="{CY}" r="{R_DIAL + 2.2}" fill="none" stroke="url(#chrome)" stroke-width="2.6"/>')

# ---- dial -----------------------------------------------------------------
o(f'<circle cx="{CX}" cy="{CY}" r="{R_DIAL}" fill="url(#dial)"/>')
o(f'<circle cx="{CX}" cy="{CY}" r="{R_DIAL}" fill="url(#dialedge)"/>')

# ---- window onto the mechanism -------------------------------------------
RW = 33.0
o(f'<circle cx="{CX}" cy="{CY}" r="{RW + 3}" fill="url(#chrome)"/>')
o(f'<circle cx="{CX}" cy="{CY}" r="{RW + 3}" fill="none" stroke="#3a3a3a" stroke-width="0.8"/>')
o(f'<circle cx="{CX}" cy="{CY}" r="{RW}" fill="url(#well)"/>')
# aneroid capsule (corrugated brass box) filling the lower part of the window
cap_c = (CX - 4, CY + 30)
mech = []
mech.append(f'<circle cx="{num(cap_c[0])}" cy="{num(cap_c[1])}" r="40" fill="url(#capsule)"/>')
for r in (34, 27, 20, 13, 6):
    mech.append(f'<circle cx="{num(cap_c[0])}" cy="{num(cap_c[1])}" r="{r}" fill="none" '
                f'stroke="#6b4a12" stroke-width="1.2" stroke-opacity="0.8"/>')
    mech.append(f'<circle cx="{num(cap_c[0] - 0.8)}" cy="{num(cap_c[1] - 1.2)}" r="{r - 1.5}" fill="none" '
                f'stroke="#fff3c8" stroke-width="0.9" stroke-opacity="0.55"/>')
# flat steel spring bridging the capsule, held by two screws
mech.append(f'<path d="M{CX - 36} {CY - 6} L{CX + 36} {CY - 2} L{CX + 36} {CY + 5} L{CX - 36} {CY + 1} Z" '
            'fill="#a9a9ad" stroke="#4a4a4e" stroke-width="0.8"/>')
mech.append(f'<path d="M{CX - 36} {CY - 5} L{CX + 36} {CY - 1}" stroke="#f0f0f2" stroke-width="1"/>')
for sx, sy in [(CX - 24, CY - 2), (CX + 22, CY + 1.8)]:
    mech.append(f'<circle cx="{num(sx)}" cy="{num(sy)}" r="3.3" fill="url(#brass)" stroke="#5a3f10" '
                'stroke-width="0.7"/>')
    mech.append(f'<path d="M{num(sx - 2.3)} {num(sy + 0.6)} L{num(sx + 2.3)} {num(sy - 0.6)}" stroke="#5a3f10" '
                'stroke-width="0.9"/>')
# brass lever rising to the arbor, and the fine chain wound round it
mech.append(f'<path d="M{CX + 8} {CY + 2} L{CX + 19} {CY - 22} L{CX + 22} {CY - 21} L{CX + 12} {CY + 3} Z" '
            'fill="url(#brassh)" stroke="#5a3f10" stroke-width="0.6"/>')
mech.append(f'<path d="M{CX + 20} {CY - 21} C{CX + 14} {CY - 17} {CX + 8} {CY - 9} {CX + 4} {CY - 4}" '
            'fill="none" stroke="#d8d8d8" stroke-width="1" stroke-dasharray="1.2 0.8"/>')
# hairspring round the arbor
spiral = []
for i in range(0, 200):
    t = i / 199.0 * 3 * 2 * math.pi
    r = 4 + 7.5 * i / 199.0
    spiral.append(f'{num(CX - 2 + r * math.cos(t))} {num(CY - 14 + 0.85 * r * math.sin(t))}')
mech.append(f'<path d="M{" L".join(spiral)}" fill="none" stroke="#c9a452" stroke-width="0.7"/>')
# bracket (bridge) carrying the arbor
mech.append(f'<path d="M{CX - 30} {CY - 24} L{CX - 6} {CY - 6} L{CX + 6} {CY - 6} L{CX + 30} {CY - 24} '
            f'L{CX + 28} {CY - 27} L{CX + 5} {CY - 10} L{CX - 5} {CY - 10} L{CX - 28} {CY - 27} Z" '
            'fill="url(#brass)" stroke="#5a3f10" stroke-width="0.6"/>')
# keep the mechanism inside the round window: draw it, then cover what falls
# outside the window with an annulus in the dial colour (no clipping in SVG Tiny)
for m in mech:
    o(m)
annulus = (f'M{CX - RW - 46} {CY} A{RW + 46} {RW + 46} 0 1 1 {CX + RW + 46} {CY} '
           f'A{RW + 46} {RW + 46} 0 1 1 {CX - RW - 46} {CY} Z '
           f'M{CX - RW} {CY} A{RW} {RW} 0 1 0 {CX + RW} {CY} A{RW} {RW} 0 1 0 {CX - RW} {CY} Z')
o(f'<path d="{annulus}" fill="url(#dial)" fill-rule="evenodd"/>')
# (redraw the bezel of the window on top)
o(f'<circle cx="{CX}" cy="{CY}" r="{RW + 1.5}" fill="none" stroke="url(#chrome)" stroke-width="3.2"/>')
o(f'<circle cx="{CX}" cy="{CY}" r="{RW + 3.2}" fill="none" stroke="#3a3a3a" stroke-width="0.8"/>')
o(f'<circle cx="{CX}" cy="{CY}" r="{RW - 0.2}" fill="none" stroke="#000000" stroke-opacity="0.5" '
  'stroke-width="1"/>')
# shadow inside the window from its edge
o(f'<path d="{dial_arc(RW - 2, -100, 70)}" fill="none" stroke="#000000" stroke-opacity="0.35" stroke-width="3"/>')

INK = '#141414'
RED = '#b01f1c'
# mm Hg scale: arc at r=112, lines outward, numbers outside
R_MM = 112
scale(R_MM, [(p, ang_mm(p)) for p in range(720, 781)], (4.5, 7, 10), (0.9, 1.1, 1.6), INK, 1.2)
o(f'<g {FONT} font-size="12" font-weight="bold" text-anchor="middle" fill="{INK}">')
for p in range(720, 781, 10):
    x, y = pt(130.5, ang_mm(p))
    o(f'<text transform="translate({num(x)} {num(y)}) rotate({num(ang_mm(p))})" x="0" y="4.5">{p}</text>')
o('</g>')

# kPa scale: arc at r=84, lines outward, numbers outside, printed in red
R_KPA = 84
scale(R_KPA, [(i, ang_kpa(96 + i * 0.1)) for i in range(0, 81)], (3.5, 6, 9), (0.75, 1, 1.5), RED, 1.1)
o(f'<g {FONT} font-size="11" font-weight="bold" text-anchor="middle" fill="{RED}">')
for k in range(96, 105):
    x, y = pt(101.5, ang_kpa(k))
    o(f'<text transform="translate({num(x)} {num(y)}) rotate({num(ang_kpa(k))})" x="0" y="4">{k}</text>')
o('</g>')

# unit names in the open lower sector of the dial
o(f'<text x="{CX}" y="{CY + 124}" {FONT} font-size="11" text-anchor="middle" '
  f'fill="{INK}">мм рт. ст.</text>')
o(f'<text x="{CX}" y="{CY + 53}" {FONT} font-size="11" text-anchor="middle" '
  f'fill="{RED}">кПа</text>')

# ---- hands -----------------------------------------------------------------
def hand(path_pts, a):
    """Rotate points given for a hand pointing straight up about the centre."""
    t = math.radians(a)
    c, s = math.cos(t), math.sin(t)
    res = []
    for (x, y) in path_pts:          # x across, y along (up = positive)
        px = CX + x * c + y * s
        py = CY + x * s - y * c
        res.append(f'{num(px)} {num(py)}')
    return 'M' + ' L'.join(res) + ' Z'


# setting hand (brass), set at the last reading
a_set = ang_mm(745)
set_pts = [(-1.2, 104), (1.2, 104), (2.6, 86), (1.6, 20), (4.5, 8), (4.5, -8), (2, -28),
           (-2, -28), (-4.5, -8), (-4.5, 8), (-1.6, 20), (-2.6, 86)]
o(f'<path d="{hand([(x + 1.5, y - 1.5) for x, y in set_pts], a_set)}" fill="#000000" fill-opacity="0.18"/>')
o(f'<path d="{hand(set_pts, a_set)}" fill="url(#brassh)" stroke="#6a4a12" stroke-width="0.8" '
  'stroke-linejoin="round"/>')
o(f'<circle cx="{CX}" cy="{CY}" r="8.5" fill="url(#brass)" stroke="#6a4a12" stroke-width="0.8"/>')

# pointer (blued steel), moved by the mechanism
a_ptr = ang_mm(754)
ptr = [(-0.5, 122), (0.5, 122), (1.8, 40), (2.4, 6), (2.4, -12), (5, -18), (5, -26), (0, -31),
       (-5, -26), (-5, -18), (-2.4, -12), (-2.4, 6), (-1.8, 40)]
o(f'<path d="{hand([(x + 2.5, y - 2.5) for x, y in ptr], a_ptr)}" fill="#000000" fill-opacity="0.22"/>')
o(f'<path d="{hand(ptr, a_ptr)}" fill="#111418" stroke="#000000" stroke-width="0.5" '
  'stroke-linejoin="round"/>')
# hole in the counterweight
tx, ty = pt(-22, a_ptr)
o(f'<circle cx="{num(tx)}" cy="{num(ty)}" r="2.2" fill="#d9c08a"/>')
o(f'<circle cx="{CX}" cy="{CY}" r="5.2" fill="url(#cap)" stroke="#4a330c" stroke-width="0.8"/>')
o(f'<circle cx="{CX - 1.5}" cy="{CY - 1.8}" r="1.4" fill="#ffffff" fill-opacity="0.8"/>')

# ---- glass: reflections ------------------------------------------------------
o(f'<path d="M{CX - 122} {CY - 40} A{R_DIAL - 4} {R_DIAL - 4} 0 0 1 {CX + 30} {CY - 131} '
  f'C{CX - 20} {CY - 110} {CX - 80} {CY - 80} {CX - 122} {CY - 40} Z" fill="url(#glare)" opacity="0.45"/>')
o(f'<path d="{dial_arc(R_DIAL - 3, 120, 200)}" fill="none" stroke="#ffffff" stroke-opacity="0.35" '
  'stroke-width="2"/>')

doc.save('barometer.svg')
