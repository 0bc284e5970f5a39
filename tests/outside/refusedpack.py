# SPDX-FileCopyrightText: 2026 The instrument-quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Started with a pack it must refuse, the program shows a window with the
# pack's problems; asked to close as a window manager's close button does,
# it ends (the caller checks its status is 1).
from quizdriver import close_the_window, fail, wait_for, window

frame = window("The quiz cannot be started")


def problems_text(acc):
    if acc is None:
        return None
    if acc.name == "Problems of the quiz":
        text = acc.queryText()
        return text.getText(0, text.characterCount)
    for child in acc:
        found = problems_text(child)
        if found is not None:
            return found
    return None


text = wait_for("list of problems", lambda: problems_text(frame))
if "quiz.json: format: error:" not in text:
    fail("the problems shown are: %r" % text)

close_the_window("The quiz cannot be started")
print("PASS: the refused pack's problems were shown")
