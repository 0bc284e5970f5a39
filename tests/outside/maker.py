# SPDX-FileCopyrightText: 2026 The instrument-quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The quiz maker worked from outside as a teacher works it, with the mouse
# and keys of the X server: a new quiz, three photographs added through the
# file dialog, three fragments dragged where the photographs are seen on the
# screen, names typed, answers chosen, saved as one file. The saved file is
# then run by the quiz to its results screen, and the maker closed.
import os
import subprocess
import sys
import tempfile
import time

import pyatspi

from quizdriver import children, fail, press, showing, solve_task, wait_for, window

PROGRAM = os.environ["PROGRAM"]
# The top left quarter's colour, which nothing else on a task screen has: it
# is where a photograph is found on the screen.
MARK = (220, 30, 220)
OTHERS = ["rgb(30,200,30)", "rgb(30,30,220)", "rgb(230,220,20)"]
mouse_actions = 0
typed_words = 0


def xdotool(*args):
    subprocess.run(["xdotool", *map(str, args)], check=True)


def photo_file(path, w, h):
    half = (w // 2, h // 2)
    subprocess.run(["convert", "-size", "%dx%d" % half, "xc:rgb(%d,%d,%d)" % MARK, "-size", "%dx%d" % half,
                    "xc:" + OTHERS[0], "+append", "(", "-size", "%dx%d" % half, "xc:" + OTHERS[1], "-size",
                    "%dx%d" % half, "xc:" + OTHERS[2], "+append", ")", "-append", "-quality", "95", path], check=True)


def maker():
    def find():
        for app in pyatspi.Registry.getDesktop(0):
            if app is None or app.name != "instrument-quiz":
                continue
            for frame in children(app):
                if frame.name.startswith("Конструктор викторины") and showing(frame):
                    return frame
        return None
    return wait_for("the maker's window", find)


def find(acc, name, role=None):
    """The first showing descendant of that name (and role)."""
    if acc.name == name and (role is None or acc.getRoleName() == role) and showing(acc):
        return acc
    for c in children(acc):
        found = find(c, name, role)
        if found is not None:
            return found
    return None


def element(name, role=None):
    return wait_for('element "%s"' % name, lambda: find(maker(), name, role))


def middle(acc):
    e = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return e.x + e.width // 2, e.y + e.height // 2


def click(acc):
    global mouse_actions
    x, y = middle(acc)
    xdotool("mousemove", x, y, "click", 1)
    mouse_actions += 1


def focused(acc):
    """The descendant of acc that has the keyboard's focus."""
    if acc.getState().contains(pyatspi.STATE_FOCUSED):
        return acc
    for c in children(acc):
        found = focused(c)
        if found is not None:
            return found
    return None


def choose_file(dialog_title, path):
    """Types the file's path into the file dialog, as a teacher may, and takes it."""
    global typed_words
    dialog = window(dialog_title)

    def name_field():  # typed once it has the keys
        f = focused(dialog)
        return f if f is not None and f.getRoleName() == "text" else None
    wait_for("the file name field", name_field)
    xdotool("type", "--delay", 10, path)
    xdotool("key", "Return")
    typed_words += 1


def screen_pixels():
    ppm = subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"], check=True, capture_output=True).stdout
    parts = ppm.split(maxsplit=4)
    return int(parts[1]), int(parts[2]), parts[4]


def photo_on_screen(own):
    """Where the photograph of size own is shown: its marked quarter found on the screen, doubled."""
    view = element("Фотография задания")
    e = view.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    width, _, data = screen_pixels()
    xs, ys = [], []
    # Every other pixel either way: the edges are found within one, well inside a drag's slack.
    for y in range(e.y, e.y + e.height, 2):
        row = data[3 * (y * width + e.x): 3 * (y * width + e.x + e.width)]
        for x in range(0, e.width, 2):
            r, g, b = row[3 * x], row[3 * x + 1], row[3 * x + 2]
            if abs(r - MARK[0]) < 30 and abs(g - MARK[1]) < 30 and abs(b - MARK[2]) < 30:
                xs.append(e.x + x)
                ys.append(y)
    if not xs:
        return None
    left, top = min(xs), min(ys)
    scale = 2 * (max(xs) - left + 2) / own[0]
    return lambda fx, fy: (int(left + (fx + 0.5) * scale), int(top + (fy + 0.5) * scale))


def drag_fragment(own, region):
    global mouse_actions
    at = wait_for("the photograph on the screen", lambda: photo_on_screen(own))
    x0, y0 = at(region[2], region[3])
    x1, y1 = at(region[0], region[1])
    xdotool("mousemove", x0, y0, "mousedown", 1)
    for k in range(1, 6):
        xdotool("mousemove", x0 + (x1 - x0) * k // 5, y0 + (y1 - y0) * k // 5)
        time.sleep(0.02)
    xdotool("mouseup", 1)
    mouse_actions += 1


def type_text(text):
    """Types text with the keys of the X server. A letter the keymap lacks gets a key of its own, once, before any
    key is pressed: xdotool lends one spare key to each such letter in turn and takes it back at once, and a
    program that reads the key after it was taken back (on busy cores) loses the letter."""
    from Xlib import X, display
    from Xlib.ext import xtest
    x = display.Display()
    first = x.display.info.min_keycode
    mapping = x.get_keyboard_mapping(first, x.display.info.max_keycode - first + 1)
    # A letter's keysym: Latin-1 as its code, anything else in the keysyms' Unicode range. The keys are looked up
    # in the keymap as read here, not in the library's copy, which follows a change only when it reads the notice.
    keysym = {c: ord(c) if ord(c) < 0x100 else 0x01000000 + ord(c) for c in text}
    keys = {}  # a letter's key, and whether it wants Shift
    for i, syms in reversed(list(enumerate(mapping))):
        for level, sym in enumerate(syms[:2]):
            keys[sym] = (first + i, level == 1)
    free = [first + i for i, syms in enumerate(mapping) if not any(syms)]
    missing = [c for c in dict.fromkeys(text) if keysym[c] not in keys]
    if len(missing) > len(free):
        fail("the keymap has %d free keys for %d letters" % (len(free), len(missing)))
    for c, code in zip(missing, free):
        x.change_keyboard_mapping(code, [(keysym[c],) * len(mapping[0])])
        keys[keysym[c]] = (code, False)
    x.sync()
    shift_key = keys[0xffe1][0]
    for c in text:
        code, shift = keys[keysym[c]]
        if shift:
            xtest.fake_input(x, X.KeyPress, shift_key)
        xtest.fake_input(x, X.KeyPress, code)
        xtest.fake_input(x, X.KeyRelease, code)
        if shift:
            xtest.fake_input(x, X.KeyRelease, shift_key)
    # Delivered, not just written, before the caller's next key.
    x.sync()
    x.close()


def type_names(names):
    global typed_words
    click(element("Названия в списке, по одному в строке"))
    for name in names:
        type_text(name)
        xdotool("key", "Return")
        typed_words += 1


def choose_answer(name):
    # A click opens the list, a click on the name takes it; the list says the
    # answer it holds as its name once it has one. The list is found anew each
    # time it is looked at: the task's panel may be made again after a change.
    # A list that is not open a while after the click, or open without the
    # name (opened before the names typed reached it), is opened again.
    def open_list():
        combo = find(maker(), "Правильный ответ", "combo box")
        return None if combo is None else next((c for c in children(combo) if showing(c)), None)

    click(element("Правильный ответ", "combo box"))
    clicked = time.monotonic()

    seen = ["no open list"]

    def item():
        global mouse_actions
        nonlocal clicked
        shown = open_list()
        found = None if shown is None else next((c for c in children(shown) if c.name == name), None)
        seen[0] = "no open list" if shown is None else "an open %s of %s" % (
            shown.getRoleName(), [c.name for c in children(shown)])
        if found is None and time.monotonic() - clicked > 3:
            if shown is not None:
                xdotool("key", "Escape")
            click(element("Правильный ответ", "combo box"))
            mouse_actions -= 1  # the teacher's click is counted once
            clicked = time.monotonic()
        return found
    click(wait_for('"%s" in the open list' % name, item, what_was_seen=lambda: seen[0]))
    element(name, "combo box")


work = tempfile.mkdtemp()
NAMES = ["Барометр", "Манометр", "Термометр"]
tasks = [("barometer.jpg", (1200, 900), [(600, 0, 1199, 449), (0, 450, 599, 899)], "Барометр"),
         ("manometer.png", (800, 1000), [(400, 500, 799, 999)], "Манометр"),
         ("thermometer.jpg", (900, 1200), [(450, 0, 899, 599), (0, 600, 449, 1199), (450, 600, 899, 1199)],
          "Термометр")]
maker()
for file, own, regions, answer in tasks:
    path = os.path.join(work, file)
    photo_file(path, *own)
    click(element("Добавить задание", "push button"))
    choose_file("Фотографии для новых заданий", path)
    for region in regions:
        drag_fragment(own, region)
    if file == tasks[0][0]:  # the next task starts with the list of the one before
        type_names(NAMES)
    choose_answer(answer)

# The quiz is checked again a moment after the last change.
problems = element("Ошибки викторины")
end = time.monotonic() + 20
while problems.childCount and time.monotonic() < end:
    time.sleep(0.1)
if problems.childCount:
    fail("the quiz has problems: %s" % [c.name for c in children(problems)])
saved = os.path.join(work, "made.iqpack")
xdotool("key", "ctrl+s")
choose_file("Сохранить викторину одним файлом", saved)
wait_for("the saved pack", lambda: True if os.path.exists(saved) else None)
print(subprocess.run(["unzip", "-p", saved, "quiz.json"], capture_output=True, text=True).stdout)
print("made with %d mouse actions and %d typed words (file names included)" % (mouse_actions, typed_words))

checked = subprocess.run([PROGRAM, "--check-pack", saved], capture_output=True, text=True)
if checked.returncode != 0:
    fail("--check-pack refuses the pack: " + checked.stdout + checked.stderr)
quiz = subprocess.Popen([PROGRAM, "--pack", saved])
solve_task(1, "Барометр")
solve_task(2, "Манометр")
solve_task(3, "Термометр")
press(window("Результаты теста"), "Выход")
if quiz.wait(timeout=30) != 0:
    fail("the saved pack's run ended with status %d" % quiz.returncode)
print("PASS: the pack made in the maker runs to its results")
# Saved, the maker closes without asking.
click(element("Ошибки викторины"))
xdotool("key", "ctrl+q")
