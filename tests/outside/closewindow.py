# SPDX-FileCopyrightText: 2026 The instrument-quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the quiz to screen N, then asks its window to close as a window
# manager's close button does (WM_DELETE_WINDOW). The caller checks that the
# program then ends with status 0.
import sys

from Xlib import X, display
from Xlib.protocol import event

from quizdriver import fail, solve_final, solve_task, window

n = int(sys.argv[1])
for task in range(1, min(n, 9)):
    solve_task(task)
if n == 10:
    solve_final()
window("Задание № %d" % n if n <= 8 else "Итоговое задание" if n == 9 else "Результаты теста")

x = display.Display()
root = x.screen().root
protocols = x.intern_atom("WM_PROTOCOLS")
delete = x.intern_atom("WM_DELETE_WINDOW")
shown = [w for w in root.query_tree().children
         if w.get_attributes().map_state == X.IsViewable and delete in (w.get_wm_protocols() or [])]
if len(shown) != 1:
    fail("%d windows shown" % len(shown))
shown[0].send_event(event.ClientMessage(window=shown[0], client_type=protocols, data=(32, [delete, X.CurrentTime, 0, 0, 0])))
x.flush()
print("PASS: Form%d asked to close" % n)
