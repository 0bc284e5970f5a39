# SPDX-FileCopyrightText: 2026 The instrument-quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Finds and drives the quiz over AT-SPI, as a screen reader does.
import sys
import time

import pyatspi

ANSWERS = ["Линейка", "Мензурка", "Барометр", "Весы", "Секундомер", "Манометр", "Термометр", "Динамометр"]
FINAL_ANSWERS = ["манометр", "динамометр", "мензурка", "секундомер", "термометр", "барометр"]


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def wait_for(what, find, seconds=60, what_was_seen=None):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        found = find()
        if found is not None:
            return found
        time.sleep(0.1)
    fail("no " + what + ("; last seen: " + what_was_seen() if what_was_seen else ""))


def showing(acc):
    return acc.getState().contains(pyatspi.STATE_SHOWING)


def children(acc):
    return [c for c in acc if c is not None]


def window(title):
    def find():
        for app in pyatspi.Registry.getDesktop(0):
            if app is None or app.name != "instrument-quiz":
                continue
            for frame in children(app):
                if frame.name == title and showing(frame):
                    return frame
        return None
    return wait_for('window "%s"' % title, find)


def elements(frame):
    return {c.name: c for c in children(frame) if showing(c)}


def press(frame, name):
    acc = wait_for('element "%s"' % name, lambda: elements(frame).get(name))
    action = acc.queryAction()
    names = [action.getName(i).lower() for i in range(action.nActions)]
    if "press" not in names:
        fail('"%s" has no press action: %s' % (name, names))
    action.doAction(names.index("press"))


def expect(frame, names, seconds=5):
    """Every one of names shown in frame, within a few seconds: a press is taken a moment after its action."""
    end = time.monotonic() + seconds
    while True:
        shown = elements(frame)
        missing = [n for n in names if n not in shown]
        if not missing:
            return
        if time.monotonic() > end:
            fail("%s lacks %s; it has %s" % (frame.name, missing, sorted(shown)))
        time.sleep(0.1)


def tree(acc, depth=0):
    lines = ["%s%s \"%s\"%s" % ("  " * depth, acc.getRoleName(), acc.name,
                                  (" (" + acc.description + ")") if acc.description else "")]
    for c in children(acc):
        if showing(c):
            lines += tree(c, depth + 1)
    return lines


def solve_task(n, answer=None, wrong=()):
    """Takes task n by pressing what a screen reader names, the names wrong checked first, and leaves it."""
    frame = window("Задание № %d" % n)
    # The built-in quiz counts its pieces from 2, as its buttons do; a teacher's quiz from 1.
    k = 1 if "Кусочек фотографии 1" in elements(frame) else 2
    while "Кусочек фотографии %d" % k in elements(frame):
        button = [name for name in elements(frame)
                  if name == str(k) or (name.startswith("Фрагм") and name.endswith(" %d" % k))][0]
        press(frame, button)
        time.sleep(0.3)  # Qt presses its buttons a moment after the action
        press(frame, "Кусочек фотографии %d" % k)
        k += 1
    combo = wait_for("names list", lambda: elements(frame).get("Название прибора"))
    field = [c for c in children(combo) if c.getRoleName() == "text"][0]
    for name in list(wrong) + [answer or ANSWERS[n - 1]]:
        field.queryEditableText().setTextContents(name)
        press(frame, "Проверить название")
    expect(frame, ["Название верно", "Сборка закончена"])
    press(frame, "Следующее задание")


def solve_final(answers=FINAL_ANSWERS, wrong=()):
    """Takes the final test, each (item, entry) of wrong checked before the item's answer."""
    frame = window("Итоговое задание")
    for i, answer in enumerate(answers, start=1):
        for entry in [w for n, w in wrong if n == i] + [answer]:
            elements(frame)["Название прибора %d" % i].queryEditableText().setTextContents(entry)
            press(frame, "Проверить название %d" % i)
    press(frame, "Следующее задание")


def close_the_window(title):
    """Asks the window of that title to close, as a window manager's close button does (WM_DELETE_WINDOW),
    once it is the one window shown: the screen before it may still be on the display a moment."""
    from Xlib import X, display, error
    from Xlib.protocol import event
    x = display.Display()
    root = x.screen().root
    protocols = x.intern_atom("WM_PROTOCOLS")
    delete = x.intern_atom("WM_DELETE_WINDOW")
    name, utf8 = x.intern_atom("_NET_WM_NAME"), x.intern_atom("UTF8_STRING")

    def shown():
        windows = [w for w in root.query_tree().children
                   if w.get_attributes().map_state == X.IsViewable and delete in (w.get_wm_protocols() or [])]
        if len(windows) != 1:
            return None
        titled = windows[0].get_full_property(name, utf8)
        return windows[0] if titled is not None and titled.value.decode() == title else None
    target = wait_for('"%s" as the one window shown' % title, shown)
    gone = error.CatchError(error.BadWindow)
    target.send_event(event.ClientMessage(window=target, client_type=protocols,
                                          data=(32, [delete, X.CurrentTime, 0, 0, 0])), onerror=gone)
    # Written is not delivered: an X server that finds a client hung up drops what it has not read
    # from it yet. The round trip returns once the server has passed the message on to the window.
    x.sync()
    if gone.get_error():
        fail('"%s" was gone before it could be asked to close' % title)
    x.close()
