# SPDX-FileCopyrightText: 2026 The instrument-quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The example pack with its review asked for: a wrong name in the first task
# and a wrong entry in the final test, holding markup, a tab and a
# right-to-left mark, then the results screen as a screen reader hears it:
# the list named «Ошибки», each row read whole; Tab from «Выход» comes to the
# list, Down goes to its next row and Tab back to «Выход», pressed as keys in
# the real window. The caller checks that the program ends with status 0.
import subprocess

import pyatspi

from quizdriver import elements, fail, solve_final, solve_task, wait_for, window

solve_task(1, "Амперметр", wrong=["Омметр"])
solve_task(2, "Вольтметр")
solve_final(["вольтметр", "амперметр"], wrong=[(1, "<b>&amp;\t\u200f")])
results = window("Результаты теста")
review = wait_for('the list "Ошибки"', lambda: elements(results).get("Ошибки"))
if review.getRoleName() != "list":
    fail('"Ошибки" is a %s, not a list' % review.getRoleName())
rows = [c.name for c in review if c is not None]
print("heard: " + " | ".join(rows))
expected = ["Задание № 1: выбрано «Омметр», а верно «Амперметр».",
            "Итоговое задание, прибор 1: верно «вольтметр», а набрано «<b>&amp;\\u0009\\u200f»."]
if rows != expected:
    fail("the rows are %s, not %s" % (rows, expected))


# No window manager gives the window the keyboard: the X server's keys go where the pointer is. Tab from «Выход»,
# where the focus is first, comes to the list; Down chooses its second row; Tab goes back to «Выход», and Space
# on it ends the program, which the caller waits for.
extents = results.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
subprocess.run(["xdotool", "mousemove", str(extents.x + extents.width // 2), str(extents.y + 10)], check=True)
subprocess.run(["xdotool", "key", "Tab", "Down"], check=True)
wait_for("the second row chosen",
         lambda: True if review[1].getState().contains(pyatspi.STATE_SELECTED) else None,
         what_was_seen=lambda: ", ".join(str(c.getState().getStates()) for c in review if c is not None))
subprocess.run(["xdotool", "key", "Tab", "space"], check=True)
print("PASS")
