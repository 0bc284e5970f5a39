# SPDX-FileCopyrightText: 2026 The instrument-quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A screen reader's view: checks the names on Form1, takes the eight tasks by
# pressing what it finds, and checks the names on Form9. Prints Form1's tree.
from quizdriver import elements, expect, fail, solve_task, tree, window

form1 = window("Задание № 1")
print("\n".join(tree(form1)))
expect(form1, ["Фотография прибора", "Кусочек фотографии 2", "Кусочек фотографии 3", "Фрагмент 2", "Фрагмент 3",
               "Сборка не закончена", "Время: 0 мин 0 с", "Красный значок", "Стрелка перехода"])
if list(elements(form1))[-1] != "Е.Л.Р.":
    fail("the maker's mark is not read last")
for n in range(1, 9):
    solve_task(n)
form9 = window("Итоговое задание")
expect(form9, ["Название прибора %d" % i for i in range(1, 7)]
       + ["Фотография прибора %d" % i for i in range(1, 7)]
       + ["Проверить название %d" % i for i in range(1, 7)])
print("Form9: " + ", ".join(sorted(elements(form9))))
print("PASS")
