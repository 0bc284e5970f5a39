#!/usr/bin/env python3
"""Writes ../stopwatch.svg: two mechanical stopwatches on a light blue backdrop.

A chrome stopwatch with a ring stands behind at the left; a black stopwatch
with a ribbed rim stands in front at the right.  Run: python3 gen/stopwatch.py
"""
import math
import os

W, H = 243, 285
out = []


def f(v):
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def pol(cx, cy, r, deg):
    """Point at radius r, angle deg clockwise from 12 o'clock."""
    a = math.radians(deg)
    return cx + r * math.sin(a), cy - r * math.cos(a)


def add(s):
    out.append(s)


FONT = 'font-family="DejaVu Sans"'

# ---------------------------------------------------------------- defs
add(f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">')
add('<defs>')
add('<linearGradient id="bg" x1="0" y1="0" x2="0" y2="1">'
    '<stop offset="0" stop-color="#dcecf8"/><stop offset="0.55" stop-color="#c3dcf0"/>'
    '<stop offset="1" stop-color="#a9c9e4"/></linearGradient>')
add('<radialGradient id="glow" cx="0.3" cy="0.25" r="0.7">'
    '<stop offset="0" stop-color="#ffffff" stop-opacity="0.55"/>'
    '<stop offset="1" stop-color="#ffffff" stop-opacity="0"/></radialGradient>')
add('<radialGradient id="shadow" cx="0.5" cy="0.5" r="0.5">'
    '<stop offset="0" stop-color="#1c3550" stop-opacity="0.42"/>'
    '<stop offset="0.7" stop-color="#1c3550" stop-opacity="0.18"/>'
    '<stop offset="1" stop-color="#1c3550" stop-opacity="0"/></radialGradient>')
# chrome: banded grey, light from the upper left
add('<linearGradient id="chrome" x1="0" y1="0" x2="1" y2="1">'
    '<stop offset="0" stop-color="#ffffff"/><stop offset="0.22" stop-color="#dfe4e9"/>'
    '<stop offset="0.45" stop-color="#8c949c"/><stop offset="0.6" stop-color="#e9edf1"/>'
    '<stop offset="0.8" stop-color="#a7aeb5"/><stop offset="1" stop-color="#5f666d"/></linearGradient>')
add('<linearGradient id="chromeRev" x1="1" y1="1" x2="0" y2="0">'
    '<stop offset="0" stop-color="#ffffff"/><stop offset="0.3" stop-color="#cfd5db"/>'
    '<stop offset="0.55" stop-color="#7d858d"/><stop offset="1" stop-color="#b9c0c7"/></linearGradient>')
add('<linearGradient id="chromeH" x1="0" y1="0" x2="1" y2="0">'
    '<stop offset="0" stop-color="#6d747b"/><stop offset="0.3" stop-color="#f4f6f8"/>'
    '<stop offset="0.55" stop-color="#b3bac1"/><stop offset="0.8" stop-color="#e4e8ec"/>'
    '<stop offset="1" stop-color="#5d646b"/></linearGradient>')
add('<linearGradient id="chromeV" x1="0" y1="0" x2="0" y2="1">'
    '<stop offset="0" stop-color="#f7f9fa"/><stop offset="0.5" stop-color="#aab1b8"/>'
    '<stop offset="1" stop-color="#6a7178"/></linearGradient>')
add('<radialGradient id="dial" cx="0.42" cy="0.38" r="0.62">'
    '<stop offset="0" stop-color="#ffffff"/><stop offset="0.8" stop-color="#f7f7f4"/>'
    '<stop offset="1" stop-color="#dcdedd"/></radialGradient>')
add('<linearGradient id="blackCase" x1="0" y1="0" x2="1" y2="1">'
    '<stop offset="0" stop-color="#5b5e62"/><stop offset="0.35" stop-color="#26282b"/>'
    '<stop offset="0.7" stop-color="#0e0f10"/><stop offset="1" stop-color="#2a2c2f"/></linearGradient>')
add('<linearGradient id="glass" x1="0" y1="0" x2="1" y2="1">'
    '<stop offset="0" stop-color="#ffffff" stop-opacity="0.25"/>'
    '<stop offset="0.4" stop-color="#ffffff" stop-opacity="0.04"/>'
    '<stop offset="1" stop-color="#ffffff" stop-opacity="0"/></linearGradient>')
add('<linearGradient id="table" x1="0" y1="0" x2="0" y2="1">'
    '<stop offset="0" stop-color="#a9c9e4" stop-opacity="0"/>'
    '<stop offset="0.25" stop-color="#a9c9e4" stop-opacity="0.8"/>'
    '<stop offset="1" stop-color="#8fb6d8"/></linearGradient>')
add('</defs>')

# ---------------------------------------------------------------- backdrop
add(f'<rect x="0" y="0" width="{W}" height="{H}" fill="url(#bg)"/>')
add(f'<rect x="0" y="0" width="{W}" height="{H}" fill="url(#glow)"/>')
# the table the watches stand on: its far edge melts into the backdrop
add('<rect x="0" y="168" width="243" height="117" fill="url(#table)"/>')
# contact shadows on the table
add('<ellipse cx="64" cy="197" rx="54" ry="6" fill="url(#shadow)"/>')
add('<ellipse cx="172" cy="236" rx="82" ry="10" fill="url(#shadow)"/>')
add('<ellipse cx="168" cy="234" rx="44" ry="3.5" fill="#10263b" fill-opacity="0.35"/>')


def knurled_crown(cx, top, w, h, ribs):
    """Chrome crown seen from the side: a ribbed cylinder with a domed cap."""
    x0 = cx - w / 2
    add(f'<rect x="{f(x0)}" y="{f(top)}" width="{f(w)}" height="{f(h)}" rx="2.5" '
        f'fill="url(#chromeH)" stroke="#3b4046" stroke-width="1"/>')
    for i in range(1, ribs):
        x = x0 + w * i / ribs
        # shade ribs: darker towards the right
        t = i / ribs
        col = "#ffffff" if i % 2 else "#4a5056"
        op = 0.55 if i % 2 else 0.35 + 0.35 * t
        add(f'<line x1="{f(x)}" y1="{f(top + 1.5)}" x2="{f(x)}" y2="{f(top + h - 1.5)}" '
            f'stroke="{col}" stroke-opacity="{f(op)}" stroke-width="1"/>')
    # domed cap
    add(f'<path d="M{f(x0 + 2)},{f(top + 0.5)} Q{f(cx)},{f(top - 7)} {f(x0 + w - 2)},{f(top + 0.5)} Z" '
        f'fill="url(#chromeV)" stroke="#3b4046" stroke-width="1"/>')
    add(f'<path d="M{f(x0 + 6)},{f(top - 1.2)} Q{f(cx - 2)},{f(top - 4.8)} {f(cx + 3)},{f(top - 3.6)}" '
        f'fill="none" stroke="#ffffff" stroke-width="1.2" stroke-opacity="0.9"/>')


def dial_face(cx, cy, r, num_r, num_size, minute):
    """White seconds dial 0..60 with half-second ticks and a small minute dial."""
    add(f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="url(#dial)"/>')
    # outer track line
    add(f'<circle cx="{cx}" cy="{cy}" r="{f(r - 2)}" fill="none" stroke="#222" stroke-width="0.7"/>')
    for i in range(120):
        deg = i * 3
        if i % 10 == 0:
            r2, sw = r - 2 - r * 0.1, 1.8
        elif i % 2 == 0:
            r2, sw = r - 2 - r * 0.075, 1.0
        else:
            r2, sw = r - 2 - r * 0.045, 0.7
        x1, y1 = pol(cx, cy, r - 2, deg)
        x2, y2 = pol(cx, cy, r2, deg)
        add(f'<line x1="{f(x1)}" y1="{f(y1)}" x2="{f(x2)}" y2="{f(y2)}" stroke="#151515" stroke-width="{sw}"/>')
    for n in range(5, 65, 5):
        x, y = pol(cx, cy, num_r, n * 6)
        add(f'<text x="{f(x)}" y="{f(y + num_size * 0.36)}" {FONT} font-size="{num_size}" '
            f'font-weight="bold" text-anchor="middle" fill="#111">{n}</text>')
    # minute counter
    mx, my, mr, mins = minute
    add(f'<circle cx="{mx}" cy="{my}" r="{mr}" fill="#ffffff" stroke="#222" stroke-width="0.8"/>')
    for i in range(30):
        x1, y1 = pol(mx, my, mr - 0.8, i * 12)
        x2, y2 = pol(mx, my, mr - (3.2 if i % 5 == 0 else 1.9), i * 12)
        add(f'<line x1="{f(x1)}" y1="{f(y1)}" x2="{f(x2)}" y2="{f(y2)}" stroke="#151515" '
            f'stroke-width="{0.9 if i % 5 == 0 else 0.5}"/>')
    fs = mr * 0.42
    for n in (10, 20, 30):
        x, y = pol(mx, my, mr * 0.58, n * 12)
        add(f'<text x="{f(x)}" y="{f(y + fs * 0.36)}" {FONT} font-size="{f(fs)}" font-weight="bold" '
            f'text-anchor="middle" fill="#111">{n}</text>')
    # minute hand
    x2, y2 = pol(mx, my, mr - 2.2, mins * 12)
    add(f'<line x1="{mx}" y1="{my}" x2="{f(x2)}" y2="{f(y2)}" stroke="#111" stroke-width="1.2" stroke-linecap="round"/>')
    add(f'<circle cx="{mx}" cy="{my}" r="1.6" fill="#111"/>')


def second_hand(cx, cy, length, tail, sec, color, width):
    deg = sec * 6
    tx, ty = pol(cx, cy, length, deg)
    bx, by = pol(cx, cy, tail, deg + 180)
    # faint shadow of the hand on the dial
    add(f'<line x1="{f(bx + 1.2)}" y1="{f(by + 1.6)}" x2="{f(tx + 1.2)}" y2="{f(ty + 1.6)}" '
        f'stroke="#000" stroke-opacity="0.18" stroke-width="{width + 0.6}" stroke-linecap="round"/>')
    # tapered needle
    lx, ly = pol(cx, cy, width * 1.1, deg - 90)
    rx, ry = pol(cx, cy, width * 1.1, deg + 90)
    add(f'<polygon points="{f(tx)},{f(ty)} {f(lx)},{f(ly)} {f(bx)},{f(by)} {f(rx)},{f(ry)}" fill="{color}"/>')
    cwx, cwy = pol(cx, cy, tail * 0.72, deg + 180)
    add(f'<circle cx="{f(cwx)}" cy="{f(cwy)}" r="{f(width * 2.2)}" fill="{color}"/>')
    add(f'<circle cx="{cx}" cy="{cy}" r="{f(width * 2.6)}" fill="{color}"/>')
    add(f'<circle cx="{cx}" cy="{cy}" r="{f(width * 1.1)}" fill="url(#chromeRev)" stroke="#333" stroke-width="0.5"/>')


def glass(cx, cy, r):
    """Crystal: a thin bright crescent along the upper left edge, a faint sheen."""
    a0, a1 = -100, -5
    p0 = pol(cx, cy, r - 1.5, a0)
    p1 = pol(cx, cy, r - 1.5, a1)
    add(f'<path d="M{f(p0[0])},{f(p0[1])} A{f(r - 1.5)},{f(r - 1.5)} 0 0 1 {f(p1[0])},{f(p1[1])} '
        f'A{f(r * 1.12)},{f(r * 1.12)} 0 0 0 {f(p0[0])},{f(p0[1])} Z" fill="#ffffff" fill-opacity="0.5"/>')
    add(f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="url(#glass)"/>')
    hx, hy = pol(cx, cy, r * 0.62, 135)
    add(f'<ellipse cx="{f(hx)}" cy="{f(hy)}" rx="{f(r * 0.2)}" ry="{f(r * 0.06)}" transform="rotate(-45 {f(hx)} {f(hy)})" '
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
add(f'<g transform="translate({f(px)},{f(py)}) rotate(-42)">'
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
add(f'<g transform="translate({f(px)},{f(py)}) rotate(38)">'
    f'<rect x="-5" y="-8" width="10" height="10" rx="1.5" fill="url(#chromeH)" stroke="#2a2e33" stroke-width="1"/>'
    f'<rect x="-7" y="-13.5" width="14" height="6.5" rx="2.5" fill="url(#chromeH)" stroke="#2a2e33" stroke-width="1"/></g>')
# case with ribbed rim
add(f'<circle cx="{CX}" cy="{CY}" r="{RO}" fill="url(#blackCase)" stroke="#050505" stroke-width="1.2"/>')
n_ribs = 150
for i in range(n_ribs):
    deg = i * 360 / n_ribs
    # light comes from the upper left (-45 deg)
    lit = max(0.0, math.cos(math.radians(deg + 45)))
    x1, y1 = pol(CX, CY, RR + 0.5, deg)
    x2, y2 = pol(CX, CY, RO - 0.8, deg)
    add(f'<line x1="{f(x1)}" y1="{f(y1)}" x2="{f(x2)}" y2="{f(y2)}" stroke="#c9ced4" '
        f'stroke-opacity="{f(0.12 + 0.5 * lit)}" stroke-width="0.9"/>')
    x1, y1 = pol(CX, CY, RR + 0.5, deg + 1.2)
    x2, y2 = pol(CX, CY, RO - 0.8, deg + 1.2)
    add(f'<line x1="{f(x1)}" y1="{f(y1)}" x2="{f(x2)}" y2="{f(y2)}" stroke="#000" '
        f'stroke-opacity="0.7" stroke-width="0.9"/>')
# rim edge highlights
add(f'<path d="M{f(pol(CX, CY, RO - 1, -110)[0])},{f(pol(CX, CY, RO - 1, -110)[1])} '
    f'A{RO - 1},{RO - 1} 0 0 1 {f(pol(CX, CY, RO - 1, 10)[0])},{f(pol(CX, CY, RO - 1, 10)[1])}" '
    f'fill="none" stroke="#ffffff" stroke-opacity="0.45" stroke-width="1.2"/>')
add(f'<circle cx="{CX}" cy="{CY}" r="{RR}" fill="#0b0b0c" stroke="#000" stroke-width="0.8"/>')
# chrome bezel ring round the crystal
add(f'<circle cx="{CX}" cy="{CY}" r="{f((RR + RD) / 2 + 0.2)}" fill="none" stroke="url(#chromeRev)" stroke-width="3.2"/>')
dial_face(CX, CY, RD, 51.5, 11, (CX, CY - 29, 14, 2))
second_hand(CX, CY, RD - 3, 17, 12, "#111111", 1.4)
glass(CX, CY, RD)

add('</svg>')

path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "stopwatch.svg")
with open(path, "w", encoding="utf-8") as fh:
    fh.write("\n".join(out) + "\n")
print("wrote", os.path.normpath(path))
