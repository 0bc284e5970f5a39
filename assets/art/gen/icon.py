#!/usr/bin/env python3
"""Writes icon.svg: a 32 x 32 window icon, a white stopwatch-style dial
(60 / 15 / 30 / 45 seconds) in a metal bezel on a dark blue tile, with a red
pointer from the centre straight down (between the 3 and the 0 of 30)."""
import math
import os

C = 16.0
FACE = 13.5


def f(v):
    s = ('%.2f' % v).rstrip('0').rstrip('.')
    return '0' if s == '-0' else s


def ticks():
    out = []
    for i in range(60):
        a = math.radians(i * 6)
        sx, sy = math.sin(a), -math.cos(a)
        if i % 5 == 0:
            r0, r1, w, col = 10.4, 13.1, 1.15, '#10151c'
        else:
            r0, r1, w, col = 11.9, 13.1, 0.45, '#3c4652'
        out.append('<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="%s"/>' % (
            f(C + r0 * sx), f(C + r0 * sy), f(C + r1 * sx), f(C + r1 * sy), col, w))
    return '\n    '.join(out)


FONT = 'font-family="DejaVu Sans" font-weight="bold" font-size="4.9" fill="#1b2129"'
svg = f'''<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">
  <!-- window icon: instrument dial; made by gen/icon.py -->
  <defs>
    <linearGradient id="tile" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="32" y2="32">
      <stop offset="0" stop-color="#2f5f9e"/>
      <stop offset="1" stop-color="#0f2344"/>
    </linearGradient>
    <linearGradient id="bezel" gradientUnits="userSpaceOnUse" x1="6" y1="3" x2="26" y2="30">
      <stop offset="0" stop-color="#e9eef3"/>
      <stop offset="0.4" stop-color="#8d99a6"/>
      <stop offset="1" stop-color="#343d48"/>
    </linearGradient>
    <linearGradient id="bezelIn" gradientUnits="userSpaceOnUse" x1="6" y1="3" x2="26" y2="30">
      <stop offset="0" stop-color="#6d7884"/>
      <stop offset="1" stop-color="#e6ebf0"/>
    </linearGradient>
    <radialGradient id="face" gradientUnits="userSpaceOnUse" cx="14" cy="12" r="15">
      <stop offset="0" stop-color="#ffffff"/>
      <stop offset="0.75" stop-color="#fbfcfd"/>
      <stop offset="1" stop-color="#dfe4ea"/>
    </radialGradient>
    <linearGradient id="needle" gradientUnits="userSpaceOnUse" x1="15" y1="0" x2="17" y2="0">
      <stop offset="0" stop-color="#ff4a3a"/>
      <stop offset="1" stop-color="#b5120a"/>
    </linearGradient>
    <radialGradient id="hub" gradientUnits="userSpaceOnUse" cx="15.4" cy="15.3" r="2.2">
      <stop offset="0" stop-color="#ff8a7a"/>
      <stop offset="1" stop-color="#a20f08"/>
    </radialGradient>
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

here = os.path.dirname(os.path.abspath(__file__))
with open(os.path.join(os.path.dirname(here), 'icon.svg'), 'w') as fh:
    fh.write(svg)
