# SPDX-FileCopyrightText: 2026 The instrument-quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the quiz to screen N, then asks its window to close as a window
# manager's close button does (WM_DELETE_WINDOW). The caller checks that the
# program then ends with status 0.
import sys

from quizdriver import close_the_window, solve_final, solve_task, window

n = int(sys.argv[1])
for task in range(1, min(n, 9)):
    solve_task(task)
if n == 10:
    solve_final()
title = "Задание № %d" % n if n <= 8 else "Итоговое задание" if n == 9 else "Результаты теста"
window(title)

# The results screen's title bar shows nothing (a no-break space); its name is for screen readers.
close_the_window(title if n < 10 else "\u00a0")
print("PASS: Form%d asked to close" % n)
