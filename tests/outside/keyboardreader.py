# SPDX-FileCopyrightText: 2026 The instrument-quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A screen reader's ears in keyboard mode: keys pressed on Form1 as a pupil
# presses them, and the alerts the program sends heard over AT-SPI: a piece
# put in place, and a name refused.
import subprocess

from gi.repository import GLib
import pyatspi

from quizdriver import fail, window

heard = []


def listen(event):
    if event.detail1 == 1 and event.source is not None and event.source.getRoleName() == "alert":
        event.source.clear_cache()  # what it says now, not what it said before
        heard.append(event.source.name)


def key(name):
    subprocess.run(["xdotool", "key", name], check=True)
    return False


window("Задание № 1")
pyatspi.Registry.registerEventListener(listen, "object:state-changed:showing")
# Space on the first button, Space on its piece (where the focus went), and
# so on for the second fragment; then Enter on the list's own text.
steps = ["space", "space", "space", "space", "Return"]
for i, name in enumerate(steps):
    GLib.timeout_add(800 + 400 * i, key, name)
GLib.timeout_add(800 + 400 * len(steps) + 1500, lambda: pyatspi.Registry.stop() and False)
pyatspi.Registry.start()
print("heard: " + ", ".join(heard))
expected = ["Кусочек 2 на месте", "Кусочек 3 на месте", "Неверно"]
if heard != expected:
    fail("the screen reader heard %s, not %s" % (heard, expected))
print("PASS")
