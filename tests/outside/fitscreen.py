# SPDX-FileCopyrightText: 2026 The instrument-quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
# On a small screen every element of every screen lies inside it: the quiz is
# drawn smaller to fit. Takes the quiz from Form1 to Form10 and looks at each.
import os

import pyatspi
from Xlib import X, display

from quizdriver import children, fail, showing, solve_final, solve_task, window

width, height = (int(v) for v in os.environ["SCREEN_SIZE"].split("x"))
x11 = display.Display()


def shown_window():
    """The window the X server shows, in its own (device) pixels."""
    delete = x11.intern_atom("WM_DELETE_WINDOW")
    shown = [w for w in x11.screen().root.query_tree().children
             if w.get_attributes().map_state == X.IsViewable and delete in (w.get_wm_protocols() or [])]
    if len(shown) != 1:
        fail("%d windows shown" % len(shown))
    g = shown[0].get_geometry()
    return g.x, g.y, g.width, g.height


def inside(frame):
    # The accessibility tree speaks in the quiz's own units; the X server in
    # device pixels. The window's two sizes give the scale between them.
    wx, wy, ww, wh = shown_window()
    fx, fy, fw, fh = frame.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    scale = ww / fw
    if wx < 0 or wy < 0 or wx + ww > width or wy + wh > height:
        fail("%s lies at %d,%d %dx%d, outside %dx%d" % (frame.name, wx, wy, ww, wh, width, height))
    for acc in [c for c in children(frame) if showing(c)]:
        x, y, w, h = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        left, top = wx + (x - fx) * scale, wy + (y - fy) * scale
        if left < 0 or top < 0 or left + w * scale > width + 1 or top + h * scale > height + 1:
            fail('%s: "%s" reaches past the screen' % (frame.name, acc.name))


for n in range(1, 9):
    inside(window("Задание № %d" % n))
    solve_task(n)
inside(window("Итоговое задание"))
solve_final()
inside(window("Результаты теста"))
print("PASS")
