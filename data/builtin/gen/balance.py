#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The instrument-quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes ../balance.svg: a school beam balance (column on a white base, beam,
two black pans on wire hangers) with an open box of brass weights in front on
the right, on a white background (358 x 342)."""
from svgkit import Drawing, linear_gradient, radial_gradient

W, H = 358, 342
COLX = 170.0          # axis of the column
BEAM_Y = 52.0         # centre line of the beam
HL, HR = 48.0, 292.0  # x of the two hangers (beam ends)
PAN_Y = 172.0         # rim of the pans
PAN_R = 42.0
OUT_LINE = '#5f686e'

doc = Drawing(W, H)
o = doc.add
doc.defs(
    linear_gradient('baseTop', [(0, '#f1f3f4'), (1, '#ffffff')]),
    linear_gradient('baseFront', [(0, '#e9ecee'), (1, '#c9ced2')]),
    linear_gradient('steel', [(0, '#7d858c'), (0.3, '#f4f6f7'), (0.55, '#c2c8cc'), (1, '#5d656b')], 0, 0, 1, 0),
    linear_gradient('beam', [(0, '#6b7278'), (0.3, '#3a4046'), (1, '#15181b')]),
    linear_gradient('brass', [(0, '#8a5f17'), (0.3, '#f6da8c'), (0.55, '#d9a947'), (1, '#7a5212')], 0, 0, 1, 0),
    linear_gradient('brassTop', [(0, '#fff1c2'), (1, '#c9953a')], 0, 0, 1, 1),
    linear_gradient('panBowl', [(0, '#050505'), (0.35, '#4a4e52'), (0.6, '#1e2023'), (1, '#020202')], 0, 0, 1, 0),
    linear_gradient('panIn', [(0, '#000000'), (1, '#2e3236')]),
    linear_gradient('boxTop', [(0, '#eef0f1'), (1, '#fdfdfd')]),
    linear_gradient('boxFront', [(0, '#eceff1'), (1, '#cfd4d8')]),
    linear_gradient('lid', [(0, '#dfe3e6'), (1, '#f6f7f8')]),
    radial_gradient('hole', [(0, '#3b3f43'), (1, '#8e969c')], 0.5, 0.3, 0.6, units='objectBoundingBox'),
    radial_gradient('soft', [(0, '#000000', 0.28), (1, '#000000', 0)]),
)
doc.backdrop('#ffffff')

# ---- shadows on the table ------------------------------------------------
o('<ellipse cx="176" cy="306" rx="158" ry="12" fill="url(#soft)"/>')
o('<ellipse cx="284" cy="327" rx="84" ry="10" fill="url(#soft)"/>')

# ---- white base ------------------------------------------------------------
o(f'<path d="M31 280 L312 280 Q314 280 314 283 L314 300 Q314 303 311 303 L32 303 '
  f'Q29 303 29 300 L29 283 Q29 280 31 280 Z" fill="url(#baseFront)" stroke="{OUT_LINE}" stroke-width="1"/>')
o(f'<path d="M48 236 L294 236 Q297 236 298 239 L313 278 Q314 281 311 281 L31 281 '
  f'Q28 281 29 278 L44 239 Q45 236 48 236 Z" fill="url(#baseTop)" stroke="{OUT_LINE}" stroke-width="1"/>')
o('<path d="M32 281.5 H311" stroke="#ffffff" stroke-width="1"/>')
# levelling feet
for x in (40, 300):
    o(f'<path d="M{x - 7} 303 h14 l-2 5 h-10 Z" fill="#2a2d30"/>')
# foot of the column: round boss
o(f'<ellipse cx="{COLX}" cy="259" rx="22" ry="6.5" fill="#000000" fill-opacity="0.12"/>')
o(f'<path d="M{COLX - 19} 256 V249 A19 5.5 0 0 1 {COLX + 19} 249 V256 A19 5.5 0 0 1 {COLX - 19} 256 Z" '
  f'fill="url(#steel)" stroke="{OUT_LINE}" stroke-width="0.9"/>')
o(f'<ellipse cx="{COLX}" cy="249" rx="19" ry="5.5" fill="#eef1f3" stroke="{OUT_LINE}" stroke-width="0.9"/>')

# ---- column -------------------------------------------------------------------
o(f'<rect x="{COLX - 6}" y="58" width="12" height="192" fill="url(#steel)" stroke="{OUT_LINE}" stroke-width="0.9"/>')
o(f'<rect x="{COLX - 6}" y="58" width="12" height="192" fill="none"/>')

# small scale plate on the column, read by the pointer
o(f'<path d="M{COLX - 22} 203 Q{COLX} 199 {COLX + 22} 203 L{COLX + 22} 214 Q{COLX} 210 {COLX - 22} 214 Z" '
  f'fill="#ffffff" stroke="{OUT_LINE}" stroke-width="0.9"/>')
ticks = []
for i in range(-4, 5):
    x = COLX + i * 4.5
    y0 = 203 - 4 * (1 - (i / 5.0) ** 2) + 0.8
    ln = 6 if i == 0 else (4.5 if i % 2 == 0 else 3)
    ticks.append(f'M{x:.1f} {y0:.1f}v{ln}')
o(f'<path d="{" ".join(ticks)}" stroke="#222222" stroke-width="0.8"/>')

# ---- column head with the centre knife edge -----------------------------------
o(f'<path d="M{COLX - 11} 68 V44 Q{COLX - 11} 40 {COLX - 7} 40 H{COLX + 7} Q{COLX + 11} 40 {COLX + 11} 44 V68 Z" '
  f'fill="url(#steel)" stroke="{OUT_LINE}" stroke-width="0.9"/>')
o(f'<rect x="{COLX - 12}" y="66" width="24" height="6" rx="2" fill="url(#steel)" stroke="{OUT_LINE}" '
  'stroke-width="0.9"/>')

# ---- beam -------------------------------------------------------------------------
beam = (f'M{HL - 6} {BEAM_Y - 2.5} L{COLX - 16} {BEAM_Y - 6} L{COLX + 16} {BEAM_Y - 6} '
        f'L{HR + 6} {BEAM_Y - 2.5} L{HR + 6} {BEAM_Y + 2.5} L{COLX + 16} {BEAM_Y + 6} '
        f'L{COLX - 16} {BEAM_Y + 6} L{HL - 6} {BEAM_Y + 2.5} Z')
o(f'<path d="{beam}" fill="#000000" fill-opacity="0.12" transform="translate(1.5 2)"/>')
o(f'<path d="{beam}" fill="url(#beam)" stroke="#0c0e10" stroke-width="0.9" stroke-linejoin="round"/>')
o(f'<path d="M{HL - 4} {BEAM_Y - 1.6} L{COLX - 16} {BEAM_Y - 5} M{COLX + 16} {BEAM_Y - 5} '
  f'L{HR + 4} {BEAM_Y - 1.6}" stroke="#aab2b8" stroke-width="0.9"/>')
# balancing nuts on the threaded ends
for x in (HL + 24, HR - 24):
    o(f'<rect x="{x - 3.5}" y="{BEAM_Y - 5}" width="7" height="10" rx="1.2" fill="url(#brass)" '
      'stroke="#5a3f10" stroke-width="0.7"/>')
    o(f'<path d="M{x - 3.5} {BEAM_Y - 1.5}h7M{x - 3.5} {BEAM_Y + 1.5}h7" stroke="#7a5515" stroke-width="0.5"/>')
# centre block with the knife edge resting in the column head
o(f'<circle cx="{COLX}" cy="{BEAM_Y}" r="9" fill="url(#beam)" stroke="#0c0e10" stroke-width="0.9"/>')
o(f'<path d="M{COLX - 4} {BEAM_Y + 3} L{COLX} {BEAM_Y - 3} L{COLX + 4} {BEAM_Y + 3} Z" fill="url(#brassTop)" '
  'stroke="#5a3f10" stroke-width="0.6"/>')
o(f'<circle cx="{COLX - 3}" cy="{BEAM_Y - 4}" r="2.2" fill="#ffffff" fill-opacity="0.35"/>')

# pointer hanging from the beam down along the column to the scale plate
o(f'<path d="M{COLX - 1.6} {BEAM_Y + 8} L{COLX + 1.6} {BEAM_Y + 8} L{COLX + 0.6} 207 L{COLX} 210 '
  f'L{COLX - 0.6} 207 Z" fill="#1a1c1e"/>')

# ---- hangers and pans --------------------------------------------------------------
def hanger_and_pan(x):
    # knife-edge end piece on the beam and the hook of the hanger riding on it
    o(f'<path d="M{x - 5} {BEAM_Y - 3} L{x} {BEAM_Y - 8} L{x + 5} {BEAM_Y - 3} Z" fill="url(#brassTop)" '
      'stroke="#5a3f10" stroke-width="0.6"/>')
    o(f'<path d="M{x - 6} {BEAM_Y + 6} C{x - 8} {BEAM_Y - 4} {x - 5} {BEAM_Y - 11} {x} {BEAM_Y - 11} '
      f'C{x + 5} {BEAM_Y - 11} {x + 8} {BEAM_Y - 4} {x + 6} {BEAM_Y + 6}" fill="none" stroke="#2b3034" '
      'stroke-width="1.8"/>')
    o(f'<path d="M{x - 6} {BEAM_Y + 6} C{x - 8} {BEAM_Y - 4} {x - 5} {BEAM_Y - 11} {x} {BEAM_Y - 11} '
      f'C{x + 5} {BEAM_Y - 11} {x + 8} {BEAM_Y - 4} {x + 6} {BEAM_Y + 6}" fill="none" stroke="#c3cbd1" '
      'stroke-width="0.6"/>')
    # the wire bow, from the hook down to both sides of the pan
    top = BEAM_Y + 6
    bow = (f'M{x - PAN_R + 1} {PAN_Y} C{x - PAN_R + 1} {PAN_Y - 60} {x - 10} {top + 14} {x - 6} {top} '
           f'M{x + PAN_R - 1} {PAN_Y} C{x + PAN_R - 1} {PAN_Y - 60} {x + 10} {top + 14} {x + 6} {top}')
    o(f'<path d="{bow}" fill="none" stroke="#1e2226" stroke-width="1.6"/>')
    o(f'<path d="{bow}" fill="none" stroke="#aab3ba" stroke-width="0.5" transform="translate(-0.4 0)"/>')
    o(f'<path d="M{x - 6} {top} H{x + 6}" stroke="#1e2226" stroke-width="1.6"/>')
    # eyes where the bow meets the pan
    for ex in (x - PAN_R + 1, x + PAN_R - 1):
        o(f'<circle cx="{ex}" cy="{PAN_Y - 1}" r="2.2" fill="none" stroke="#1e2226" stroke-width="1.2"/>')
    # pan: shallow black dish
    bowl = (f'M{x - PAN_R} {PAN_Y} C{x - PAN_R + 4} {PAN_Y + 16} {x - 22} {PAN_Y + 21} {x} {PAN_Y + 21} '
            f'C{x + 22} {PAN_Y + 21} {x + PAN_R - 4} {PAN_Y + 16} {x + PAN_R} {PAN_Y} Z')
    o(f'<path d="{bowl}" fill="url(#panBowl)" stroke="#000000" stroke-width="0.9"/>')
    o(f'<ellipse cx="{x}" cy="{PAN_Y}" rx="{PAN_R}" ry="8" fill="#26292c" stroke="#000000" stroke-width="0.9"/>')
    o(f'<ellipse cx="{x}" cy="{PAN_Y + 0.8}" rx="{PAN_R - 3}" ry="6.2" fill="url(#panIn)"/>')
    o(f'<path d="M{x - PAN_R + 2} {PAN_Y + 0.5} A{PAN_R - 2} 7 0 0 0 {x + PAN_R - 2} {PAN_Y + 0.5}" '
      'fill="none" stroke="#9aa2a8" stroke-width="1" stroke-opacity="0.8"/>')
    o(f'<path d="M{x - 26} {PAN_Y + 11} C{x - 20} {PAN_Y + 16} {x - 10} {PAN_Y + 17} {x - 2} {PAN_Y + 17.5}" '
      'fill="none" stroke="#ffffff" stroke-opacity="0.35" stroke-width="2" stroke-linecap="round"/>')
    o(f'<ellipse cx="{x + 8}" cy="{PAN_Y + 2.5}" rx="14" ry="2" fill="#ffffff" fill-opacity="0.12"/>')


hanger_and_pan(HL)
hanger_and_pan(HR)

# ---- open box of weights, in front on the right ------------------------------------
# lid, opened back on its hinges
o('<path d="M208 264 L214 227 Q215 225 217 225 L333 225 Q335 225 336 227 L342 264 Z" '
  f'fill="url(#lid)" stroke="{OUT_LINE}" stroke-width="1"/>')
o('<path d="M214 261 L219 231 L331 231 L336 261 Z" fill="#ffffff" stroke="#c3c9cd" stroke-width="1"/>')
o('<path d="M216 264 L218 259 H332 L334 264" fill="none" stroke="#9aa3a9" stroke-width="1"/>')
# box body
o(f'<path d="M198 298 H352 V320 Q352 323 349 323 H201 Q198 323 198 320 Z" fill="url(#boxFront)" '
  f'stroke="{OUT_LINE}" stroke-width="1"/>')
o(f'<path d="M206 263 H344 L352 298 H198 Z" fill="url(#boxTop)" stroke="{OUT_LINE}" stroke-width="1" '
  'stroke-linejoin="round"/>')
o('<path d="M199 298.5 H351" stroke="#ffffff" stroke-width="1"/>')
# recessed insert holding the weights
o('<path d="M212 266.5 H338 L344.5 295 H205.5 Z" fill="#e6e9eb" stroke="#b4bcc1" stroke-width="0.8" '
  'stroke-linejoin="round"/>')
o('<path d="M212.5 267.5 H337.5" stroke="#9ea7ad" stroke-width="1"/>')
o('<path d="M270 307 h10 v6 h-10 Z" fill="#c7ccd0" stroke="#9aa3a9" stroke-width="0.6"/>')  # catch


def hole(cx, cy, rx):
    ry = rx * 0.42
    o(f'<ellipse cx="{cx}" cy="{cy}" rx="{rx + 1}" ry="{ry + 0.8}" fill="#c9cfd3"/>')
    o(f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="url(#hole)"/>')


def weight(cx, cy, rx, h):
    """Brass weight standing in its hole: body, top, neck and knob."""
    ry = rx * 0.42
    hole(cx, cy, rx)
    top = cy - h
    o(f'<path d="M{cx - rx} {top} V{cy} A{rx} {ry} 0 0 0 {cx + rx} {cy} V{top} Z" fill="url(#brass)" '
      'stroke="#5e410f" stroke-width="0.7"/>')
    o(f'<ellipse cx="{cx}" cy="{top}" rx="{rx}" ry="{ry}" fill="url(#brassTop)" stroke="#5e410f" '
      'stroke-width="0.7"/>')
    nr = rx * 0.32
    nh = rx * 0.55
    o(f'<rect x="{cx - nr}" y="{top - nh}" width="{2 * nr}" height="{nh}" fill="url(#brass)" '
      'stroke="#5e410f" stroke-width="0.6"/>')
    kr = rx * 0.5
    o(f'<ellipse cx="{cx}" cy="{top - nh - kr * 0.55}" rx="{kr}" ry="{kr * 0.75}" fill="url(#brass)" '
      'stroke="#5e410f" stroke-width="0.6"/>')
    o(f'<ellipse cx="{cx - kr * 0.3}" cy="{top - nh - kr * 0.8}" rx="{kr * 0.35}" ry="{kr * 0.22}" '
      'fill="#fff6d6" fill-opacity="0.9"/>')


# back row: 100 g, 50 g, 20 g, 20 g, (10 g taken out)
weight(227, 277, 11, 19)
weight(255, 277, 9, 15)
weight(279, 277, 7, 12)
weight(298, 277, 7, 12)
hole(318, 277, 6)
# front row: 5 g, 2 g, 2 g, 1 g, then a groove with the tweezers
weight(222, 291, 5, 8)
weight(238, 291, 4.2, 7)
weight(252, 291, 4.2, 7)
weight(266, 291, 3.6, 6)
o('<path d="M282 287 H340 Q343 290 340 293 H282 Q279 290 282 287 Z" fill="#7c858c"/>')
o('<path d="M284 289.2 L338 288.6 M284 290.8 L338 291.4" stroke="#e8ecef" stroke-width="1.1"/>')
o('<path d="M284 289.2 L338 288.6 M284 290.8 L338 291.4" stroke="#59636a" stroke-width="0.4"/>')
# the 10 g weight lies beside the box
o('<ellipse cx="340" cy="330" rx="10" ry="3" fill="#000000" fill-opacity="0.16"/>')
o('<path d="M332 322 V330 A6 2.5 0 0 0 344 330 V322 Z" fill="url(#brass)" stroke="#5e410f" stroke-width="0.7"/>')
o('<ellipse cx="338" cy="322" rx="6" ry="2.5" fill="url(#brassTop)" stroke="#5e410f" stroke-width="0.7"/>')
o('<rect x="336.2" y="316.5" width="3.6" height="5" fill="url(#brass)" stroke="#5e410f" stroke-width="0.5"/>')
o('<ellipse cx="338" cy="315.5" rx="3" ry="2.3" fill="url(#brass)" stroke="#5e410f" stroke-width="0.5"/>')

doc.save('balance.svg')
