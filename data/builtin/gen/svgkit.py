# SPDX-FileCopyrightText: 2026 The instrument-quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Shared helpers for the picture generators in this folder.

Every generator draws one picture (light.py draws two) and writes it into the
folder above this one, data/builtin/, which is what the build reads; ammeter.py
and voltmeter.py draw pictures for an example quiz pack and write them into
examples/electric-meters/ instead (save()'s folder).  Import it
from a generator with ``from svgkit import ...``: a script's own folder is on
the module search path, so this works whatever the current directory is.

Angles are in degrees, clockwise from straight up (12 o'clock), as on a dial.
"""
import math
import os

ART_DIR = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FONT = 'font-family="DejaVu Sans"'
USER_SPACE = 'userSpaceOnUse'


# ---------------------------------------------------------------- numbers and points

def num(v, places=2):
    """v with at most `places` (>= 1) decimals and no trailing zeros; never "-0"."""
    s = f'{v:.{places}f}'.rstrip('0').rstrip('.')
    return '0' if s in ('-0', '') else s


def pol(cx, cy, r, deg):
    """Point at distance r from (cx, cy) in the direction deg."""
    a = math.radians(deg)
    return cx + r * math.sin(a), cy - r * math.cos(a)


def points(pts, dx=0, dy=0):
    """"x,y x,y ..." for a polygon or polyline, every point moved by (dx, dy)."""
    return ' '.join(f'{num(x + dx)},{num(y + dy)}' for x, y in pts)


def line_xy(p0, p1):
    """x1/y1/x2/y2 attributes of a <line> from p0 to p1."""
    return f'x1="{num(p0[0])}" y1="{num(p0[1])}" x2="{num(p1[0])}" y2="{num(p1[1])}"'


def spoke(cx, cy, r0, r1, deg):
    """line_xy of the radial segment from radius r0 to radius r1 round (cx, cy)."""
    return line_xy(pol(cx, cy, r0, deg), pol(cx, cy, r1, deg))


def arc(cx, cy, r, a0, a1, sep=','):
    """Path data (M..A..) of the circle arc round (cx, cy) from angle a0 to a1.

    The arc runs clockwise when a1 > a0; sep goes between the two numbers of
    each coordinate pair.
    """
    x0, y0 = pol(cx, cy, r, a0)
    x1, y1 = pol(cx, cy, r, a1)
    large = 1 if abs(a1 - a0) > 180 else 0
    sweep = 1 if a1 > a0 else 0
    return (f'M{num(x0)}{sep}{num(y0)} A{num(r)}{sep}{num(r)} 0 {large} {sweep} '
            f'{num(x1)}{sep}{num(y1)}')


def crescent(cx, cy, r, a0, a1, bow):
    """Path data of a glass reflection: the arc of radius r from a0 to a1, closed
    by a flatter arc of radius bow back to the start."""
    x0, y0 = pol(cx, cy, r, a0)
    return f'{arc(cx, cy, r, a0, a1)} A{num(bow)},{num(bow)} 0 0 0 {num(x0)},{num(y0)} Z'


def label(x, y, size, text):
    """Bold dial number of the given font size, centred on (x, y)."""
    return (f'<text x="{num(x)}" y="{num(y + size * 0.36)}" {FONT} font-size="{num(size)}" '
            f'font-weight="bold" text-anchor="middle" fill="#111">{text}</text>')


# ---------------------------------------------------------------- gradients
# stops are (offset, colour) or (offset, colour, opacity).  Numbers are written
# as Python prints them; pass a string to get other spelling.  With indent the
# gradient is laid out over several lines, the tags indented by it.

def _gradient(tag, attrs, stops, indent):
    head = f'<{tag} ' + ' '.join(f'{k}="{v}"' for k, v in attrs if v is not None) + '>'
    tags = [f'<stop offset="{s[0]}" stop-color="{s[1]}"'
            + (f' stop-opacity="{s[2]}"' if len(s) > 2 else '') + '/>' for s in stops]
    if indent is None:
        return head + ''.join(tags) + f'</{tag}>'
    return '\n'.join([indent + head] + [indent + '  ' + t for t in tags] + [f'{indent}</{tag}>'])


def linear_gradient(id_, stops, x1=0, y1=0, x2=0, y2=1, units=None, indent=None):
    """<linearGradient>; runs top to bottom unless told otherwise."""
    attrs = [('id', id_), ('gradientUnits', units),
             ('x1', x1), ('y1', y1), ('x2', x2), ('y2', y2)]
    return _gradient('linearGradient', attrs, stops, indent)


def radial_gradient(id_, stops, cx=0.5, cy=0.5, r=0.5, units=None, transform=None, indent=None):
    """<radialGradient>; fills the bounding box's inscribed circle unless told otherwise."""
    attrs = [('id', id_), ('gradientUnits', units),
             ('cx', cx), ('cy', cy), ('r', r), ('gradientTransform', transform)]
    return _gradient('radialGradient', attrs, stops, indent)


# ---------------------------------------------------------------- documents and files

def svg_open(width, height):
    """Opening <svg> tag of a width x height picture, one unit per pixel."""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">')


def save(name, text, announce=False, folder=None):
    """Write text to <folder>/<name>, data/builtin/<name> unless told otherwise
    (the folder is made when missing); with announce, say so on stdout."""
    if folder is None:
        folder = ART_DIR
    os.makedirs(folder, exist_ok=True)
    path = os.path.join(folder, name)
    with open(path, 'w', encoding='utf-8') as fh:
        fh.write(text)
    if announce:
        print('wrote', path)
    return path


class Drawing:
    """A picture built one element (one line of the file) at a time."""

    def __init__(self, width, height):
        self.width, self.height = width, height
        self.lines = [svg_open(width, height)]

    def add(self, element):
        self.lines.append(element)

    def defs(self, *elements):
        """A <defs> block holding the elements, one per line."""
        self.lines += ['<defs>', *elements, '</defs>']

    def backdrop(self, paint):
        """A rectangle covering the whole picture."""
        self.add(f'<rect x="0" y="0" width="{self.width}" height="{self.height}" fill="{paint}"/>')

    def save(self, name, announce=False, folder=None):
        """Close the picture and write it to <folder>/<name>, data/builtin/<name>
        unless told otherwise."""
        return save(name, '\n'.join(self.lines + ['</svg>']) + '\n', announce, folder)
