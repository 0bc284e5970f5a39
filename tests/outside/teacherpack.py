# SPDX-FileCopyrightText: 2026 The instrument-quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The example teacher's pack run by the built program: both tasks, the final
# test and the results screen, taken as a screen reader takes them, then
# "Выход". The caller checks that the program ends with status 0.
from quizdriver import press, solve_final, solve_task, window

solve_task(1, "Амперметр")
solve_task(2, "Вольтметр")
solve_final(["вольтметр", "амперметр"])
press(window("Результаты теста"), "Выход")
print("PASS: the example pack taken to its end")
